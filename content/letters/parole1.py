"""Letters 12: the word's letter tiles jump from a rack on the playroom wall onto the rug, and go back."""

from kit.library import art
from kit.palette import BLUE, CREAM, GREEN, INK, ORANGE, PURPLE, RED, SKY, TEAL, WOOD, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import ellipse, rect
from letters.word_tiles import slot_row, word_tiles

BACKGROUND = "Parole_1_bg.jpg"
WIDTH, HEIGHT = 2048, 1365
FLOOR = 540
SLOT, SLOT_SIZE = "Parole_1_casella.png", 236
TILE_SIZE = 200
# The sequence gives this game words of 4 to 6 letters.
COLOURS = [RED, ORANGE, GREEN, TEAL, BLUE, PURPLE]
ROW = slot_row(WIDTH / 2, 860, SLOT_SIZE, len(COLOURS))
# On the rug, clear of the character on the left.
PLACES = [(780, 470), (1040, 440), (1300, 480), (1560, 445), (1800, 470), (910, 245), (1170, 265), (1430, 240),
          (1690, 260)]


def room():
    b = Backdrop(WIDTH, HEIGHT, 115)
    indoor.wall(b, SKY.light(0.35), "stars")
    indoor.floor(b, FLOOR)
    indoor.rug(b, WIDTH / 2 + 150, FLOOR * 0.5, 1500, YELLOW.light(0.2))
    indoor.bunting(b, HEIGHT - 40)
    left, right = ROW[0][0] - SLOT_SIZE / 2 - 40, ROW[-1][0] + SLOT_SIZE / 2 + 40
    bottom, top = ROW[0][1] - SLOT_SIZE / 2 - 40, ROW[0][1] + SLOT_SIZE / 2 + 30
    b.fill(rect(left + 14, bottom - 22, right + 14, top - 22, 40), INK.alpha(0.18))
    b.solid(rect(left, bottom, right, top, 40), WOOD.light(0.15), 6)
    b.fill(rect(left + 24, bottom + 22, right - 24, top - 22, 26), WOOD.dark(0.12))
    for x in (140, WIDTH - 140):
        b.stand(art("potted-plant", 300), x, FLOOR - 30)
    return b


def slot():
    p = Picture(SLOT_SIZE, SLOT_SIZE)
    p.fill(rect(14, 14, SLOT_SIZE - 14, SLOT_SIZE - 14, 30), Gradient(CREAM.dark(0.18), CREAM), WOOD.dark(0.35), 5)
    return p.fill(rect(26, 26, SLOT_SIZE - 26, 44, 10), WOOD.dark(0.08).alpha(0.35))


def tile(colour):
    """A block seen a little from above: its front, where the letter is, and its top."""
    p = Picture(TILE_SIZE, TILE_SIZE)
    p.fill(ellipse(TILE_SIZE / 2, 14, 86, 12), INK.alpha(0.2))
    p.solid(rect(10, 12, TILE_SIZE - 10, TILE_SIZE - 8, 30), colour.dark(0.15), 5)
    p.solid(rect(10, 12, TILE_SIZE - 10, 168, 30), colour, 5)
    return p


@recipe
def page(pack):
    add_background(pack, BACKGROUND, room())
    tiles = ("Parole_1_tessera_", [tile(colour) for colour in COLOURS])
    word_tiles(pack, 12, BACKGROUND, (SLOT, slot()), tiles, ROW, PLACES)
