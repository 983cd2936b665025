"""Jungle 12: the monkey runs after bananas, and eagles fly across its paths."""

from kit.library import art
from kit.palette import CREAM, EARTH, FOREST, GRASS, LEAF, LIME, MINT, SAND, STRAW, TEAL, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, Gradient
from kit.recipe import recipe
from kit.runner import HEIGHT, HORIZON, LANES, WIDTH, add_runner, dirt_lanes, finish_gate, panel_pair, startled
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import leaf


def paths():
    scene, y = Backdrop(WIDTH, HEIGHT, seed=12), round(HORIZON * HEIGHT)
    sky.sky(scene, Gradient(MINT.mix(TEAL, 0.2), CREAM.mix(LIME, 0.3)), y)
    plants.trunks(scene, MINT.mix(FOREST, 0.13), 36, 240)
    plants.hedge(scene, y + 100, 90, MINT.mix(LEAF, 0.3))
    plants.trunks(scene, MINT.mix(FOREST, 0.32), 56, 560)
    plants.hedge(scene, y + 15, 60, LEAF.light(0.25))
    for x in scene.across(300, 0.45):  # low plants on the far edge of the clearing
        kind = scene.random.choice((plants.fern, plants.leafy_plant))
        scene.put(kind(120 * scene.random.uniform(0.7, 1)).washed(LIME, 0.25), x, y - 4, BOTTOM)
    land.ground(scene, y, GRASS.mix(LIME, 0.3))
    path = SAND.mix(EARTH, 0.45)
    dirt_lanes(scene, path)
    for bottom, top in LANES:  # leaves that have fallen on the path
        for x, v in scene.scatter(150, bottom * HEIGHT + 25, top * HEIGHT - 25):
            size = scene.random.uniform(14, 22)
            scene.fill(leaf(x, v, size * 2, size, scene.random.uniform(0, 360)), path.dark(0.1).mix(LEAF, 0.15))
    plants.grass(scene, 0.25 * HEIGHT, 0.272 * HEIGHT, spacing=120)
    plants.flowers(scene, 0.252 * HEIGHT, 0.262 * HEIGHT, 44, 240)
    plants.grass(scene, 0, 8, GRASS.mix(LIME, 0.3), 140)
    plants.canopy(scene, 120)

    first, second = panel_pair(scene)
    for panel, things, fliers in (
            (first, ((380, plants.palm(390)), (700, art("elephant", 170)), (1150, plants.fern(170)),
                     (1260, art("hibiscus", 70)), (1560, art("tiger", 120)), (1800, plants.leafy_plant(160)),
                     (1880, art("hibiscus", 60))),
             ((1000, 760, art("parrot", 85)), (1420, 640, art("butterfly", 50)))),
            (second, ((380, plants.leafy_plant(150)), (560, art("frog", 65)), (900, art("hippopotamus", 130)),
                      (1150, plants.palm(360)), (1560, art("giraffe", 260)), (1800, plants.fern(170))),
             ((700, 650, art("butterfly", 45).flipped()), (1350, HEIGHT - 125, art("sloth", 120))))):
        for x, thing in things:
            panel.put(thing, x, y - 22, BOTTOM)
        for x, height, thing in fliers:
            panel.put(thing, x, height)
    return first, second


@recipe
def page(pack):
    eagle = art("eagle", height=190)
    add_runner(pack, "Jungle", "run_jungle", panels=paths(), mascot=("skin_TRIANGOLO_Jungle", "scimmia"),
               coin=art("banana", 135).outlined(6, WHITE), crumbs=(YELLOW, CREAM, STRAW, WOOD),
               obstacle=eagle, hit_obstacle=startled(eagle), finish=finish_gate(WOOD),
               celebration=[f"happy_end_frutta0{number}.png" for number in range(1, 6)])
