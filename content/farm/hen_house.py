"""The hen house, where the poultry's games are played."""

from kit.library import art
from kit.palette import PEACH, STRAW
from kit.scenery import indoor, land
from kit.scenery.backdrop import Backdrop

SKIRTING = 600  # where the straw floor meets the wall


def hen_house(seed, wall=PEACH.light(0.45), pattern="stripes", window=330, haystack=1800):
    """The room with its window and haystack, at those x."""
    scene = Backdrop(seed=seed)
    indoor.wall(scene, wall, pattern)
    indoor.floor(scene, SKIRTING, STRAW.light(0.3))
    scene.put(indoor.window(330), window, 930)
    scene.stand(land.haystack(330), haystack, 480)
    return scene


def chicks(scene):
    """Two chicks by the haystack, for a game without chicks of its own."""
    scene.stand(art("front-facing-baby-chick", 110), 1600, 280)
    scene.stand(art("baby-chick", 100), 1760, 220)
