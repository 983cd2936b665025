"""Letters 15: a shop front in the street, with the word's slots on its sign. When the word is put together
the door opens on a picture of what it names, which the game fits inside the door's picture."""

from kit.doors import door, recess
from kit.library import art
from kit.palette import BLUE, CORAL, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, WOOD, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import circle, ellipse, polygon, rect
from letters.word_tiles import slot_row, word_tiles

BACKGROUND = "Parole_4_bg.jpg"
WIDTH, HEIGHT = 2048, 1365
# Where the game puts the door: 49.4 % and 36.7 % of the background; the open one turns on its left edge.
DOOR_AT, DOOR_SIZE = (0.494 * WIDTH, 0.367 * HEIGHT), (340, 520)
OPEN_AT = (DOOR_AT[0] - DOOR_SIZE[0] / 2, DOOR_AT[1])
SLOT, SLOT_SIZE = "Parole_4_casella.png", 206
TILE_SIZE = 190
# The sequence gives this game animals' names of 4 to 7 letters.
COLOURS = [RED, ORANGE, GREEN, TEAL, BLUE, PURPLE, PINK]
ROW = slot_row(WIDTH / 2, 975, SLOT_SIZE, len(COLOURS))
# Either side of the door, clear of the character on the left.
PLACES = [(420, 480), (660, 440), (470, 700), (700, 680), (1350, 450), (1590, 480), (1370, 690), (1620, 700)]
FRONT = (250, 130, 1800, 1150)


def street():
    scene = places.street(WIDTH, HEIGHT, seed=118, floor=0.12)
    left, bottom, right, top = FRONT
    scene.fill(rect(left + 16, bottom - 16, right + 16, top - 16, 24), INK.alpha(0.2))
    scene.solid(rect(left, bottom, right, top, 24), CREAM.mix(CORAL, 0.25), 6)
    scene.fill(polygon((left - 50, top - 20), (right + 50, top - 20), (right, top + 60), (left, top + 60),
                       corner=12), Gradient(RED.dark(0.1), RED.light(0.1)), INK, 5)
    board = rect(ROW[0][0] - SLOT_SIZE / 2 - 34, ROW[0][1] - SLOT_SIZE / 2 - 30, ROW[-1][0] + SLOT_SIZE / 2 + 34,
                 ROW[0][1] + SLOT_SIZE / 2 + 30, 30)
    scene.solid(board, WOOD, 6)
    (x, y), (width, height) = DOOR_AT, DOOR_SIZE
    scene.solid(rect(x - width / 2 - 34, y - height / 2 - 20, x + width / 2 + 34, y + height / 2 + 34, 18),
                WOOD.dark(0.2), 5)
    recess(scene, DOOR_AT, DOOR_SIZE, YELLOW.light(0.3))
    step = rect(x - width / 2 - 60, y - height / 2 - 40, x + width / 2 + 60, y - height / 2 - 14, 8)
    scene.fill(step, WOOD.dark(0.3))
    for side in (-1, 1):
        scene.stand(art("potted-plant", 230), x + side * (width / 2 + 130), y - height / 2 - 14)
    return scene


def slot():
    p = Picture(SLOT_SIZE, SLOT_SIZE)
    return p.fill(rect(12, 12, SLOT_SIZE - 12, SLOT_SIZE - 12, 26), Gradient(CREAM.dark(0.2), CREAM), WOOD.dark(0.4), 5)


def tile(colour):
    """A round wooden letter, its letter a little below the middle."""
    p = Picture(TILE_SIZE, TILE_SIZE)
    p.fill(ellipse(TILE_SIZE / 2, 12, 80, 10), INK.alpha(0.2))
    p.solid(circle(TILE_SIZE / 2, TILE_SIZE / 2 + 4, TILE_SIZE / 2 - 10), colour.dark(0.15), 5)
    return p.solid(circle(TILE_SIZE / 2, TILE_SIZE / 2 - 4, TILE_SIZE / 2 - 14), colour, 5)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, street())
    pack["Parole_4_porta.png"], pack["Parole_4_porta_aperta.png"] = door(DOOR_AT, OPEN_AT, DOOR_SIZE, TEAL)
    tiles = ("Parole_4_tessera_", [tile(colour) for colour in COLOURS])
    word_tiles(pack, 15, BACKGROUND, (SLOT, slot()), tiles, ROW, PLACES)
