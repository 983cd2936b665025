"""Savanna 10: the cheetah and the gazelle. Each way is a row of dots across the grass, marked by a bush at its
start and a tuft at every dot between; the cheetah waits behind the start and the gazelle beyond the end.

The page leaves the ways' picture at the screen's middle and stands each animal a tenth of the screen's width
past the way's ends, so the ways keep that far from the picture's sides."""

from kit.palette import GRASS, LEAF, LIME, ORANGE, RED, STRAW, WHITE, WOOD
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places, plants
from kit.shapes import line, rect
from kit.tracing import dot_to_dot, tracing
from kit.library import art

BACKGROUND = "Linee_ghepardo_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
SIZE = (1200, 600)
WAYS = [
    [(200, 300), (480, 420), (760, 250), (1000, 360)],
    [(200, 160), (420, 440), (640, 200), (860, 440), (1020, 250)],
    [(1000, 430), (740, 500), (470, 250), (200, 360)],
    [(220, 450), (1000, 170)],
]


def tuft(height):
    """A way's marker: it stands on the dot, a fifth of its height below its foot."""
    picture = Picture(height * 1.2, height)
    return picture.put(plants.tuft(height * 0.8, STRAW.mix(LEAF, 0.5)), picture.width / 2, height * 0.2, (0.5, 0))


def start_bush():
    picture = Picture(220, 200)
    return picture.put(plants.bush(150), 110, 40, (0.5, 0))


def goal():
    """A red flag in the grass where the way ends."""
    picture = Picture(120, 180)
    picture.stroke(line((40, 20), (40, 170)), WOOD.dark(0.2), 8)
    return picture.fill(rect(44, 110, 110, 168, 6), RED, WHITE, 4)


def runner():
    """The cheetah at full stretch, facing right."""
    return Picture(260, 140).put(art("leopard", width=240).flipped(), 130, 70)


@recipe
def page(pack):
    pack[BACKGROUND] = places.savanna(WIDTH, HEIGHT, seed=73, floor=0.7)
    pack["Linee_ghepardo_cespuglio_inizio.png"] = start_bush()
    pack["Linee_ghepardo_pimbo1.png"] = runner()
    pack["Linee_ghepardo_meta.png"] = goal()
    with tracing(pack, "Savana", 10, BACKGROUND, "Linee_ghepardo", ORANGE) as game:
        for number, way in enumerate(WAYS, 1):
            pack[f"Linee_ghepardo_tratto{number}_obj.png"] = tuft(110)
            game.dots(dot_to_dot(SIZE, way, LIME.dark(0.4)), way, prize="Linee_ghepardo_meta.png")
            game.step()
