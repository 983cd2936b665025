"""Farm 7: the buffalo's dairy, with cheeses of many shapes and a board that shows their outlines."""

from farm.tub import tub_front, tub_inside
from kit.association import association
from kit.library import art
from kit.palette import CREAM, GREY, SKY, STONE, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import box, circle, ellipse, figure, polar, rect

BACKGROUND = "for_mucche_bg.jpg"
RADIUS = 104
# Most screens show the board's left four fifths; the rest is its handle.
BOARD_SIZE = (720, 860)
OUTLINE_PLACES = [(x, y) for y in (170, 430, 690) for x in (160, 415)]

SHAPES = [["circle", "square", "triangle"], ["star", "heart", "rectangle"], ["oval", "rhombus", "hexagon"]]


def dairy():
    scene = Backdrop(seed=7)
    indoor.wall(scene, SKY.light(0.5))
    indoor.tiles(scene, 650, 900, CREAM, 78, 160)
    indoor.floor(scene, 650, STONE.light(0.35), STONE.light(0.55))  # The mascot stands at 0.45 of the height.
    scene.put(indoor.window(300, YELLOW), 1130, 900, BOTTOM)
    for left in (-420, 130):
        indoor.shelf(scene, left, left + 420, 860, [art(name, 120) for name in ("cheese-wedge", "glass-of-milk", "butter")])
    return scene


def vat():
    """With a stool at its left for the big cheese, which the game stands at (85, 165)."""
    picture = Picture(1040, 440)
    rim = dict(x=610, top=375, radius=410, depth=56)
    tub_front(tub_inside(picture, **rim, filling=WHITE.mix(CREAM)), bottom=8, **rim)
    for x in (36, 134):
        picture.solid(rect(x - 12, 0, x + 12, 150), WOOD.dark(0.1), 4)
    return picture.solid(rect(6, 140, 164, 172, 12), WOOD, 5)


def mozzarella():
    shape = ellipse(110, 92, 102, 86) + ellipse(110, 196, 44, 40)
    picture = Picture(220, 244).fill(shape, CREAM.light(0.5), GREY.light(0.2), 5)
    return picture.solid(box(110, 172, 84, 14, 7), WOOD, 3)


def cheese(shape):
    picture = Picture(2 * RADIUS + 20, 2 * RADIUS + 20)
    with picture.frame(*picture.centre):
        picture.solid(shape, YELLOW.light(0.25))
        with picture.inside(shape):
            for index in range(7):
                picture.fill(circle(*polar(0, 0, 22 + 10 * index, 137 * index), 10 + 3 * (index % 3)), YELLOW.dark(0.12))
    return picture


def outline(shape):
    picture = Picture(2 * RADIUS + 20, 2 * RADIUS + 20)
    return picture.fill(shape.moved(*picture.centre), WOOD.dark(0.45), WOOD.light(0.5), 6)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, dairy())
    pack["for_mucche_tino.png"] = vat()
    pack["for_mucche_mozzarellone.png"] = mozzarella()
    board = Picture(*BOARD_SIZE).solid(rect(8, 8, 570, 852, 50) + rect(500, 365, 712, 495, 60), WOOD)
    pack["for_mucche_tavola.png"] = board.erase(circle(650, 430, 24))

    with association(pack, "Farm", key=7, background=BACKGROUND) as game:
        for group, names in enumerate(SHAPES, 1):
            for index, name in enumerate(names):
                shape, cat = figure(name, 0, 0, RADIUS), 10 * group + index
                game.item(f"for_mucche_{name}.png", cheese(shape), cat=cat)
                game.target(f"for_mucche_{name}_ombra.png", outline(shape), cat=cat, group=group)
        game.item_places((0, 0))
        game.target_places(*OUTLINE_PLACES)
        game.step(nslot=3, group=1)
        game.step(nslot=4, group=[1, 2])
        game.step(nslot=5, group=[2, 3])
