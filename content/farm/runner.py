"""Farm 10: the tractor harvests corn cobs along two field tracks, and keeps clear of the rocks."""

import plistlib

from kit.library import art
from kit.palette import CORAL, EARTH, LEAF, LIME, MINT, RED, SAND, WHITE
from kit.picture import BOTTOM, Picture, sprite
from kit.recipe import recipe
from kit.runner import HEIGHT, HORIZON, WIDTH, add_runner, dirt_lanes, finish_gate, panel_pair
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import leaf

LEAVES = {
    "textureFileName": "run_farm_foglia.png", "maxParticles": 12, "duration": 0.4,
    "particleLifespan": 0.8, "particleLifespanVariance": 0.2,
    "angle": 115, "angleVariance": 45, "speed": 380, "speedVariance": 100, "gravityx": -300, "gravityy": -600,
    "startParticleSize": 56, "finishParticleSize": -1,
    "rotationStartVariance": 180, "rotationEndVariance": 360,
    **{f"{end}Color{channel}": 1 for end in ("start", "finish") for channel in ("Red", "Green", "Blue")},
    "startColorAlpha": 1, "finishColorAlpha": 0.2,
}


def fields():
    scene, y = Backdrop(WIDTH, HEIGHT, seed=10), round(HORIZON * HEIGHT)
    sky.sky(scene, sky.DAY, y)
    land.hills(scene, y + 150, LIME.mix(MINT), 45)
    land.field(scene, y + 85, height=25)
    land.hills(scene, y + 35, LIME, 12)
    land.ground(scene, y)
    land.fence(scene, y - 14, 70)
    dirt_lanes(scene, SAND.mix(EARTH, 0.25))
    plants.flowers(scene, 0.255 * HEIGHT, 0.265 * HEIGHT, 40, 220)

    first, second = panel_pair(scene)
    first.put(sky.sun(240), 950, 780)
    for panel, clouds, things in (
            (first, (330, 1400, 1900), ((520, land.barn(230)), (1300, plants.tree(260, fruit=RED)),
                                        (1800, land.haystack(110)))),
            (second, (300, 1000, 1750), ((400, plants.tree(280)), (1050, land.house(220)),
                                         (1700, art("cow", 110))))):
        for kind, x in enumerate(clouds):
            panel.put(sky.cloud(95, kind), x, 770 + 35 * kind)
        for x, thing in things:
            panel.put(thing, x, y + 45, BOTTOM)
    return first, second


@recipe
def page(pack):
    pack["log_capre_pannocchia.png"] = art("ear-of-corn", 220)
    pack["Fogliette.plist"] = plistlib.dumps(LEAVES)
    pack[LEAVES["textureFileName"]] = Picture(64, 64).put(sprite(leaf(0, 0, 52, 26, 45), LEAF))
    # The game centres the picture on the lane's level; the empty top lets the rock lie on the track.
    rock = Picture(200, 210).put(land.rock(130).outlined(4, EARTH.dark(0.3)), 100, 0, BOTTOM)
    add_runner(pack, "Farm", "run_farm", panels=fields(), levels=(0.18, 0.45), reach=0.1,
               coin=art("ear-of-corn", 135).outlined(6, WHITE), obstacle=rock, finish=finish_gate(CORAL),
               celebration=[f"happy_end_verdura0{number}.png" for number in range(1, 6)])
