"""Letters 11: an archery booth in the meadow. Balloons with letters rise through the booth's painted panel,
the target area, and the character shoots those with its letter. They have ids from 7; the others, up to 6,
carry other letters. The balloons differ only in colour, so that the letters tell them apart."""

from kit.association import association
from kit.palette import BLUE, BROWN, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import circle, curve, line, polygon, rect

BACKGROUND = "Iniziale_6_bg.jpg"
# Twice as wide as high, so that even the widest screen shows the character's feet, and a 4:3 one all of the
# target area.
WIDTH, HEIGHT = 2200, 1100
# The target area: the page puts its middle at 61.5 % of the width; only the middle 80 % of it is opaque.
TARGET_W, TARGET_H = 1000, 1000
BALLOON_W, BALLOON_H = 200, 300
COLOURS = [RED, BLUE, GREEN, PURPLE, ORANGE, PINK, TEAL]
# Each round: balloons with the letter, then others. Ids from 7 have the letter, up to 6 the others.
ROUNDS = [(2, 2), (2, 2), (3, 2)]


def target():
    """A striped canvas in a wooden frame, with a faint bullseye; transparent beyond its middle 80 %."""
    p = Picture(TARGET_W, TARGET_H)
    left, right = 0.1 * TARGET_W, 0.9 * TARGET_W
    p.fill(rect(left, 0, right, TARGET_H), WOOD.dark(0.1))
    inner = rect(left + 28, 28, right - 28, TARGET_H - 28)
    p.fill(inner, CREAM)
    with p.inside(inner):
        stripe = (right - left) / 8
        for n in range(0, 8, 2):
            p.fill(rect(left + n * stripe, 0, left + (n + 1) * stripe, TARGET_H), SKY.light(0.55))
        for radius, colour in ((300, RED.light(0.6)), (200, WHITE), (100, RED.light(0.6))):
            p.fill(circle(TARGET_W / 2, TARGET_H / 2, radius), colour.alpha(0.55))
    return p


def balloon(colour):
    """Its letter sits at 70 % of the height, on the body; the page hangs it by 80 %."""
    p = Picture(BALLOON_W, BALLOON_H)
    p.stroke(line((100, 105), (92, 60), (106, 20), (100, 0)), INK.light(0.4), 4)
    p.solid(polygon((100, 112), (86, 96), (114, 96), corner=4), colour.dark(0.1), 3)
    return p.solid(circle(100, 202, 86).scaled(1, 1.08, (100, 202)), colour)


def letter_balloon():
    """The character's own balloon, tied below it; the letter is in the picture's middle."""
    p = Picture(280, 360)
    p.solid(polygon((140, 62), (120, 40), (160, 40), corner=5), RED.light(0.3).dark(0.1), 3)
    p.stroke(line((140, 40), (140, 0)), INK.light(0.4), 4)
    return p.solid(circle(140, 200, 128), WHITE.mix(RED, 0.15))


def bow():
    """Upright, bent to the right, the way it shoots; its string on the left."""
    p = Picture(100, 220)
    p.stroke(line((20, 14), (20, 206)), CREAM.dark(0.2), 3)
    limb = [(20, 14), (56, 42), (80, 110), (56, 178), (20, 206)]
    p.stroke(curve(*limb), BROWN, 14)
    return p.stroke(curve(*limb), WOOD, 7)


def arrow():
    """Flying to the right."""
    p = Picture(180, 32)
    p.stroke(line((14, 16), (155, 16)), BROWN, 6)
    p.fill(polygon((148, 3), (179, 16), (148, 29), corner=3), INK.light(0.3))
    for dy in (-1, 1):
        p.fill(polygon((0, 16 + 13 * dy), (20, 16), (42, 16), (25, 16 + 13 * dy), corner=2), RED)
    return p


@recipe
def page(pack):
    pack[BACKGROUND] = places.meadow(WIDTH, HEIGHT, seed=116, floor=0.22)
    pack["Iniziale_6_bersaglio.png"] = target()
    pack["Iniziale_6_balloon.png"] = letter_balloon()
    pack["Iniziale_6_arco.png"] = bow()
    pack["Iniziale_6_freccia.png"] = arrow()

    with association(pack, "ABC", key=11, background=BACKGROUND) as game:
        letter_id, other_id, category = 7, 1, 1
        for group, (letters, others) in enumerate(ROUNDS, 1):
            for kind in range(letters + others):
                file = f"Iniziale_6_palloncino{category:02}.png"
                picture = balloon(COLOURS[category % len(COLOURS)])
                if kind < letters:
                    game.item(file, cat=category, id=letter_id)
                    game.target(file, picture, cat=category, id=letter_id, group=group)
                    letter_id += 1
                else:
                    game.target(file, picture, cat=category, id=other_id, group=group)
                    other_id += 1
                category += 1
            game.step(nslot=letters + others, group=group, getAll=True)
        # Out of sight below until each balloon sets off.
        game.target_places(*((0.615 * WIDTH + 80 * (n - 2), -BALLOON_H * 2) for n in range(5)))
