"""The savanna's menu: from the waterhole across the plain, under the snowy mountain, to the baobab."""

from functools import partial

from kit.library import art
from kit.palette import (BROWN, CORAL, CREAM, EARTH, FOREST, GRASS, INK, LEAF, LILAC, LIME, ORANGE, PEACH, PINK,
                         SAND, SKY, STRAW, WHITE, WOOD, YELLOW)
from kit.picture import BOTTOM, Gradient, Picture, drawing
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import arc, below, blob, box, circle, curve, ellipse, line, polygon, wave
from kit.sound import effects as fx
from menus import map_props
from menus.landscape import (BACK, FRONT, HEIGHT, HORIZON, MIDDLE, WIDTH, add_map_objects, draw_pool, foreground,
                             water_in_front)
from menus.layout import button_file
from menus.slices import add_map

PREFIX = "MainPage_Savana_"
WATERHOLE = blob((-200, 300), (300, 345), (800, 320), (1180, 220), (1230, 70), (1000, -90), (-200, -90))
WATER_LINE = 165
DRY_GRASS = STRAW.mix(LEAF, 0.4)

MASCOTS = {
    1: (440, 121), 2: (560, BACK), 3: (1560, BACK), 4: (1180, MIDDLE), 5: (2330, BACK), 6: (2120, MIDDLE),
    7: (1620, FRONT), 8: (860, 111), 9: (2440, FRONT), 10: (2760, MIDDLE), 11: (3620, MIDDLE), 12: (3270, BACK),
    13: (3690, FRONT), 14: (4020, BACK), 15: (4400, MIDDLE), 16: (4680, FRONT),
}
LARDER = [["banana", "watermelon", "pineapple", "mango", "red-apple", "grapes"],
          ["carrot", "ear-of-corn", "leafy-green", "peanuts", "meat-on-bone"]]
FOOD_PLACES = [(330, 470), (1930, 300), (2940, 230), (3290, 350), (4080, 340), (5190, 380)]


@drawing(260, 100)
def snowy_mountain(p, colour=LILAC.mix(SKY, 0.3)):
    shape = polygon((-130, 0), (130, 0), (70, 42), (26, 99), (-24, 96), (-66, 46), corner=14)
    p.fill(shape, Gradient(colour.dark(0.08), colour.mix(CREAM, 0.5)))
    with p.inside(shape):
        p.fill(below(wave(-70, 70, 73, 4, 21), 100), WHITE)
        p.fill(polygon((12, 100), (22, 60), (16, 44), (50, 0), (130, 0), (130, 100)), INK.alpha(0.07))


@drawing(110, 100)
def baobab(p, bark=EARTH.mix(LILAC, 0.2)):
    for x, y in ((-42, 84), (-22, 92), (2, 94), (24, 91), (43, 83)):
        p.stroke(curve((x * 0.15, 56), (x * 0.45, 72), (x, y)), bark.dark(0.1), 4.5)
    trunk = polygon((-17, 0), (17, 0), (13, 10), (14, 34), (9, 66), (-9, 66), (-14, 34), (-13, 10), corner=6)
    p.fill(trunk, Gradient(bark.dark(0.1), bark.light(0.1)))
    for x, y in ((-6, 14), (5, 26), (-3, 42)):
        p.stroke(curve((x, y), (x + 0.8, y + 6), (x, y + 12)), bark.dark(0.2), 0.8)
    for x, y in ((-40, 85), (41, 84), (-22, 92), (24, 91), (1, 94)):
        p.fill(ellipse(x, y, 13, 5) + ellipse(x + 2, y + 3, 8, 5), Gradient(LIME, LEAF))


@drawing(48, 100)
def meerkat(p, fur=WOOD):
    p.fill(ellipse(0, 30, 16, 44) + circle(-17, 85, 5.5) + circle(17, 85, 5.5), fur.dark(0.15))
    p.fill(ellipse(0, 30, 10, 32), SAND).fill(ellipse(0, 80, 18, 15), fur.light(0.2))
    p.fill(ellipse(-8, 83, 5.5, 5) + ellipse(8, 83, 5.5, 5), BROWN).fill(ellipse(0, 73, 8, 5.5), CREAM)
    map_props.eyes(p, 0, 83, 8, 3)
    p.fill(ellipse(0, 76, 2.8, 2), INK).stroke(arc(0, 74, 3.5, 220, 320), INK, 0.9)
    p.stroke(curve((-13, 56), (-10, 46), (-5, 42)) + curve((13, 56), (10, 46), (5, 42)), fur.dark(0.3), 5)


def burrow():
    mound = blob((4, 12), (30, 48), (80, 44), (130, 48), (156, 12), (80, 3))
    return Picture(160, 64).fill(mound, Gradient(EARTH.light(0.2), EARTH))


def lily_pad():
    return Picture(170, 50).solid(ellipse(85, 25, 80, 20), LEAF, 3)


@drawing(120, 100)
def frog(p, skin=GRASS):
    p.solid(ellipse(-36, 20, 20, 17) + ellipse(36, 20, 20, 17), skin.dark(0.1), 2)
    p.solid(ellipse(0, 34, 34, 30) + ellipse(0, 60, 38, 24) + circle(-20, 83, 14) + circle(20, 83, 14), skin, 2)
    p.fill(ellipse(0, 24, 20, 18), CREAM).fill(circle(-20, 84, 10) + circle(20, 84, 10), WHITE)
    map_props.eyes(p, 0, 84, 20, 6)
    p.stroke(arc(0, 74, 24, 225, 315), INK, 2.5).solid(ellipse(-22, 7, 14, 4) + ellipse(22, 7, 14, 4), skin, 2)


def monkey_on_a_swing():
    swing = Picture(180, 300).stroke(line((14, 14), (90, 296), (166, 14)), FOREST, 6)
    return swing.solid(box(90, 12, 170, 16, 7), WOOD, 3).put(art("monkey", 135), 90, 18, BOTTOM)


def plain():
    scene = Backdrop(WIDTH, HEIGHT, seed=63)
    sky.sky(scene, sky.WARM, HORIZON)
    sky.clouds(scene, 850, 1020, 105, clear_of=1050)
    land.mountains(scene, HORIZON + 30, 150, PEACH.mix(LILAC, 0.4), snowy=False)
    scene.put(snowy_mountain(360), 3680, HORIZON + 10, BOTTOM)
    level = land.hills(scene, HORIZON + 35, STRAW.mix(ORANGE, 0.3).light(), 22)
    for x in scene.across(430, 0.45):
        scene.put(plants.acacia(scene.random.uniform(80, 130)).washed(PEACH, 0.3), x, level(x), BOTTOM)
    land.ground(scene, HORIZON - 20, STRAW)
    land.hills(scene, 450, STRAW.mix(LIME, 0.14), 26, 1500)
    land.hills(scene, 220, STRAW.mix(ORANGE, 0.12), 30, 1900)
    plants.grass(scene, 10, 600, STRAW, 42)
    land.pebbles(scene, 20, 560, STRAW, 190)
    for x, y, size in ((1360, 585, 90), (1270, 575, 55), (2560, 570, 60), (4560, 570, 110), (4670, 560, 60),
                       (5300, 520, 80)):
        scene.stand(land.rock(size, EARTH.light(0.25)), x, y)
    for x, y, half in ((1960, 500, 200), (2900, 520, 190), (4900, 310, 230)):
        scene.fill(ellipse(x, y, half, half * 0.13), INK.alpha(0.1))
    for x, y in ((60, 345), (690, 345), (760, 335), (1110, 270)):
        scene.put(plants.tuft(110, LEAF), x, y, BOTTOM)
    draw_pool(scene, WATERHOLE, [WATER_LINE])
    return scene


@recipe
def scenery(pack):
    scene = plain()
    add_map(pack, PREFIX, scene)
    pack[PREFIX + "acqua.png"] = water_in_front(scene, WATERHOLE, 0, 0, 1260, WATER_LINE)
    pack[PREFIX + "albero01.png"] = plants.acacia(580)
    pack[PREFIX + "albero02.png"] = baobab(775)
    pack[PREFIX + "albero03.png"] = plants.acacia(560, GRASS.mix(YELLOW, 0.3)).flipped()
    tuft = partial(plants.tuft, colour=DRY_GRASS)
    bushes = [
        foreground(460, 180, (tuft(180), 0.25), (plants.bush(150, GRASS, CORAL), 0.62)),
        foreground(420, 170, (land.rock(130, EARTH.light(0.2)), 0.4), (tuft(170), 0.72), (tuft(110), 0.17)),
        foreground(440, 170, (plants.bush(160, DRY_GRASS, YELLOW), 0.4), (tuft(140), 0.78)),
        foreground(480, 250, (tuft(250), 0.72), (plants.bush(170, GRASS, PINK), 0.35), (tuft(150), 0.95)),
    ]
    for number, bush in enumerate(bushes, 1):
        pack[f"{PREFIX}cespuglio0{number}.png"] = bush


@recipe
def inhabitants(pack):
    pack["MenuButtonsPos_Savana_1.xml"] = button_file(MASCOTS)
    flower = plants.flower(130, CORAL)
    add_map_objects(pack, "Savana", LARDER, FOOD_PLACES, {
        "sole": (partial(map_props.spinner, sky.sun(280)), fx.sparkle(), [(1050, 920, 0)]),
        "rana": (partial(map_props.jumper, frog(95), stands_on=lily_pad()), fx.croak(), [(150, 40, 7)]),
        "fenicottero": (partial(map_props.jumper, art("flamingo", 210).flipped(), height=110, somersault=False),
                        fx.quack(380), [(150, 370, 2)]),
        "suricato": (partial(map_props.diver, meerkat(150), cover=burrow()), fx.chirp(1500),
                     [(780, 410, 2), (3110, 350, 4), (4320, 70, 6)]),
        "tartaruga": (partial(map_props.jumper, art("turtle", 140), height=130), fx.boing(), [(3060, 50, 6)]),
        "farfalla": (partial(map_props.flutterer, art("butterfly", 90), perch=flower), fx.chime("E6 G6 C7 G6"),
                     [(1295, 15, 6), (2780, 20, 6)]),
        "scimmia": (partial(map_props.swinger, monkey_on_a_swing()), fx.giggle(520, 6, "u"), [(5190, 945, 3)]),
    })
