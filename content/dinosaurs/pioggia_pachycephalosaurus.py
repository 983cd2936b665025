"""The pachycephalosaurus's burning rain: glowing stones fall from the volcanoes, and it catches them on its hard
domed head, so that they bounce off and fall away. Each falling stone trails the fire of "particle_fire.plist".
No menu opens this game; it reads the world's falling-objects data."""

import plistlib

from kit.palette import BROWN, EARTH, INK, LAVA, STONE, WHITE, YELLOW
from kit.picture import BOTTOM, Picture
from kit.rain import BACKGROUND_SIZE, add_rain
from kit.recipe import recipe
from kit.scenery import land, places
from kit.shapes import blob, circle, ellipse, polar, polygon
from kit.sound import effects as fx

HEAD_WIDTH, HEAD_HEIGHT = 220, 200  # of the invisible catcher over the head, in its picture's pixels
GRIP = (HEAD_WIDTH / 2, 90)  # the top of the head, where the bone "CAPPELLO" is
DOME = ((0, 100), (30, 168), (HEAD_WIDTH / 2, 200), (HEAD_WIDTH - 30, 168), (HEAD_WIDTH, 100))
STONE_RADIUS = 52
FIRE = {
    "textureFileName": "particle_fire.png", "maxParticles": 50, "duration": -1, "particleLifespan": 0.55,
    "particleLifespanVariance": 0.2, "angle": 90, "angleVariance": 25, "speed": 70, "speedVariance": 25,
    "sourcePositionVariancex": 14, "sourcePositionVariancey": 8, "gravityx": 0, "gravityy": 60,
    "startParticleSize": 44, "startParticleSizeVariance": 10, "finishParticleSize": 14,
    "startColorRed": 1, "startColorGreen": 0.62, "startColorBlue": 0.1, "startColorAlpha": 0.95,
    "finishColorRed": 0.92, "finishColorGreen": 0.16, "finishColorBlue": 0, "finishColorAlpha": 0,
    "blendFuncSource": 770, "blendFuncDestination": 771, "emitterType": 0,  # not added up: it burns on a pale sky
}


def valley():
    scene = places.prehistory(*BACKGROUND_SIZE, seed=110, floor=0.22)
    for x, height in ((380, 300), (1500, 360)):
        scene.put(land.volcano(height), x, 0.22 * BACKGROUND_SIZE[1] + 10, BOTTOM)
    return scene


def catcher():
    """Never seen: only its dome's outline counts."""
    return Picture(HEAD_WIDTH, HEAD_HEIGHT).fill(polygon(*DOME, (HEAD_WIDTH, 0), (0, 0)), WHITE.alpha(0.3))


def burning_stone(colour, cracks):
    size = 2 * STONE_RADIUS + 12
    middle = size / 2
    picture = Picture(size, size)
    rock = blob(*(polar(middle, middle, STONE_RADIUS + (4 if i % 2 else -2), 360 * i / 9) for i in range(9)))
    picture.solid(rock, colour, 5)
    for points in (((30, 74), (56, 60), (46, 36), (40, 58)), ((66, 88), (80, 62), (96, 58), (78, 72))):
        picture.fill(polygon(*points, corner=2), cracks)
    return picture.fill(ellipse(middle - 16, middle + 22, 12, 7), WHITE.alpha(0.5))


def crater():
    picture = Picture(220, 90)
    picture.fill(ellipse(110, 34, 104, 26), EARTH.dark(0.1))
    for x, y, r in ((30, 60, 12), (70, 74, 9), (150, 72, 10), (196, 58, 12), (110, 80, 8)):
        picture.fill(circle(x, y, r), STONE, INK, 3)
    return picture.fill(ellipse(110, 30, 60, 12), LAVA.alpha(0.8))


def fire_speck():
    size = 64
    picture = Picture(size, size)
    for radius, alpha in ((31, 0.15), (24, 0.3), (16, 0.6), (9, 1)):
        picture.fill(circle(size / 2, size / 2, radius), WHITE.alpha(alpha))
    return picture


@recipe
def page(pack):
    add_rain(pack, "Dinosaurs", "Pioggia_pachycephalosaurus", background=valley(), catcher=catcher(),
             outline=DOME, grip=GRIP, drops=(burning_stone(STONE.dark(0.2), LAVA), burning_stone(BROWN, YELLOW)),
             radius=STONE_RADIUS, bounce=0.3, splash=crater(), sound=fx.thud() & fx.puff(),
             mascot=("skin_CERCHIO_Dinosaurs", "pachycephalosauro"), to_save=12,
             celebration=[f"happy_end_ossa0{number}.png" for number in range(1, 7)])
    pack["particle_fire.plist"] = plistlib.dumps(FIRE)
    pack["particle_fire.png"] = fire_speck()
