"""Restaurant 12: raw food on a table, and three drawers with what makes a dish of it."""

from common.transformations import add_changes
from kit import doors
from kit.association import association, row
from kit.library import art
from kit.palette import CORAL, GREY, SHADOW, SKY, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import ellipse, rect

BACKGROUND = "log_cuo_bg.jpg"
TABLE_TOP = 440
CABINET_SIZE = (1680, 490)
CABINET_CORNER = (2048 - 0.78678 * CABINET_SIZE[0], 1365 - CABINET_SIZE[1])  # bottom left

# The closed and the open picture's places, which the game fixes.
DRAWERS = [((930, 1052), (898, 1230)), ((1340, 1048), (1323, 1230)), ((1698, 1048), (1690, 1230))]
DRAWER_SIZE = (316, 270)

CHANGES = [
    [("ear-of-corn", "fire", "popcorn"), ("potato", "kitchen-knife", "french-fries")],
    [("flatbread", "tomato", "pizza"), ("bread", "cheese-wedge", "sandwich"), ("glass-of-milk", "snowflake", "ice-cream")],
    [("moon-cake", "candle", "birthday-cake"), ("teacup-without-handle", "teapot", "hot-beverage"),
     ("pineapple", "ice", "tropical-drink"), ("cooked-rice", "fish", "sushi")],
]


def kitchen():
    scene = Backdrop(seed=12)
    indoor.wall(scene, YELLOW.light(0.6))
    indoor.tiles(scene, 0, 760, size=80, width=160)
    scene.put(indoor.window(300), 430, 900, BOTTOM)
    indoor.shelf(scene, -400, 40, 950, [art(name, 130) for name in ("jar", "salt", "potted-plant")])
    return scene


def table(width):
    """A chequered cloth, as wide as the widest screen."""
    picture = Picture(width, TABLE_TOP, WHITE)
    for step in range(0, width, 140):
        picture.fill(rect(step, 0, step + 70, TABLE_TOP), CORAL.alpha(0.3))
    for step in range(TABLE_TOP, 0, -100):
        picture.fill(rect(0, step - 50, width, step), CORAL.alpha(0.3))
    picture.fill(rect(0, 0, width, 190), Gradient(SHADOW, SHADOW.alpha(0.05)))
    return picture.fill(rect(0, TABLE_TOP - 8, width, TABLE_TOP), CORAL.dark(0.15))


@recipe
def page(pack):
    scene = kitchen()
    add_background(pack, BACKGROUND, scene)
    pack["log_cuo_tavolo.jpg"] = table(scene.right - scene.left)

    width, height = CABINET_SIZE
    cabinet = Picture(width, height).solid(rect(8, 8, width - 8, height + 40, 22), WOOD.light(0.2))
    with cabinet.frame(-CABINET_CORNER[0], -CABINET_CORNER[1]):
        for number, (closed_at, open_at) in enumerate(DRAWERS, 1):
            doors.recess(cabinet, closed_at, DRAWER_SIZE, WOOD)
            pack[f"log_cuo_cassetto{number:02}a.png"], pack[f"log_cuo_cassetto{number:02}b.png"] = (
                doors.door(closed_at, open_at, DRAWER_SIZE, SKY))
        indoor.shelf(cabinet, 1960, 2350, 990, [art(name, 140) for name in ("amphora", "honey-pot")], WOOD.dark(0.1))
    pack["log_cuo_mobiletto.png"] = cabinet

    with association(pack, "Restaurant", key=12, background=BACKGROUND) as game:
        plate = Picture(450, 340).fill(ellipse(225, 58, 205, 52), WHITE, GREY, 4).stroke(ellipse(225, 60, 150, 32), SKY, 5)
        add_changes(pack, game, "log_cuo", CHANGES, plate, thing_size=195, size=280)
        game.item_places(*(closed_at for closed_at, _ in DRAWERS))
        game.target_places(*row(660, 1460, 240, 3))
        game.step(nslot=2, group=1)
        game.step(nslot=3, group=2)
        game.step(nslot=3, group=3)
