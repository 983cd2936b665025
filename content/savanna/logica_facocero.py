"""Savanna 7: the warthog's wallow under the acacias. It asks in its speech balloon for a thing it has dug up,
and the things drop onto the dug earth for the child to find the same one."""

from kit.find import balloon_find, landing, speech_balloon, thing
from kit.palette import BROWN, EARTH
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import blob

BACKGROUND = "Logica_facocero_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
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
    dents = ((880, 320, 46), (1390, 410, 30), (1660, 300, 36), (1140, 650, 34), (1450, 690, 24))
    return landing(scene, EARTH_PATCH, EARTH.light(0.45), BROWN.light(0.1), dents)


@recipe
def page(pack):
    pack[BACKGROUND] = wallow()
    pack["Logica_facocero_balloon.png"] = speech_balloon(BALLOON_SIZE, BROWN)

    things = [(f"Logica_facocero_{word}.png", thing(name, THING_SIZE)) for word, name in THINGS]
    balloon_find(pack, "Savana", 7, BACKGROUND, (WIDTH, HEIGHT), things, PLACES, balloon=BALLOON_SIZE)
