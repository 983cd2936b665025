"""Restaurant 3: a sink full of foam, coloured dishes, and a basket for each colour."""

from kit.association import association
from kit.library import art
from kit.palette import CREAM, GREY, ICE, LILAC, RAINBOW, SKY, WHITE, WOOD
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import box, circle, curve, line, polygon, rect

BACKGROUND = "col_lav_BG.jpg"
BACK_SIZE = (440, 290)
BASKET_SIZE = (560, 110)
LEVELS = (430, 860)  # of the baskets' middles; the game sets their x by the edge of the screen
DISH_SIZE = 210


def scullery():
    scene = Backdrop(seed=3)
    indoor.wall(scene, LILAC.light(0.45), "dots")
    indoor.tiles(scene, 0, 720)
    indoor.counter(scene, 170, SKY, top=CREAM, depth=90)
    scene.put(indoor.window(320, SKY), 1024, 880, BOTTOM)
    indoor.stool(scene, 0.46 * scene.width, 0.38 * scene.height, 360)  # where the otter stands at the sink
    for y in LEVELS:
        for left, right in ((scene.left - 60, 540), (scene.width - 540, scene.right + 60)):
            indoor.shelf(scene, left, right, y - BACK_SIZE[1] / 2 + 4)
    return scene


def sink(chance):
    picture = Picture(1000, 430)
    tap = curve((90, 230), (90, 350), (130, 404), (190, 395), (208, 345))
    picture.stroke(tap, GREY.dark(0.2), 40).stroke(tap, GREY.light(0.4), 28)
    foam = rect(70, 200, 930, 250)
    for x in range(100, 920, 58):
        foam += circle(x, 250 + chance.uniform(-12, 10), chance.uniform(36, 54))
    picture.fill(foam, Gradient(WHITE, ICE), SKY, 4)
    picture.solid(polygon((50, 200), (950, 200), (900, -40), (100, -40), corner=30), ICE.mix(GREY, 0.3))
    picture.solid(rect(16, 185, 984, 232, 22), WHITE.mix(GREY, 0.2))
    return picture.put(art("sponge", 110), 880, 226, BOTTOM).cropped(0, 50, *picture.size)


def basket():
    """The low wicker front, behind which a dish still shows."""
    picture = Picture(*BASKET_SIZE)
    front = polygon((62, 6), (498, 6), (512, 92), (48, 92), corner=14)
    picture.solid(front, WOOD.light(0.25), 5)
    with picture.inside(front):
        for x in range(20, 560, 40):
            picture.stroke(line((x, 0), (x + 30, 100)) + line((x + 30, 0), (x, 100)), WOOD.dark(0.1), 4)
    return picture.solid(rect(40, 82, 520, 104, 11), WOOD, 4)


def basket_back(colour):
    width, height = BACK_SIZE
    picture = Picture(width, height).solid(box(width / 2, height / 2, width - 12, height - 12, 36), colour)
    for x in range(60, width - 40, 64):
        picture.fill(box(x, height / 2, 30, height - 80, 15), colour.light(0.45))
    return picture


def plate(colour):
    middle = DISH_SIZE / 2
    picture = Picture(DISH_SIZE, DISH_SIZE).solid(circle(middle, middle, middle - 7), colour)
    return picture.fill(circle(middle, middle, 0.6 * middle), colour.light(0.3), colour.dark(0.12), 4)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, scullery())
    pack["col_lav_BG_lavandino.png"] = sink(pack.random)
    pack["col_lav_BG_cestoDX.png"] = basket()

    with association(pack, "Restaurant", key=3, background=BACKGROUND) as game:
        for cat, colour in enumerate(RAINBOW, 1):
            crockery = [art(name, DISH_SIZE).recoloured(colour) for name in ("teapot", "amphora", "teacup-without-handle")]
            for number, dish in enumerate([plate(colour), *crockery], 1):
                game.item(f"col_lav_stoviglia{cat}{number}.png", dish.outlined(7, CREAM), cat=cat)
            game.target(f"col_lav_cesto{cat}.png", basket_back(colour), cat=cat)
        game.item_places((0, 0))
        game.target_places(*((x, y) for y in LEVELS for x in (280, 1768)))
        for count in (2, 3, 4):
            game.step(nslot=count)
