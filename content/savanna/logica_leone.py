"""Savanna 3: the lion's ladder. Rung n is a pillar of n sandstone blocks on a plinth, so the ladder in order
rises from left to right like a stair, up to the rock where the prize waits: food in the first two rounds, a
crown in the third. The rungs share one width, and the page stands them side by side on the background's
lower edge from a fifth of its width on."""

from kit.library import art
from kit.palette import CORAL, EARTH, INK, LILAC, LIME, ORANGE, PINK, SAND, SKY, STRAW, TEAL, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places, plants
from kit.shapes import box, line, polygon
from kit.xml import tag

BACKGROUND = "Logica_leone_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
MOST_RUNGS = 8  # as many as the page can show
# The ladder is built once, as long as the first round says; the rounds after it only mix it again.
RUNGS = 5
ROUNDS = 3
RUNG_WIDTH, PLINTH, BLOCK = 200, 90, 110
# A 19.5:9 screen hides the lowest 97 pixels, so even the first rung stands clear of the edge.
LADDER_LEFT = 0.2 * WIDTH
# The page's place for the prize, and the lion's mascot scale there (0.000055 a pixel of the width): after the
# last rung it lands on the rock, level with the top rung, its feet 93 pixels below its middle, which stands
# 0.45 of its 1829-unit box above the rung.
PRIZE_PLACE = (1510, 688)
LION_SCALE = 0.000055 * WIDTH
TOP = PLINTH + RUNGS * BLOCK
ROCK_TOP = round(TOP + (0.45 * 1829 - 880) * LION_SCALE)
ROCK_LEFT = LADDER_LEFT + RUNGS * RUNG_WIDTH + 6
FOOD = ["cut-of-meat", "meat-on-bone", "poultry-leg", "bacon"]
FOOD_SIZE = 2 * (PRIZE_PLACE[1] - ROCK_TOP) - 4  # it sits on the rock
CROWN_WIDTH = 120
# Sandstone of a tint for each rung, so that a rung keeps its look wherever it stands.
STONES = [SAND.mix(tint, 0.4) for tint in (CORAL, ORANGE, YELLOW, LIME, TEAL, SKY, LILAC, PINK)]


def rung(number):
    """A plinth with `number` blocks on it, laid like a little wall."""
    picture = Picture(RUNG_WIDTH, PLINTH + number * BLOCK)
    picture.solid(box(RUNG_WIDTH / 2, PLINTH / 2, RUNG_WIDTH - 6, PLINTH - 6, 12), EARTH.dark(0.1), 4)
    colour = STONES[number - 1]
    for level in range(number):
        y = PLINTH + (level + 0.5) * BLOCK
        picture.solid(box(RUNG_WIDTH / 2, y, RUNG_WIDTH - 24, BLOCK - 8, 16), colour, 4)
        # A joint in every other row, as in a wall.
        x = RUNG_WIDTH * (0.38 if level % 2 else 0.62)
        picture.stroke(line((x, y - BLOCK / 2 + 8), (x, y + BLOCK / 2 - 8)), colour.dark(0.25), 5)
    return picture


def crown():
    """The crown in the top of its picture, so that, centred on the top of the lion's head, it sits on it."""
    picture = Picture(CROWN_WIDTH, round(CROWN_WIDTH * 1.4))
    return picture.put(art("crown", width=CROWN_WIDTH), CROWN_WIDTH / 2, picture.height * 0.7)


def rocky_plain():
    scene = places.savanna(WIDTH, HEIGHT, seed=33, floor=0.46)
    # The rock where the prize waits, its top level with the top of the ladder.
    cliff = polygon((ROCK_LEFT, -10), (ROCK_LEFT + 12, ROCK_TOP - 30), (ROCK_LEFT + 60, ROCK_TOP),
                    (WIDTH + 400, ROCK_TOP + 20), (WIDTH + 400, -10), corner=24)
    scene.fill(cliff, Gradient(EARTH.light(0.35), EARTH.dark(0.05)), INK.alpha(0.5), 6)
    for x, y, length in ((ROCK_LEFT + 120, 420, 90), (ROCK_LEFT + 260, 250, 120), (ROCK_LEFT + 180, 110, 70)):
        scene.stroke(line((x, y), (x + length * 0.4, y - length)), EARTH.dark(0.3), 6)
    scene.fill(box(ROCK_LEFT + 300, ROCK_TOP + 6, 520, 14, 7), SAND.light(0.2))
    scene.put(plants.tuft(80, STRAW.dark(0.1)), ROCK_LEFT + 420, ROCK_TOP - 4, (0.5, 0))
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = rocky_plain()
    for number in range(1, MOST_RUNGS + 1):
        pack[f"Logica_leone_scala0{number}.png"] = rung(number)
    for number, food in enumerate(FOOD, 1):
        pack[f"Logica_leone_cibo0{number}.png"] = art(food, FOOD_SIZE)
    pack["Logica_leone_corona.png"] = crown()
    steps = [tag("step", id=id, counter=(RUNGS, RUNGS)) for id in range(1, ROUNDS + 1)]
    pack.add_key("counterData_Savana.xml", tag("key", tag("steps", steps), id=3, img=BACKGROUND))
