"""Savanna 8: the crocodile's river. The crocodile drops in at the start of a way between two rocks, swims it
once the child has traced it, and dives with a splash beside the fish at its end.

The page puts the rocks at (867, 426) and (1290, 723) of the background and the ways' picture at (0.45, 0.45) of
the screen, so that its corner lies at about (314, 161) of the background: the ways keep clear of the rocks."""

from kit.library import art
from kit.markers import trail
from kit.palette import CREAM, DEEP, GREEN, LIME, SAND, STONE, WATER, WHITE
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import blob, circle, curve, ellipse, leaf
from kit.tracing import tracing

BACKGROUND = "Linee_coccodrillo_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
SIZE = (1100, 650)  # of the ways' pictures
# The crocodile waits a tenth of the screen's height above a way's start, and at the end stands there
# again and dances: a start no higher than 440 keeps it whole on windows as wide as 21:9, which show the
# background only from 128 to 951 of its height.
WAYS = [
    [(120, 440), (260, 360), (200, 220), (420, 100), (760, 140), (840, 330), (700, 480)],
    [(1000, 120), (760, 70), (380, 120), (250, 330), (420, 500), (700, 560)],
    [(150, 140), (380, 160), (700, 120), (820, 330), (720, 560), (400, 600)],
]
PRIZES = ["fish", "tropical-fish", "blowfish"]


def river():
    scene = Backdrop(WIDTH, HEIGHT, seed=88)
    sky.sky(scene, sky.WARM, 900)
    land.hills(scene, 900, LIME.mix(SAND, 0.5), 30)
    scene.fill(blob((-40, 0), (-40, 880), (600, 860), (1300, 880), (1960, 860), (1960, 0)), WATER)
    for y in range(120, 860, 90):
        for x in range(scene.random.randrange(0, 200), WIDTH, 320):
            scene.stroke(curve((x, y), (x + 60, y + 10), (x + 120, y)), WHITE.alpha(0.35), 6)
    for x in (90, 1830):
        scene.stand(plants.tuft(220, GREEN), x, 830)
    return scene


def rock(width):
    picture = Picture(width, width * 0.7)
    picture.solid(ellipse(width / 2, width * 0.3, width * 0.46, width * 0.26), STONE)
    return picture.fill(ellipse(width / 2, width * 0.12, width * 0.48, width * 0.08), WHITE.alpha(0.5))


def swimmer():
    """The crocodile's back and eyes above the water, seen from above, facing up."""
    picture = Picture(120, 200)
    picture.fill(ellipse(60, 100, 56, 96), WATER.light(0.3).alpha(0.6))
    picture.solid(ellipse(60, 96, 34, 80), GREEN)
    for y in range(40, 150, 26):
        picture.fill(ellipse(60, y, 14, 6), GREEN.dark(0.25))
    for x in (44, 76):
        picture.fill(circle(x, 160, 10), CREAM, GREEN.dark(0.3), 4).fill(circle(x, 162, 4), DEEP)
    return picture


def splash():
    picture = Picture(320, 260)
    for angle in range(30, 160, 20):
        picture.fill(leaf(160, 20, 200, 50, angle), WHITE.alpha(0.85), WATER.light(0.2), 4)
    return picture.fill(ellipse(160, 30, 150, 28), WHITE.alpha(0.7))


@recipe
def page(pack):
    pack[BACKGROUND] = river()
    pack["Linee_coccodrillo_roccia01.png"] = rock(220)
    pack["Linee_coccodrillo_roccia02.png"] = rock(260)
    pack["Linee_coccodrillo_pimbo01.png"] = swimmer()
    pack["Linee_coccodrillo_schizzi.png"] = splash()
    with tracing(pack, "Savana", 8, BACKGROUND, "Linee_coccodrillo", GREEN) as game:
        for number, (way, prize) in enumerate(zip(WAYS, PRIZES), 1):
            file = f"Linee_coccodrillo_premio{number}.png"
            pack[file] = art(prize, 150)
            stroke = curve(*way)
            game.strokes(trail(SIZE, stroke, WATER.light(0.45), 64), stroke, prize=file)
            game.step()
