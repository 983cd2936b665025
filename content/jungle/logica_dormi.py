"""Jungle 10: the red panda dozes on a branch while the child puts each creature where it lives."""

from kit.association import association
from kit.library import art
from kit.palette import EARTH, FOREST, LEAF, LIME, WATER, WOOD
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places, plants
from kit.scenery.backdrop import add_background
from kit.shapes import blob, circle, curve, ellipse, leaf, polygon

BACKGROUND = "log_dor_bg.jpg"
BRANCH = 1044  # the panda's feet, at 0.77 of the height
HOME_SIZE = (320, 300)  # every home has this size, as the game places it by its top-right corner
CREATURE = 170
HOMES = [(470, 640), (870, 640), (1270, 640), (1670, 640)]
CREATURE_PLACES = [(460, 250), (850, 250), (1240, 250), (1630, 250)]


def home(draw):
    picture = Picture(*HOME_SIZE)
    draw(picture, HOME_SIZE[0] / 2, HOME_SIZE[1] / 2)
    return picture


def nest(p, x, y):
    p.put(art("empty-nest", 280), x, y - 30)


def lily_pad(p, x, y):
    p.fill(ellipse(x, y - 58, 160, 70), WATER.alpha(0.5))
    p.fill(ellipse(x, y - 50, 150, 62), LEAF, FOREST, 6)
    p.fill(polygon((x, y - 50), (x + 156, y - 40), (x + 150, y - 8)), WATER.light(0.2))
    p.put(art("lotus", 70), x - 110, y - 40)


def pond(p, x, y):
    p.fill(ellipse(x, y - 10, 155, 100), Gradient(WATER.light(0.3), WATER), WATER.dark(0.2), 8)
    for rx, ry, a, b in ((40, -40, 50, 18), (-60, 20, 34, 12)):
        p.stroke(ellipse(x + rx, y + ry, a, b), WATER.light(0.5), 5)
    for dx in (-90, 80):
        p.put(plants.tuft(70, LEAF), x + dx, y + 75)


def flower(p, x, y):
    p.put(art("hibiscus", 290), x, y)


def big_leaf(p, x, y):
    p.fill(leaf(x + 10, y - 125, 255, 120, 95, 0.1), LEAF, FOREST, 6)
    p.stroke(curve((x + 10, y - 135), (x + 4, y), (x - 6, y + 100)), FOREST, 6)


# (creature, its home), by category; the first two are the first round's.
PAIRS = [("egg", nest), ("frog", lily_pad), ("fish", pond), ("butterfly", flower), ("lady-beetle", big_leaf)]


def tree():
    scene = places.jungle(seed=10, floor=0.42)
    bark = WOOD.dark(0.35)
    scene.fill(blob((scene.left, 0), (60, 0), (120, 600), (90, 1365), (scene.left, 1365)), bark, EARTH.dark(0.4), 6)
    limb = curve((0, BRANCH - 60), (300, BRANCH - 26), (620, BRANCH - 22), (860, BRANCH + 10))
    scene.stroke(limb, EARTH.dark(0.4), 62).stroke(limb, bark, 50)
    for u, v in limb.spaced(130)[1:]:
        scene.fill(ellipse(u, v + 40, 40, 18), LIME.mix(LEAF, 0.4)).fill(circle(u + 30, v + 34, 12), LEAF)
    return scene


@recipe
def page(pack):
    add_background(pack, BACKGROUND, tree())
    with association(pack, "Jungle", key=10, background=BACKGROUND) as game:
        for cat, (creature, draw) in enumerate(PAIRS, 1):
            stem = creature.replace("-", "_")
            game.item(f"log_dor_{stem}.png", art(creature, CREATURE), cat=cat)
            game.target(f"log_dor_casa_{stem}.png", home(draw), cat=cat, group=1 if cat <= 2 else 2)
        game.target_places(*((x + HOME_SIZE[0] / 2, y + HOME_SIZE[1] / 2) for x, y in HOMES))
        game.item_places(*CREATURE_PLACES)
        game.step(nslot=2, group=1)
        game.step(nslot=3, group=2)
        game.step(nslot=4, group=[1, 2])
