"""Whole backgrounds, ready to add to. Each is `place(width, height, seed, floor)`: the ground that things
stand on begins at the share `floor` of the height, the middle is left calm for the game, and each seed is
another picture."""

from kit.library import art
from kit.palette import (CORAL, CREAM, DEEP, EARTH, FOREST, GRASS, ICE, LEAF, LILAC, LIME, MINT, NIGHT,
                         ORANGE, PEACH, PINK, PURPLE, RED, SAND, SKY, STONE, STRAW, TEAL, WATER, WHITE,
                         YELLOW)
from kit.picture import BOTTOM, TOP, Gradient
from kit.scenery import indoor, land, plants, sky, water
from kit.scenery.backdrop import Backdrop


def _place(draw):
    """`draw(b, y, u)` gets the backdrop, the floor's level, and the scale of things against a 1365-high
    picture."""

    def make(width=2048, height=1365, seed=0, floor=0.42):
        backdrop = Backdrop(width, height, seed)
        draw(backdrop, round(floor * height), height / 1365)
        return backdrop

    make.__doc__ = draw.__doc__
    return make


def _daylight(b, y, u, paint=sky.DAY):
    sky.sky(b, paint, y)
    sun_x, sun_y = b.at(b.random.choice((0.27, 0.62, 0.72)), 0.8)
    sky.clouds(b, max(b.height * 0.72, y), b.height * 0.92, 130 * u, clear_of=sun_x)
    b.put(sky.sun(330 * u), sun_x, sun_y)


def _at_sides(b, y, prop):
    """Stands `prop()` at both edges and on the side pieces, framing the middle."""
    for x in (b.left + 130, b.right - 130, b.width * 0.035, b.width * 0.965):
        picture = prop().scaled(b.random.uniform(0.78, 1))
        inward = b.random.uniform(0, max(0, b.width * 0.13 - picture.width / 2))  # small things may stray
        if x > b.width / 2:
            picture, inward = picture.flipped(), -inward
        b.stand(picture, x + inward, y - b.random.uniform(0, b.height * 0.03))


def _along(b, level, spacing, prop, haze=WHITE):
    """Small, pale copies of `prop()` on a distant edge."""
    for x in b.across(spacing, 0.45):
        b.put(prop().scaled(b.random.uniform(0.7, 1)).washed(haze, 0.25), x, level(x) - 6, BOTTOM)


def _lawn(b, y, u):
    land.ground(b, y)
    plants.grass(b, 10, y * 0.88)
    plants.flowers(b, 10, y * 0.25, 75 * u)


@_place
def meadow(b, y, u):
    _daylight(b, y, u)
    land.hills(b, y + 170 * u, MINT.mix(SKY, 0.2), 70 * u, 1100)
    _along(b, land.hills(b, y + 75 * u, LIME, 55 * u), 430, lambda: plants.tree(170 * u))
    _lawn(b, y, u)
    _at_sides(b, y - 50 * u, lambda: plants.tree(560 * u))
    _at_sides(b, y - 110 * u, lambda: plants.bush(130 * u, berries=PINK))


@_place
def farm(b, y, u):
    _daylight(b, y, u)
    _along(b, land.hills(b, y + 200 * u, LIME.mix(MINT), 60 * u), 380, lambda: plants.tree(120 * u))
    land.field(b, y + 125 * u, height=40 * u)
    level = land.hills(b, y + 55 * u, LIME, 25 * u)
    x = b.width * b.random.choice((0.34, 0.66, 0.72))
    b.stand(land.barn(290 * u), x, level(x) - 20)
    b.stand(land.haystack(100 * u), x - 250 * u, level(x - 250 * u) - 20)
    _lawn(b, y, u)
    land.fence(b, y - 30 * u, 105 * u)
    _at_sides(b, y - 60 * u, lambda: plants.tree(540 * u, fruit=RED))


@_place
def forest(b, y, u):
    _daylight(b, y, u)
    land.mountains(b, y + 90 * u, 360 * u)
    _along(b, land.hills(b, y + 70 * u, LEAF.light(0.35), 40 * u), 120, lambda: plants.pine(250 * u))
    _lawn(b, y, u)
    _at_sides(b, y - 60 * u, lambda: plants.pine(640 * u))
    _at_sides(b, y * 0.5, lambda: art("mushroom", 90 * u))


@_place
def jungle(b, y, u):
    sky.sky(b, Gradient(MINT.mix(TEAL, 0.2), CREAM.mix(LIME, 0.3)), y)
    plants.trunks(b, MINT.mix(FOREST, 0.13), 50 * u, 300)
    plants.hedge(b, y + 150 * u, 130 * u, MINT.mix(LEAF, 0.3))
    plants.trunks(b, MINT.mix(FOREST, 0.32), 80 * u, 640)
    plants.hedge(b, y + 30 * u, 95 * u, LEAF.light(0.25))
    _along(b, lambda x: y, 420, lambda: b.random.choice((plants.fern, plants.leafy_plant))(210 * u), LIME)
    land.ground(b, y, GRASS.mix(LIME, 0.3))
    plants.grass(b, 10, y * 0.88)
    _at_sides(b, y - 60 * u, lambda: plants.palm(680 * u))
    plants.canopy(b, 230 * u)
    _at_sides(b, -5, lambda: plants.leafy_plant(300 * u))
    _at_sides(b, 60 * u, lambda: art("hibiscus", 110 * u))


@_place
def savanna(b, y, u):
    _daylight(b, y, u, sky.WARM)
    land.mountains(b, y + 70 * u, 250 * u, PEACH.mix(LILAC), snowy=False)
    _along(b, land.hills(b, y + 65 * u, STRAW.mix(ORANGE, 0.3).light(), 28 * u), 520,
           lambda: plants.acacia(150 * u), PEACH)
    land.ground(b, y, STRAW)
    plants.grass(b, 10, y * 0.9, STRAW, 100)
    _at_sides(b, y - 50 * u, lambda: plants.acacia(500 * u))
    _at_sides(b, y * 0.62, lambda: land.rock(90 * u, EARTH.light(0.25)))
    _at_sides(b, 0, lambda: plants.tuft(190 * u, STRAW.mix(LEAF, 0.4)))


@_place
def prehistory(b, y, u):
    """Volcanoes, ferns and palms."""
    sky.sky(b, sky.SUNSET, y)
    sky.clouds(b, b.height * 0.74, b.height * 0.92, 120 * u, CREAM)
    land.mountains(b, y + 60 * u, 270 * u, PEACH.mix(PURPLE, 0.22), snowy=False)
    x = b.width * b.random.choice((0.28, 0.66, 0.74))
    for puff in range(3):
        b.put(sky.cloud((50 + puff * 22) * u, puff, CREAM), x + puff * puff * 25 * u,
              y + (505 + puff * 72) * u, opacity=0.85)
    b.put(land.volcano(450 * u), x, y + 15 * u, BOTTOM)
    _along(b, land.hills(b, y + 55 * u, LEAF.mix(STRAW, 0.4), 35 * u), 400, lambda: plants.palm(190 * u),
           PEACH)
    land.ground(b, y, LIME.mix(STRAW, 0.35))
    plants.grass(b, 10, y * 0.88, LIME, 170)
    land.pebbles(b, 20, y * 0.8, LIME.mix(EARTH, 0.4), 240)
    _at_sides(b, y - 50 * u, lambda: plants.palm(620 * u))
    _at_sides(b, y - 110 * u, lambda: land.rock(110 * u))
    _at_sides(b, -5, lambda: plants.fern(270 * u))


@_place
def underwater(b, y, u):
    water.depths(b)
    distant = WATER.mix(DEEP, 0.5)
    level = land.hills(b, y + 130 * u, distant, 80 * u, 800)
    for x in b.across(230):
        growth = b.random.choice((water.seaweed, water.coral))(b.random.uniform(120, 230) * u)
        b.put(growth.silhouette(distant.light(0.08)), x, level(x) - 10, BOTTOM)
    land.hills(b, y + 45 * u, SAND.mix(WATER, 0.55), 35 * u, 1000)
    land.ground(b, y, SAND)
    land.pebbles(b, 20, y * 0.85)
    water.bubbles(b, y + 100 * u, b.height * 0.8)
    _at_sides(b, y * 0.85, lambda: water.seaweed(560 * u))
    _at_sides(b, y * 0.68, lambda: land.rock(130 * u, LILAC.mix(STONE)))
    _at_sides(b, y * 0.25, lambda: water.coral(250 * u, b.random.choice((CORAL, PINK, ORANGE.light(0.2)))))


@_place
def beach(b, y, u):
    _daylight(b, y + 190 * u, u)
    b.put(art("sailboat", 130 * u), b.width * b.random.uniform(0.2, 0.8), y + 178 * u, BOTTOM)
    water.sea(b, y + 190 * u)
    land.hills(b, y + 26 * u, WHITE, 16 * u, 520)
    land.ground(b, y, SAND)
    land.pebbles(b, 20, y * 0.85)
    _at_sides(b, y - 80 * u, lambda: plants.palm(680 * u))
    _at_sides(b, y * 0.25, lambda: art("spiral-shell", 90 * u))


@_place
def lake(b, y, u):
    """Water where the other places have ground."""
    _daylight(b, y, u)
    land.mountains(b, y + 90 * u, 300 * u)
    _along(b, land.hills(b, y + 75 * u, GRASS.light(0.15), 35 * u), 260, lambda: plants.tree(180 * u))
    water.sea(b, y)


@_place
def snow(b, y, u):
    sky.sky(b, Gradient(SKY.mix(LILAC, 0.25), ICE.light()), y)
    sky.clouds(b, b.height * 0.76, b.height * 0.92, 120 * u)
    land.mountains(b, y + 80 * u, 400 * u)
    _along(b, land.hills(b, y + 70 * u, ICE, 45 * u), 300, lambda: plants.pine(180 * u, snowy=True), ICE)
    land.ground(b, y, ICE.light(0.7))
    land.pebbles(b, 20, y * 0.85, ICE.light(0.3), 220)
    _at_sides(b, y - 60 * u, lambda: plants.pine(580 * u, snowy=True))
    sky.snowfall(b)


@_place
def night(b, y, u):
    sky.sky(b, sky.DARK, y)
    sky.stars(b, y + 180 * u)
    b.put(sky.moon(380 * u), *b.at(b.random.choice((0.25, 0.78)), 0.78))
    far = NIGHT.mix(TEAL, 0.22)
    land.hills(b, y + 160 * u, NIGHT.mix(LILAC, 0.22), 60 * u, 1100)
    _along(b, land.hills(b, y + 70 * u, far, 45 * u), 240, lambda: plants.pine(200 * u).silhouette(far),
           NIGHT)
    land.ground(b, y, NIGHT.mix(LEAF, 0.45))
    plants.grass(b, 10, y * 0.88, NIGHT.mix(LEAF, 0.7))
    _at_sides(b, y - 50 * u, lambda: plants.tree(560 * u).washed(NIGHT, 0.5))


@_place
def street(b, y, u):
    """A road over the lower part of the ground, before a row of houses."""
    _daylight(b, y, u)
    plants.hedge(b, y + 110 * u, 90 * u, LEAF.light(0.45))
    land.town(b, y - 16, 330 * u)
    land.ground(b, y)
    land.road(b, y * 0.2, y * 0.78)
    plants.flowers(b, 0, y * 0.06, 60 * u)
    _at_sides(b, y * 0.92, lambda: plants.tree(460 * u))


def _shelves(b, y, u, choice):
    names = b.random.sample(choice.split(), 6)
    for left, things in ((0.04, names[:3]), (0.72, names[3:])):
        indoor.shelf(b, b.width * left, b.width * (left + 0.24), y, [art(name, 120 * u) for name in things])


@_place
def kitchen(b, y, u):
    """The ground is a worktop."""
    indoor.wall(b, b.random.choice((MINT, PEACH, YELLOW.light(0.55))))
    indoor.tiles(b, y, y + 270 * u, size=round(90 * u))
    b.put(indoor.window(370 * u), b.width / 2, y + 310 * u, BOTTOM)
    _shelves(b, y + 430 * u, u, "teapot honey-pot jar potted-plant bread cheese-wedge glass-of-milk salt")
    indoor.counter(b, y * 0.72, b.random.choice((CORAL, TEAL.light(0.25), SKY)), depth=y * 0.56)


@_place
def restaurant(b, y, u):
    indoor.wall(b, b.random.choice((PEACH, YELLOW.light(0.55), PINK.light(0.55))))
    indoor.tiles(b, y, y + 190 * u, CORAL.light(0.35), round(60 * u), round(140 * u))
    indoor.floor(b, y, CREAM, MINT)
    for x in (-0.18, 0.18, 0.82, 1.18):
        b.put(indoor.window(340 * u, TEAL), b.width * x, y + 250 * u, BOTTOM)
    for x in (0.4, 0.6):
        b.put(indoor.lamp(380 * u, CORAL), *b.at(x, 1), TOP)
    indoor.bunting(b, b.height - 40 * u)
    _at_sides(b, y - 50 * u, lambda: art("potted-plant", 280 * u))


@_place
def playroom(b, y, u):
    indoor.wall(b, b.random.choice((SKY.light(0.35), LILAC, MINT)), b.random.choice(("stars", "dots")))
    indoor.floor(b, y)
    indoor.rug(b, b.width / 2, y * 0.48, min(b.width * 0.7, y * 3.5), YELLOW.light(0.2))
    b.put(indoor.window(400 * u), b.width / 2, y + 190 * u, BOTTOM)
    _shelves(b, y + 330 * u, u, "teddy-bear books rocket drum locomotive sailboat soccer-ball kite")
    indoor.bunting(b, b.height - 40 * u)
