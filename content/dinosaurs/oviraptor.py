"""Dinosaurs 8: the oviraptor flies over a valley to the nest that holds as many eggs as its balloon shows.

The valley is one picture cut into three panels. The game wraps them round without end, so the picture's
right edge joins its left one: whatever stands near an edge is drawn once more beyond the other."""

from kit.explore import add_explore, number_balloon
from kit.palette import (BLUE, BROWN, CORAL, CREAM, EARTH, FOREST, LEAF, LILAC, LIME, ORANGE,
                         PEACH, PINK, PURPLE, SAND, SHADOW, SKY, STONE, STRAW, TEAL, WATER, WHITE, YELLOW)
from kit.picture import BOTTOM, Gradient, Picture, drawing
from kit.recipe import recipe
from kit.scenery import land, plants, sky, strip
from kit.shapes import below, blob, circle, ellipse, rect

PANEL_WIDTH, HEIGHT = 1536, 1024
WIDTH = 3 * PANEL_WIDTH
HORIZON = 0.9 * HEIGHT  # Nests stand from a tenth to nine tenths of the height: all of them on the ground.
PANELS = [f"Games_oviraptor_sfondo0{number}.jpg" for number in (1, 2, 3)]
BALLOON = "Games_oviraptor_balloon.png"
EGG_HEIGHT = 120
# Bright on the yellow-green ground, and each unlike the others.
EGG_COLOURS = [CREAM, SKY, PINK, ORANGE, LILAC, TEAL, CORAL, BLUE.light(0.35), YELLOW]

# Nine eggs at most; five different numbers asked for, three of them with a second nest.
GAME = dict(numeri_from=1, numeri_to=9, numeri_gruppi=5, tot_gruppi=8, tot_step=5)


def wrapped(x):
    return strip.wrapped(x, WIDTH)


def periodic_edge(y, height, bumps, random):
    return strip.periodic_edge(y, height, bumps, random, WIDTH)


def valley(random):
    scene = Picture(WIDTH, HEIGHT)
    sky.sky(scene, sky.SUNSET, HORIZON)
    for index in range(6):
        x = (index + random.uniform(0.2, 0.8)) * WIDTH / 6
        cloud = sky.cloud(random.uniform(46, 66), index % 3, CREAM)
        for at in wrapped(x):
            scene.put(cloud, at, random.uniform(HORIZON + 30, HEIGHT - 40))
    scene.fill(below(periodic_edge(HORIZON + 34, 20, 5, random)), PEACH.mix(PURPLE, 0.25))
    for x in (0.13, 0.47, 0.8):
        for at in wrapped(x * WIDTH):
            scene.put(land.volcano(92).washed(PEACH, 0.35), at, HORIZON + 18, BOTTOM)
    scene.fill(below(periodic_edge(HORIZON + 10, 12, 7, random)), LEAF.mix(STRAW, 0.4))
    scene.fill(rect(0, 0, WIDTH, HORIZON), Gradient(LIME.mix(STRAW, 0.45), LIME.mix(LEAF, 0.25)))

    # Soft patches of sand and grass, and two ponds, all flat on the ground.
    for index in range(30):
        x, y = random.uniform(0, WIDTH), random.uniform(30, HORIZON - 40)
        size = random.uniform(120, 260) * (1.15 - 0.5 * y / HORIZON)
        tone = (SAND.alpha(0.45), LIME.light(0.45).alpha(0.35), LEAF.alpha(0.16))[index % 3]
        for at in wrapped(x):
            scene.fill(ellipse(at, y, size, size * 0.3), tone)
    for x, y, rx in ((0.3, 0.22, 190), (0.72, 0.6, 150)):
        for at in wrapped(x * WIDTH):
            pond = ellipse(at, y * HEIGHT, rx, rx * 0.3)
            scene.fill(pond, Gradient(WATER.light(0.25), WATER.mix(TEAL, 0.3)), SAND.dark(0.05), 9)
            scene.stroke(ellipse(at + rx * 0.2, y * HEIGHT + 4, rx * 0.4, rx * 0.07), WHITE.alpha(0.6), 5)

    # Plants and stones, the farthest first; nearer ones are larger.
    things = []
    for index in range(70):
        y = random.uniform(20, HORIZON - 20)
        things.append((y, random.uniform(0, WIDTH), index % 5))
    for y, x, kind in sorted(things, reverse=True):
        near = 1.15 - 0.55 * y / HORIZON
        prop = (plants.fern(120 * near, LEAF.mix(FOREST, random.uniform(0, 0.4))),
                plants.tuft(46 * near, LEAF.mix(FOREST, 0.3)),
                land.rock(70 * near, STONE.mix(EARTH, random.uniform(0.1, 0.4))),
                plants.leafy_plant(100 * near, LEAF.mix(TEAL, 0.2)),
                plants.tuft(40 * near, LEAF))[kind]
        for at in wrapped(x):
            scene.stand(prop, at, y)
    return scene


@drawing(78, 100)
def egg(p, colour):
    shape = blob((0, 6), (31, 18), (36, 48), (22, 84), (0, 97), (-22, 84), (-36, 48), (-31, 18))
    p.fill(ellipse(0, 6, 33, 5), SHADOW)
    p.fill(shape, Gradient(colour.light(0.35), colour), colour.dark(0.35), 1.6)
    spots = BROWN.alpha(0.35) if colour == CREAM else colour.dark(0.18)
    with p.inside(shape):
        p.fill(circle(-14, 70, 6) + circle(16, 58, 5) + circle(-20, 36, 7) + circle(10, 28, 8) + circle(6, 86, 4),
               spots)
        p.fill(ellipse(-13, 74, 6, 12), WHITE.alpha(0.55))


@recipe
def page(pack):
    scene = valley(pack.random)
    for number, colour in enumerate(EGG_COLOURS, 1):
        pack[f"Numeri_oviraptor_singolo{number:02}.png"] = egg(EGG_HEIGHT, colour)
    add_explore(pack, "Dinosaurs", scene, PANELS, (BALLOON, number_balloon()), "skin_ROMBO_Dinosaurs", "oviraptor",
                GAME)
