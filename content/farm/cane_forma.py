"""Farm 5: the dogs' maze. Toy bricks lie on the garden paths and go into the crates that fit them."""

from kit.maze import HORIZON, SIDES, add_pairs, add_prize, add_shape_maze, hollow
from kit.palette import (BLUE, BROWN, CREAM, GREEN, LILAC, LIME, MINT, ORANGE, PEACH, PINK, PURPLE, RED, SAND, WHITE,
                         WOOD, YELLOW)
from kit.picture import BOTTOM, Gradient, drawing
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import box, circle, ellipse, line, polygon, rect

BACKGROUND = "for_cani_bg.jpg"
BRICKS = {"circle": RED, "square": BLUE, "triangle": GREEN, "star": YELLOW, "heart": PINK, "rhombus": PURPLE,
          "rectangle": ORANGE}
DOGS = [("border collie", SAND, "bone"), ("cane fattoria", PEACH, "meat-on-bone"),
        ("bulldog", CREAM, "softball")]


@drawing(116, 100)
def kennel(p, colour=RED):
    """The dogs' house, with its bowl."""
    p.fill(rect(-40, 0, 40, 58), Gradient(WOOD.dark(0.08), WOOD.light(0.1)))
    for y in (14, 28, 42):
        p.stroke(line((-40, y), (40, y)), WOOD.dark(0.18), 1.5)
    p.fill(polygon((-50, 52), (50, 52), (0, 96), corner=5), Gradient(colour.light(0.15), colour))
    p.fill(rect(-17, 0, 17, 30) + circle(0, 30, 17), BROWN.dark(0.35))
    p.fill(rect(-8, 70, 8, 76, 2), CREAM)
    p.fill(ellipse(42, 4, 14, 5), BLUE.dark(0.1)).fill(ellipse(42, 8, 12, 3.5), BROWN.light(0.2))


def garden():
    scene = Backdrop(seed=5)
    sky.sky(scene, sky.DAY, HORIZON)
    scene.put(sky.sun(130), 1590, 1200)
    sky.clouds(scene, 1195, 1240, 45, clear_of=1590)
    far = land.hills(scene, HORIZON + 80, LIME.mix(MINT, 0.4), 20, 1500)
    for x in scene.across(260, 0.45):
        scene.put(plants.tree(scene.random.uniform(55, 75)).washed(WHITE, 0.3), x, far(x) - 6, BOTTOM)
    near = land.hills(scene, HORIZON + 40, LIME, 18, 1700)
    scene.stand(land.house(112, CREAM, RED), 1180, near(1180) - 10)
    scene.stand(land.barn(110), 760, near(760) - 10)
    scene.stand(kennel(70), 1390, near(1390) - 14)
    scene.stand(plants.tree(135, fruit=RED), 420, near(420) - 10)
    scene.stand(plants.tree(125, fruit=RED), 1830, near(1830) - 10)
    land.ground(scene, HORIZON - 30)
    land.fence(scene, HORIZON - 60, 80)
    for index, x in enumerate(scene.across(60, 0.4)):
        colour = (WHITE, PINK, YELLOW, LILAC)[index % 4]
        scene.put(plants.flower(scene.random.uniform(40, 58), colour), x, HORIZON - 72, BOTTOM)
    for x in (-120, 2170):
        scene.stand(plants.bush(130, berries=PINK), x, HORIZON - 90)
    # The lawn, mown in wide bands, with daisies and clover where nothing stands
    for y in range(60, HORIZON - 150, 220):
        scene.fill(rect(scene.left, y, scene.right, y + 110), LIME.light(0.2).alpha(0.3))
    plants.grass(scene, 10, HORIZON - 120, spacing=55)
    plants.flowers(scene, 10, HORIZON - 140, 45, 95)
    for x, y in scene.scatter(240, 30, HORIZON - 160):
        for dx, dy in ((-9, 0), (9, 0), (0, 10)):
            scene.fill(circle(x + dx, y + dy, 8), GREEN.dark(0.1).alpha(0.35))
    for x in SIDES:
        scene.stand(plants.tree(480, fruit=RED), x, 640).stand(plants.bush(150, berries=PINK), x, 260)
        scene.stand(plants.flower(110, YELLOW), x - 90, 100).stand(plants.flower(90, PINK), x + 80, 60)
    return scene


def brick(p, shape, colour):
    p.solid(shape, colour).stroke(shape.scaled(0.72), colour.light(0.5), 6)


def crate(p, shape):
    p.solid(box(0, 0, 226, 226, 22), WOOD, 5)
    for y in (-38, 38):
        p.stroke(line((-108, y), (108, y)), WOOD.dark(0.12), 4)
    for x in (-96, 96):
        p.fill(circle(x, -96, 6) + circle(x, 96, 6), WHITE.alpha(0.7))
    hollow(p, shape, WOOD)


def paw_print(p, paint):
    p.fill(ellipse(-3, 0, 4.5, 5.5) + circle(4, -5, 2.2) + circle(6, 0, 2.2) + circle(4, 5, 2.2), paint)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, garden())
    add_shape_maze(pack, "Farm", 5, BACKGROUND, first_path_id=1, decorate=paw_print,
                   pairs=add_pairs(pack, "for_cani", BRICKS, brick, crate),
                   cast=[dict(skin=skin, colour=colour, prize=add_prize(pack, "for_cani", prize))
                         for skin, colour, prize in DOGS])
