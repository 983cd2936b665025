"""Restaurant 9: the fox runs along the carpets after cookies, and bees buzz in its way."""

from kit.library import art
from kit.palette import CORAL, CREAM, PEACH, SKY, TEAL, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, TOP
from kit.recipe import recipe
from kit.runner import HEIGHT, HORIZON, LANES, WIDTH, add_runner, finish_gate, lanes, panel_pair, startled
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop
from kit.shapes import rect, regular

CARPET = TEAL.light(0.35)


def dining_room():
    scene, y = Backdrop(WIDTH, HEIGHT, seed=9), round(HORIZON * HEIGHT)
    indoor.wall(scene, PEACH, "dots")
    indoor.tiles(scene, y, y + 110, CORAL.light(0.45), 40, 90)
    scene.fill(rect(scene.left, 0, scene.right, y), WOOD.light(0.35))
    scene.fill(rect(scene.left, y, scene.right, y + 22), CREAM)
    lanes(scene, CARPET)
    for lane in LANES:
        for x in range(60, WIDTH, 120):
            scene.fill(regular(x, sum(lane) / 2 * HEIGHT, 24, 4, 4), CARPET.light(0.35))
    indoor.bunting(scene, HEIGHT - 15, 540)

    first, second = panel_pair(scene)
    for panel, colour, dishes in ((first, CORAL, ("teapot", "spaghetti")),
                                  (second, SKY, ("pancakes", "teapot"))):
        for x in (250, 1330):
            panel.put(indoor.window(170, colour), x, y + 135, BOTTOM)
        for x, dish in zip((790, 1870), dishes):
            panel.put(indoor.lamp(220, YELLOW), x, HEIGHT, TOP)
            panel.put(indoor.table(130, colour), x, y - 25, BOTTOM).put(art(dish, 70), x, y + 90, BOTTOM)
    return first, second


@recipe
def page(pack):
    bee = art("honeybee", height=160)
    add_runner(pack, "Restaurant", "run_rest", panels=dining_room(),
               mascot=("skin_ESAGONO_Restaurant", "volpe"),
               coin=art("cookie", 120).outlined(6, WHITE), obstacle=bee, hit_obstacle=startled(bee),
               finish=finish_gate(CORAL),
               celebration=[f"happy_end_sweet_0{number}.png" for number in range(1, 7)])
