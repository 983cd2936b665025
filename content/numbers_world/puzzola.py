"""Numbers 4: the skunk's little train. Its wagons grow from 1 to 4 and each has its number's shape sunk into it,
a dark hollow where the page puts the bright number once it is brought."""

from kit.association import association, row
from kit.cutting import sunk
from kit.palette import BLUE, CREAM, GREEN, GREY, INK, ORANGE, RED, STONE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import box, circle, line, polar, polygon, rect
from kit.sound import effects as fx
from kit.sound.synth import silence
from kit.text import title

BACKGROUND = "ord_puzzola_bg.jpg"
SIZE = (2048, 1152)
TRAIN = (1300, 360)
# The page stops the train with its middle at these fractions of the background.
STOP = (0.5, 0.4)
TRAIN_ORIGIN = (SIZE[0] * STOP[0] - TRAIN[0] / 2, SIZE[1] * STOP[1] - TRAIN[1] / 2)
RAILS = TRAIN_ORIGIN[1] + 4
# Where the page shows each number on the train, and the wagons around them: (left, right) in the train's pixels.
PLACES = [(92, 137), (260, 149), (457, 159), (682, 169)]
WAGONS = [(20, 164), (178, 342), (358, 556), (572, 792)]
COLOURS = [RED, ORANGE, GREEN, BLUE]
NUMBER_SIZE = 150
# Between the rails and the foot of a 21:9 window, which shows the background from 144 pixels up.
NUMBER_PLACES = row(560, 1490, 205, 4)
# Every round fills every wagon: a hollow left empty would send the train off half loaded.
ROUNDS = [len(PLACES)] * 4


def number(n):
    return title(str(n), NUMBER_SIZE, COLOURS[n - 1])


def wheel(radius, colour):
    picture = Picture(2 * radius, 2 * radius)
    with picture.frame(radius, radius, radius / 100):
        picture.fill(circle(0, 0, 96), INK)
        picture.solid(circle(0, 0, 80), colour, 4)
        for angle in range(0, 360, 45):
            picture.stroke(line((0, 0), polar(0, 0, 74, angle)), colour.dark(0.35), 10)
        picture.solid(circle(0, 0, 18), CREAM, 3)
    return picture


def train():
    """Faces right: four open wagons and the engine, whose cab has room for the driver at (1020, 210). The page
    adds the engine's turning wheels at (0.78, 0.27) and (0.92, 0.15) of its size."""
    picture = Picture(*TRAIN)
    picture.stroke(line((10, 34), (900, 34)), INK.light(0.25), 12)
    for n, ((left, right), (x, y), colour) in enumerate(zip(WAGONS, PLACES, COLOURS), 1):
        for axle in (left + 34, right - 34):
            picture.solid(circle(axle, 26, 22), INK.light(0.15), 3)
        picture.solid(rect(left, 42, right, y + 78, 14), colour.light(0.15))
        picture.fill(rect(left + 12, 54, right - 12, y + 66, 10), colour.light(0.55))
        picture.put(sunk(number(n), colour), x, y)
        picture.solid(rect(left - 6, y + 66, right + 6, y + 86, 8), colour.dark(0.15), 3)
    # The engine: cab, boiler, chimney.
    picture.solid(rect(820, 40, 1290, 180, 20), RED.dark(0.1))
    picture.solid(rect(1110, 160, 1285, 285, 40), GREEN.dark(0.1))
    picture.solid(rect(1190, 280, 1240, 350, 10), INK.light(0.2), 4)
    for x in (905, 1135):
        picture.solid(rect(x - 12, 170, x + 12, 310, 6), WOOD, 3)
    picture.solid(polygon((880, 300), (1160, 300), (1170, 340), (870, 340), corner=10), YELLOW)
    picture.solid(circle(1270, 110, 18), YELLOW, 4)
    return picture


def meadow_with_rails():
    scene = places.meadow(*SIZE, seed=44, floor=0.45)
    scene.fill(rect(scene.left, RAILS - 26, scene.right, RAILS + 26, 8), STONE.light(0.3))
    for x in range(scene.left, scene.right, 70):
        scene.fill(box(x, RAILS, 26, 50, 6), WOOD.dark(0.1))
    for y in (RAILS - 12, RAILS + 12):
        scene.stroke(line((scene.left, y), (scene.right, y)), GREY.dark(0.3), 7)
    return scene


@recipe
def page(pack):
    add_background(pack, BACKGROUND, meadow_with_rails())
    pack["ord_puzzola_treno.png"] = train()
    pack["ord_puzzola_treno_ruota_post.png"] = wheel(0.27 * TRAIN[1] - 4, YELLOW)
    pack["ord_puzzola_treno_ruota_ant.png"] = wheel(0.15 * TRAIN[1] - 4, YELLOW)
    with association(pack, "Numbers", key=4, background=BACKGROUND) as game:
        for n in range(1, 5):
            game.item(f"ord_puzzola_numero_{n}.png", number(n), cat=n)
            game.target(f"ord_puzzola_numero_{n}.png", cat=n)
        game.item_places(*NUMBER_PLACES)
        game.target_places(*((TRAIN_ORIGIN[0] + x, TRAIN_ORIGIN[1] + y) for x, y in PLACES))
        for slots in ROUNDS:
            game.step(nslot=slots, posFixedB=True)


@recipe
def sounds(pack):
    puff = fx.puff(0.22)
    pack["trenino_ciufciuf.mp3"] = (puff + silence(0.08) + puff + silence(0.2) + fx.honk(520, 1) * 0.6).at_volume(0.7)
