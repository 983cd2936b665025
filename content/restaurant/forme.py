"""Restaurant 6: dishes of plain shapes, and their silhouettes on the plates of a dresser."""

from kit.association import association
from kit.library import art
from kit.palette import (BROWN, CREAM, GREEN, INK, MINT, ORANGE, PEACH, PINK, RAINBOW, RED, SAND, SKY, TEAL,
                         WHITE, WOOD, YELLOW)
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import box, circle, drop, figure, polar, rect, regular
from restaurant.tray import tray_places

BACKGROUND = "for_cam_BG.jpg"
SIZE = 156
MIDDLE = SIZE / 2
PLATE = 128  # radius
COLUMNS, ROWS = (1100, 1400, 1700), (600, 950)


def dining_room():
    scene = Backdrop(seed=6)
    indoor.wall(scene, MINT.light(0.2))
    indoor.floor(scene, 430)  # The waiter stands at 0.3 of the height.
    indoor.rug(scene, 450, 150, 760, PINK)
    for x in (-250, 480):
        scene.put(indoor.window(330, ORANGE), x, 850, BOTTOM)
    scene.stand(art("potted-plant", 330), 2220, 250)

    left, right = COLUMNS[0] - 200, COLUMNS[-1] + 200
    scene.solid(rect(left, 420, right, 1150, 26), TEAL.light(0.3))
    scene.fill(rect(left + 28, 440, right - 28, 1120, 16), TEAL.light(0.65))
    scene.solid(rect(left - 24, 1130, right + 24, 1180, 18), WOOD)
    indoor.counter(scene, ROWS[0] - PLATE - 8, TEAL.light(0.3), left=left - 30, right=right + 30, bottom=190)
    indoor.shelf(scene, left + 20, right - 20, ROWS[1] - PLATE)
    for x in COLUMNS:
        for y in ROWS:
            scene.fill(circle(x, y, PLATE), WHITE, SKY.dark(0.1), 6)
            scene.stroke(circle(x, y, PLATE - 26), SKY.light(0.4), 4)
    return scene


def ring(count, radius):
    return [polar(MIDDLE, MIDDLE, radius, 90 + 360 * i / count) for i in range(count)]


def lattice(*offsets):
    return [(MIDDLE + dx, MIDDLE + dy) for dx in offsets for dy in offsets]


def pizza(p):
    p.fill(circle(MIDDLE, MIDDLE, 54), YELLOW.light(0.3), RED, 7)
    for x, y in ring(5, 31):
        p.fill(circle(x, y, 11), RED)
    p.fill(circle(MIDDLE, MIDDLE, 6), GREEN)


def waffle(p):
    for x, y in lattice(-32, 0, 32):
        p.fill(box(x, y, 22, 22, 5), ORANGE.mix(BROWN, 0.5))


def watermelon(p):
    _, bottom, _, _ = p.ink_bounds
    p.fill(rect(0, 0, SIZE, bottom + 26), CREAM).fill(rect(0, 0, SIZE, bottom + 18), GREEN)
    for dx, dy in ((-24, 42), (0, 48), (24, 42), (0, 78)):
        p.fill(drop(MIDDLE + dx, bottom + dy, 7), INK)


def chocolate(p):
    for dx in (-40, 0, 40):
        for dy in (-17, 17):
            p.fill(box(MIDDLE + dx, MIDDLE + dy, 32, 26, 4), BROWN.light(0.15), BROWN.dark(0.4), 3)


def sprinkles(p):
    for (x, y), colour in zip(ring(5, 22), RAINBOW):
        p.fill(circle(x, y, 7), colour, WHITE, 3)


def fried_egg(p):
    p.solid(circle(MIDDLE + 6, MIDDLE, 26), YELLOW.mix(ORANGE, 0.4), 3)


def honeycomb(p):
    for x, y in [(MIDDLE, MIDDLE), *ring(6, 38)]:
        p.fill(regular(x, y, 17, 6, 3, 30), ORANGE)


def cracker(p):
    for x, y in [(MIDDLE, MIDDLE), *ring(4, 25)]:
        p.fill(circle(x, y, 5), BROWN)


#: Shape, colour and topping. The first rounds keep to the first four shapes.
DISHES = [("circle", SAND.mix(ORANGE, 0.5), pizza), ("square", SAND.mix(YELLOW, 0.4), waffle),
          ("triangle", RED.light(0.15), watermelon), ("star", YELLOW, sprinkles),
          ("heart", PINK, sprinkles), ("rectangle", BROWN.dark(0.15), chocolate), ("oval", CREAM, fried_egg),
          ("hexagon", YELLOW, honeycomb), ("rhombus", PEACH.mix(ORANGE, 0.3), cracker)]


@recipe
def page(pack):
    add_background(pack, BACKGROUND, dining_room())
    with association(pack, "Restaurant", key=6, background=BACKGROUND) as game:
        for cat, (shape, colour, topping) in enumerate(DISHES, 1):
            dish = Picture(SIZE, SIZE).solid(figure(shape, MIDDLE, MIDDLE, MIDDLE - 7), colour, 5)
            with dish.atop():
                topping(dish)
            game.item(f"for_cam_{shape}.png", dish, cat=cat)
            game.target(f"for_cam_{shape}Sagoma.png", dish.silhouette(TEAL.dark(0.35)), cat=cat,
                        group=1 if cat <= 4 else 2)
        game.item_places(*tray_places(4, SIZE - 24))
        game.target_places(*((x, y) for x in COLUMNS for y in ROWS))
        for count, groups in ((2, [1]), (3, [1]), (3, [1, 2]), (4, [1, 2])):
            game.step(nslot=count, group=groups)
