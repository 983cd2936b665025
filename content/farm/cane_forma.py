"""Farm 5: the dogs' maze. Toy bricks lie on the garden paths and go into the crates that fit them."""

from kit.maze import HORIZON, SIDES, add_pairs, add_prize, add_shape_maze, hollow
from kit.palette import BLUE, CREAM, GREEN, LIME, ORANGE, PEACH, PINK, PURPLE, RED, SAND, WHITE, WOOD, YELLOW
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import box, circle, ellipse, line

BACKGROUND = "for_cani_bg.jpg"
BRICKS = {"circle": RED, "square": BLUE, "triangle": GREEN, "star": YELLOW, "heart": PINK, "rhombus": PURPLE,
          "rectangle": ORANGE}
DOGS = [("border collie", SAND, "bone"), ("cane fattoria", PEACH, "meat-on-bone"),
        ("bulldog", CREAM, "softball")]


def garden():
    scene = Backdrop(seed=5)
    sky.sky(scene, sky.DAY, HORIZON)
    land.hills(scene, HORIZON + 70, LIME, 30)
    land.ground(scene, HORIZON + 10)
    land.fence(scene, HORIZON - 10, 100)
    plants.grass(scene, 10, HORIZON - 80, spacing=50)
    plants.flowers(scene, 10, HORIZON - 120, 55, 110)
    scene.stand(land.house(120, WOOD, RED), 520, HORIZON - 30)
    for x in SIDES:
        scene.stand(plants.tree(480, fruit=RED), x, 640).stand(plants.bush(150, berries=PINK), x, 260)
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
