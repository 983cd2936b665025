"""The dinosaurs' menu: from the cave past the volcano to the lagoon."""

from functools import partial

from kit.library import art
from kit.palette import (BROWN, CORAL, CREAM, EARTH, FOREST, ICE, INK, LEAF, LIME, MINT, ORANGE, PEACH,
                         PINK, PURPLE, STONE, STRAW, TEAL, WATER, WHITE, WOOD)
from kit.picture import BOTTOM, Gradient, Picture, drawing
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import arc, blob, circle, curve, ellipse, leaf, line, polygon
from kit.sound import effects as fx
from menus import map_props
from menus.landscape import (BACK, FRONT, HEIGHT, HORIZON, MIDDLE, WIDTH, add_map_objects, draw_pool, foreground,
                             water_in_front)
from menus.layout import button_file
from menus.slices import add_map

PREFIX = "MainPage_dinosauri_"
LAGOON = blob((5600, 500), (5000, 500), (4560, 470), (4400, 330), (4440, 140), (4400, -80), (5600, -80))
LAGOON_LEFT = 4370
WATER_LINES = 120, 462
VOLCANO = land.volcano(330)
VOLCANO_AT = 3330, HORIZON - 20
CRATER_HEIGHT = 170  # The volcano's top is a prop.
ROCK = STONE.mix(EARTH, 0.3)

MASCOTS = {
    1: (1130, MIDDLE), 2: (4760, 436), 3: (800, FRONT), 4: (480, MIDDLE), 5: (1440, BACK), 6: (1700, FRONT),
    7: (2260, BACK), 8: (2200, FRONT), 9: (2520, MIDDLE), 10: (2980, BACK), 11: (3160, FRONT), 12: (3480, MIDDLE),
    13: (3760, BACK), 14: (4060, MIDDLE), 20: (4120, FRONT), 30: (4620, BACK + 20),
}
LARDER = [["coconut", "melon", "blueberries", "pear", "strawberry", "kiwi-fruit"],
          ["meat-on-bone", "poultry-leg", "broccoli", "leafy-green", "cut-of-meat"]]
FOOD_PLACES = [(440, 170), (1280, 280), (2050, 470), (2740, 280), (3680, 290), (4330, 560)]


@drawing(100, 100)
def tree_fern(p, colour=LEAF):
    trunk = curve((0, 1), (2, 30), (-1, 55), (0, 76))
    p.stroke(trunk, BROWN, 6.5)
    for x, y in trunk.spaced(6)[:-1]:
        p.stroke(line((x - 2.6, y + 2), (x, y), (x + 2.6, y + 2)), WOOD, 0.9)
    for dx, rise, droop in ((-46, 7, -10), (46, 7, -10), (-42, 14, 7), (42, 14, 8), (-22, 17, 19), (20, 17, 20)):
        stalk, tone = curve((0, 75), (dx * 0.5, 75 + rise), (dx, 75 + droop)), colour.mix(FOREST, (20 - droop) / 40)
        p.stroke(stalk, tone, 1)
        for step in range(2, 15):
            x, y, heading = stalk.along(step / 14)
            length = 10 - step * 0.45
            p.fill(leaf(x, y, length, 3.4, heading + 60) + leaf(x, y, length, 3.4, heading - 60), tone)


@drawing(70, 100)
def horsetails(p, colour=TEAL.mix(LEAF)):
    for lean, height in ((-22, 66), (20, 76), (-3, 88)):
        stalk = line((lean * 0.2, 0), (lean, height))
        p.stroke(stalk, colour, 5).fill(ellipse(lean, height + 2, 4.5, 9), ORANGE.mix(STRAW))
        for x, y in stalk.spaced(16)[1:-1]:
            p.stroke(line((x - 9, y + 7), (x, y), (x + 9, y + 7)), colour.dark(0.15), 2)


@drawing(190, 100)
def cave(p):
    hill = polygon((-95, 0), (95, 0), (76, 46), (40, 88), (-22, 100), (-72, 66), corner=16)
    p.fill(hill, Gradient(ROCK.light(0.2), ROCK.dark(0.08)))
    p.fill(polygon((-36, 0), (34, 0), (30, 40), (2, 62), (-30, 42), corner=14),
           Gradient(INK, INK.mix(PURPLE, 0.3)))
    p.stroke(line((48, 56), (56, 42), (52, 30)) + line((-56, 54), (-48, 66), (-34, 72)), ROCK.dark(0.25), 1.6)


@drawing(78, 100)
def egg(p, spots=TEAL):
    shape = blob((0, 2), (30, 16), (35, 48), (20, 86), (0, 98), (-20, 86), (-35, 48), (-30, 16))
    p.fill(shape, Gradient(WHITE, CREAM), CREAM.dark(0.2), 1.5)
    with p.inside(shape):
        p.fill(circle(-14, 70, 8) + circle(20, 60, 6) + circle(-24, 32, 9) + circle(12, 26, 10) + circle(8, 88, 5),
               spots.light(0.3))


def nest():
    picture = Picture(180, 60).solid(blob((6, 48), (90, 40), (174, 48), (150, 12), (90, 5), (30, 12)), WOOD, 3)
    for x, y in ((24, 34), (66, 22), (96, 30), (120, 18)):
        picture.stroke(curve((x, y), (x + 18, y - 5), (x + 40, y)), STRAW, 4)
    return picture


@drawing(80, 100)
def long_neck(p, colour=PURPLE.light(0.2)):
    p.stroke(curve((8, 8), (16, 40), (10, 70), (-2, 84)), colour, 17).fill(ellipse(-12, 85, 22, 13), colour)
    p.fill(circle(18, 46, 3.5) + circle(14, 30, 2.5) + circle(14, 62, 2.5), colour.dark(0.18))
    map_props.eyes(p, -13, 90, 6, 2.6)
    p.stroke(arc(-17, 88, 9, 225, 310), INK, 1.3).fill(ellipse(-2, 82, 3.5, 2.4), PINK)


@drawing(130, 100)
def dragonfly(p):
    for side in (-1, 1):
        for angle in (75, 108):
            p.fill(leaf(0, 64, 62, 19, 90 - side * angle), ICE.alpha(0.9), WATER, 1.5)
    p.stroke(line((0, 8), (0, 72)), CORAL, 9).fill(circle(0, 82, 13), CORAL)
    map_props.eyes(p, 0, 84, 6, 3.5)


def geyser():
    mound = Picture(170, 70).solid(polygon((5, 4), (165, 4), (115, 58), (55, 58), corner=12), ROCK, 3)
    return mound.fill(ellipse(85, 57, 30, 9), WATER, ROCK.dark(0.2), 3)


def ripples():
    return Picture(190, 56).stroke(ellipse(95, 28, 90, 24) + ellipse(95, 28, 58, 13), WHITE.alpha(0.6), 5)


def footprints(scene, path):
    for index, (x, y) in enumerate(path.spaced(95)):
        y += index % 2 * 26
        scene.fill(leaf(x, y, 44, 12, -22) + leaf(x, y, 50, 12, 0) + leaf(x, y, 44, 12, 22), FOREST.alpha(0.16))


def valley():
    scene = Backdrop(WIDTH, HEIGHT, seed=80)
    sky.sky(scene, sky.SUNSET, HORIZON)
    sky.clouds(scene, 860, 1020, 100, CREAM, clear_of=VOLCANO_AT[0])
    land.mountains(scene, HORIZON + 30, 200, PEACH.mix(PURPLE, 0.22), snowy=False)
    for x, size in ((1020, 250), (4950, 220)):
        scene.put(land.volcano(size).washed(PEACH, 0.4), x, HORIZON, BOTTOM)
    scene.put(VOLCANO, *VOLCANO_AT, BOTTOM)
    level = land.hills(scene, HORIZON + 25, LEAF.mix(STRAW, 0.4), 20)
    for x in scene.across(330, 0.45):
        if abs(x - VOLCANO_AT[0]) > 220:
            tree = scene.random.choice((plants.palm, tree_fern))(scene.random.uniform(100, 160))
            scene.put(tree.washed(PEACH, 0.3), x, level(x), BOTTOM)
    land.ground(scene, HORIZON - 20, LIME.mix(STRAW, 0.35))
    land.hills(scene, 450, LIME.mix(MINT, 0.15), 26, 1500)
    land.hills(scene, 220, LIME.mix(LEAF, 0.2), 30, 1900)
    plants.grass(scene, 10, 600, LIME, 75)
    land.pebbles(scene, 20, 560, LIME.mix(EARTH, 0.4), 170)
    scene.stand(cave(330), 330, 560)
    footprints(scene, curve((520, 60), (800, 40), (1080, 70)))
    footprints(scene, curve((2850, 440), (3050, 470), (3260, 440)))
    for x, y in ((760, 560), (1230, 585), (2020, 585), (3230, 570), (4960, 545), (5280, 550)):
        scene.stand(plants.fern(scene.random.uniform(80, 120)), x, y)
    for x, y, half in ((1830, 330, 170), (2662, 520, 150), (4100, 520, 150)):
        scene.fill(ellipse(x, y, half, half * 0.13), INK.alpha(0.1))
    scene.put(horsetails(170), 5120, 510, BOTTOM)
    draw_pool(scene, LAGOON, WATER_LINES, WATER.mix(TEAL, 0.3))
    return scene


@recipe
def scenery(pack):
    scene = valley()
    add_map(pack, PREFIX, scene)
    for number, (bottom, top) in enumerate(zip((0, round(0.22 * HEIGHT)), WATER_LINES), 1):
        pack[f"{PREFIX}acqua0{number}.png"] = water_in_front(scene, LAGOON, LAGOON_LEFT, bottom, WIDTH, top)
    pack[PREFIX + "albero01.png"] = tree_fern(565, TEAL.mix(LEAF))
    pack[PREFIX + "albero02.png"] = tree_fern(755)
    pack[PREFIX + "albero03.png"] = plants.palm(565)
    pack[PREFIX + "quinta01.png"] = foreground(440, 190, (plants.fern(190), 0.4), (plants.leafy_plant(130), 0.72))
    pack[PREFIX + "quinta02.png"] = foreground(340, 200, (horsetails(200), 0.7), (land.rock(110, ROCK), 0.45),
                                               (plants.fern(90), 0.25))


@recipe
def inhabitants(pack):
    pack["MenuButtonsPos_Dinosaurs_1.xml"] = button_file(MASCOTS)
    below_crater = VOLCANO.height - CRATER_HEIGHT
    margin = VOLCANO.width * 0.25
    crater = VOLCANO.cropped(margin, below_crater, VOLCANO.width - margin, VOLCANO.height)
    add_map_objects(pack, "Dinosaurs", LARDER, FOOD_PLACES, {
        "vulcano": (partial(map_props.spouter, crater), fx.rumble(1.2) & fx.bubbles(1),
                    [(VOLCANO_AT[0], VOLCANO_AT[1] + below_crater, 0)]),
        "geyser": (partial(map_props.spouter, geyser(), colour=WATER, core=WHITE), fx.whoosh(0.3) + fx.splash(),
                   [(1960, 20, 6)]),
        "uovo_trex": (partial(map_props.hatcher, egg(140), art("t-rex", 170), nest=nest()),
                      fx.knock().repeated(3, 0.12) + fx.roar(330, 0.6), [(200, 90, 6)]),
        "uovo_sauro": (partial(map_props.hatcher, egg(140, CORAL), art("sauropod", 180), nest=nest()),
                       fx.knock().repeated(3, 0.12) + fx.giggle(), [(3490, 40, 7)]),
        "libellula": (partial(map_props.flutterer, dragonfly(80), perch=horsetails(150)), fx.chime("C6 D6 E6 G6"),
                      [(1130, 10, 7), (2540, 10, 7)]),
        "plesiosauro": (partial(map_props.diver, long_neck(290)), fx.slide(500, 900, 0.5) + fx.splash(),
                        [(5190, 330, 4)]),
        "pesce": (partial(map_props.jumper, art("blowfish", 120), stands_on=ripples()),
                  fx.bubbles(0.7) + fx.splash(0.5), [(4680, 190, 6)]),
    })
