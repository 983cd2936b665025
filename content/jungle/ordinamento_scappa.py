"""Jungle 8: the panda's baskets on the ground and the koala's up on the branch, one of each colour, and fruit
that jumps out of them for the child to put back."""

from kit.association import association
from kit.library import art
from kit.palette import BLUE, BROWN, GREEN, ORANGE, PINK, PURPLE, RED, WHITE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places, plants
from kit.scenery.backdrop import add_background
from kit.shapes import curve, ellipse, line, polygon

BACKGROUND = "Ord_sca_bg.jpg"
FRUIT_SIZE = 190
MOUTH, SINK = 118, 40  # a basket's mouth is this high, and this far below the middle of a fruit in it
BRANCH = 1012  # the koala's feet, at 0.75 of the height
LOW, HIGH = 300, 1000  # where a fruit sits in a basket of each half; the screen's middle is 682 between them
COLUMNS = (330, 660, 1490, 1770)  # the mascots stand in the gap
SPOTS = [(x, 570) for x in (250, 550, 850, 1500, 1800)] + [(x, 790) for x in (380, 690, 1380, 1680)]

# (colour, things of that colour, most of them fruit), in the order of COLUMNS.
PANDA = [
    (RED, ["cherries", "strawberry", "tomato"]),
    (YELLOW, ["banana", "lemon", "pineapple"]),
    (GREEN, ["green-apple", "pear", "lime"]),
    (BLUE, ["blueberries", "butterfly"]),
]
KOALA = [
    (ORANGE, ["tangerine", "carrot"]),
    (PURPLE, ["grapes", "eggplant"]),
    (PINK, ["cherry-blossom", "peach"]),
    (BROWN, ["coconut", "chestnut"]),
]
# (place, group, colour, fruit): a basket of each half in turn, from the two ends, so that a round of the first
# four colours has fruit low on the left and high on the right.
BASKETS = [entry for k in range(4) for entry in (((COLUMNS[k], LOW), 1, *PANDA[k]),
                                                 ((COLUMNS[3 - k], HIGH), 2, *KOALA[3 - k]))]


def basket(colour):
    """Woven, and of one bold colour. Its mouth is MOUTH above its foot."""
    picture = Picture(250, 150)
    with picture.frame(125, 6):
        picture.solid(polygon((-110, MOUTH - 6), (110, MOUTH - 6), (82, 0), (-82, 0), corner=20), colour, 6)
        for y in (36, 72):
            picture.stroke(line((-100 + y * 0.22, y), (100 - y * 0.22, y)), colour.dark(0.25), 7)
        picture.solid(ellipse(0, MOUTH - 6, 116, 18), colour.dark(0.15), 6)
        picture.fill(ellipse(0, MOUTH - 4, 96, 9), colour.dark(0.5))
    return picture


def tree():
    scene = places.jungle(seed=8, floor=0.4)
    bough = curve((scene.left, BRANCH - 40), (500, BRANCH - 14), (1150, BRANCH - 24), (1800, BRANCH - 10),
                  (scene.right, BRANCH - 50))
    scene.stroke(bough, WOOD.dark(0.45), 78).stroke(bough, WOOD.dark(0.15), 56)
    for x, angle in ((60, -70), (2010, -110)):
        plants.big_leaf(scene, x, BRANCH - 30, 190, angle, WOOD.mix(GREEN, 0.7))
    for (x, y), _, colour, _ in BASKETS:
        scene.stand(basket(colour), x, y - SINK - MOUTH)
    return scene


@recipe
def page(pack):
    add_background(pack, BACKGROUND, tree())
    with association(pack, "Jungle", key=8, background=BACKGROUND) as game:
        for cat, (place, group, colour, fruits) in enumerate(BASKETS, 1):
            for name in fruits:
                game.item(f"Ord_sca_frutto_{name}.png", art(name, FRUIT_SIZE).outlined(4, WHITE), cat=cat)
            game.target(f"Ord_sca_cesto{cat}.png", basket(colour), cat=cat, group=group)
        game.item_places(*SPOTS)
        game.target_places(*(place for place, *_ in BASKETS))
        # Two baskets of each half, whose fruit escapes at two moments; the panda's four; then all eight.
        game.step(nslot=4, group=[1, 2], random=False, posFixedB=True)
        game.step(nslot=4, group=1, random=True, posFixedB=True)
        game.step(nslot=8, group=[1, 2], random=True, posFixedB=True)
