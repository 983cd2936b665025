"""Jungle 11: the rhinoceros explorer's camp. It asks in its speech balloon for a thing of its kit, and the
things drop onto its mat for the child to find the same one."""

from kit.find import balloon_find, speech_balloon, thing
from kit.palette import CORAL, LEAF, STRAW, WOOD
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import line, polygon

BACKGROUND = "log_esp_bg.jpg"
# Wider than most screens: a 4:3 one still shows the balloon, and a 19.5:9 one the rhinoceros's face.
WIDTH, HEIGHT = 2048, 1088
BALLOON_SIZE = (380, 430)
# The file's word and the library's picture.
KIT = [("bussola", "compass"), ("mappa", "world-map"), ("macchina", "camera"), ("torcia", "flashlight"),
       ("zaino", "backpack"), ("lente", "magnifying-glass-tilted-left"), ("scarpone", "hiking-boot"),
       ("cappello", "billed-cap"), ("cannocchiale", "telescope"), ("tenda", "tent")]
THING_SIZE = 240
# Two rows on the mat, the far one a little narrower.
PLACES = [(1000, 300), (1290, 300), (1580, 300), (1040, 600), (1300, 600), (1560, 600)]
MAT = polygon((800, 150), (1780, 150), (1700, 760), (880, 760), corner=30)


def camp():
    scene = places.jungle(WIDTH, HEIGHT, seed=11, floor=0.7)
    scene.fill(MAT.moved(0, -14), WOOD.dark(0.3).alpha(0.35))
    scene.fill(MAT, STRAW.light(0.2), WOOD.dark(0.1), 8)
    with scene.inside(MAT):
        for x in range(690, 1900, 110):  # the reeds run away from the viewer
            scene.stroke(line((x, 150), (880 + (x - 800) * 0.84, 760)), STRAW.dark(0.12), 18)
        for y in (200, 705):
            scene.stroke(line((700, y), (1900, y)), CORAL.light(0.2), 26)
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = camp()
    pack["log_esp_balloon.png"] = speech_balloon(BALLOON_SIZE, LEAF.dark(0.3))

    things = [(f"log_esp_{word}.png", thing(name, THING_SIZE)) for word, name in KIT]
    balloon_find(pack, "Jungle", 11, BACKGROUND, (WIDTH, HEIGHT), things, PLACES, balloon=BALLOON_SIZE)
