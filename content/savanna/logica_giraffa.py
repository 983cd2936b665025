"""Savanna 12: the giraffe's balance. Two pans hang from the acacia's branch side by side; toy bricks fall onto
them unevenly, the heavier pan sinks, and the child carries bricks across until the two are level. Then the
giraffe hops to the young acacia on the right and eats its leaf."""

from kit.library import art
from kit.palette import BLUE, BROWN, CREAM, FOREST, GREEN, LEAF, ORANGE, PURPLE, RED, TEAL, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import box, curve, ellipse, leaf, line, rect
from kit.xml import tag

WIDTH, HEIGHT = 2048, 1152
PREFIX = "Logica_giraffa_"
BACKGROUND = PREFIX + "bg.jpg"
# The page's slots: two columns of five bricks, their middles at x 96 and 282 and y 140 to 660 of the pan.
PAN_SIZE = (378, 800)
BRICK_SIZE = (180, 130)
# Where the page puts the leaf, and the blocks of each round: even counts that grow.
LEAF_AT = (1600, 600)
ROUNDS = [(2, 4), (4, 6), (6, 8)]
# A brick's colour and the fruit on its face, one pair a picture.
BRICKS = [(RED, "red-apple"), (YELLOW, "banana"), (GREEN, "watermelon"), (ORANGE, "pineapple"),
          (PURPLE, "melon"), (TEAL, "green-apple")]


def brick(colour, fruit):
    width, height = BRICK_SIZE
    p = Picture(width, height)
    p.solid(box(width / 2, height / 2, width - 10, height - 10, 18), colour, 5)
    p.fill(box(width / 2, height / 2, width - 46, height - 40, 14), CREAM.alpha(0.85))
    return p.put(art(fruit, height - 52), width / 2, height / 2)


def pan(colour):
    """A tray at the foot on two ropes that fade away upward, into the acacia's leaves."""
    width, height = PAN_SIZE
    p = Picture(width, height)
    for x in (8, width - 8):
        p.stroke(line((x, 40), (x, height - 240)), BROWN, 9)
        for k in range(8):
            bottom = height - 240 + k * 30
            p.stroke(line((x, bottom), (x, bottom + 30)), BROWN.alpha(1 - (k + 1) / 9), 9)
    p.solid(rect(0, 22, width, 74, 16), colour, 5)
    p.fill(rect(20, 60, width - 20, 74, 6), colour.light(0.35))
    return p


def leaf_sprig():
    p = Picture(150, 130)
    p.stroke(curve((20, 20), (70, 60), (130, 110)), FOREST, 8)
    for x, y, angle in ((55, 50, 120), (80, 70, 10), (100, 85, 130), (122, 105, 40)):
        p.fill(leaf(x, y, 60, 28, angle, 0.2), LEAF, FOREST, 4)
    return p


def acacia_grove():
    scene = places.savanna(WIDTH, HEIGHT, seed=12, floor=0.42)
    # The branch across the top that the pans hang from, with its flat crown of leaves.
    scene.stroke(curve((-300, 1070), (600, 1100), (1400, 1085), (2350, 1110)), WOOD.dark(0.25), 60)
    for x in range(-260, 2400, 120):
        y = 1120 + 25 * ((x // 120) % 3)
        scene.fill(ellipse(x, y, 120, 52), FOREST.mix(LEAF, 0.3 + 0.1 * ((x // 120) % 3)))
    # The young acacia whose leaf the giraffe eats at the end.
    scene.stroke(curve((1660, 470), (1650, 530), (1615, 590)), WOOD.dark(0.2), 16)
    scene.stroke(curve((1655, 540), (1700, 580), (1730, 600)), WOOD.dark(0.2), 10)
    scene.fill(ellipse(1735, 610, 46, 20), LEAF.dark(0.1))
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = acacia_grove()
    pack[PREFIX + "platform01.png"] = pan(RED.mix(WOOD, 0.4))
    pack[PREFIX + "platform02.png"] = pan(BLUE.mix(WOOD, 0.4))
    pack[PREFIX + "foglia.png"] = leaf_sprig()
    for n, (colour, fruit) in enumerate(BRICKS, 1):
        pack[f"{PREFIX}obj0{n}.png"] = brick(colour, fruit)
    steps = [tag("step", id=n, counter=counts) for n, counts in enumerate(ROUNDS, 1)]
    pack.add_key("counterData_Savana.xml", tag("key", tag("steps", steps), id=12, img=BACKGROUND))
