"""The jungle's menu: the climbers on a long bough, the walkers below it, and the waders in a pool."""

from kit.library import art
from kit.palette import BROWN, LEAF, LIME, WOOD
from kit.picture import Gradient
from kit.recipe import recipe
from kit.scenery import land, places, plants, water
from kit.shapes import curve, ellipse, line, polygon
from menus.layout import button_file, row, stand_mascots

BOUGH = 625
BARK = BROWN.light(0.1)


def _trees(b):
    """Two trunks at the sides, with the bough between them."""
    for x, side in ((95, 1), (1505, -1)):
        trunk = polygon(*curve((-130, 400), (-75, 470), (-60, 700), (-70, 1010)).points,
                        *curve((70, 1010), (55, 700), (70, 470), (135, 400)).points)
        b.fill(trunk.scaled(side, 1).moved(x, 0), Gradient(BARK.dark(0.2), BARK))
        for dx, y in ((-20, 470), (22, 540), (-12, 720), (18, 800)):
            b.stroke(line((x + dx, y), (x + dx + 3, y + 70)), BARK.dark(0.3), 6)
    bough = curve((95, BOUGH - 50), (300, BOUGH - 16), (800, BOUGH - 20), (1300, BOUGH - 16), (1505, BOUGH - 50))
    for x, _ in bough.spaced(95):
        plants.big_leaf(b, x, BOUGH - 30, b.random.uniform(55, 85), b.random.uniform(-150, -30), LEAF)
    b.stroke(bough, BARK.dark(0.25), 54).stroke(bough.moved(0, 6), BARK, 42)
    b.stroke(bough.moved(0, 14), WOOD, 8, (120, 60))
    plants.canopy(b, 150)


@recipe
def menu(pack):
    b = places.jungle(1600, 1000, seed=28, floor=0.47)
    _trees(b)
    water.pond(b, 800, 185, 520, 130)
    b.fill(ellipse(800, 165, 34, 11), LIME).put(art("lotus", 48), 800, 182)
    b.stand(land.rock(48), 520, 140).stand(art("mushroom", 46), 1075, 140)
    b.stand(art("pineapple", 80), 215, 290).stand(art("snail", 50), 1400, 300)
    b.put(art("butterfly", 52), 655, 520, angle=20).put(art("banana", 70), 1195, 545, angle=-30)
    feet = (row((1, 6, 10, 15, 12, 16, 14), 800, BOUGH, 172) | row((5, 9, 3, 8, 13), 800, 345, 228, 25)
            | {7: (385, 165), 2: (680, 175), 4: (920, 175), 11: (1215, 165)})
    pack["MenuButtonsPos_Jungle_1.xml"] = button_file(stand_mascots(b, feet, 0.09))
    pack["mainpage_bg_Jungle_1.jpg"] = b
