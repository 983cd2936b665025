"""Dinosaurs 5: the dracorex's cliff, and figures of its world to draw on it by joining dots.

The page lays each figure with its middle at (0.58, 0.53) of the background, and the dracorex stands at
(0.28, 0.26). Stars burst over a finished figure: "shineBright.plist" with "stars.png"."""

import plistlib

from kit.outlines import dot_figure
from kit.palette import (BROWN, CREAM, EARTH, LAVA, LEAF, LIME, ORANGE, PURPLE, RED, SAND, SKY, STONE, WHITE,
                         YELLOW)
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import box, circle, ellipse, line, polar, polygon, star
from kit.tracing import tracing

BACKGROUND = "linee_dracorex_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
SIZE = (720, 620)
WALL = (0.58 * WIDTH, 0.53 * HEIGHT)


def volcano(p):
    p.fill(polygon((290, 470), (430, 470), (470, 380), (250, 380), corner=20), LAVA)
    p.fill(circle(330, 560, 40) + circle(400, 590, 30), STONE.light(0.4))


def leaf(p):
    p.stroke(line((360, 40), (360, 590)), LEAF.dark(0.3), 12)
    for y in (200, 330, 460):
        p.stroke(line((360, y - 60), (250, y)) + line((360, y - 60), (470, y)), LEAF.dark(0.3), 8)


def tooth(p):
    p.stroke(line((300, 520), (340, 330)), WHITE, 18)


def egg(p):
    for x, y in ((270, 220), (430, 330), (330, 430), (440, 160)):
        p.fill(circle(x, y, 26), ORANGE.light(0.3))


def footprint(p):
    p.fill(ellipse(360, 250, 90, 70), EARTH.dark(0.2))


def kite(p):
    p.stroke(line((360, 590), (360, 30)) + line((120, 350), (600, 350)), BROWN, 8)


# (group, corners, colour, what is drawn on it): three rounds, a few more dots each time
FIGURES = {
    "vulcano": (1, [(80, 50), (250, 470), (470, 470), (640, 50)], EARTH.mix(PURPLE, 0.3), volcano),
    "foglia": (1, [(360, 600), (580, 330), (360, 30), (140, 330)], LIME, leaf),
    "dente": (2, [(200, 580), (520, 580), (470, 300), (360, 40), (250, 300)], CREAM, tooth),
    "aquilone": (2, [(360, 590), (600, 350), (360, 30), (120, 350), (250, 470)], SKY, kite),
    "uovo": (3, [polar(360, 300, 250 if 30 < a < 150 else 270, a) for a in range(90, 450, 45)],
             SAND.light(0.3), egg),
    "orma": (3, [(360, 30), (520, 250), (650, 560), (430, 360), (360, 600), (290, 360), (70, 560), (200, 250)],
             BROWN.light(0.2), footprint),
}

STARS = {
    "textureFileName": "stars.png", "maxParticles": 40, "duration": 1.5, "particleLifespan": 1.5,
    "particleLifespanVariance": 0.5, "angle": 90, "angleVariance": 180, "speed": 40, "speedVariance": 20,
    "startParticleSize": 40, "finishParticleSize": 60, "rotationStart": 0, "rotationEnd": 180,
    "startColorRed": 1, "startColorGreen": 1, "startColorBlue": 1, "startColorAlpha": 1,
    "finishColorRed": 1, "finishColorGreen": 1, "finishColorBlue": 0.6, "finishColorAlpha": 0,
    "blendFuncSource": 770, "blendFuncDestination": 1, "emitterType": 0,
}


def cliff():
    scene = places.prehistory(WIDTH, HEIGHT, seed=85, floor=0.36)
    x, y = WALL
    scene.solid(box(x, y, 820, 720, 70), STONE.mix(SAND, 0.35), 8)
    return scene.fill(box(x, y, 780, 680, 60), STONE.mix(SAND, 0.55).light(0.15))


@recipe
def page(pack):
    pack[BACKGROUND] = cliff()
    pack["shineBright.plist"] = plistlib.dumps(STARS)
    pack["stars.png"] = Picture(64, 64).fill(star(32, 32, 30), YELLOW.light(0.5), WHITE, 3)
    with tracing(pack, "Dinosaurs", 5, BACKGROUND, "linee_dracorex", RED) as game:
        for name, (group, corners, colour, decorate) in FIGURES.items():
            prize, trace, points = dot_figure(SIZE, corners, colour, decorate, PURPLE)
            pack[f"linee_dracorex_{name}.png"] = prize
            game.dots(trace, points, prize=f"linee_dracorex_{name}.png", group=group)
        for group in (1, 2, 3):
            game.step(group)
