"""Jungle 12: the monkey runs after bananas, and eagles fly across its paths."""

from kit.library import art
from kit.palette import CREAM, EARTH, FOREST, GRASS, LEAF, LIME, MINT, SAND, STRAW, TEAL, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, Gradient
from kit.recipe import recipe
from kit.runner import HEIGHT, HORIZON, WIDTH, add_runner, dirt_lanes, finish_gate, panel_pair, startled
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop


def paths():
    scene, y = Backdrop(WIDTH, HEIGHT, seed=12), round(HORIZON * HEIGHT)
    sky.sky(scene, Gradient(MINT.mix(TEAL, 0.2), CREAM.mix(LIME, 0.3)), y)
    plants.trunks(scene, MINT.mix(FOREST, 0.13), 36, 240)
    plants.hedge(scene, y + 100, 90, MINT.mix(LEAF, 0.3))
    plants.trunks(scene, MINT.mix(FOREST, 0.32), 56, 560)
    plants.hedge(scene, y + 15, 60, LEAF.light(0.25))
    land.ground(scene, y, GRASS.mix(LIME, 0.3))
    dirt_lanes(scene, SAND.mix(EARTH, 0.45))
    plants.grass(scene, 0.25 * HEIGHT, 0.265 * HEIGHT, spacing=170)
    plants.canopy(scene, 120)

    first, second = panel_pair(scene)
    for panel, things in ((first, (plants.palm(300), plants.fern(130), art("hibiscus", 70))),
                          (second, (plants.leafy_plant(150), plants.palm(270), plants.fern(150)))):
        for x, thing in zip((380, 1150, 1800), things):
            panel.put(thing, x, y - 22, BOTTOM)
    return first, second


@recipe
def page(pack):
    eagle = art("eagle", height=190)
    add_runner(pack, "Jungle", "run_jungle", panels=paths(), mascot=("skin_TRIANGOLO_Jungle", "scimmia"),
               coin=art("banana", 135).outlined(6, WHITE), crumbs=(YELLOW, CREAM, STRAW, WOOD),
               obstacle=eagle, hit_obstacle=startled(eagle), finish=finish_gate(WOOD),
               celebration=[f"happy_end_frutta0{number}.png" for number in range(1, 6)])
