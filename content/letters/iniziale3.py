"""Letters 8: the character flies an aeroplane through a night sky that scrolls without end, and stars with
letters drift past. The stars with the character's letter have ids below 10; the others, from 10, carry other
letters. All stars look alike, so that the letters tell them apart."""

from kit.association import association
from kit.palette import BLUE, CORAL, CREAM, INK, LILAC, NIGHT, ORANGE, PURPLE, RED, SKY, WHITE, YELLOW
from kit.picture import Glow, Gradient, Picture
from kit.recipe import recipe
from kit.scenery.sky import cloud, moon
from kit.scenery.strip import wrapped
from kit.shapes import box, circle, ellipse, polygon, star

# One sky twice, side by side, so its right edge joins its left one; as wide, for its height, as the widest
# screen, so that the two always cover it.
WIDTH, HEIGHT = 2640, 1100
GLOW = "Iniziale_3_stella_luce.png"
# Each round: stars with the letter, then others. They grow gently in number.
ROUNDS = [(2, 3), (3, 3), (3, 5)]
# The aeroplane faces right, the way it flies; the character sits in the cockpit at 55 % of its width.
PLANE_W, PLANE_H = 600, 360
COCKPIT = 0.55 * PLANE_W


def night_sky(random):
    p = Picture(WIDTH, HEIGHT, Gradient(NIGHT.mix(BLUE, 0.2), NIGHT.mix(PURPLE, 0.5).light(0.2)))
    for _ in range(260):
        x, y, r = random.uniform(0, WIDTH), random.uniform(0, HEIGHT), random.choice((2, 2, 3, 3, 4))
        for at in wrapped(x, WIDTH):
            p.fill(circle(at, y, r), CREAM.alpha(random.uniform(0.35, 0.8)))
    for at in wrapped(0.72 * WIDTH, WIDTH):
        p.put(moon(300), at, 0.8 * HEIGHT)
    for kind, (x, y) in enumerate(((300, 170), (1150, 90), (1900, 210), (2450, 120))):
        for at in wrapped(x, WIDTH):
            p.put(cloud(170, kind, LILAC.dark(0.35)), at, y, opacity=0.55)
    return p


def aeroplane_front():
    p = Picture(PLANE_W, PLANE_H)
    p.solid(polygon((40, 170), (120, 170), (95, 315), (40, 315), corner=18), RED.dark(0.1))  # the tail fin
    p.solid(polygon((40, 140), (150, 150), (150, 210), (40, 200), corner=14), RED.dark(0.1))  # the tailplane
    hull = ellipse(310, 150, 260, 88)
    p.solid(hull, RED)
    p.fill(box(COCKPIT, 236, 200, 30, 14), RED.dark(0.2))  # the cockpit's rim
    p.solid(polygon((200, 118), (430, 118), (380, 30), (245, 30), corner=20), ORANGE)  # the near wing
    p.solid(circle(570, 150, 26), YELLOW.dark(0.1))  # the nose
    p.solid(ellipse(590, 150, 12, 120), INK.light(0.55).alpha(0.6), 3)  # the spinning propeller
    return p


def aeroplane_back():
    """The inside of the cockpit and the windscreen, behind the character."""
    p = Picture(260, 120)
    p.fill(ellipse(130, 40, 110, 38), RED.dark(0.45))
    return p.fill(polygon((200, 40), (240, 110), (255, 110), (228, 40), corner=6), SKY.light(0.4).alpha(0.8))


def disc(radius, ring):
    size = 2 * radius + 8
    return Picture(size, size).fill(circle(size / 2, size / 2, radius), WHITE, ring, 7)


def letter_star():
    """The letter sits at 40 % of the picture's height, in the body of the star."""
    p = Picture(240, 240)
    shape = star(120, 110, 118, inner=0.62)
    p.fill(shape, Gradient(YELLOW.light(0.35), YELLOW.dark(0.05)), ORANGE.dark(0.1), 7)
    return p.fill(circle(76, 168, 9), WHITE.alpha(0.7))


@recipe
def page(pack):
    pack["Iniziale_3_bg1.jpg"] = pack["Iniziale_3_bg2.jpg"] = night_sky(pack.random)
    pack["Iniziale_3_aereo_davanti.png"] = aeroplane_front()
    pack["Iniziale_3_aereo_dietro.png"] = aeroplane_back()
    pack["Iniziale_3_pallino_aereo.png"] = disc(66, CORAL.dark(0.1))
    pack["Iniziale_3_pallino_stella.png"] = letter_star()

    with association(pack, "ABC", key=8, background="Iniziale_3_bg1.jpg") as game:
        pack[GLOW] = Picture(300, 300).fill(circle(150, 150, 148), Glow(YELLOW.light(0.5).alpha(0.7)))
        letter_id, other_id, category = 1, 10, 1
        for group, (letters, others) in enumerate(ROUNDS, 1):
            for kind in range(letters + others):
                if kind < letters:
                    game.item(GLOW, cat=category, id=letter_id)
                    game.target(GLOW, cat=category, id=letter_id, group=group)
                    letter_id += 1
                else:
                    game.target(GLOW, cat=category, id=other_id, group=group)
                    other_id += 1
                category += 1
            game.step(nslot=letters + others, group=group, getAll=True)
        # The page scatters the stars over its two skies.
        game.target_places(*((WIDTH * (n + 1) / 9, HEIGHT / 2) for n in range(8)))
