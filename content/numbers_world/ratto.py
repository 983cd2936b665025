"""Numbers 13: the rat's great wheel. Its hub lies far above the sky, and its cabins hang from a rim that crosses
the top of the picture; each passenger holds up the number of the cabin that it wants."""

import math

from kit.association import association
from kit.library import art
from kit.palette import BLUE, CREAM, GREY, INK, ORANGE, PURPLE, RED, STONE, WHITE, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import box, circle, line, polar, rect
from kit.sound import effects as fx
from kit.text import title

BACKGROUND = "associa_ratto_bg.jpg"
SIZE = (2048, 1152)
HUB = (0.5 * SIZE[0], 1.65 * SIZE[1])  # where the page puts the wheel
RIM = 1000
CABIN = (260, 520)  # its middle is the seat
FRONT = (260, 400)  # the panel is its lower part, up to the window
PANEL = 240
# The cabins' colours, by the digit that ends their names; the page writes the numbers in the same order.
CABIN_COLOURS = {1: RED.light(0.2), 2: PURPLE.light(0.25), 3: ORANGE}
PASSENGERS = "rabbit-face bear cat-face dog-face fox koala panda pig-face monkey-face frog".split()
WAITING = (1660, 270)
# The rounds' groups of numbers, and how many cabins each brings.
GROUPS = {1: range(1, 4), 2: range(4, 7), 3: range(7, 11)}
ROUNDS = [(3, 1), (3, 2), (4, 3), (4, (1, 2, 3))]


def cabin_places():
    """Four cabins whose hangers meet the rim."""
    for dx in (-520, -180, 180, 520):
        top = HUB[1] - math.sqrt(RIM * RIM - dx * dx)
        yield HUB[0] + dx, top - CABIN[1] / 2


def cabin(colour):
    width, height = CABIN
    picture = Picture(width, height)
    picture.stroke(line((width / 2, 400), (width / 2, height - 14)), GREY.dark(0.3), 12)
    picture.solid(circle(width / 2, height - 16, 14), STONE, 4)
    picture.solid(box(width / 2, 395, width - 30, 34, 16), colour.dark(0.15))
    picture.solid(rect(14, 8, width - 14, 384, 26), colour)
    return picture.fill(rect(36, 236, width - 36, 362, 18), CREAM.mix(colour, 0.25))


def front(colour):
    width, height = FRONT
    picture = Picture(width, height)
    picture.solid(rect(8, 4, width - 8, PANEL, 24), colour.dark(0.08))
    return picture.solid(circle(width / 2, 0.12 * height, 42), WHITE, 3)


def passenger(n, face):
    picture = Picture(210, 300)
    picture.solid(box(105, 75, 200, 140, 20), YELLOW.light(0.5), 4)
    picture.put(title(str(n), 112, BLUE), 105, 75)
    return picture.put(art(face, 150).outlined(3), 105, 222)


def desk():
    picture = Picture(380, 210)
    picture.solid(rect(6, 4, 374, 170, 22), BLUE.dark(0.1))
    picture.solid(rect(20, 150, 360, 204, 18), GREY.light(0.3))
    for x, colour in ((200, RED), (260, YELLOW), (320, ORANGE)):
        picture.solid(circle(x, 100, 22), colour, 4)
    return picture


def lever():
    picture = Picture(60, 170)
    picture.stroke(line((30, 6), (30, 140)), GREY.dark(0.2), 14)
    return picture.solid(circle(30, 140, 26), RED, 4)


def fairground():
    scene = places.meadow(*SIZE, seed=45, floor=0.3)
    for angle in range(200, 345, 12):
        scene.stroke(line(HUB, polar(*HUB, RIM + 40, angle)), INK.light(0.55), 12)
    scene.stroke(circle(*HUB, RIM), INK.light(0.45), 24)
    scene.stroke(circle(*HUB, RIM + 40), INK.light(0.55), 10)
    return scene


@recipe
def page(pack):
    add_background(pack, BACKGROUND, fairground())
    pack["associa_ratto_braccio.png"] = Picture(64, 64).solid(circle(32, 32, 28), GREY)
    pack["associa_ratto_play.png"] = desk()
    pack["associa_ratto_play_leva.png"] = lever()
    for colour_digit, colour in CABIN_COLOURS.items():
        pack[f"associa_ratto_cabina_{colour_digit}.png"] = cabin(colour)
        pack[f"associa_ratto_cabina_{colour_digit}_front.png"] = front(colour)
    with association(pack, "Numbers", key=13, background=BACKGROUND) as game:
        for group, numbers in GROUPS.items():
            for n in numbers:
                game.item(f"associa_ratto_passeggero_{n}.png", passenger(n, PASSENGERS[n - 1]), cat=n)
                game.target(f"associa_ratto_cabina_{(n - 1) % 3 + 1}.png", cat=n, group=group)
        game.item_places(WAITING)
        game.target_places(*cabin_places())
        for slots, groups in ROUNDS:
            game.step(nslot=slots, group=groups)


@recipe
def sounds(pack):
    pack["MovimentoCabine.mp3"] = (fx.motor(3, 55, 5) * 0.6 & fx.click(900).repeated(6, 0.5) * 0.3).at_volume(0.6)
