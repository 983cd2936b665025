"""Dinosaurs 10: the pterodactyl's nest below a row of young volcanoes. Each volcano's crater has a shape, rimmed in
its colour; the stone of that shape and colour plugs it, and a plugged volcano erupts no more.

The page raises a volcano's target by 0.12 of its picture's height, and erupts from (0.5, 0.6) of the picture:
so the crater is drawn there, and the stone is as big as the crater. The pterodactyl sleeps at (0.74, 0.18) of
the background, in front of its nest."""

import plistlib

from kit.association import association, row
from kit.palette import (BLUE, CREAM, EARTH, GREEN, INK, LAVA, LILAC, LIME, PEACH, PINK, PURPLE, RED,
                         SAND, SHADOW, STONE, STRAW, WHITE, WOOD, YELLOW)
from kit.picture import BOTTOM, Glow, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import circle, curve, ellipse, figure, line, polygon

BACKGROUND = "Associa_pterodattilo_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
FLOOR = 470
VOLCANO = (270, 420)
CRATER = (VOLCANO[0] / 2, 0.62 * VOLCANO[1])
CRATER_RADIUS = 52
# The volcanoes stand on the far ground, the stones lie in front; a 4:3 screen shows x 240 to 1680.
VOLCANO_PLACES = row(390, 1170, 540, 4)
STONE_PLACES = row(400, 1100, 175, 4)
NEST = (0.74 * WIDTH, 0.18 * HEIGHT)
# The crater's shape and its colour, one category each.
CRATERS = [("circle", RED), ("star", YELLOW), ("triangle", GREEN), ("square", BLUE), ("heart", PINK),
           ("hexagon", PURPLE)]
ROUNDS = [2, 3, 4]

ERUPTION = {
    "textureFileName": "particle_vulcan.png", "maxParticles": 70, "duration": 2.2, "particleLifespan": 1.1,
    "particleLifespanVariance": 0.3, "angle": 90, "angleVariance": 22, "speed": 290, "speedVariance": 70,
    "gravityx": 0, "gravityy": -420, "sourcePositionVariancex": 14, "sourcePositionVariancey": 4,
    "startParticleSize": 44, "startParticleSizeVariance": 12, "finishParticleSize": 20,
    "rotationStart": 0, "rotationEnd": 0,
    "startColorRed": 1, "startColorGreen": 0.55, "startColorBlue": 0.1, "startColorAlpha": 1,
    "finishColorRed": 0.75, "finishColorGreen": 0.1, "finishColorBlue": 0.05, "finishColorAlpha": 0.2,
    "blendFuncSource": 770, "blendFuncDestination": 771, "emitterType": 0,
}


def volcano(shape, colour):
    """A cone whose crater is the shape, glowing with lava and rimmed in the colour."""
    width, height = VOLCANO
    x, y = CRATER
    picture = Picture(width, height)
    flank = curve((x + 129, 6), (x + 90, 70), (x + 64, 170), (x + 58, y - 6)).points
    cone = polygon(*flank, *((width - fx, fy) for fx, fy in flank[::-1]), corner=10)
    body = EARTH.mix(LILAC, 0.3)
    picture.fill(ellipse(x, 12, width * 0.46, 12), SHADOW)
    picture.fill(cone, Gradient(body.light(0.12), body.dark(0.12)), body.dark(0.35), 4)
    with picture.inside(cone):
        picture.fill(polygon((x + 10, y), (x + 40, 120), (x + 20, 0), (width, 0), (width, y)), INK.alpha(0.1))
        for dx, end in ((-46, 150), (-18, 120), (14, 170), (40, 135)):
            picture.stroke(line((x + dx * 0.7, y - 10), (x + dx, end)), LAVA.alpha(0.8), 11)
    hole = figure(shape, x, y, CRATER_RADIUS)
    picture.fill(hole, Gradient(YELLOW.light(0.3), LAVA), colour.dark(0.15), 9)
    picture.stroke(hole, WHITE.alpha(0.8), 3)
    return picture


def stone(shape, colour):
    """A rounded rock of the crater's shape, in its colour, a little bigger than the crater."""
    size = round(2.6 * CRATER_RADIUS)
    picture = Picture(size, size)
    rock = figure(shape, size / 2, size / 2, CRATER_RADIUS * 1.06)
    picture.solid(rock, colour, 6)
    with picture.inside(rock):
        for dx, dy, r in ((-18, -14, 8), (16, 10, 6), (4, -24, 5)):
            picture.fill(circle(size / 2 + dx, size / 2 + dy, r), colour.dark(0.2).alpha(0.45))
    return picture


def nest():
    width, height = 400, 190
    picture = Picture(width, height)
    bowl = ellipse(width / 2, 80, 190, 70)
    picture.fill(bowl, Gradient(STRAW, WOOD), WOOD.dark(0.3), 5)
    with picture.inside(bowl):
        for i in range(14):
            left = 20 + i * 26
            picture.stroke(curve((left, 20 + (i % 3) * 20), (left + 60, 90 - (i % 4) * 10), (left + 130, 140)),
                           WOOD.dark(0.2 + 0.05 * (i % 3)), 6)
    for dx in (-70, 0, 70):
        picture.fill(ellipse(width / 2 + dx, 150, 36, 28), CREAM, SAND.dark(0.2), 3)
    picture.fill(ellipse(width / 2, 128, 170, 26), WOOD.light(0.1), WOOD.dark(0.3), 4)
    return picture


def valley():
    scene = Backdrop(WIDTH, HEIGHT, seed=110)
    sky.sky(scene, sky.SUNSET, FLOOR)
    sky.clouds(scene, HEIGHT * 0.78, HEIGHT * 0.94, 110, CREAM)
    land.mountains(scene, FLOOR + 70, 230, PEACH.mix(PURPLE, 0.25), snowy=False)
    level = land.hills(scene, FLOOR + 40, LIME.mix(STRAW, 0.45), 30)
    for x in scene.across(420):
        scene.put(plants.palm(170).washed(PEACH, 0.3), x, level(x) - 6, BOTTOM)
    land.ground(scene, FLOOR, LIME.mix(STRAW, 0.35).mix(EARTH, 0.12))
    plants.grass(scene, 10, FLOOR * 0.85, LIME, 170)
    land.pebbles(scene, 20, FLOOR * 0.7, LIME.mix(EARTH, 0.4), 260)
    # A flat of bare earth where the stones lie, and the nest's ledge.
    scene.fill(ellipse(750, 175, 560, 95), SAND.mix(EARTH, 0.25).alpha(0.55))
    scene.fill(ellipse(NEST[0], NEST[1] - 95, 250, 40), STONE.dark(0.1), STONE.dark(0.35), 4)
    for x in (scene.left + 140, scene.right - 140):
        scene.stand(plants.palm(600), x, FLOOR - 60)
    for x in (scene.left + 60, 120, WIDTH - 120, scene.right - 60):
        scene.stand(plants.fern(230), x, 10)
    return scene


def eruption_blob():
    """White, so that the eruption's colours tint it: a round drop of lava with a soft rim."""
    picture = Picture(64, 64)
    return picture.fill(circle(32, 32, 31), Glow(WHITE)).fill(circle(32, 32, 17), WHITE.alpha(0.85))


@recipe
def page(pack):
    add_background(pack, BACKGROUND, valley())
    pack["Associa_pterodattilo_nido.png"] = nest()
    pack["particle_vulcan.plist"] = plistlib.dumps(ERUPTION)
    pack["particle_vulcan.png"] = eruption_blob()
    with association(pack, "Dinosaurs", key=10, background=BACKGROUND) as game:
        for cat, (shape, colour) in enumerate(CRATERS, 1):
            game.item(f"Associa_pterodattilo_sasso_{shape}.png", stone(shape, colour), cat=cat)
            game.target(f"Associa_pterodattilo_vulcano_{shape}.png", volcano(shape, colour), cat=cat)
        game.item_places(*STONE_PLACES)
        game.target_places(*VOLCANO_PLACES)
        for count in ROUNDS:
            game.step(nslot=count)
