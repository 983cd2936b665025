"""Letters 27: word pictures. The character flies over a meadow with a pond, where pictures of words stand,
each with its first letter beside it, and looks for one of the letter in its balloon. The game puts the
pictures on the places below: animals of the water in the pond, those that fly in the sky, the rest on the
grass."""

from kit.explore import add_explore
from kit.palette import LILAC, WHITE
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places, water
from kit.shapes import circle, polygon

PANEL_WIDTH, HEIGHT = 1024, 640
WIDTH = 3 * PANEL_WIDTH
PANELS = [f"Special_1_sfondo0{number}.jpg" for number in (1, 2, 3)]
BALLOON = "Special_1_balloon.png"
GROUND, POND, SKY = 0, 1, 2
POND_AT = (1536, 190)

# A picture stands on its place, 100 pixels high, with its letter to the right of it. The character and
# its balloon hover over x 815 to 1540 and y 257 to 615 until the child first flies it (at 4:3 to 21:9), so no
# place lies there.
PLACES = [(x, y, GROUND) for x, y in ((190, 300), (420, 150), (660, 310), (900, 160), (1150, 120),
                                      (1620, 360), (1950, 150), (2180, 320), (2420, 150), (2660, 310),
                                      (2900, 160), (1880, 360))]
PLACES += [(1440, 170, POND), (1660, 215, POND), (700, 540, SKY), (2360, 540, SKY)]
KINDS = [(key, POND) for key in ("CRAB", "DOLPHIN", "FISH", "JELLYFISH", "OCTOPUS", "ORCA", "SEAL", "SHARK",
                                 "SHRIMP", "WHALE", "TURTLE", "DUCK", "GOOSE", "FROG")]
KINDS += [(key, SKY) for key in ("BEE", "BIRD", "BUTTERFLY", "EAGLE", "OWL", "DRAGON", "PLANE", "SUN")]

# Six letters, four of them on two pictures; six to find.
GAME = dict(numeri_from=0, numeri_to=25, numeri_gruppi=6, tot_gruppi=10, tot_step=6)


def meadow():
    scene = places.meadow(WIDTH, HEIGHT, seed=127, floor=0.66)
    water.pond(scene, *POND_AT, 520, 230)
    return scene


def balloon():
    """Round, since the letter goes in the picture's very middle; its tail points down to the character."""
    shape = circle(110, 110, 92) + polygon((52, 52), (6, 6), (84, 34), corner=6)
    return Picture(220, 220).fill(shape, WHITE, LILAC.dark(0.25), 6)


@recipe
def page(pack):
    # A word without a kind of its own stands on the grass, so the grass has room for every group.
    assert sum(kind == GROUND for *_, kind in PLACES) >= GAME["tot_gruppi"]
    add_explore(pack, "ABC", meadow(), PANELS, (BALLOON, balloon()), "skin_ESAGONO_ABC", "volpe supereroe",
                GAME, objects=KINDS, places=PLACES, lowest=0)
