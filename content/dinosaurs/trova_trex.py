"""Dinosaurs 1: the t-rex's clearing among the ferns. It asks in its speech balloon for a thing of its valley,
and the things drop onto the sand for the child to find the same one."""

from kit.association import association
from kit.find import in_balloon, speech_balloon, thing
from kit.palette import EARTH, FOREST, SAND, SHADOW
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import blob, ellipse

BACKGROUND = "Trova_trex_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
# The page's speech balloon stands on the middle of its lower edge at this share of the background.
BALLOON_TIP = (0.24, 0.41)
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
    scene.fill(CLEARING.moved(0, -12), SHADOW)
    scene.fill(CLEARING, SAND.light(0.15), EARTH.light(0.2), 8)
    for x, y, r in ((900, 300, 40), (1400, 420, 28), (1660, 330, 34), (1150, 660, 30)):
        scene.fill(ellipse(x, y, r, r * 0.35), SAND.dark(0.12))
    scene.fill(ellipse(1240, 110, 130, 26), FOREST.light(0.3).alpha(0.3))
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = clearing()
    pack["Trova_trex_balloon.png"] = speech_balloon(BALLOON_SIZE, EARTH)

    with association(pack, "Dinosaurs", key=1, background=BACKGROUND) as game:
        for n, (word, name) in enumerate(THINGS, 1):
            file = f"Trova_trex_{word}.png"
            game.item(file, thing(name, THING_SIZE), cat=n)
            game.target(file, cat=n)
        game.item_places(in_balloon(BALLOON_TIP, (WIDTH, HEIGHT), BALLOON_SIZE))
        game.target_places(*PLACES)
        for things in (3, 4, 5, 6, 6):
            game.step(nslot=things)
