"""The ocean world's three menus. Each has a row of four pictures for each of the six kinds of game."""

from kit.library import art
from kit.palette import BLUE, GREEN, ORANGE, PINK, PURPLE, RAINBOW, RED, SHADOW, SKY, WHITE, YELLOW
from kit.picture import Picture, sprite
from kit.recipe import recipe
from kit.scenery import land, places, plants, water
from kit.shapes import box, circle, polygon, rect, star
from menus.layout import button_file
from menus.slices import add_slices
from paint import catalogue as paintings
from puzzles import catalogue as puzzles

WIDTH, HEIGHT = 4096, 1536
FLOOR = 0.36
BUTTON = 350, 270
ROW_STEPS = {"iPad": 350, "iPhone": 285}  # A phone shows only the middle 850 to 1280 of the height.
KEYS_A_KIND, KEYS_A_ROW = 12, 4


def _tangram():
    corners = (0, 0), (60, 0), (60, 60), (0, 60)
    picture = Picture(60, 60)
    for index, colour in enumerate((RED, YELLOW, BLUE, GREEN)):
        picture.fill(polygon(corners[index], corners[index - 1], (30, 30)), colour, WHITE, 1)
    return picture


def _mosaic():
    picture = Picture(60, 60)
    for index in range(9):
        row, column = divmod(index, 3)
        picture.fill(box(10 + 20 * column, 10 + 20 * row, 17, 17, 4), RAINBOW[row + column])
    return picture


# Each kind of game, in the order of the keys: who has its pictures, the colour of their frame, and its badge.
KINDS = [
    (puzzles, GREEN, lambda: art("puzzle-piece", 60)),
    (paintings, ORANGE, lambda: art("bucket", 60)),
    (puzzles, PURPLE, _tangram),
    (paintings, RED, _mosaic),
    (puzzles, PINK, lambda: art("teddy-bear", 60)),
    (paintings, BLUE, lambda: art("paintbrush", 60)),
]


def ocean():
    scene = places.underwater(WIDTH, HEIGHT, seed=118, floor=FLOOR)
    scene.put(art("whale", 420).flipped().washed(SKY, 0.3), 560, 1060)
    for x, y in ((2330, 1130), (2430, 1060), (2340, 990), (1250, 1400), (1370, 1440), (3300, 1410)):
        scene.put(art("tropical-fish", 100), x, y)
    scene.stand(water.seaweed(420), 2385, 420).stand(art("crab", 150), 2385, 330)
    for x, name in ((1150, "spiral-shell"), (1750, "octopus"), (2900, "oyster"), (3400, "anchor")):
        scene.stand(art(name, 170), x, 60)
    return scene


def wild():
    scene = places.savanna(WIDTH, HEIGHT, seed=119, floor=FLOOR)
    scene.stand(art("elephant", 170).flipped(), 680, 545).stand(art("zebra", 170), 2385, 360)
    scene.put(art("eagle", 130), 640, 1080)
    water.pond(scene, 1700, 130, 700, 190)
    scene.stand(art("flamingo", 190), 1850, 80).stand(art("rhinoceros", 230), 3000, 60)
    return scene.stand(land.rock(110), 1100, 70).stand(plants.bush(130), 3450, 70)


def countryside():
    scene = places.farm(WIDTH, HEIGHT, seed=120, floor=FLOOR)
    scene.stand(land.barn(260), 640, 560).stand(art("rooster", 150), 2385, 360)
    water.pond(scene, 1300, 130, 640, 180)
    scene.put(art("swan", 150), 1380, 175).stand(art("ewe", 190), 2100, 70).stand(art("tractor", 220), 3050, 50)
    return scene.stand(land.haystack(150), 3400, 60)


SUB_MENUS = [ocean, wild, countryside]


def places_of(sub_menu, row_step):
    """Three rows, and to their right three more."""
    return {kind * KEYS_A_KIND + sub_menu * KEYS_A_ROW + column + 1:
            (1000 + 1660 * (kind // 3) + 370 * column, HEIGHT / 2 + row_step * (1 - kind % 3))
            for kind in range(len(KINDS)) for column in range(KEYS_A_ROW)}


@recipe(each=range(len(SUB_MENUS)))
def sub_menu(pack, index):
    add_slices(pack, SUB_MENUS[index](), [f"Homepage_TZ1_bg0{2 * index + n}.jpg" for n in (1, 2)])
    for device, row_step in ROW_STEPS.items():
        pack[f"MenuButtonsPos_Tasselo_Fennimo_{device}_{index + 1}.xml"] = button_file(places_of(index, row_step))


def button(picture, colour, badge, played):
    """The game's picture in a frame: white at first, in its kind's colour and with a star once played."""
    width, height = BUTTON
    frame, window = rect(10, 12, width - 10, height - 8, 34), rect(26, 28, width - 26, height - 24, 20)
    card = Picture(width, height).fill(frame.moved(0, -10), SHADOW)
    card.fill(frame, colour.light(0.1) if played else WHITE, colour.dark(0.2) if played else colour, 4)
    with card.inside(window):
        cover = max((width - 42) / picture.width, (height - 42) / picture.height)
        card.put(picture.scaled(cover), width / 2, height / 2 + 2)
    card.fill(circle(48, 48, 42), WHITE, colour, 4).put(badge.fitted(56, 56), 48, 48)
    if played:
        card.put(sprite(star(0, 0, 42), YELLOW, 3).outlined(3), width - 46, height - 44)
    return card


@recipe(each=range(len(KINDS)))
def buttons(pack, kind):
    catalogue, colour, badge = KINDS[kind]
    for key in range(kind * KEYS_A_KIND + 1, (kind + 1) * KEYS_A_KIND + 1):
        picture = catalogue.picture_of("Tasselo", key)
        for state, played in (("off", False), ("on", True)):
            pack[f"menumain_TZ1_{state}_{key}.png"] = button(picture, colour, badge(), played)
