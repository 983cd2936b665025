"""Letters 14: the character flies over a row of clouds, and the word's letters rise on balloons, each to be
tied above the cloud of its place. The page stands a placed balloon 0.3 of a cloud's width to the left of it
and 0.6 of its height above, so a balloon's string ends on its cloud."""

from kit.palette import BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import land, sky
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import curve, ellipse, polygon
from letters.word_tiles import slot_row, word_tiles

BACKGROUND = "Parole_3_bg.jpg"
WIDTH, HEIGHT = 2048, 1365
SLOT, SLOT_WIDTH, SLOT_HEIGHT = "Parole_3_nuvola.png", 230, 170
BALLOON_WIDTH, BALLOON_HEIGHT = 230, 220
# The sequence gives this game words of up to 7 letters.
COLOURS = [RED, ORANGE, GREEN, TEAL, BLUE, PURPLE, PINK]
ROW = slot_row(WIDTH / 2 + 60, 420, SLOT_WIDTH, len(COLOURS))
# Up and to the right, clear of the character on the left.
PLACES = [(900, 1040), (1140, 1100), (1380, 1030), (1620, 1090), (1020, 810), (1260, 860), (1500, 800),
          (1740, 850)]


def sky_scene():
    b = Backdrop(WIDTH, HEIGHT, 117)
    sky.sky(b, sky.DAY, 160)
    sky.clouds(b, 700, 1250, 110, clear_of=1300)
    b.put(sky.sun(300), 1500, 1180)
    land.hills(b, 220, GREEN.light(0.35), 60, 1200)
    land.hills(b, 150, GREEN.light(0.15), 50, 900)
    land.ground(b, 90)
    return b


def cloud():
    """Its letter is at a third of the height, in the cloud's middle."""
    return Picture(SLOT_WIDTH, SLOT_HEIGHT).put(sky.cloud(SLOT_WIDTH / 2), SLOT_WIDTH / 2, 0, BOTTOM)


def balloon(colour):
    """The letter is on the body, at 0.7 of the height; the string ends where the cloud below will be."""
    p = Picture(BALLOON_WIDTH, BALLOON_HEIGHT)
    body_y = 0.7 * BALLOON_HEIGHT
    p.stroke(curve((BALLOON_WIDTH / 2, body_y - 66), (150, 70), (BALLOON_WIDTH / 2 + 69, 18)), INK.light(0.4), 4)
    p.solid(polygon((103, body_y - 74), (127, body_y - 74), (115, body_y - 60), corner=3), colour, 3)
    p.solid(ellipse(BALLOON_WIDTH / 2, body_y, 82, 64), colour, 5)
    return p.fill(ellipse(BALLOON_WIDTH / 2 - 40, body_y + 28, 14, 22), WHITE.alpha(0.45))


@recipe
def page(pack):
    add_background(pack, BACKGROUND, sky_scene())
    balloons = ("Parole_3_palloncino_", [balloon(colour) for colour in COLOURS])
    word_tiles(pack, 14, BACKGROUND, (SLOT, cloud()), balloons, ROW, PLACES)
