"""The farm's menu: a yard each for the dogs, the goats, the cows and the poultry, around a country lane."""

from kit.library import art
from kit.palette import CORAL, EARTH, GRASS, LIME, MINT, PINK, RED, SAND, STRAW, WOOD
from kit.picture import BOTTOM
from kit.recipe import recipe
from kit.scenery import land, plants, sky, water
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import curve, ellipse, polygon
from menus.layout import button_file, row, stand_mascots

LEFT, RIGHT, FAR, NEAR = 558, 1490, 570, 185
HORIZON = 830


def _distance(b):
    sky.sky(b, sky.DAY, HORIZON)
    sky.clouds(b, 1100, 1270, 110, clear_of=1640)
    b.put(sky.sun(270), 1640, 1130)
    level = land.hills(b, HORIZON + 150, LIME.mix(MINT), 45)
    for x in b.across(300):
        b.put(plants.tree(b.random.uniform(80, 115)), x, level(x) - 6, BOTTOM)
    land.field(b, HORIZON + 85, height=28)
    land.ground(b, HORIZON + 20, GRASS)


def _lane(b):
    left = curve((985, HORIZON), (990, 660), (950, 470), (985, 260), (900, -10)).points
    right = curve((1140, -10), (1075, 260), (1085, 470), (1065, 660), (1063, HORIZON)).points
    b.fill(polygon(*left, *right), SAND, SAND.mix(EARTH, 0.25), 5)


def _farmstead(b):
    b.stand(land.barn(340), 1024, HORIZON - 10)
    b.stand(land.house(215), 610, HORIZON + 5)
    b.stand(art("tractor", 150), 1400, HORIZON + 10)
    b.stand(land.haystack(115), 1590, HORIZON + 5)
    for x in (-380, 150, 1900, 2420):
        b.stand(plants.tree(390, fruit=RED), x, HORIZON - 25)
    land.fence(b, HORIZON - 45, 85, right=860)
    land.fence(b, HORIZON - 45, 85, left=1190)


def _yards(b):
    for x, y, colour in ((LEFT, FAR, LIME), (RIGHT, FAR, LIME), (LEFT, NEAR, STRAW), (RIGHT, NEAR, SAND)):
        b.fill(ellipse(x, y + 35, 440, 115), colour.alpha(0.75))
    water.pond(b, RIGHT + 300, NEAR + 45, 290, 110)
    land.fence(b, 425, 60, WOOD.light(0.25), right=880)
    land.fence(b, 425, 60, WOOD.light(0.25), left=1170)
    for thing, size, x, y in (("bone", 55, 450, 530), ("soccer-ball", 55, 880, 560), ("sunflower", 120, 75, 420),
                              ("sunflower", 120, 1975, 420), ("carrot", 55, 1560, 535),
                              ("hatching-chick", 62, 1395, 140), ("baby-chick", 52, 1480, 125),
                              ("glass-of-milk", 66, 440, 135), ("basket", 74, 850, 140)):
        b.stand(art(thing, size), x, y)
    for x in (-300, 2350):
        b.stand(land.haystack(190), x, 190)
        b.stand(plants.bush(120, berries=PINK if x < 0 else CORAL), x + 130, 590)


@recipe
def menu(pack):
    b = Backdrop(seed=15)
    _distance(b)
    plants.grass(b, 10, HORIZON - 70)
    plants.flowers(b, 10, 70, 65, 150)
    _lane(b)
    _farmstead(b)
    _yards(b)
    feet = (row((1, 5, 9, 13), LEFT, FAR, 202, 45) | row((2, 6, 10, 14), RIGHT, FAR + 45, 202, -45)
            | row((3, 7, 11, 15), LEFT, NEAR, 202, 45) | row((4, 8, 12, 16), RIGHT, NEAR, 202, 45))
    pack["MenuButtonsPos_Farm_1.xml"] = button_file(stand_mascots(b, feet, 0.12))
    add_background(pack, "mainpage_bg_Farm_1.jpg", b)
