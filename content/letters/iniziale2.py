"""Letters 7: fish with letters cross the sea, and the character's submarine bobs on the left. The fish with
the character's letter have ids from 10; the others, up to 9, carry other letters. All look alike, so that the
letters tell them apart."""

from kit.association import association
from kit.library import art
from kit.palette import CORAL, INK, LILAC, MINT, ORANGE, RED, SKY, TEAL, WHITE, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import arc, box, circle, ellipse, polygon, rect

BACKGROUND = "Iniziale_2_bg.jpg"
# Narrow enough that a 4:3 screen shows the whole submarine, wide enough that the widest shows the middle of
# every lane, from a tenth to nine tenths of the height.
WIDTH, HEIGHT = 2000, 1100
FISH_WIDTH = 330
FISH = ["tropical-fish", "fish", "blowfish"]
TINTS = [None, CORAL, MINT, LILAC, YELLOW, SKY]
# Each round: fish with the letter, then others. They grow gently in number.
ROUNDS = [(2, 2), (2, 3), (3, 3)]
# The submarine: the character stands behind its window, whose glass shows its face, and the tower hides the rest
# of it; the disc is below the window.
SUB_WIDTH, SUB_HEIGHT = 640, 760
WINDOW_Y = 622


def submarine():
    p = Picture(SUB_WIDTH, SUB_HEIGHT)
    window = circle(0.55 * SUB_WIDTH, WINDOW_Y, 80)
    p.solid(polygon((8, 150), (70, 205), (70, 255), (8, 310), corner=12), ORANGE, 5)  # the propeller's fins
    p.solid(box(0.55 * SUB_WIDTH + 132, 690, 22, 90, 6), TEAL)  # the periscope
    p.solid(box(0.55 * SUB_WIDTH + 160, 728, 60, 22, 8), TEAL)
    p.solid(box(0.55 * SUB_WIDTH, 590, 200, 320, 64), YELLOW.dark(0.08))  # the tower
    p.solid(ellipse(320, 230, 300, 150), YELLOW)  # the hull
    for x in (150, 520):
        p.solid(circle(x, 235, 34), WHITE.mix(SKY, 0.5), 8)
    p.fill(window, ORANGE.dark(0.1)).erase(circle(0.55 * SUB_WIDTH, WINDOW_Y, 66))
    p.fill(circle(0.55 * SUB_WIDTH, WINDOW_Y, 66), SKY.alpha(0.18))
    return p.stroke(arc(0.55 * SUB_WIDTH, WINDOW_Y, 50, 110, 165), WHITE.alpha(0.8), 9).scaled(0.95)


def disc(radius, ring):
    size = 2 * radius + 8
    return Picture(size, size).fill(circle(size / 2, size / 2, radius), WHITE, ring, 7)


def bubble(tint):
    p = Picture(128, 128).fill(circle(64, 64, 58), WHITE.mix(tint, 0.3).alpha(0.35))
    p.stroke(circle(64, 64, 58), WHITE.alpha(0.85), 5)
    return p.stroke(arc(64, 64, 42, 105, 165), WHITE, 9).stroke(circle(86, 40, 6), WHITE.alpha(0.7), 4)


def fish(index):
    """Facing right, as the page expects, with a body wide enough for the disc."""
    picture = art(FISH[index % len(FISH)], width=FISH_WIDTH).flipped()
    tint = TINTS[index % len(TINTS)]
    return picture if tint is None else picture.washed(tint, 0.35)


@recipe
def page(pack):
    pack[BACKGROUND] = places.underwater(WIDTH, HEIGHT, seed=72, floor=0.1)
    pack["Iniziale_2_sottomarino_davanti.png"] = submarine()
    pack["Iniziale_2_pallino_sottomarino.png"] = disc(62, RED.light(0.2))
    pack["Iniziale_2_pallino_pesce.png"] = disc(52, INK.light(0.5))
    for n, tint in enumerate((WHITE, SKY, MINT, LILAC), 1):
        pack[f"Iniziale_2_bolla0{n}.png"] = bubble(tint)

    with association(pack, "ABC", key=7, background=BACKGROUND) as game:
        letter_id, other_id, category = 10, 1, 1
        for group, (letters, others) in enumerate(ROUNDS, 1):
            for kind in range(letters + others):
                file = f"Iniziale_2_pesce{category:02}.png"
                if kind < letters:
                    game.item(file, cat=category, id=letter_id)
                    game.target(file, fish(category), cat=category, id=letter_id, group=group)
                    letter_id += 1
                else:
                    game.target(file, fish(category), cat=category, id=other_id, group=group)
                    other_id += 1
                category += 1
            game.step(nslot=letters + others, group=group, getAll=True)
        # Out of sight to the left until each fish sets off.
        game.target_places(*((-WIDTH / 4, HEIGHT * (0.1 + 0.8 * n / 5)) for n in range(6)))
