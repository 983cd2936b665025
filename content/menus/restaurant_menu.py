"""The restaurant's menu: the cooks and the dishwashers up on their counters, the guests and waiters below."""

from kit.library import art
from kit.palette import CORAL, CREAM, GREY, INK, MINT, PEACH, SKY, TEAL, WATER, WOOD, YELLOW
from kit.picture import BOTTOM, TOP
from kit.recipe import recipe
from kit.scenery import indoor, water
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import arc, box, circle, ellipse, line, rect
from menus.layout import button_file, row, stand_mascots

LEFT, RIGHT = 548, 1500
FLOOR, WORKTOP, DINING = 560, 720, 175


def _room(b):
    indoor.wall(b, YELLOW.light(0.55))
    indoor.tiles(b, FLOOR, WORKTOP + 200, size=72)
    indoor.floor(b, FLOOR, CREAM, PEACH)
    for x in (-300, 1024, 2348):
        b.put(indoor.window(250, TEAL), x, 960, BOTTOM)
    for left, things in ((340, "honey-pot bread cheese-wedge salt"), (1240, "teapot hot-beverage jar cupcake")):
        indoor.shelf(b, left, left + 470, 1040, [art(name, 100) for name in things.split()])
    b.put(indoor.lamp(330, CORAL), 1840, b.height, TOP)
    indoor.bunting(b, b.height - 70)


def _kitchen(b):
    indoor.counter(b, WORKTOP, CORAL, left=110, right=1044, bottom=FLOOR - 70)
    indoor.counter(b, WORKTOP, SKY, left=1004, right=1938, bottom=FLOOR - 70)
    b.fill(box(LEFT, 575, 270, 150, 16), GREY.light(0.5)).fill(box(LEFT, 560, 210, 80, 12), INK.light(0.2))
    b.put(art("pie", 84), LEFT, 558)
    for dx in (-75, -25, 25, 75):
        b.fill(circle(LEFT + dx, 626, 11), CORAL)
    b.stroke(line((1065, WORKTOP), (1065, WORKTOP + 100)) + arc(1030, WORKTOP + 100, 35, 0, 180), GREY, 18)
    b.fill(ellipse(1024, WORKTOP - 4, 78, 22), WATER, GREY.light(0.4), 8)
    for x, y, size in ((990, 745, 40), (1030, 738, 30), (1105, 905, 44), (1400, 985, 36), (1620, 965, 48)):
        b.put(water.bubble(size), x, y)


def _table(b, x, y, dish, height=140):
    b.stand(indoor.table(height, MINT.mix(TEAL) if x > 1024 else CORAL), x, y)
    b.put(art(dish, height * 0.62), x, y + height * 0.88, BOTTOM)


def _stool(b, x, y):
    b.fill(rect(x - 52, y - 62, x - 38, y, 5) + rect(x + 38, y - 62, x + 52, y, 5), WOOD.dark(0.15))
    b.solid(ellipse(x, y - 2, 82, 22), CORAL, 4)


@recipe
def menu(pack):
    b = Backdrop(seed=2)
    _room(b)
    _kitchen(b)
    indoor.rug(b, RIGHT, DINING + 25, 880, TEAL)
    for x, dish in ((-310, "pancakes"), (2358, "birthday-cake")):
        _table(b, x, 250, dish, 190)
    for x in (30, 2018):
        b.stand(art("potted-plant", 230), x, FLOOR - 90)
    _table(b, 1024, 290, "spaghetti", 120)
    guests = row((1, 5, 9, 13), LEFT, DINING + 25, 201, 30)
    for x, y in guests.values():
        _stool(b, x, y)
    feet = (guests | row((2, 6, 10, 14), RIGHT, DINING + 35, 201, -35)
            | row((4, 8, 12, 16), LEFT, WORKTOP - 10, 201) | row((3, 7, 11, 15), RIGHT, WORKTOP - 10, 201))
    pack["MenuButtonsPos_Restaurant_1.xml"] = button_file(stand_mascots(b, feet, 0.12))
    add_background(pack, "mainpage_bg_Restaurant_1.jpg", b)
