"""Dinosaurs 4: the sabre-tooth's hunt. Each way leads from the hunter down the valley to a prey asleep by a
nest; the prey wakes and leaps off just before the hunter arrives, all but the last.

The page puts the ways' picture at the screen's middle, so that its corner lies at about (310, 140) of the
background, and the hunter a tenth of the screen's height behind each way's start. Each prey has two pictures,
asleep ("...a.png") and awake ("...b.png")."""

from kit.library import art
from kit.markers import trail
from kit.palette import BROWN, EARTH, STRAW, WHITE, WOOD
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import curve, ellipse, line
from kit.tracing import tracing

BACKGROUND = "Linee_similodonte_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
SIZE = (1300, 800)
# (the prey, the way from the start). The hunter stands at a way's start and is as tall as a quarter of the
# picture: a start no higher than 540 keeps it whole on windows as wide as 21:9, which show the picture's
# height a little larger than the window's.
HUNTS = [
    ("lizard", [(1100, 540), (800, 520), (620, 400), (300, 380), (160, 180)]),
    ("rabbit", [(1120, 520), (1000, 330), (700, 240), (480, 420), (220, 520), (120, 300)]),
    ("turtle", [(1080, 540), (700, 700), (420, 560), (520, 330), (820, 240), (700, 110), (300, 130)]),
]


def asleep(kind):
    """The prey curled up, with the z of its snore above it."""
    picture = Picture(220, 220).put(art(kind, 150), 110, 95)
    for x, y, size in ((170, 170, 18), (195, 200, 13)):
        picture.stroke(line((x - size, y + size), (x + size, y + size), (x - size, y - size), (x + size, y - size)),
                       WHITE, 6)
    return picture


def awake(kind):
    return Picture(220, 220).put(art(kind, 170), 110, 110)


def nest():
    picture = Picture(260, 120)
    picture.fill(ellipse(130, 50, 125, 45), WOOD.dark(0.2))
    for x in range(20, 250, 24):
        picture.stroke(line((x, 20), (x + 30, 80)), STRAW.dark(0.2), 6)
    return picture.fill(ellipse(130, 75, 95, 18), EARTH.dark(0.3))


def runner():
    """The hunter dashing to the right: a sabre-tooth's yellow blur."""
    return Picture(240, 140).put(art("tiger", width=200), 130, 70).faded(0.95)


@recipe
def page(pack):
    pack[BACKGROUND] = places.prehistory(WIDTH, HEIGHT, seed=44, floor=0.8)
    pack["Linee_caccia_nido.png"] = nest()
    pack["Linee_caccia_move.png"] = runner()
    with tracing(pack, "Dinosaurs", 4, BACKGROUND, "Linee_similodonte", BROWN) as game:
        for number, (kind, way) in enumerate(HUNTS, 1):
            pack[f"Linee_similodonte_preda{number}a.png"] = asleep(kind)
            pack[f"Linee_similodonte_preda{number}b.png"] = awake(kind)
            stroke = curve(*way)
            game.strokes(trail(SIZE, stroke, EARTH.light(0.35), 64), stroke,
                         prize=f"Linee_similodonte_preda{number}a.png")
            game.step()
