"""Dinosaurs 11: the velociraptor's river. Its speech balloon shows a colour, and both banks' platforms take
that colour from the middle pixel of the balloon's picture; columns of four coloured stones rise and sink
over the river, and the child stops each when the stone of that colour is level with the platforms.

The page puts the platforms' middles at half the background's height and stands the mascot a tenth of the
height above that, so each platform has its top face there. A caught stone stops with its middle level with
the platforms' middle and the mascot jumps onto it at its own height: a stone is 0.2 of the height, with its
top face at its top edge. A stone counts as level when its bottom is less than 0.15 of the height below the
platforms' middle; the columns step a stone at a time from 0.2 of a stone below the top edge, so such a stone
rests there, 0.36 of the height up, once in each column's round."""

from kit.buttons import speech_bubble
from kit.palette import BLUE, EARTH, GREEN, RED, STONE, WATER, WHITE, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import blob, circle, ellipse, rect, wave

BACKGROUND = "Associa_velociraptor_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
COLOURS = [RED, YELLOW, BLUE, GREEN]
STONE_SIZE = (176, round(0.2 * HEIGHT))
PLATFORM = (320, 700)
BALLOON = (240, 220)
RIVER = (600, 1320)  # its banks' x


def slab(width, height, colour, lit):
    """A block of stone seen from a little above: its front, and its top face along the top edge."""
    picture = Picture(width, height)
    face_height = 20
    face_y = height - face_height - 3
    picture.fill(rect(8, 6, width - 8, face_y, 22), Gradient(colour, colour.dark(0.3)), colour.dark(0.45), 5)
    picture.fill(ellipse(width / 2, face_y, width / 2 - 8, face_height), colour.light(lit), colour.dark(0.35), 5)
    return picture


def stone(colour):
    width, height = STONE_SIZE
    picture = slab(width, height, colour, 0.15)
    picture.fill(ellipse(width * 0.36, height - 24, 22, 8), WHITE.alpha(0.4))
    for y in (0.3 * height, 0.58 * height):  # the grain of the stone on its front
        picture.stroke(wave(30, width - 30, y, 5, 70), colour.dark(0.4).alpha(0.5), 5)
    return picture


def platform():
    """Pale, so that it takes the tint of the colour to stand on."""
    width, height = PLATFORM
    picture = Picture(width, height)
    top = height / 2 + 0.1 * HEIGHT
    picture.fill(rect(24, 0, width - 24, top, 30), Gradient(WHITE, STONE.light(0.3)), STONE.dark(0.2), 6)
    for y in (top * 0.3, top * 0.62):
        picture.stroke(wave(40, width - 40, y, 10, 120), STONE.light(0.1), 6)
    picture.fill(ellipse(width / 2, top, width / 2 - 6, 46), WHITE, STONE.dark(0.2), 6)
    return picture


def colour(paint):
    """A plain spot of the colour: its middle pixel is the colour itself."""
    picture = Picture(120, 120)
    return picture.fill(circle(60, 60, 52), paint, paint.dark(0.35), 7)


def river():
    scene = places.prehistory(WIDTH, HEIGHT, seed=11, floor=0.5)
    left, right = RIVER
    bed = blob((left, -20), (left - 30, 300), (left + 40, 540), (right - 40, 540), (right + 30, 300), (right, -20))
    scene.fill(bed, Gradient(WATER.light(0.25), WATER.dark(0.1)), EARTH.light(0.2), 10)
    for y in range(70, 520, 90):
        scene.stroke(wave(left + 40, right - 40, y, 8, 140), WATER.light(0.45), 6)
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = river()
    pack["Associa_velociraptor_balloon.png"] = speech_bubble(*BALLOON)
    pack["Associa_velociraptor_inizio_fine.png"] = platform()
    for number, paint in enumerate(COLOURS, 1):
        pack[f"Associa_velociraptor_sassi0{number}.png"] = stone(paint)
        pack[f"Associa_velociraptor_colore0{number}.png"] = colour(paint)
