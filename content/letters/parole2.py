"""Letters 13: the word's letters on a row of signs that stand like a staircase, each a step higher than
the last, so that the right order can also be seen. The game writes the letters; the signs are blank."""

from kit.palette import BLUE, CREAM, INK, WHITE, WOOD
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import circle, line, rect
from kit.xml import tag

BACKGROUND = "Parole_2_bg.jpg"
SIGNS = 7
WIDTH = 300
# The first sign's height; each next one is a step higher. The page writes the letter at half the first
# sign's height, on every sign.
LOWEST, STEP = 320, 60
ROUNDS = 3


def sign(place):
    height = LOWEST + STEP * place
    p = Picture(WIDTH, height)
    p.fill(rect(8, 4, WIDTH - 8, height - 4, 18), Gradient(WOOD.light(0.2), WOOD.dark(0.1)), INK, 6)
    for y in range(LOWEST, height - 30, STEP):
        p.stroke(line((20, y), (WIDTH - 20, y)), WOOD.dark(0.3), 5)
    for x in (30, WIDTH - 30):
        p.fill(circle(x, height - 30, 8), WOOD.dark(0.35))
    middle = LOWEST / 2
    p.fill(rect(24, middle - 120, WIDTH - 24, middle + 120, 22), BLUE.dark(0.25), WHITE, 8)
    p.fill(rect(36, height - 16, WIDTH - 36, height - 4, 6), CREAM.dark(0.1))
    return p


@recipe
def page(pack):
    pack[BACKGROUND] = places.meadow(2048, 1365, seed=113, floor=0.3)
    for place in range(SIGNS):
        pack[f"Parole_2_cartello0{place + 1}.png"] = sign(place)
    steps = [tag("step", id=n) for n in range(1, ROUNDS + 1)]
    pack.add_key("counterData_ABC.xml", tag("key", tag("steps", steps), id=13, img=BACKGROUND))
