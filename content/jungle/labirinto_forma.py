"""Jungle 7: the treasure maze. Jewels lie on the boardwalks and go into the sockets of old stones."""

from kit.library import art
from kit.maze import HORIZON, SIDES, add_pairs, add_prize, add_shape_maze, hollow
from kit.palette import (BLUE, CREAM, EARTH, FOREST, LEAF, LIME, MINT, ORANGE, PEACH, PINK, PURPLE, RED, SAND,
                         STONE, TEAL, WHITE, WOOD, YELLOW)
from kit.picture import BOTTOM, Gradient
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import box, ellipse, leaf, line, star

BACKGROUND = "ord_esplora_bg.jpg"
JEWELS = {"rhombus": TEAL, "hexagon": PURPLE, "triangle": RED, "oval": BLUE, "square": ORANGE, "star": YELLOW,
          "heart": PINK}
EXPLORERS = [("scimmia", WOOD.light(0.2), "crown"), ("tigre", SAND, "trophy"), ("koala", PEACH, "ring")]


def clearing():
    """A clearing before an old ruin, where the explorers seek its treasure."""
    scene = Backdrop(seed=7)
    ground = LIME.mix(LEAF, 0.4)
    sky.sky(scene, Gradient(MINT.mix(TEAL, 0.2), CREAM.mix(LIME, 0.3)), HORIZON)
    plants.trunks(scene, MINT.mix(FOREST, 0.13), 30, 260)
    plants.hedge(scene, HORIZON + 95, 65, MINT.mix(LEAF, 0.3))
    plants.trunks(scene, MINT.mix(FOREST, 0.32), 45, 520)
    plants.hedge(scene, HORIZON + 35, 50, LEAF.light(0.25))
    land.ground(scene, HORIZON, ground)
    for x in scene.across(150):
        growth = scene.random.choice((plants.fern, plants.leafy_plant))
        scene.put(growth(scene.random.uniform(70, 100), FOREST), x, HORIZON - 10, BOTTOM)
    for x, size in ((1420, 125), (1560, 100)):
        scene.stand(art("moai", size), x, HORIZON - 15)
    scene.stand(art("hindu-temple", 150), 760, HORIZON - 15)
    scene.stand(art("treasure-chest", 75), 1030, HORIZON - 20)
    plants.canopy(scene, 110)
    plants.grass(scene, 10, HORIZON - 80, ground, 60)
    for x in scene.across(330):
        scene.put(art("hibiscus", 55), x, scene.random.uniform(40, HORIZON - 120))
    for x, y in scene.scatter(130, 10, HORIZON - 200):
        scene.put(plants.fern(scene.random.uniform(70, 110), ground.mix(FOREST, 0.3)), x, y, BOTTOM)
    for x, y in scene.scatter(260, 30, HORIZON - 200):
        scene.fill(ellipse(x, y, scene.random.uniform(18, 30), 9), STONE.light(0.3).alpha(0.45))
    for x in SIDES:
        scene.stand(plants.palm(480), x, 660).stand(art("moai", 190), x, 420)
        scene.stand(plants.leafy_plant(240, FOREST), x, 100)
    return scene


def jewel(p, shape, colour):
    p.fill(shape, colour.dark(0.1), WHITE, 5).solid(shape.scaled(0.62), colour.light(0.3), 3)
    p.fill(star(-14, 12, 20, 4, 0.3), WHITE)


def stone(p, shape):
    p.solid(box(0, 0, 226, 226, 40), STONE, 5)
    for angle in (20, 75):
        p.fill(leaf(-112, -112, 56, 22, angle), LIME)
    hollow(p, shape, STONE)


def boards(p, paint):
    p.stroke(line((0, -32), (0, 32)), paint, 3)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, clearing())
    add_shape_maze(pack, "Jungle", 7, BACKGROUND, mirrored=True, first_path_id=7, decorate=boards,
                   pairs=add_pairs(pack, "ord_esplora", JEWELS, jewel, stone),
                   cast=[dict(skin=skin, colour=colour, prize=add_prize(pack, "ord_esplora", prize))
                         for skin, colour, prize in EXPLORERS])
