"""The jigsaws. Their backgrounds and the props on those are in playplaces.py and seas.py."""

from kit.association import association
from kit.cutting import board, cut, jigsaw
from kit.palette import INK, WOOD
from kit.picture import Picture
from kit.pieces import add_pieces
from kit.recipe import recipe
from kit.shapes import rect
from puzzles.catalogue import JIGSAWS, seed_of

FRAME = 22
# The board's bottom-left corner, which centres it on a 2160 x 1080 background, between the props.
LEFT, BOTTOM = 698, 228
BACKGROUNDS = {
    "PuzzleColors": [f"puzzle_{place}_bg.jpg" for place in ("giardinetti", "cameretta", "asilo", "casetta")],
    "Tasselo": [f"Puzzle_{number}_pezzi_bg.jpg" for number in (1, 3, 2, 4)],
}


def framed(picture):
    width, height = picture.width + 2 * FRAME, picture.height + 2 * FRAME
    return Picture(width, height).solid(rect(5, 5, width - 5, height - 5, 22), WOOD, 4).put(picture)


@recipe(each=list(JIGSAWS))
def puzzle(pack, world_and_key):
    world, key = world_and_key
    row = JIGSAWS[world, key]
    picture = row.picture(seed_of(world, key))
    shapes = jigsaw(*picture.size, row.columns, row.rows)
    pack[f"puzzle_sagoma_{world}_{key}.png"] = outline = framed(board(picture, shapes))
    with association(pack, world, key, BACKGROUNDS[world][(key - 1) % 4]) as game:
        game.item_places((LEFT, BOTTOM + outline.height))
        # A dark rim, because loose pieces often lie on the pale board.
        pieces = [piece.moved(LEFT + FRAME, BOTTOM + FRAME) for piece in cut(picture, shapes, INK.alpha(0.75))]
        add_pieces(game, f"puzzle_pezzo_{world}_{key}", pieces)
