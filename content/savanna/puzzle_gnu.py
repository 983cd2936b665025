"""Savanna 6: the gnu's jigsaws. A picture's places grow in on the board at the left, below the gnu, and its
pieces come up from below the screen to the right of it. Four pictures, of four pieces and then of six.

A place shows its share of the picture, pale, with the outlines of the pieces. The page centres it on its
position, which is its top-left corner, and lays a placed piece over it: both are cut from the same shape, so
they are of one size."""

from kit.association import association
from kit.cutting import board, cut, jigsaw
from kit.palette import CREAM, INK, WOOD
from kit.picture import Gradient
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import ellipse, rect
from puzzles.compositions import Jigsaw
from puzzles.settings import waterhole

BACKGROUND = "Puzzle_gnu_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
FLOOR = 0.68
# The picture's size and its bottom-left corner. A 4:3 screen shows from x 240 to 1680, and the gnu stands
# above the board's middle, at (595, 832), its feet 114 px lower (scale 0.13).
PICTURE = (600, 450)
LEFT, BOTTOM = 320, 170
FRAME = 24
# Where the pieces lie, in two columns: at most 353 x 278 px, a 2 x 2 piece with its knobs out.
PIECE_PLACES = [(x, y) for y in (880, 550, 220) for x in (1165, 1500)]
PICTURES = [
    Jigsaw(2, 2, places.savanna, "lion", "zebra giraffe", "eagle"),
    Jigsaw(2, 2, waterhole, "hippopotamus", "crocodile flamingo", "bird"),
    Jigsaw(3, 2, places.savanna, "elephant", "rhinoceros water-buffalo", "eagle butterfly"),
    Jigsaw(3, 2, waterhole, "giraffe", "zebra leopard", "parrot bird"),
]


def plain():
    scene = places.savanna(WIDTH, HEIGHT, seed=6, floor=FLOOR)
    width, height = PICTURE
    scene.fill(ellipse(LEFT + width / 2, BOTTOM - FRAME, width * 0.55, 30), INK.alpha(0.2))
    scene.solid(rect(LEFT - FRAME, BOTTOM - FRAME, LEFT + width + FRAME, BOTTOM + height + FRAME, 22), WOOD, 5)
    return scene.fill(rect(LEFT, BOTTOM, LEFT + width, BOTTOM + height), Gradient(CREAM, CREAM.dark(0.08)))


@recipe
def page(pack):
    add_background(pack, BACKGROUND, plain())
    with association(pack, "Savana", key=6, background=BACKGROUND) as game:
        piece = 0
        for step, row in enumerate(PICTURES, 1):
            whole = row.picture(step)
            picture = whole.scaled(PICTURE[0] / whole.width)
            shapes = jigsaw(*picture.size, row.columns, row.rows)
            # A dark rim, because a piece may lie on the pale places.
            pieces = cut(picture, shapes, INK.alpha(0.75))
            outlines = cut(board(picture, shapes), shapes, None)
            for cut_piece, outline in zip(pieces, outlines):
                piece += 1
                game.item(f"Puzzle_gnu_pezzo{piece:02}.png", cut_piece.picture, cat=piece)
                game.target(f"Puzzle_gnu_posto{piece:02}.png", outline.picture, cat=piece, group=step)
                game.target_places(outline.moved(LEFT, BOTTOM).top_left)
            game.step(nslot=len(pieces), group=step, posFixedB=True)
        game.item_places(*PIECE_PLACES)
