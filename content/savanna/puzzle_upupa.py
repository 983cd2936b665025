"""Savanna 5: the hoopoe's strip puzzle. A savanna picture is cut into upright strips that stand shuffled in a
wooden frame; a dashed trail runs across the picture from its lower left to a nest, so that the strips join
where the trail and the animals do. Once the picture is whole the hoopoe flies along the trail to its egg in
the nest: the trail's dots, hidden in a picture of the frame's size, are ordered by their red."""

import numpy as np

from kit.library import art
from kit.palette import CORAL, CREAM, FOREST, INK, LEAF, ORANGE, STRAW, WOOD
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import land, places, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import curve, line, rect
from kit.xml import tag

BACKGROUND = "puzzle_upupa_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
# The page stands the frame's middle at (960, 486): it spans x 420 to 1500 and y 126 to 846, on screen at 4:3
# (x 240 to 1680) and at 19.5:9 (y 97 to 983). Every strip count divides its width.
FRAME_WIDTH, FRAME_HEIGHT = 1080, 720
BORDER = 26
GROUND = 130  # of a picture
DOT_SPACING = 30
# A round for each count, growing harder.
COUNTS = [3, 4, 5, 6]
# Picture n: its strips, the seed of its scenery, its animals (name, x, foot, height, facing right) and the
# trail from where the hoopoe waits to the nest.
PICTURES = [
    (3, 51, [("giraffe", 300, 120, 430, True), ("zebra", 640, 110, 190, False)],
     [(80, 90), (360, 170), (620, 300), (930, 560)]),
    (4, 52, [("elephant", 760, 110, 300, False), ("flamingo", 190, 200, 200, True)],
     [(80, 90), (420, 120), (560, 380), (960, 520)]),
    (4, 53, [("rhinoceros", 380, 110, 200, True), ("giraffe", 880, 120, 400, False)],
     [(80, 90), (300, 320), (640, 250), (700, 600)]),
    (5, 54, [("water-buffalo", 520, 100, 200, True), ("zebra", 860, 120, 200, False), ("zebra", 220, 190, 150, True)],
     [(80, 90), (340, 360), (700, 380), (980, 600)]),
    (5, 55, [("hippopotamus", 280, 100, 170, True), ("elephant", 820, 130, 280, False)],
     [(80, 90), (540, 100), (560, 470), (300, 600)]),
    (6, 56, [("camel", 300, 110, 260, True), ("leopard", 720, 100, 150, False), ("flamingo", 930, 170, 190, False)],
     [(80, 90), (260, 420), (520, 260), (780, 420), (990, 600)]),
    (6, 57, [("giraffe", 180, 120, 380, True), ("rhinoceros", 560, 100, 180, False), ("monkey", 900, 110, 170, False)],
     [(80, 90), (380, 200), (690, 300), (620, 560), (900, 620)]),
]
NEST_SIZE = 140
EGG_SIZE = 70


def scene(seed, animals, trail):
    """The whole picture: savanna, animals, and the trail to a nest on a tree."""
    picture = places.savanna(FRAME_WIDTH, FRAME_HEIGHT, seed=seed, floor=0.42).cropped(0, 0, FRAME_WIDTH,
                                                                                          FRAME_HEIGHT)
    end_x, end_y = trail[-1]
    picture.put(plants.acacia(end_y - 40 - GROUND), end_x, GROUND, BOTTOM)
    for name, x, foot, height, facing_right in animals:
        animal = art(name, height)
        picture.stand(animal.flipped() if facing_right else animal, x, foot)
    path = curve(*trail)
    picture.stroke(path, INK.alpha(0.25), 20, dash=(28, 22))
    picture.stroke(path, CREAM, 12, dash=(28, 22))
    return picture.put(art("empty-nest", NEST_SIZE), end_x, end_y - 30)


def route_dots(trail):
    """The trail's dots on even pixels, opaque, their red counting up from the start."""
    points = curve(*trail).spaced(DOT_SPACING)
    pixels = np.zeros((FRAME_HEIGHT, FRAME_WIDTH, 4), np.uint8)
    for i, (x, y) in enumerate(points):
        column = min(FRAME_WIDTH - 2, max(0, 2 * round(x / 2)))
        row = min(FRAME_HEIGHT - 2, max(0, FRAME_HEIGHT - 2 * round(y / 2)))
        pixels[row, column] = (round(i * 255 / (len(points) - 1)), 0, 0, 255)
    return Picture.from_pixels(pixels)


def frame():
    """A wooden frame of the pictures' size, clear inside."""
    picture = Picture(FRAME_WIDTH, FRAME_HEIGHT)
    edge = rect(BORDER / 2, BORDER / 2, FRAME_WIDTH - BORDER / 2, FRAME_HEIGHT - BORDER / 2, 18)
    picture.stroke(edge, WOOD.dark(0.25), BORDER + 8)
    return picture.stroke(edge, WOOD, BORDER)


@recipe(each=range(1, len(PICTURES) + 1))
def picture(pack, number):
    strips, seed, animals, trail = PICTURES[number - 1]
    whole = scene(seed, animals, trail)
    width = FRAME_WIDTH // strips
    for i in range(strips):
        pack[f"puzzle_upupa_puz{number}_{i + 1}.png"] = whole.cropped(i * width, 0, (i + 1) * width, FRAME_HEIGHT)
    pack[f"puzzle_upupa_puz{number}_cornice.png"] = frame()
    pack[f"puzzle_upupa_puz{number}_points.png"] = route_dots(trail)


def evening():
    """The savanna at sunset, told apart from the daylit pictures, with an easel that holds the frame."""
    b = Backdrop(WIDTH, HEIGHT, seed=5)
    horizon = 0.34 * HEIGHT
    sky.sky(b, sky.SUNSET, horizon)
    sky.clouds(b, 0.7 * HEIGHT, 0.95 * HEIGHT, 120, CREAM)
    land.hills(b, horizon + 40, STRAW.mix(CORAL, 0.35), 30)
    land.ground(b, horizon, STRAW.mix(ORANGE, 0.25))
    plants.grass(b, 10, horizon * 0.9, STRAW.mix(ORANGE, 0.25), 110)
    for x, height in ((-40, 620), (1880, 560)):
        b.put(plants.acacia(height, LEAF.mix(FOREST, 0.5)), x, horizon - 60, BOTTOM)
    # The easel's legs under the frame, which the page stands at (960, 486).
    for top, foot in ((620, 520), (1300, 1400)):
        b.stroke(line((top, 200), (foot, 10)), WOOD.dark(0.25), 40)
        b.stroke(line((top, 200), (foot, 10)), WOOD, 28)
    return b


@recipe
def page(pack):
    pack[BACKGROUND] = evening()
    pack["puzzle_upupa_uovo.png"] = art("egg", EGG_SIZE)
    steps = [tag("step", id=id, counter=(count, count)) for id, count in enumerate(COUNTS, 1)]
    pack.add_key("counterData_Savana.xml", tag("key", tag("steps", steps), id=5, img=BACKGROUND))
