"""Where the puzzles' pictures are set, beside the kit's places. Each is `setting(width, height, seed, floor)`."""

from kit.library import art
from kit.palette import (BLUE, CORAL, CREAM, DEEP, GRASS, ICE, LEAF, LILAC, LIME, MINT, NIGHT, ORANGE, PEACH, PINK,
                         PURPLE, RED, SAND, SKY, STONE, STRAW, TEAL, WATER, WHITE, YELLOW)
from kit.picture import BOTTOM
from kit.scenery import indoor, land, places, plants, sky, water
from kit.scenery.backdrop import Backdrop
from kit.shapes import circle, ellipse, polygon, rect


def _on(place=None):
    """Makes a setting of `draw(b, y, u)`, which draws over `place` or on a blank: y is the floor's level and u the
    scale of things against a 1080-high picture."""

    def decorate(draw):
        def setting(width, height, seed, floor):
            b = place(width, height, seed, floor) if place else Backdrop(width, height, seed)
            draw(b, round(floor * height), height / 1080)
            return b

        return setting

    return decorate


def _open_sky(b, y, u, paint=sky.DAY):
    sky.sky(b, paint, y)
    sky.clouds(b, b.height * 0.7, b.height * 0.92, 110 * u)


def _cloth(b, y, u, colour):
    """A gingham tablecloth as the ground."""
    check, stripe = 90 * u, colour.alpha(0.22)
    b.fill(rect(b.left, 0, b.right, y), WHITE)
    for column in range(int((b.right - b.left) / check / 2) + 1):
        b.fill(rect(b.left + 2 * column * check, 0, b.left + (2 * column + 1) * check, y), stripe)
    for row in range(int(y / check) + 1):
        b.fill(rect(b.left, y - (row + 0.5) * check, b.right, y - row * check), stripe)


def iceberg(b, x, y, width, height):
    outline = [(-0.5, 0), (-0.36, 0.55), (-0.2, 0.62), (-0.04, 1), (0.2, 0.78), (0.36, 0.4), (0.5, 0)]
    b.fill(polygon(*outline).scaled(width, height).moved(x, y), WHITE)
    b.fill(polygon(*outline[3:], (0.08, 0)).scaled(width, height).moved(x, y), ICE)


def floe(b, x, y, width, depth):
    """A slab of ice whose top has its middle at (x, y)."""
    top = polygon((-0.5, 0), (-0.36, 0.45), (0.1, 0.5), (0.42, 0.35), (0.5, -0.1), (0.3, -0.5), (-0.3, -0.45),
                  corner=0.04).scaled(width, depth)
    b.fill(top.moved(x, y - depth * 0.2), ICE.mix(WATER, 0.4)).fill(top.moved(x, y), ICE.light(0.75))


@_on(places.meadow)
def pond(b, y, u):
    water.pond(b, b.width * 0.46, y * 0.47, b.width * 0.74, y * 0.86)
    for x in (0.13, 0.8):
        b.put(art("lotus", 90 * u), b.width * x, y * 0.45)


@_on(places.meadow)
def rainbow(b, y, u):
    b.put(sky.rainbow(330 * u), b.width * 0.44, y + 130 * u, BOTTOM, opacity=0.7)


@_on()
def garden(b, y, u):
    _open_sky(b, y, u)
    plants.hedge(b, y + 130 * u, 110 * u, LEAF.light(0.35))
    for x in b.across(300 * u):
        b.put(art("sunflower", b.random.uniform(150, 200) * u), x, y + 50 * u, BOTTOM)
    land.ground(b, y)
    land.fence(b, y - 20 * u, 120 * u, WHITE)
    plants.grass(b, 10, y * 0.85)
    plants.flowers(b, 0, y * 0.1, 70 * u, 200 * u)


@_on()
def orchard(b, y, u):
    _open_sky(b, y, u, sky.WARM)
    land.field(b, y + 150 * u, height=50 * u)
    level = land.hills(b, y + 60 * u, LIME, 30 * u)
    for x in b.across(330 * u, 0.15):
        b.stand(plants.tree(290 * u, fruit=b.random.choice((RED, ORANGE))).washed(CREAM, 0.25), x, level(x) - 25 * u)
    land.ground(b, y, GRASS.mix(STRAW, 0.3))
    plants.grass(b, 10, y * 0.88)


@_on(places.meadow)
def funfair(b, y, u):
    b.stand(art("ferris-wheel", 400 * u).washed(WHITE, 0.3), b.width * 0.2, y - 10 * u)
    b.stand(art("circus-tent", 330 * u).washed(WHITE, 0.3), b.width * 0.72, y - 10 * u)
    indoor.bunting(b, b.height - 20 * u)


@_on(places.street)
def avenue(b, y, u):
    """Wide enough for two rows of traffic."""
    land.road(b, 12 * u, y - 45 * u)


@_on(places.jungle)
def river(b, y, u):
    water.pond(b, b.width * 0.46, y * 0.25, b.width * 0.8, y * 0.62, WATER.mix(TEAL, 0.3))


@_on(places.savanna)
def waterhole(b, y, u):
    water.pond(b, b.width * 0.46, y * 0.25, b.width * 0.7, y * 0.55)


@_on()
def desert(b, y, u):
    sky.sky(b, sky.SUNSET, y)
    b.put(sky.sun(300 * u), *b.at(0.66, 0.78))
    land.hills(b, y + 170 * u, PEACH.mix(ORANGE, 0.2), 70 * u, 900 * u)
    land.hills(b, y + 70 * u, STRAW, 50 * u, 1200 * u)
    land.ground(b, y, SAND)
    land.pebbles(b, 20, y * 0.85)
    for x in (0.05, 0.92):
        b.stand(art("cactus", 380 * u), b.width * x, y - 60 * u)


@_on(places.underwater)
def reef(b, y, u):
    for x in b.across(210 * u):
        colour = b.random.choice((CORAL, PINK, PURPLE, YELLOW)).mix(WATER, 0.3)
        b.put(water.coral(b.random.uniform(110, 190) * u, colour), x, y - 30 * u, BOTTOM)


@_on()
def deep_sea(b, y, u):
    water.depths(b, DEEP.mix(WATER, 0.3), NIGHT.mix(DEEP, 0.3))
    level = land.hills(b, y + 90 * u, NIGHT.mix(DEEP, 0.55), 90 * u, 700 * u)
    for x in b.across(260 * u):
        b.put(water.seaweed(b.random.uniform(180, 330) * u, DEEP.mix(TEAL, 0.35)), x, level(x) - 20, BOTTOM)
    land.ground(b, y, DEEP.mix(LILAC, 0.4))
    land.pebbles(b, 20, y * 0.85, DEEP.mix(LILAC, 0.5))
    water.bubbles(b, y + 80 * u, b.height * 0.85)


@_on()
def open_sea(b, y, u):
    _open_sky(b, y, u)
    b.put(sky.sun(250 * u), *b.at(0.14, 0.8))
    b.put(art("desert-island", 240 * u).washed(SKY, 0.2), b.width * 0.86, y - 30 * u, BOTTOM)
    water.sea(b, y)


@_on()
def pack_ice(b, y, u):
    _open_sky(b, y, u)
    for x in b.across(480 * u):
        iceberg(b, x, y - 20 * u, b.random.uniform(300, 460) * u, b.random.uniform(150, 280) * u)
    water.sea(b, y)
    floe(b, b.width * 0.46, y * 0.45, b.width * 0.92, y * 0.95)


@_on()
def moon(b, y, u):
    sky.sky(b, sky.DARK, y)
    sky.stars(b, y + 60 * u)
    land.hills(b, y + 50 * u, LILAC.mix(NIGHT, 0.4), 50 * u, 700 * u)
    land.ground(b, y, LILAC.mix(STONE))
    for x, level in b.scatter(230 * u, 30 * u, y * 0.8):
        radius = b.random.uniform(40, 85) * u
        b.fill(ellipse(x, level, radius, radius * 0.3), LILAC.mix(NIGHT, 0.3), LILAC.light(0.3), 6 * u)


@_on(places.kitchen)
def breakfast(b, y, u):
    _cloth(b, y, u, BLUE)


@_on(places.restaurant)
def pizzeria(b, y, u):
    _cloth(b, y, u, RED)


@_on()
def market(b, y, u):
    _open_sky(b, y, u)
    land.town(b, y - 16, 330 * u, 0.55)
    _cloth(b, y, u, LEAF)
    stripe, hem = 130 * u, b.height - 110 * u
    for n in range(int((b.right - b.left) / stripe) + 1):
        x = b.left + n * stripe
        b.fill(rect(x, hem, x + stripe, b.height) + circle(x + stripe / 2, hem, stripe / 2), (CORAL, CREAM)[n % 2])


@_on()
def party(b, y, u):
    indoor.wall(b, b.random.choice((LILAC.light(0.3), MINT)), "dots")
    indoor.bunting(b, b.height - 30 * u)
    for x, colour in ((0.04, TEAL), (0.1, YELLOW), (0.8, ORANGE), (0.86, PURPLE)):
        b.put(art("balloon", 300 * u).recoloured(colour), b.width * x, y + b.random.uniform(-10, 60) * u, BOTTOM)
    _cloth(b, y, u, PINK)
