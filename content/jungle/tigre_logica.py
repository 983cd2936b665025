"""Jungle 9: the tiger's net brings treasure, animals and sea creatures to put away in the chest, the cage and
the aquarium."""

from kit.association import sorting_game
from kit.library import art, signs
from kit.palette import BROWN, LEAF, SKY, STRAW, WATER, WHITE, WOOD, YELLOW
from kit.picture import Gradient, Picture, placed
from kit.recipe import recipe
from kit.scenery import places, plants
from kit.scenery.backdrop import add_background
from kit.shapes import arc, circle, ellipse, line, polygon, rect

BACKGROUND = "log_cac_bg.jpg"
HEIGHT = 1365
SIZE = 170

# The game fixes the furniture's anchors and the places, by category.
CAGE_TOP, CAGE_SIZE, CAGE_PLACE = (650, HEIGHT), (460, 900), (660, 690)
CHEST_FOOT, CHEST_SIZE, CHEST_PLACE = (650, 0), (340, 340), (650, 200)
TANK, TANK_SIZE, TANK_PLACE = (1450, 550), (540, 1000), (1440, 630)

# A place's categories, and what belongs there. The first two of each are painted on it as a sign.
THINGS = {
    range(1, 5): "gem-stone crown coin trophy",
    range(5, 9): "parrot monkey lizard snake",
    range(9, 13): "tropical-fish octopus crab fish",
}

# The tiger walks in front of it, to the right; the game puts it at (1.25, 1.5) of the net's size.
NET_SIZE = (440, 260)
NET_SLOTS = [(95, 245), (220, 262), (345, 245)]
RIM = 200


def clearing():
    scene = places.jungle(seed=9)
    for x, y, height in ((-180, 420, 300), (1000, 560, 220), (2200, 380, 320)):
        scene.stand(plants.fern(height), x, y)
    return scene


CAGE_BOTTOM, CAGE_ROOF = 490, 900


def cage_back(p):
    x, _ = CAGE_PLACE
    p.stroke(line((x, CAGE_ROOF + 150), (x, HEIGHT + 10)), LEAF.dark(0.3), 14)
    p.fill(rect(x - 185, CAGE_BOTTOM, x + 185, CAGE_ROOF, 8), STRAW.light(0.5).alpha(0.55))
    p.fill(arc(x, CAGE_ROOF, 185, 0, 180).scaled(1, 0.8, (x, CAGE_ROOF)), STRAW.light(0.5).alpha(0.55))
    p.solid(ellipse(x, CAGE_BOTTOM + 10, 200, 26), WOOD, 5)
    signs(p, THINGS[range(5, 9)], [(x - 120, CAGE_BOTTOM + 64), (x + 120, CAGE_BOTTOM + 64)], 80)


def cage_front(p):
    x, _ = CAGE_PLACE
    gold = YELLOW.mix(WOOD, 0.45)
    for bx in range(x - 180, x + 181, 60):
        top = CAGE_ROOF + 148 * (1 - ((bx - x) / 185) ** 2) ** 0.5 * 0.8
        p.stroke(line((bx, CAGE_BOTTOM + 20), (bx, top)), gold, 9)
    p.stroke(arc(x, CAGE_ROOF, 185, 0, 180).scaled(1, 0.8, (x, CAGE_ROOF)), gold, 12)
    p.solid(rect(x - 200, CAGE_BOTTOM - 4, x + 200, CAGE_BOTTOM + 30, 10), gold, 5)
    p.stroke(arc(x, CAGE_ROOF + 168, 22, 0, 360), gold, 9)


def chest(p):
    x, _ = CHEST_FOOT
    p.solid(polygon((x - 160, 180), (x + 160, 180), (x + 140, 330), (x - 140, 330), corner=20), WOOD.dark(0.2), 5)
    p.fill(polygon((x - 140, 190), (x + 140, 190), (x + 125, 310), (x - 125, 310), corner=14), WOOD.dark(0.5))
    signs(p, THINGS[range(1, 5)], [(x - 80, 262), (x + 80, 262)], 70)
    p.solid(rect(x - 165, 8, x + 165, 190, 18), WOOD, 5)
    for bx in (x - 110, x + 110):
        p.fill(rect(bx - 14, 8, bx + 14, 190), YELLOW.mix(WOOD, 0.4))
    p.solid(rect(x - 22, 120, x + 22, 168, 6), YELLOW, 4)


def tank(p):
    x, y = TANK
    top, bottom = 830, 420
    p.solid(rect(x - 220, 60, x + 220, bottom - 10, 16), WOOD.dark(0.1), 6)
    p.fill(rect(x - 190, 90, x + 190, bottom - 40, 12), WOOD.dark(0.35))
    p.fill(rect(x - 250, bottom, x + 250, top, 24), Gradient(SKY.light(0.25), WATER), WHITE.alpha(0.8), 10)
    p.fill(rect(x - 236, bottom + 12, x + 236, bottom + 60, 14), STRAW.light(0.2))
    for bx, height in ((x - 190, 150), (x + 200, 120)):
        p.stroke(line((bx, bottom + 40), (bx + 10, bottom + 40 + height)), LEAF, 14)
    signs(p, THINGS[range(9, 13)], [(x - 150, top - 80), (x + 160, top - 70)], 76)
    for bx, by, r in ((x + 60, 760, 12), (x + 90, 700, 8), (x - 60, 790, 9)):
        p.stroke(circle(bx, by, r), WHITE.alpha(0.8), 4)


def net():
    """A bag of netting on a hoop, with a handle towards the tiger. Things stick out of the top."""
    width, height = NET_SIZE
    picture = Picture(*NET_SIZE)
    mesh = WHITE.mix(STRAW, 0.3)
    bag = polygon((20, RIM), (width - 40, RIM), (width - 80, 20), (60, 10), corner=60)
    with picture.inside(bag):
        picture.fill(bag, STRAW.alpha(0.25))
        for k in range(-400, 600, 42):
            picture.stroke(line((k, 0), (k + 260, height)), mesh, 5).stroke(line((k + 260, 0), (k, height)), mesh, 5)
    picture.stroke(bag, mesh.dark(0.2), 6)
    picture.stroke(line((width - 46, RIM + 4), (width - 4, height - 6)), WOOD.dark(0.3), 16)
    return picture.stroke(ellipse(width / 2 - 10, RIM, width / 2 - 30, 22), BROWN.light(0.1), 12)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, clearing())
    pack["log_cac_gabbia.png"] = placed(CAGE_TOP, CAGE_SIZE, cage_back, (0.5, 1))
    pack["log_cac_gabbia_front.png"] = placed(CAGE_TOP, CAGE_SIZE, cage_front, (0.5, 1))
    pack["log_cac_baule.png"] = placed(CHEST_FOOT, CHEST_SIZE, chest, (0.5, 0))
    pack["log_cac_acquario.png"] = placed(TANK, TANK_SIZE, tank)
    pack["log_cac_retino.png"] = net()
    pack["log_cac_posto.png"] = Picture(8, 8)

    sorting_game(pack, "Jungle", 9, BACKGROUND, THINGS,
                 lambda cat, name: (f"log_cac_preda{cat:02}.png", art(name, SIZE).outlined(4)), "log_cac_posto.png",
                 NET_SLOTS, [CHEST_PLACE, CAGE_PLACE, TANK_PLACE])
