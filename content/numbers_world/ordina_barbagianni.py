"""Numbers 5: the barn owl's row. Piece n is a column of n blocks with its number on top, so the row in order
rises like a staircase, and the owl hops up it one block at a time. The pieces share one width, so the page
gives them one scale, and their heights are what the owl climbs."""

from kit.palette import RAINBOW, WHITE, WOOD
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import box
from kit.text import text
from kit.xml import tag

BACKGROUND = "ord_barbag_bg.jpg"
PIECES = 5
MOST_PIECES = 10  # as many as the page shows
WIDTH, BLOCK, BASE = 300, 80, 60
ROUNDS = 3


def piece(number):
    """A column of `number` blocks on a plinth, its number on the top block."""
    picture = Picture(WIDTH, BASE + number * BLOCK + 8)
    picture.solid(box(WIDTH / 2, BASE / 2, WIDTH - 8, BASE - 8, 10), WOOD.dark(0.2), 4)
    colour = RAINBOW[(number - 1) % len(RAINBOW)]
    for level in range(number):
        picture.solid(box(WIDTH / 2, BASE + (level + 0.5) * BLOCK, WIDTH - 40, BLOCK - 6, 12), colour, 4)
    label = text(str(number), BLOCK * 0.95, WHITE, playful=True).outlined(5, colour.dark(0.45))
    return picture.put(label, WIDTH / 2, BASE + (number - 0.5) * BLOCK)


@recipe
def page(pack):
    pack[BACKGROUND] = places.night(2048, 1152, seed=42, floor=0.45)
    for number in range(1, MOST_PIECES + 1):
        pack[f"ord_barbag_{number}.png"] = piece(number)
    # Only the first round's count matters: the row is built once and mixed again each round.
    steps = [tag("step", id=id, counter=(PIECES, PIECES)) for id in range(1, ROUNDS + 1)]
    pack.add_key("counterData_Numbers.xml", tag("key", tag("steps", steps), id=5, img=BACKGROUND))
