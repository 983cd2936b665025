"""Farm 4: painted eggs in the turkey's nest, and egg cups on the hen house's shelf."""

import math

from farm.hen_house import chicks, hen_house
from kit.association import association, row
from kit.palette import EARTH, RAINBOW, STRAW, WHITE, WOOD
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery.backdrop import add_background
from kit.shapes import circle, curve, ellipse, polygon, rect, wave

BACKGROUND = "col_polli_bg.jpg"
NEST = (1024, 410)  # where the page puts it
EGG_PLACES = row(NEST[0] - 205, NEST[0] + 205, NEST[1] + 45, 4)
CUP_PLACES = row(720, 1620, 960, 4)
CUP_SIZE = (190, 320)  # the egg sits in the middle, so the foot is half the height below it

EGG = polygon(*((58 * math.sin(t) * (1 - 0.16 * math.cos(t)), 78 * math.cos(t))
                for t in (i * math.tau / 64 for i in range(64))))


def dots(picture):
    for x, y in ((-24, 34), (20, 48), (4, 2), (42, 4), (-40, -12), (-12, -46), (30, -42)):
        picture.fill(circle(x, y, 10), WHITE)


def waves(picture):
    for y in (-32, 22):
        picture.stroke(wave(-70, 70, y, 7, 44), WHITE, 11)


# A group of eggs for each way to paint them.
PATTERNS = {1: lambda picture: None, 2: dots, 3: waves}


def egg(colour, pattern):
    picture = Picture(132, 172)
    with picture.frame(*picture.centre):
        picture.solid(EGG, colour, 5)
        with picture.inside(EGG):
            pattern(picture)
    return picture


def egg_cup(colour, its_egg):
    picture = Picture(*CUP_SIZE).put(its_egg, opacity=0.3)
    with picture.frame(*picture.centre):
        picture.stroke(EGG, colour, 5, dash=(12, 12))
        bowl = polygon((-86, -46), (-60, -104), (-18, -118), (-54, -152), (54, -152), (18, -118), (60, -104), (86, -46),
                       (40, -72), (0, -78), (-40, -72), corner=10)
        picture.solid(bowl, colour, 5)
    return picture


def nest(random):
    picture = Picture(700, 300)
    with picture.frame(*picture.centre):
        picture.solid(ellipse(0, -30, 330, 108), STRAW)
        picture.fill(ellipse(0, 0, 290, 62), EARTH)
        for _ in range(70):
            angle, reach = random.uniform(0, math.tau), random.uniform(0.9, 1)
            straw = [(320 * reach * math.cos(angle + turn), (100 if math.sin(angle) < 0 else 88) * reach
                      * math.sin(angle + turn) - 22 + random.uniform(-9, 9)) for turn in (-0.16, 0, 0.16)]
            picture.stroke(curve(*straw), random.choice((WOOD, STRAW.light(0.4), STRAW.dark(0.15))), 7)
    return picture


def egg_cup_shelf():
    scene = hen_house(seed=4)
    chicks(scene)
    (left, y), (right, _) = CUP_PLACES[0], CUP_PLACES[-1]
    shelf = y - CUP_SIZE[1] / 2
    scene.solid(rect(left - 140, shelf - 36, right + 140, shelf + 2, 12), WOOD)
    return scene


@recipe
def page(pack):
    add_background(pack, BACKGROUND, egg_cup_shelf())
    pack["col_polli_nido.png"] = nest(pack.random)

    with association(pack, "Farm", key=4, background=BACKGROUND) as game:
        for group, pattern in PATTERNS.items():
            for index, colour in enumerate(RAINBOW, 1):
                cat = 10 * group + index
                picture = egg(colour, pattern)
                game.item(f"col_polli_uovo{cat}.png", picture, cat=cat)
                game.target(f"col_polli_portauovo{cat}.png", egg_cup(colour, picture), cat=cat, group=group)
        game.item_places(*EGG_PLACES)
        game.target_places(*CUP_PLACES)
        game.step(nslot=2, group=1)
        game.step(nslot=3, group=2)
        game.step(nslot=4, group=3)
