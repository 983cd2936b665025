"""Dinosaurs 13: the mammoth's shell game. The mammoth asks from its rock for a thing; the thing shows on one
of three stone pedestals, shells drop over all three, the pedestals swap, and the child taps the right one.

The page centres a thing on its pedestal and drops the shell with its bottom-left corner on the pedestal's,
so a thing's picture is as wide as the pedestal and stands on the pedestal's top, and the shell covers both.
The mammoth lands with its middle on the pedestal's top edge: the pedestal is as high as its plinth and the
mammoth's legs."""

from kit.association import association
from kit.buttons import speech_bubble
from kit.library import art
from kit.palette import BROWN, CORAL, EARTH, ORANGE, SHADOW, STONE, STRAW, WHITE
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import box, circle, ellipse, polygon, rect

BACKGROUND = "Memoria_mammut_bg.jpg"
# Wide enough that every window shows the whole height, and high enough for the mammoth, which stands at
# (0.5, 0.8) of it, on its rock.
WIDTH, HEIGHT = 3040, 1280
PEDESTAL = (300, 300)
PLINTH_TOP = 175  # of the pedestal's picture
THING = (300, 420)  # centred on the pedestal, so it reaches 60 below and above the pedestal's picture
THING_FOOT = PLINTH_TOP + (THING[1] - PEDESTAL[1]) / 2
SHELL = (300, 390)
PEDESTAL_PLACES = [(1040, 340), (1520, 340), (2000, 340)]
BUBBLE = (260, 230)
BUBBLE_AT = (1650, 1000)  # its bottom-left corner; the tail points at the mammoth
ROCK_TOP = round(0.8 * HEIGHT)
ROUNDS = [["meat-on-bone", "feather", "crab"], ["butterfly", "four-leaf-clover", "strawberry"]]


def pedestal():
    width, height = PEDESTAL
    picture = Picture(width, height)
    picture.fill(ellipse(width / 2, 14, width * 0.42, 12), SHADOW)
    picture.fill(rect(40, 10, width - 40, 40, 10), STONE.dark(0.3))
    picture.fill(rect(62, 36, width - 62, PLINTH_TOP - 30, 8), Gradient(STONE, STONE.dark(0.18)))
    for x in (95, 150, 205):
        picture.fill(rect(x - 8, 44, x + 8, PLINTH_TOP - 38, 6), STONE.dark(0.12))
    picture.fill(rect(30, PLINTH_TOP - 34, width - 30, PLINTH_TOP, 10), STONE.light(0.1), STONE.dark(0.3), 5)
    return picture


def thing(name):
    width, height = THING
    picture = Picture(width, height)
    picture.fill(ellipse(width / 2, THING_FOOT + 4, 90, 12), SHADOW)
    return picture.put(art(name, 165).outlined(6), width / 2, THING_FOOT, BOTTOM)


def shell():
    width, height = SHELL
    picture = Picture(width, height)
    dome = polygon((14, PLINTH_TOP - 16), (width - 14, PLINTH_TOP - 16), (width - 10, 260), (width - 38, 345),
                   (width / 2, height - 6), (38, 345), (10, 260), corner=60)
    picture.fill(dome, Gradient(ORANGE.mix(BROWN, 0.35), BROWN), BROWN.dark(0.35), 8)
    with picture.inside(dome):
        for x, y, r in ((90, 250, 26), (200, 300, 22), (150, 220, 18), (230, 210, 16), (120, 330, 14)):
            picture.fill(circle(x, y, r), STRAW.alpha(0.45))
        picture.fill(rect(0, PLINTH_TOP - 16, width, PLINTH_TOP + 10), BROWN.dark(0.2))
    picture.fill(ellipse(110, 320, 34, 16), WHITE.alpha(0.35))
    return picture


def field():
    scene = places.prehistory(WIDTH, HEIGHT, seed=13, floor=0.4)
    # The mammoth's rock, between the pedestals and the bubble.
    x = WIDTH / 2
    rock = polygon((x - 200, 420), (x + 200, 420), (x + 170, ROCK_TOP - 40), (x + 100, ROCK_TOP), (x - 100, ROCK_TOP),
                   (x - 170, ROCK_TOP - 40), corner=40)
    scene.fill(rock, Gradient(EARTH.mix(CORAL, 0.15), EARTH.dark(0.15)), EARTH.dark(0.35), 8)
    scene.fill(box(x, ROCK_TOP - 8, 200, 16, 8), EARTH.light(0.2))
    x, y = BUBBLE_AT
    scene.put(speech_bubble(*BUBBLE), x, y, (0, 0))
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = field()
    pack["Memoria_mammut_base.png"] = pedestal()
    pack["Memoria_mammut_copertura.png"] = shell()
    bubble_middle = (BUBBLE_AT[0] + BUBBLE[0] / 2, BUBBLE_AT[1] + 0.58 * BUBBLE[1])
    with association(pack, "Dinosaurs", key=13, background=BACKGROUND) as game:
        category = 0
        for group, names in enumerate(ROUNDS, 1):
            for id, name in enumerate(names, 1):
                category += 1
                # What the mammoth asks for, in its bubble; what hides, on a pedestal. They share an id.
                game.item(f"Memoria_mammut_chiede{category:02}.png", art(name, 150).outlined(5), cat=category, id=id)
                game.target(f"Memoria_mammut_cosa{category:02}.png", thing(name), cat=category, id=id, group=group)
        game.item_places(bubble_middle)
        game.target_places(*PEDESTAL_PLACES)
        for round in range(5):
            game.step(nslot=3, group=round % 2 + 1, posFixedB=True)
