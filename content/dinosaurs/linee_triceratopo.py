"""Dinosaurs 3: the triceratops's valley, and finds of the dinosaurs' time to trace round with a finger.

The page lays each picture with its middle at (0.58, 0.57) of the background, and the triceratops stands at
(0.3, 0.24)."""

from kit.library import art
from kit.markers import trail
from kit.outlines import outline_round
from kit.palette import CREAM, RED, SKY, WOOD
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import land, places
from kit.shapes import box
from kit.tracing import tracing

BACKGROUND = "linee_triceratopo_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
SIZE = (700, 700)
MIDDLE = (350, 350)
BOARD = (0.58 * WIDTH, 0.57 * HEIGHT)

# Two finds a round, the plainest shapes first.
ROUNDS = [("egg", "bone"), ("spiral-shell", "maple-leaf"), ("volcano", "nest-with-eggs"), ("fallen-leaf", "t-rex")]


def valley():
    scene = places.prehistory(WIDTH, HEIGHT, seed=83, floor=0.36)
    x, y = BOARD
    # A flat stone slab that the finds are drawn on.
    scene.stand(land.rock(120), x - 380, 330)
    return scene.solid(box(x, y, 660, 640, 60), CREAM.mix(WOOD, 0.15).alpha(0.7), 6)


@recipe
def page(pack):
    pack[BACKGROUND] = valley()
    with tracing(pack, "Dinosaurs", 3, BACKGROUND, "linee_triceratopo", RED) as game:
        for group, finds in enumerate(ROUNDS, 1):
            for name in finds:
                picture = Picture(*SIZE).put(art(name, 480))
                stroke = outline_round(picture, MIDDLE)
                pack[f"linee_triceratopo_{name}.png"] = picture
                trace = picture.faded(0.3).put(trail(SIZE, stroke, SKY, 56))
                game.strokes(trace, stroke, prize=f"linee_triceratopo_{name}.png", group=group)
            game.step(group)
