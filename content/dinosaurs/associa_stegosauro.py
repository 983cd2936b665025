"""Dinosaurs 9: the stegosaurus's wagons. The stegosaurus pushes a little train of baskets along a track, and
the child loads each fruit or leaf on the flat stones into the basket of its colour.

The page hangs the wagons on the stegosaurus 0.85 of a wagon's width apart, to its left, and gives each one
wheel at 0.5 of its width and 0.1 of its height. The train's height is the targets' position, from which the
stegosaurus's feet reach 132 px down (scale 0.15), where the wheels touch the track."""

from kit.association import association, row
from kit.find import thing
from kit.palette import BLUE, EARTH, GREEN, INK, ORANGE, PURPLE, RED, STONE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import land, places
from kit.scenery.backdrop import add_background
from kit.shapes import circle, ellipse, line, polar, polygon, rect

BACKGROUND = "Associa_stegosauro_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
TRACK = 140  # where the wheels touch
FEET = 132  # below the mascot's origin
WAGON = (300, 220)
# The wheel's centre lies 0.1 of the wagon above its foot, and it touches the track where the feet do.
WHEEL_RADIUS = FEET - WAGON[1] / 2 + 0.1 * WAGON[1]
THING_SIZE = 190
# On flat stones above the track. A 4:3 screen shows from x 240 to 1680; the train stops with its mascot at
# 0.7 of the width, so three wagons reach x 430.
PLACES = row(430, 1490, 560, 5)
# Until the train has stopped the page keeps a wagon's position from the data, so its x lies far behind,
# where nothing can be dropped; the y is the train's.
TRAIN_PLACE = (-4000, TRACK + FEET)

# A wagon's colour and what belongs in it: food for a plant eater.
FOOD = {
    RED: ["strawberry", "cherries", "red-apple"],
    ORANGE: ["carrot", "tangerine"],
    YELLOW: ["banana", "ear-of-corn"],
    GREEN: ["leafy-green", "four-leaf-clover", "broccoli"],
    BLUE: ["blueberries"],
    PURPLE: ["grapes", "eggplant"],
}


def valley():
    scene = places.prehistory(WIDTH, HEIGHT, seed=9, floor=0.6)
    land.road(scene, TRACK - 55, TRACK + 40, EARTH.light(0.2), None)
    for x, y in PLACES:
        foot = y - THING_SIZE / 2 + 10
        scene.fill(ellipse(x, foot - 14, 120, 26), INK.alpha(0.18))
        scene.solid(ellipse(x, foot, 115, 30), STONE.light(0.1), 5)
    return scene


def wagon(colour):
    """A woven basket on a log, with room for its one stone wheel in the middle."""
    width, height = WAGON
    picture = Picture(width, height)
    # The couplings, which the next wagon's overlap hides.
    picture.stroke(line((10, 62), (width - 10, 62)), INK.light(0.25), 12)
    picture.solid(rect(30, 44, width - 30, 76, 14), WOOD, 5)
    basket = polygon((48, 70), (width - 48, 70), (width - 22, 190), (22, 190), corner=20)
    picture.solid(basket, colour, 6)
    with picture.inside(basket):
        for y in (100, 130, 160):
            picture.stroke(line((0, y), (width, y)), colour.dark(0.18), 5, (22, 12))
    return picture.solid(rect(14, 180, width - 14, 208, 14), colour.dark(0.1), 5)


def wheel(radius):
    """A stone wheel with notches, so that it is seen to turn."""
    picture = Picture(2 * radius, 2 * radius)
    picture.solid(circle(radius, radius, radius - 3), STONE.dark(0.05), 5)
    for angle in range(0, 360, 60):
        x, y = polar(radius, radius, radius * 0.7, angle)
        picture.fill(circle(x, y, radius * 0.12), STONE.dark(0.3))
    return picture.solid(circle(radius, radius, radius * 0.25), WOOD, 4)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, valley())
    pack["Associa_frutta_ruota.png"] = wheel(round(WHEEL_RADIUS))
    with association(pack, "Dinosaurs", key=9, background=BACKGROUND) as game:
        for cat, (colour, names) in enumerate(FOOD.items(), 1):
            for name in names:
                game.item(f"Associa_stegosauro_{name}.png", thing(name, THING_SIZE), cat=cat)
            game.target(f"Associa_stegosauro_vagone{cat}.png", wagon(colour), cat=cat)
        game.item_places(*PLACES)
        game.target_places(TRAIN_PLACE)
        game.step(nslot=2)
        game.step(nslot=2, extra=1)
        game.step(nslot=3, extra=1)
        game.step(nslot=3, extra=2)
