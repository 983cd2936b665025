"""Dinosaurs 1: the t-rex's clearing among the ferns. It asks in its speech balloon for a thing of its valley,
and the things drop onto the sand for the child to find the same one."""

from kit.find import balloon_find, landing, speech_balloon, thing
from kit.palette import EARTH, SAND
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import blob

BACKGROUND = "Trova_trex_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
BALLOON_SIZE = (360, 420)
# The file's word and the library's picture.
THINGS = [("osso", "bone"), ("uovo", "egg"), ("impronte", "footprints"), ("conchiglia", "spiral-shell"),
          ("sauropode", "sauropod"), ("palma", "palm-tree"), ("foglia", "fallen-leaf"), ("piuma", "feather"),
          ("sasso", "rock"), ("erba", "herb")]
THING_SIZE = 220
# Two rows on the sand, right of the t-rex: a 4:3 screen shows from x 240 to 1680, a 19.5:9 one from y 97
# to 983.
PLACES = [(1010, 270), (1270, 270), (1530, 270), (1040, 560), (1285, 560), (1530, 560)]
CLEARING = blob((760, 120), (1280, 90), (1700, 150), (1750, 470), (1620, 720), (1250, 760), (880, 700), (740, 420))


def clearing():
    scene = places.prehistory(WIDTH, HEIGHT, seed=81, floor=0.72)
    dents = ((900, 300, 40), (1400, 420, 28), (1660, 330, 34), (1150, 660, 30))
    return landing(scene, CLEARING, SAND.light(0.15), EARTH.light(0.2), dents)


@recipe
def page(pack):
    pack[BACKGROUND] = clearing()
    pack["Trova_trex_balloon.png"] = speech_balloon(BALLOON_SIZE, EARTH)

    things = [(f"Trova_trex_{word}.png", thing(name, THING_SIZE)) for word, name in THINGS]
    balloon_find(pack, "Dinosaurs", 1, BACKGROUND, (WIDTH, HEIGHT), things, PLACES, balloon=BALLOON_SIZE)
