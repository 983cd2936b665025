"""The letters' menu: a city park where the heroes stand along a path from A to Z, each beside its letter."""

from string import ascii_uppercase

from kit.library import art
from kit.palette import (BLUE, CORAL, CREAM, FOREST, GREEN, INK, LEAF, LILAC, MINT, ORANGE, PEACH,
                         PINK, PURPLE, RAINBOW, RED, SAND, SHADOW, SKY, TEAL, WHITE, WOOD, YELLOW)
from kit.picture import BOTTOM, Gradient, Picture, drawing
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import arc, box, circle, curve, ellipse, line, polygon, rect, star
from kit.text import text
from kit.xml import fields
from menus.layout import button_file
from menus.slices import add_map

WIDTH, HEIGHT = 5400, 900
HORIZON = 590
SCALE = 0.092
# Where the mascots stand.
HEROES = {key: (900 + 156 * (key - 1), 324 if key % 2 else 84) for key in range(1, 27)}
OWL = {31: (230, 134)}
GATE_Y, GATE_HEIGHT = 442, 380
BLOCK_COLOURS = RED, BLUE, ORANGE, GREEN, PURPLE, TEAL, PINK.dark(0.1)

# The key of a chick's game, the name of its pictures, what its balloon shows, and where it stands.
CHICKS = {27: ("binocolo", BLUE, 1060), 28: ("tasselli", GREEN, 2300), 29: ("chiave", PURPLE, 3240),
          30: ("puzzle", RED, 4480)}


def block(letter, size, colour):
    """A toy block with a capital on it."""
    picture = Picture(size, size).solid(box(size / 2, size / 2, size - 8, size - 8, size * 0.16), colour, 3)
    picture.fill(box(size / 2, size / 2, size * 0.78, size * 0.78, size * 0.1), WHITE)
    return picture.put(text(letter, size * 0.72, colour.dark(0.15)))


def skyline(scene, height, haze):
    x, random = scene.left, scene.random
    while x < scene.right:
        width, top = random.uniform(110, 190), HORIZON + height * random.uniform(0.5, 1)
        colour = random.choice((LILAC, PEACH, MINT, PINK, SKY.dark(0.1), YELLOW.light())).mix(SKY.light(0.5), haze)
        scene.fill(rect(x, 0, x + width, top, 10), Gradient(colour, colour.dark(0.1)))
        if random.random() < 0.35:
            scene.fill(polygon((x + 12, top), (x + width - 12, top), (x + width / 2, top + 55), corner=6),
                       colour.dark(0.15))
        columns = int(width // 44)
        for column in range(columns):
            for y in range(round(top) - 38, HORIZON, -46):
                scene.fill(box(x + width * (column + 1) / (columns + 1), y, 18, 24, 4), CREAM.alpha(0.9 - haze))
        x += width + random.uniform(5, 110)


def park():
    scene = Backdrop(WIDTH, HEIGHT, seed=97)
    sky.sky(scene, sky.DAY, HORIZON)
    scene.put(sky.rainbow(300), 2770, HORIZON, BOTTOM)
    sky.clouds(scene, 760, 860, 80, clear_of=700)
    scene.put(sky.sun(220), 700, 790)
    skyline(scene, 230, 0.65)
    skyline(scene, 160, 0.25)
    plants.hedge(scene, HORIZON - 5, 42, LEAF.light(0.2))
    land.ground(scene, HORIZON - 15)
    plants.grass(scene, 10, 520, spacing=70)
    for x in (90, 1680, 2780, 3860, 4850):
        scene.stand(plants.tree(270, fruit=RED if x % 20 else PINK), x, 525)

    gate_foot = WIDTH - 250, GATE_Y - GATE_HEIGHT / 2
    stops = [(x - 62, y) for x, y in HEROES.values()]
    path = curve((560, -40), (640, 130), *stops, (5050, 130), gate_foot, (gate_foot[0] + 10, 440), (WIDTH + 60, 520))
    scene.stroke(path, SAND.dark(0.08), 62).stroke(path, SAND, 50).stroke(path, WHITE, 8, (0, 26))
    for x, y in stops:
        scene.fill(ellipse(x, y, 135, 36), SAND, SAND.dark(0.08), 6)
    scene.stand(plants.bush(110, berries=PINK), WIDTH - 480, gate_foot[1] + 10)
    plants.flowers(scene, -12, 0, 48, 130)
    for (key, (x, y)), letter in zip(HEROES.items(), ascii_uppercase):
        scene.stand(block(letter, 108, BLOCK_COLOURS[key % len(BLOCK_COLOURS)]), x - 132, y + 4)
    return scene


@drawing(130, 100)
def gate(p, iron=TEAL.dark(0.25)):
    p.stroke(arc(0, 42, 52, 38, 142), iron, 3)
    for x in range(-35, 36, 7):
        top = 70 - x * x / 70
        p.stroke(line((x, 3), (x, top)), iron, 1.8).fill(circle(x, top, 2.2), YELLOW)
    p.stroke(line((-42, 12), (42, 12)) + line((-42, 44), (42, 44)), iron, 2.4)
    for side in (-1, 1):
        p.solid(rect(side * 48 - 8, 1, side * 48 + 8, 70, 1.5), CORAL.light(0.2), 0.8)
        p.solid(box(side * 48, 71, 20, 5, 1.5), CREAM, 0.8).solid(circle(side * 48, 80, 6), CREAM, 0.8)
    p.solid(star(0, 89, 10.5), YELLOW, 0.8)


def board():
    """An easel with the alphabet. The owl stands before its bottom-left corner."""
    picture = Picture(440, 440)
    picture.fill(ellipse(240, 16, 190, 15), SHADOW)
    picture.stroke(line((110, 18), (160, 425)) + line((370, 18), (320, 425)), WOOD.dark(0.15), 20)
    picture.solid(rect(45, 105, 435, 410, 20), WOOD, 4).fill(rect(62, 122, 418, 393, 10), FOREST.dark(0.15))
    for index, letter in enumerate(ascii_uppercase):
        row, column = divmod(index, 7)
        picture.put(text(letter, 54, RAINBOW[index % 6].light(0.6)), 96 + 48 * (column + (row == 3)), 355 - 65 * row)
    return picture


@drawing(130, 100)
def binoculars(p):
    p.fill(box(0, 55, 40, 22), INK)
    for side in (-1, 1):
        p.solid(polygon((side * 12, 92), (side * 42, 92), (side * 60, 34), (side * 4, 34), corner=8), INK.light(0.2), 2)
        p.fill(circle(side * 32, 32, 24), SKY, INK, 6).stroke(arc(side * 32, 32, 14, 100, 170), WHITE, 5)


def tiles():
    picture = Picture(128, 128)
    for index, (letter, colour) in enumerate(zip("ABCD", BLOCK_COLOURS)):
        picture.put(block(letter, 62, colour), 32 + 64 * (index % 2), 96 - 64 * (index // 2))
    return picture


def balloon(colour, emblem):
    picture = Picture(170, 290).stroke(curve((85, 2), (76, 50), (88, 90), (85, 115)), INK.light(0.3), 3)
    picture.solid(polygon((73, 100), (97, 100), (85, 122), corner=4) + ellipse(85, 200, 80, 85), colour, 3)
    return picture.fill(circle(85, 200, 63), WHITE).put(emblem.fitted(92, 92), 85, 200)


def shadow(width):
    return Picture(width, 24).fill(ellipse(width / 2, 12, width / 2, 12), SHADOW)


@recipe
def menu(pack):
    add_map(pack, "Mainpage_ABC_", park())
    pack["Mainpage_cancello.png"] = gate(GATE_HEIGHT)
    pack["Mainpage_alfabeto.png"] = board()
    pack["Mainpage_pimbo_ombra.png"] = shadow(130)
    # A "special" hero can also be tapped on its left, which is where its block stands.
    pack["MenuButtonsPos_ABC_1.xml"] = button_file(HEROES | OWL, scale=SCALE,
                                                   customParameters=fields(Type="special"))

    emblems = {"binocolo": binoculars(100), "tasselli": tiles(), "chiave": art("key", 100),
               "puzzle": art("puzzle-piece", 100)}
    pack["Mainpage_pulcino_ombra.png"] = shadow(90)
    for name, colour, _ in CHICKS.values():
        pack[f"Mainpage_pulcino_{name}.png"] = art("front-facing-baby-chick", 110)
        pack[f"Mainpage_palloncino_{name}.png"] = balloon(colour, emblems[name])
    pack["MenuButtonsPos_ABC_Special.xml"] = button_file({key: (x, 545) for key, (_, _, x) in CHICKS.items()})
