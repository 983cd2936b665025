"""Savanna 7: the warthog's wallow under the acacias. It asks in its speech balloon for a thing it has dug up,
and the things drop onto the dug earth for the child to find the same one."""

from kit.association import association
from kit.find import in_balloon, speech_balloon, thing
from kit.palette import BROWN, EARTH, SHADOW
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import blob, ellipse

BACKGROUND = "Logica_facocero_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
# The page's speech balloon stands on the middle of its lower edge at this share of the background.
BALLOON_TIP = (0.24, 0.41)
BALLOON_SIZE = (360, 420)
# The file's word and the library's picture.
THINGS = [("patata", "potato"), ("carota", "carrot"), ("fungo", "brown-mushroom"), ("arachidi", "peanuts"),
          ("castagna", "chestnut"), ("rapa", "root-vegetable"), ("pannocchia", "ear-of-corn"), ("verme", "worm"),
          ("scarabeo", "beetle"), ("lumaca", "snail")]
THING_SIZE = 220
# Two rows on the dug earth, right of the warthog: a 4:3 screen shows from x 240 to 1680, a 19.5:9 one from
# y 97 to 983.
PLACES = [(1010, 270), (1270, 270), (1530, 270), (1040, 560), (1285, 560), (1530, 560)]
EARTH_PATCH = blob((770, 130), (1250, 95), (1710, 160), (1740, 480), (1600, 730), (1240, 750), (880, 690),
                   (750, 410))


def wallow():
    scene = places.savanna(WIDTH, HEIGHT, seed=67, floor=0.72)
    scene.fill(EARTH_PATCH.moved(0, -12), SHADOW)
    scene.fill(EARTH_PATCH, EARTH.light(0.45), BROWN.light(0.1), 8)
    for x, y, r in ((880, 320, 46), (1390, 410, 30), (1660, 300, 36), (1140, 650, 34), (1450, 690, 24)):
        scene.fill(ellipse(x, y, r, r * 0.35), EARTH.light(0.25))
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = wallow()
    pack["Logica_facocero_balloon.png"] = speech_balloon(BALLOON_SIZE, BROWN)

    with association(pack, "Savana", key=7, background=BACKGROUND) as game:
        for n, (word, name) in enumerate(THINGS, 1):
            file = f"Logica_facocero_{word}.png"
            game.item(file, thing(name, THING_SIZE), cat=n)
            game.target(file, cat=n)
        game.item_places(in_balloon(BALLOON_TIP, (WIDTH, HEIGHT), BALLOON_SIZE))
        game.target_places(*PLACES)
        for things in (3, 4, 5, 6, 6):
            game.step(nslot=things)
