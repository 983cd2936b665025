"""Letters 28: a board of letter tiles in a frame on the classroom wall. The game writes the letters and
tints the tiles, so the tiles are white and blank; unseen tap areas lie on them."""

from kit.association import association
from kit.palette import GREY, INK, NIGHT, WHITE, WOOD
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop
from kit.shapes import rect

BACKGROUND = "Special_2_bg.jpg"
WIDTH, HEIGHT = 2048, 1365
FLOOR = 200
TILE = "Special_2_casella.png"
SIDE, PITCH = 156, 172
# The frame's middle, where the page puts it.
MIDDLE = (round(0.497 * WIDTH), round(0.487 * HEIGHT))
COLUMNS, ROWS = 7, 4
LETTERS = 26
BOARD_WIDTH, BOARD_HEIGHT = COLUMNS * PITCH + 40, ROWS * PITCH + 40
BORDER = 54
ROUNDS = 3


def places():
    """The tiles' middles in alphabet order, row by row from the top; the last row is centred."""
    points = []
    for n in range(LETTERS):
        row, column = divmod(n, COLUMNS)
        in_row = min(COLUMNS, LETTERS - row * COLUMNS)
        x = MIDDLE[0] + (column - (in_row - 1) / 2) * PITCH
        y = MIDDLE[1] + ((ROWS - 1) / 2 - row) * PITCH
        points.append((round(x), round(y)))
    return points


def classroom():
    b = Backdrop(WIDTH, HEIGHT, 28)
    indoor.wall(b, WHITE.mix(GREY, 0.25), "dots")
    indoor.floor(b, FLOOR)
    x, y = MIDDLE
    # The board itself, behind the tiles: the character passes between it and them.
    b.fill(rect(x - BOARD_WIDTH / 2, y - BOARD_HEIGHT / 2, x + BOARD_WIDTH / 2, y + BOARD_HEIGHT / 2, 10),
           Gradient(NIGHT.light(0.35), NIGHT.light(0.2)))
    return b


def frame():
    width, height = BOARD_WIDTH + 2 * BORDER - 20, BOARD_HEIGHT + 2 * BORDER - 20
    p = Picture(width, height)
    p.fill(rect(4, 4, width - 4, height - 4, 26), Gradient(WOOD.light(0.2), WOOD.dark(0.15)), INK, 6)
    p.erase(rect(BORDER, BORDER, width - BORDER, height - BORDER, 8))
    p.stroke(rect(BORDER, BORDER, width - BORDER, height - BORDER, 8), INK, 6)
    return p


def tile():
    p = Picture(SIDE + 8, SIDE + 8)
    p.fill(rect(8, 2, SIDE + 6, SIDE, 22), INK.alpha(0.25))
    p.fill(rect(2, 8, SIDE, SIDE + 6, 22), WHITE, GREY.light(0.2), 5)
    return p


@recipe
def page(pack):
    pack[BACKGROUND] = classroom()
    pack["Special_2_cornice.png"] = frame()
    pack[TILE] = tile()
    with association(pack, "ABC", key=28, background=BACKGROUND) as game:
        for n in range(1, LETTERS + 1):
            game.item(TILE, cat=n)
            game.target(TILE, cat=n)
        game.item_places(*places())
        game.target_places(*places())
        for _ in range(ROUNDS):
            game.step(nslot=LETTERS, random=False, posFixedB=True, posSequencesA=True)
