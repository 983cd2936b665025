"""Farm 10: the tractor harvests corn cobs along two field tracks, and keeps clear of the rocks."""

import plistlib

from kit.library import art
from kit.palette import CORAL, EARTH, LEAF, LIME, MINT, RED, SAND, WHITE
from kit.picture import BOTTOM, Picture, sprite
from kit.recipe import recipe
from kit.runner import HEIGHT, HORIZON, LANES, WIDTH, add_runner, finish_gate, lanes, panel_pair
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import leaf, rect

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
    far = land.hills(scene, y + 165, LIME.mix(MINT), 40)
    for x in scene.across(260, 0.45):
        scene.put(plants.tree(85).scaled(scene.random.uniform(0.7, 1)).washed(WHITE, 0.3), x, far(x) - 4, BOTTOM)
    land.field(scene, y + 85, height=25)
    land.hills(scene, y + 35, LIME, 12)
    land.ground(scene, y)
    land.fence(scene, y - 14, 70)
    track = SAND.mix(EARTH, 0.25)
    lanes(scene, track)
    for bottom, top in LANES:  # the ruts of wheels that came by before
        for share in (0.3, 0.72):
            middle = (bottom + (top - bottom) * share) * HEIGHT
            scene.fill(rect(scene.left, middle - 13, scene.right, middle + 13, 13), track.dark(0.06))
        land.pebbles(scene, bottom * HEIGHT + 20, top * HEIGHT - 15, track, 170)
    # A green verge between the tracks, and a near one along the bottom, with tufts and flowers.
    plants.grass(scene, 0.25 * HEIGHT, 0.27 * HEIGHT, spacing=110)
    plants.flowers(scene, 0.252 * HEIGHT, 0.262 * HEIGHT, 46, 200)
    plants.grass(scene, 0, 8, spacing=130)
    plants.flowers(scene, 0, 6, 40, 330)

    first, second = panel_pair(scene)
    first.put(sky.sun(240), 950, 780)
    for panel, clouds, things, yard in (
            (first, (330, 1400, 1900),
             ((520, land.barn(230)), (760, land.haystack(90)), (1300, plants.tree(260, fruit=RED)),
              (1800, land.haystack(110))),
             ((250, art("sunflower", 135)), (330, art("sunflower", 115)), (1010, art("ewe", 110)),
              (1560, art("pig", 100)), (1990, art("sunflower", 130)))),
            (second, (300, 1000, 1750),
             ((400, plants.tree(280)), (1050, land.house(220)), (1700, art("cow", 110)),
              (1960, plants.bush(110, berries=RED))),
             ((160, art("rooster", 105)), (235, art("baby-chick", 50)), (720, art("sunflower", 130)),
              (1330, art("horse", 140).flipped()), (1480, art("sunflower", 125))))):
        for kind, x in enumerate(clouds):
            panel.put(sky.cloud(95, kind), x, 770 + 35 * kind)
        for x, thing in things:
            panel.put(thing, x, y + 45, BOTTOM)
        # In the yard before the fence, just above the far track.
        for x, thing in yard:
            panel.put(thing, x, y - 22, BOTTOM)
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
