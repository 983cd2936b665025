"""Savanna 2: the ostrich runs across the plain after eggs, and bowls over the lions that lie in its way."""

from dinosaurs.oviraptor import EGG_HEIGHT, egg
from kit.library import art
from kit.palette import CORAL, EARTH, LEAF, LILAC, ORANGE, PEACH, PINK, SAND, SKY, STRAW, TEAL, WHITE, WOOD
from kit.picture import BOTTOM
from kit.recipe import recipe
from kit.runner import HEIGHT, HORIZON, LANES, WIDTH, add_runner, dirt_lanes, finish_gate, panel_pair, startled
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop

# The page dresses every coin as one of these eggs, so the coin's own picture is an egg of the same size.
EGGS = [f"Game_run_uovo0{number}.png" for number in range(1, 6)]
EGG_COLOURS = [SAND.light(0.3), SKY, PINK, TEAL.light(0.3), LILAC]


def plain():
    scene, y = Backdrop(WIDTH, HEIGHT, seed=2), round(HORIZON * HEIGHT)
    sky.sky(scene, sky.WARM, y)
    land.mountains(scene, y + 60, 190, PEACH.mix(LILAC), snowy=False)
    far = land.hills(scene, y + 55, STRAW.mix(ORANGE, 0.3).light(), 24)
    for x in scene.across(420, 0.45):
        scene.put(plants.acacia(scene.random.uniform(90, 140)).washed(PEACH, 0.3), x, far(x) - 4, BOTTOM)
    land.ground(scene, y, STRAW)
    dirt_lanes(scene, SAND.mix(EARTH, 0.35))
    dry_grass = STRAW.mix(LEAF, 0.4)
    plants.grass(scene, 0.25 * HEIGHT, 0.272 * HEIGHT, dry_grass, 120)
    plants.grass(scene, 0, 8, dry_grass, 140)

    first, second = panel_pair(scene)
    first.put(sky.sun(220), 1500, 790)
    for panel, things in (
            (first, ((300, plants.acacia(330)), (760, art("giraffe", 270)), (1150, plants.tuft(110, dry_grass)),
                     (1420, art("zebra", 150)), (1850, plants.acacia(280)))),
            (second, ((350, art("elephant", 190)), (800, land.rock(120, EARTH.light(0.25))),
                      (1200, plants.acacia(310)), (1650, art("rhinoceros", 140)), (1950, plants.tuft(120, dry_grass))))):
        for x, thing in things:
            panel.put(thing, x, y - 22, BOTTOM)
    return first, second


@recipe
def page(pack):
    eggs = [egg(EGG_HEIGHT, colour).outlined(5, WHITE) for colour in EGG_COLOURS]
    for name, picture in zip(EGGS, eggs):
        pack[name] = picture
    lion = art("lion", height=170).flipped()
    add_runner(pack, "Savana", "run_savana", panels=plain(), mascot=("skin_CERCHIO_Savana", "struzzo"),
               coin=eggs[0], obstacle=lion, hit_obstacle=startled(lion), finish=finish_gate(CORAL),
               celebration=[f"happy_end_uova0{number}.png" for number in range(1, 7)])
