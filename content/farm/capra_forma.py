"""Farm 6: the goats' maze. Bales of straw lie on the tractors' tracks and go into the beds dug for them."""

from farm.tractor import wheel
from kit.library import art
from kit.maze import HORIZON, SIDES, add_pairs, add_prize, add_shape_maze, hollow
from kit.palette import (BLUE, CORAL, EARTH, GREY, INK, LIME, MINT, RED, SAND, STONE, STRAW, WHITE, WOOD,
                         YELLOW)
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import box, circle, line, polygon, rect

BACKGROUND = "for_capre_bg.jpg"
BALES = dict.fromkeys(["circle", "square", "triangle", "star", "heart", "rhombus"], STRAW)
DRIVERS = [("capra", WOOD, "carrot"), ("pecora fattoria", STONE.light(0.3), "ear-of-corn"),
           ("lama", CORAL.mix(SAND, 0.45), "leafy-green")]


def field():
    scene = Backdrop(seed=6)
    sky.sky(scene, sky.WARM, HORIZON)
    scene.put(sky.sun(130), 480, 1200)
    sky.clouds(scene, 1195, 1240, 45, clear_of=480)
    far = land.hills(scene, HORIZON + 85, LIME.mix(MINT, 0.35), 18, 1500)
    for x in scene.across(300, 0.45):
        scene.put(plants.tree(scene.random.uniform(55, 75)).washed(WHITE, 0.3), x, far(x) - 6, BOTTOM)
    crops = land.field(scene, HORIZON + 50, height=14)
    scene.stand(land.barn(120), 1500, crops(1500) - 8)
    for x, size in ((1330, 62), (1680, 56), (820, 58)):
        scene.stand(land.haystack(size), x, crops(x) - 8)
    scene.stand(art("tractor", 70), 1180, crops(1180) - 6)
    land.ground(scene, HORIZON + 10, LIME)
    land.fence(scene, HORIZON - 40, 60, WOOD.light(0.25))
    for x in scene.across(170, 0.35):
        if not -300 < x < 330:  # clear of the back button
            scene.put(art("sunflower", scene.random.uniform(75, 95)), x, HORIZON - 60, BOTTOM)
    for y in range(40, HORIZON - 100, 150):
        scene.fill(rect(scene.left, y, scene.right, y + 75), LIME.mix(MINT, 0.3))
    plants.grass(scene, 10, HORIZON - 90, LIME, 70)
    land.pebbles(scene, 20, HORIZON - 90, LIME.mix(EARTH, 0.4), 150)
    plants.flowers(scene, 10, HORIZON - 140, 40, 170)
    for y in range(880, 100, -220):
        for x in SIDES:
            scene.stand(art("sunflower", 150), x - 60, y).stand(art("sunflower", 170), x + 60, y - 40)
    return scene


def bale(p, shape, colour):
    p.fill(shape, colour, EARTH.dark(0.3))
    with p.inside(shape):
        for row, y in enumerate(range(-84, 90, 18)):
            for x in range(-100 + row % 2 * 25, 100, 50):
                p.stroke(line((x, y), (x + 28, y + 3)), colour.dark(0.18), 4)


def bed(p, shape):
    p.solid(box(0, 0, 228, 228, 70), EARTH, 5)
    hollow(p, shape, EARTH)


def tyre_tracks(p, paint):
    for y in (-18, 18):
        p.stroke(line((-4, y - 7), (4, y), (-4, y + 7)), paint, 5)


def tractor(colour):
    """Faces left. The game shows it 8 skeleton units to the pixel, hanging from its driver's middle."""
    p = Picture(240, 140)
    p.solid(rect(22, 80, 32, 132, 4), GREY, 2)
    body = (6, 26), (216, 26), (216, 108), (186, 108), (172, 82), (76, 82), (68, 98), (6, 98)
    p.solid(polygon(*body, corner=10), colour, 3)
    for x in (34, 44, 54):
        p.stroke(line((x, 66), (x, 86)), INK.alpha(0.35), 4)
    p.solid(circle(14, 78, 8), YELLOW, 2)
    return p.put(wheel(42, YELLOW), 184, 42).put(wheel(28, YELLOW), 46, 28)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, field())
    pack["for_capre_trattore01.png"] = tractor(RED)
    pack["for_capre_trattore02.png"] = tractor(BLUE)
    add_shape_maze(pack, "Farm", 6, BACKGROUND, upside_down=True, first_path_id=4, decorate=tyre_tracks,
                   pairs=add_pairs(pack, "for_capre", BALES, bale, bed),
                   cast=[dict(skin=skin, colour=colour, prize=add_prize(pack, "for_capre", prize))
                         for skin, colour, prize in DRIVERS])
