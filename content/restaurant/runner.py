"""Restaurant 9: the fox runs along the carpets after cookies, and bees buzz in its way."""

from kit.library import art
from kit.palette import CORAL, CREAM, PEACH, SKY, TEAL, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, TOP
from kit.recipe import recipe
from kit.runner import HEIGHT, HORIZON, LANES, WIDTH, add_runner, finish_gate, panel_pair, startled
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop
from kit.shapes import circle, rect, regular

CARPETS = (CORAL.light(0.3), TEAL.light(0.35))  # the near one and the far one


def dining_room():
    scene, y = Backdrop(WIDTH, HEIGHT, seed=9), round(HORIZON * HEIGHT)
    indoor.wall(scene, PEACH, "dots")
    indoor.tiles(scene, y, y + 110, CORAL.light(0.45), 40, 90)
    boards = WOOD.light(0.35)
    scene.fill(rect(scene.left, 0, scene.right, y), boards)
    for x in range(0, WIDTH, 135):  # the joins of the floorboards
        scene.fill(rect(x - 3, 0, x + 3, y), boards.dark(0.1))
    scene.fill(rect(scene.left, y, scene.right, y + 22), CREAM)
    for (bottom, top), carpet in zip(LANES, CARPETS):  # each carpet has a border along both its edges
        scene.fill(rect(scene.left, bottom * HEIGHT, scene.right, top * HEIGHT), carpet, carpet.light(0.4), 10)
        for edge in (bottom * HEIGHT + 18, top * HEIGHT - 26):
            scene.fill(rect(scene.left, edge, scene.right, edge + 8), carpet.dark(0.12))
        middle = (bottom + top) / 2 * HEIGHT
        for x in range(60, WIDTH, 120):
            scene.fill(regular(x, middle, 24, 4, 4), carpet.light(0.35))
            for v in (middle - 34, middle + 34):
                scene.fill(circle(x + 60, v, 7), carpet.light(0.2))
    indoor.bunting(scene, HEIGHT - 15, 540)

    first, second = panel_pair(scene)
    for panel, colour, dishes, sweets, corner in (
            (first, CORAL, ("teapot", "spaghetti"), ("cupcake", "birthday-cake", "doughnut"), "potted-plant"),
            (second, SKY, ("pancakes", "teapot"), ("shortcake", "croissant", "cupcake"), "framed-picture")):
        for x in (250, 1330):
            panel.put(indoor.window(170, colour), x, y + 135, BOTTOM)
        for x, dish in zip((790, 1870), dishes):
            panel.put(indoor.lamp(220, YELLOW), x, HEIGHT, TOP)
            for side in (-1, 1):  # a chair on either side, turned to the table
                chair = art("chair", 120)
                panel.put(chair.flipped() if side > 0 else chair, x + side * 125, y - 22, BOTTOM)
            panel.put(indoor.table(130, colour), x, y - 25, BOTTOM).put(art(dish, 70), x, y + 90, BOTTOM)
        indoor.shelf(panel, 960, 1160, y + 190, [art(name, 62) for name in sweets])
        for x in (540, 1600):
            if corner == "potted-plant":
                panel.put(art(corner, 150), x, y - 22, BOTTOM)
            else:
                panel.put(art(corner, 120), x, y + 240)
                panel.put(art("potted-plant", 110), x, y - 22, BOTTOM)
    return first, second


@recipe
def page(pack):
    bee = art("honeybee", height=160)
    add_runner(pack, "Restaurant", "run_rest", panels=dining_room(),
               mascot=("skin_ESAGONO_Restaurant", "volpe"),
               coin=art("cookie", 120).outlined(6, WHITE), obstacle=bee, hit_obstacle=startled(bee),
               finish=finish_gate(CORAL),
               celebration=[f"happy_end_sweet_0{number}.png" for number in range(1, 7)])
