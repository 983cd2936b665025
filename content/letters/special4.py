"""Letters 30: capitals and small letters. Picture frames hang on a wall, each with a capital and its small
letter, and small letters wait on a bar at the right edge. The game writes the letters; the pictures are blank."""

from kit.association import association
from kit.palette import BLUE, CORAL, CREAM, GREEN, INK, LILAC, MINT, ORANGE, PEACH, PINK, PURPLE, SKY, WHITE, WOOD
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import circle, line, polygon, rect

BACKGROUND = "Special_4_bg.jpg"
WIDTH, HEIGHT = 2048, 1365
FLOOR = 230
PIECE = "Special_4_tessera.png"
FRAME_WIDTH, FRAME_HEIGHT = 300, 330
# Clear of the bar, which covers the right 320 pixels of the screen's part of the picture, even at 4:3.
COLUMNS, ROWS = (420, 860, 1300), (935, 480)
FRAME_COLOURS = [CORAL, SKY, GREEN, ORANGE, PURPLE, PINK]
# The walls that take turns behind the frames.
WALLS = [(MINT, "stripes"), (PEACH, "dots"), (LILAC, "stars"), (SKY.light(0.35), None)]


def room(seed, colour, pattern, curtains=False):
    b = Backdrop(WIDTH, HEIGHT, seed)
    indoor.wall(b, colour, pattern)
    indoor.floor(b, FLOOR)
    if pattern is None:
        indoor.bunting(b, HEIGHT - 30)
    if curtains:
        # Only extra-wide screens show them, beside whichever wall is up.
        for left, right in ((b.left, 0), (WIDTH, b.right)):
            b.fill(rect(left, 0, right, HEIGHT), Gradient(CORAL.dark(0.25), CORAL))
            for x in range(left + 40, right, 80):
                b.stroke(line((x, 0), (x, HEIGHT)), CORAL.dark(0.35), 10)
    return b


def frame(colour):
    p = Picture(FRAME_WIDTH, FRAME_HEIGHT)
    p.fill(rect(4, 4, FRAME_WIDTH - 4, FRAME_HEIGHT - 4, 22), Gradient(colour.light(0.15), colour.dark(0.15)), INK, 6)
    p.fill(rect(22, 22, FRAME_WIDTH - 22, FRAME_HEIGHT - 22, 12), colour.dark(0.3))
    p.fill(rect(34, 34, FRAME_WIDTH - 34, FRAME_HEIGHT - 34, 8), CREAM)
    for x in (22, FRAME_WIDTH - 22):
        for y in (22, FRAME_HEIGHT - 22):
            p.fill(circle(x, y, 9), colour.light(0.5))
    return p


def piece():
    """Wider than high, so that the bar sizes it by its width."""
    p = Picture(270, 230)
    p.fill(rect(10, 4, 266, 220, 46), INK.alpha(0.25))
    p.fill(rect(4, 12, 260, 226, 46), WHITE, BLUE.light(0.45), 8)
    return p


def bar():
    """Anchored at the screen's right edge; the rounded side faces the frames."""
    p = Picture(320, HEIGHT)
    p.fill(rect(0, 0, 360, HEIGHT, 48), Gradient(WOOD.light(0.2), WOOD), INK, 6)
    p.fill(rect(28, 24, 360, HEIGHT - 24, 30), WOOD.light(0.45))
    for y in range(140, HEIGHT, 260):
        p.fill(polygon((28, y), (320, y - 40), (320, y - 30), (28, y + 10)), WOOD.light(0.3))
    return p


def corner(column, row):
    """The data give a frame by its top-left corner."""
    return COLUMNS[column] - FRAME_WIDTH / 2, ROWS[row] + FRAME_HEIGHT / 2


@recipe
def page(pack):
    add_background(pack, BACKGROUND, room(300, CREAM, None, curtains=True))
    for number, (colour, pattern) in enumerate(WALLS, 1):
        pack[f"Special_4_bg0{number}.jpg"] = room(300 + number, colour, pattern)
    pack["Special_4_barra.png"] = bar()
    pack[PIECE] = piece()

    with association(pack, "ABC", key=30, background=BACKGROUND) as game:
        for n, colour in enumerate(FRAME_COLOURS, 1):
            game.item(PIECE, cat=n)
            game.target(f"Special_4_cornice_{n}.png", frame(colour), cat=n)
        game.target_places(*(corner(column, row) for row in range(len(ROWS)) for column in range(len(COLUMNS))))
        for pairs in (3, 4, 5, 6):
            game.step(nslot=pairs)
