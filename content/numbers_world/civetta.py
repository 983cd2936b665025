"""Numbers 16: the little owl's rocket. The sky is one tall picture cut in two, from the town up to the stars;
each round scrolls it by a sixth, and its objects wait in the lower half of what the screen shows then, right
of the rocket, while those of the next round peek in above them. The page raises the objects of every round
but the first and brings those of the last four down as they start: the places written allow for both."""

import random

from kit.library import art
from kit.palette import BLUE, CORAL, GRASS, INK, LEAF, NIGHT, ORANGE, PURPLE, RED, SKY, STONE, TEAL, WHITE, YELLOW
from kit.picture import Gradient, Glow, Picture
from kit.recipe import recipe
from kit.scenery import sky
from kit.shapes import box, circle, drop, polygon, rect, star, wave, below
from kit.text import title
from kit.xml import tag

WIDTH, HALF = 2048, 1728
HEIGHT = 2 * HALF
LAYER = HEIGHT / 6  # what a round scrolls
RAISED, DESCENT = 0.17, 0.15  # shares of the sky's height, as the page moves them
ROUNDS = [(1, 3), (2, 5), (3, 6), (5, 8), (7, 10)]
MOST = max(high for _, high in ROUNDS)
# The objects of each layer, in three variants, from the town up to space.
KINDS = [
    ["balloon", "kite", "airplane", "satellite", "ringed-planet"],
    ["butterfly", "bird", "helicopter", "comet", "flying-saucer"],
    ["honeybee", "parachute", "small-airplane", "crescent-moon", "glowing-star"],
]
OBJECT_SIZE = 150
# Top-left corners over a round's part of the screen: right of the rocket even at 4:3, and low enough to show
# on the widest screens. Heights are above the bottom of what the screen shows.
COLUMNS = [830 + 182 * column for column in range(5)]
ROWS = [560, 300]
ROCKET = (460, 760)
WINDOW = (230, 470, 112)
DISPLAY = (300, 120)


def tall_sky(rng):
    p = Picture(WIDTH, HEIGHT)
    p.fill(rect(0, 0, WIDTH, HEIGHT), Gradient(NIGHT, SKY.light(0.4)))
    p.fill(rect(0, HALF * 1.1, WIDTH, HEIGHT), Gradient(NIGHT, NIGHT.mix(SKY, 0.35).alpha(0)))
    for _ in range(260):
        x, y = rng.uniform(0, WIDTH), rng.uniform(HALF * 1.15, HEIGHT)
        radius = rng.choice((3, 4, 5, 6, 14))
        p.fill(star(x, y, radius) if radius > 8 else circle(x, y, radius), YELLOW.light(0.6).alpha(0.85))
    for _ in range(14):
        x, y = rng.uniform(100, WIDTH - 100), rng.uniform(350, HALF * 1.05)
        p.put(sky.cloud(rng.uniform(110, 190), rng.randrange(3)), x, y, opacity=0.9)
    p.fill(below(wave(0, WIDTH, 210, 30, 900)), Gradient(GRASS.light(0.2), LEAF))
    p.fill(below(wave(0, WIDTH, 120, 18, 700, 0.4)), Gradient(GRASS, LEAF.dark(0.1)))
    return p


def hull(p):
    width, height = ROCKET
    p.solid(polygon((60, 110), (10, 20), (150, 140)), RED)
    p.solid(polygon((width - 60, 110), (width - 10, 20), (width - 150, 140)), RED)
    p.solid(polygon((110, 80), (width - 110, 80), (width - 90, 560), (width / 2, height - 6), (90, 560),
                    corner=40), WHITE.dark(0.04), 6)
    p.solid(polygon((150, 640), (width / 2, height - 6), (width - 150, 640), corner=20), RED, 5)
    p.solid(rect(140, 40, width - 140, 90, 10), STONE, 4)


def rocket_back():
    p = Picture(*ROCKET)
    hull(p)
    x, y, r = WINDOW
    return p.fill(circle(x, y, r), Gradient(SKY.light(0.3), BLUE.light(0.2)))


def rocket_front():
    p = Picture(*ROCKET)
    hull(p)
    x, y, r = WINDOW
    p.erase(circle(x, y, r - 4))
    return p.stroke(circle(x, y, r), ORANGE, 14)


def display():
    p = Picture(*DISPLAY)
    width, height = DISPLAY
    return p.fill(box(width / 2, height / 2, width - 8, height - 8, 24), NIGHT.light(0.25), STONE.dark(0.2), 8)


def symbol(kind):
    """As large as the display, with the thing to shoot on its right; the count stands on its left."""
    p = Picture(*DISPLAY)
    return p.put(art(kind, 84).outlined(3), 216, DISPLAY[1] / 2)


def fire():
    p = Picture(200, 300)
    p.fill(drop(100, 120, 95).rotated(180, (100, 150)), Glow(ORANGE))
    p.fill(drop(100, 150, 70).rotated(180, (100, 150)), Gradient(RED, YELLOW))
    return p.fill(drop(100, 170, 38).rotated(180, (100, 150)), YELLOW.light(0.4))


def places(rng, layer):
    """The top-left corners of a round's objects, in the order they are used: a few objects spread out."""
    base = LAYER * (layer - 1)
    # Where the page moves them: up from the second round on, and down again in the last four.
    shift = 0 if layer == 1 else (DESCENT - RAISED) * HEIGHT
    corners = [(x + rng.uniform(-18, 18), base + y + rng.uniform(-25, 25) + OBJECT_SIZE + shift)
               for x in COLUMNS for y in ROWS]
    rng.shuffle(corners)
    return corners


@recipe
def page(pack):
    rng = random.Random(16)
    whole = tall_sky(rng)
    pack["games_civetta_bg1.jpg"] = whole.cropped(0, 0, WIDTH, HALF)
    pack["games_civetta_bg2.jpg"] = whole.cropped(0, HALF, WIDTH, HEIGHT)
    pack["games_civetta_razzo_back.png"] = rocket_back()
    pack["games_civetta_razzo_front.png"] = rocket_front()
    pack["games_civetta_razzo_contatore.png"] = display()
    pack["games_civetta_razzo_fuoco.png"] = fire()
    pack["games_civetta_zero.png"] = title("0", 560, PURPLE)

    variants = []
    for v, kinds in enumerate(KINDS, 1):
        steps = []
        for k, kind in enumerate(kinds, 1):
            pack[f"games_civetta_simboli_{v}_{k}.png"] = symbol(kind)
            thing = art(kind, OBJECT_SIZE).outlined(4)
            for i in range(1, MOST + 1):
                pack[f"games_civetta_obj_{v}_{k}_{i}.png"] = thing
            positions = [tag("position", posX=round(x), posY=round(y)) for x, y in places(rng, k)]
            steps.append(tag("step", positions, id=k))
        variants.append(tag("variante", steps, id=v))
    pack["civettaData.xml"] = tag("data", variants)

    steps = [tag("step", id=id, counter=counter) for id, counter in enumerate(ROUNDS, 1)]
    pack.add_key("counterData_Numbers.xml", tag("key", tag("steps", steps), id=16, img="games_civetta_bg1.jpg"))
