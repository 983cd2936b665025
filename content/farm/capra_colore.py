"""Farm 2: fruit from a stall, and wagons in its colours."""

from farm import tractor
from kit.association import association, row
from kit.library import sticker
from kit.palette import BLUE, CORAL, CREAM, GREEN, INK, ORANGE, PURPLE, RED, SAND, TEAL, WHITE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import land, places
from kit.scenery.backdrop import add_background
from kit.shapes import circle, line, polygon, rect

BACKGROUND = "col_capre_bg.jpg"
FRUIT_SIZE = 210
FRUIT_PLACES = row(520, 1560, 880, 5)
ROAD = 230

# The page takes the tractor's height from a wagon's position. Until the train has stopped it also takes that
# position for the wagon's own, so its x lies far behind, where nothing can be dropped.
TRAIN_PLACE = (-4000, ROAD - tractor.GROUND + tractor.HEIGHT / 2)

FRUIT = {
    RED: ["red-apple", "strawberry", "cherries"],
    ORANGE: ["tangerine", "carrot"],
    YELLOW: ["banana", "lemon"],
    GREEN: ["green-apple", "broccoli"],
    BLUE: ["blueberries"],
    PURPLE: ["grapes", "eggplant"],
}


def stall():
    scene = places.meadow(seed=2)
    land.road(scene, ROAD - 60, ROAD + 110, SAND, SAND)
    (left, y), (right, _) = FRUIT_PLACES[0], FRUIT_PLACES[-1]
    left, right, shelf, roof = left - 160, right + 160, y - FRUIT_SIZE / 2, y + 170
    scene.fill(rect(left + 20, shelf, right - 20, roof + 40), CREAM)
    for x in (left + 20, right - 20):
        scene.solid(rect(x - 16, 530, x + 16, roof + 40, 10), WOOD)
    scene.solid(rect(left - 10, shelf - 50, right + 10, shelf + 4, 14), WOOD)
    for index, (x, _) in enumerate(row(left + 30, right - 30, roof, 13)):
        stripe = rect(x - 54, roof + 20, x + 54, roof + 130) + circle(x, roof + 20, 54)
        scene.fill(stripe, WHITE if index % 2 else CORAL)
    return scene


def wagon(colour):
    """As high as the tractor. Wagons overlap by 0.15 of their width, which is their coupling."""
    picture = Picture(320, tractor.HEIGHT).stroke(line((8, 90), (312, 90)), INK.light(0.25), 14)
    picture.solid(polygon((62, 60), (258, 60), (278, 240), (42, 240), corner=18), colour)
    return picture.solid(rect(34, 222, 286, 256, 14), colour)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, stall())
    tractor.add_tractor(pack, "col_capre_trattore", TEAL)

    with association(pack, "Farm", key=2, background=BACKGROUND) as game:
        for cat, (colour, names) in enumerate(FRUIT.items(), 1):
            for name in names:
                game.item(f"col_capre_{name}.png", sticker(name, FRUIT_SIZE, colour if colour is BLUE else None), cat=cat)
            game.target(f"col_capre_vagone{cat}.png", wagon(colour), cat=cat)
            pack[f"col_capre_vagone{cat}_ruota.png"] = tractor.wheel(0.1 * tractor.HEIGHT - tractor.GROUND, colour)
        game.item_places(*FRUIT_PLACES)
        game.target_places(TRAIN_PLACE)
        game.step(nslot=2)
        game.step(nslot=2, extra=1)
        game.step(nslot=3, extra=1)
        game.step(nslot=4, extra=1)
