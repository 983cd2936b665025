"""Farm 9: a cart with three hatches, and things in the field that wait for what it brings."""

from common.transformations import add_changes
from farm import tractor
from kit import doors
from kit.association import association, row
from kit.palette import CORAL, EARTH, INK, RED, SAND, STRAW, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import land, places
from kit.scenery.backdrop import add_background
from kit.shapes import ellipse, line, rect

BACKGROUND = "log_cani_bg.jpg"
ROAD = 0.6 * 1365 - tractor.HEIGHT / 2 + tractor.GROUND
CART_SIZE = (1020, 480)  # the game hangs its middle level with the top of the tractor

# The closed and the open picture's places on the cart, which the game fixes.
HATCHES = [((180, 255), (170, 420)), ((520, 265), (505, 435)), ((830, 270), (865, 460))]
HATCH_SIZE = (270, 256)

CHANGES = [
    [("seedling", "droplet", "sunflower"), ("ewe", "scissors", "yarn"), ("cow", "bucket", "glass-of-milk")],
    [("honeybee", "blossom", "honey-pot"), ("bug", "leafy-green", "butterfly"), ("baby-chick", "ear-of-corn", "rooster")],
    [("leafless-tree", "sun", "deciduous-tree"), ("empty-nest", "bird", "nest-with-eggs"),
     ("snowman-without-snow", "fire", "sweat-droplets"), ("wood", "hammer", "house")],
]


def field():
    scene = places.farm(seed=9, floor=0.56)
    land.road(scene, ROAD - 60, ROAD + 70, SAND, SAND)
    return scene


def cart():
    picture = Picture(*CART_SIZE).stroke(line((900, 30), (1012, 30)), INK.light(0.25), 14)
    picture.solid(rect(20, 24, 990, 430, 24), WOOD)
    for y in range(90, 430, 68):
        picture.stroke(line((24, y), (986, y)), WOOD.dark(0.15), 4)
    picture.solid(rect(6, 420, 1006, 470, 22), CORAL)
    for closed_at, _ in HATCHES:
        doors.recess(picture, closed_at, HATCH_SIZE, WOOD)
    return picture


@recipe
def page(pack):
    add_background(pack, BACKGROUND, field())
    tractor.add_tractor(pack, "log_cani_trattore", RED)
    pack["log_cani_carretto.png"] = cart()
    for number in (1, 2):
        radius = tractor.HEIGHT - CART_SIZE[1] / 2 - tractor.GROUND
        pack[f"log_cani_carretto_ruota{number:02}.png"] = tractor.wheel(radius, YELLOW)
    for number, (closed_at, open_at) in enumerate(HATCHES, 1):
        pack[f"log_cani_sportello_chiuso{number:02}.png"], pack[f"log_cani_sportello{number:02}.png"] = (
            doors.door(closed_at, open_at, HATCH_SIZE, STRAW))

    with association(pack, "Farm", key=9, background=BACKGROUND) as game:
        plot = Picture(480, 410).solid(ellipse(240, 56, 200, 48), EARTH.light(0.3), 4)
        add_changes(pack, game, "log_cani", CHANGES, plot, thing_size=190, size=350)
        game.item_places(*(closed_at for closed_at, _ in HATCHES))
        game.target_places(*row(600, 1420, 190, 3))
        game.step(nslot=2, group=1)
        game.step(nslot=3, group=2)
        game.step(nslot=3, group=3)
