"""Savanna 9: the caracal's camera. A bush slides in with the outline of the animal behind it; once the child has
traced the outline, the five leaves fly apart and the caracal takes the animal's picture.

The page stands the caracal at (0.25, 0.2) of the background and the outline at (0.65, 0.55) of the screen. The
bush is as large as the animal's picture, so that it hides it, and its leaves grow from its bottom at the
fractions that the page gives each of them."""

import numpy as np

from kit.library import art
from kit.markers import trail
from kit.palette import CREAM, FOREST, LEAF, WOOD, WHITE
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import curve, ellipse, leaf
from kit.tracing import tracing

BACKGROUND = "Linee_caracal_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
SIZE = (640, 560)  # of an animal's pictures and of the bush
ANIMALS = ["zebra", "giraffe", "leopard", "elephant"]
# Where each leaf grows from, as the page places them, and how it leans.
LEAVES = [((0.43, 0.1), 95), ((0.53, 0), 85), ((0.24, 0.15), 105), ((0.62, 0), 80), ((0.76, 0), 72)]


def animal(name):
    """The animal stands on the bottom of its picture, in its middle."""
    return Picture(*SIZE).put(art(name, 500), SIZE[0] / 2, 20, BOTTOM)


def outline(picture, samples=11):
    """A smooth stroke along the top of the animal, from its left to its right end, a little outside it."""
    alpha = picture.alpha
    columns = [x for x in range(alpha.shape[1]) if alpha[:, x].max() > 128]
    left, right = columns[0] + 12, columns[-1] - 12
    points = []
    for x in np.linspace(left, right, samples):
        window = [c for c in range(int(x) - 16, int(x) + 17) if alpha[:, c].max() > 128]
        top = min(int(np.argmax(alpha[:, c] > 128)) for c in window)
        points.append((round(x), min(SIZE[1] - 40, picture.height - top + 16)))
    return curve(*points)


def trace(picture, stroke):
    """What the child sees over the bush: the animal's shape, faint, under a road along its outline."""
    return Picture(*SIZE).put(picture.silhouette(CREAM), opacity=0.35).put(trail(SIZE, stroke, WOOD.light(0.2), 56))


def leaf_clump(lean, shade):
    """One of the bush's leaves: a tuft of big leaves that grows up from the middle of its bottom."""
    picture = Picture(360, 520)
    for angle, length in ((lean + 16, 400), (lean - 16, 420), (lean, 490)):
        picture.solid(leaf(180, 10, length, 160, angle, 0.05), LEAF.mix(FOREST, shade))
    return picture


def bush():
    """The bush's twigs and shade. The page keeps it unseen: it gives the leaves their places and they hide the
    animal."""
    picture = Picture(*SIZE)
    picture.fill(ellipse(SIZE[0] / 2, 40, 280, 40), FOREST.alpha(0.5))
    for x in (250, 320, 390):
        picture.stroke(curve((SIZE[0] / 2, 20), (x, 70), (x + 10, 120)), WOOD.dark(0.3), 12)
    return picture


def camera():
    return Picture(150, 120).put(art("camera", 110)).fill(ellipse(112, 96, 10, 6), WHITE)


@recipe
def page(pack):
    scene = places.savanna(WIDTH, HEIGHT, seed=91)
    pack[BACKGROUND] = scene
    pack["Linee_caracal_camera.png"] = camera()
    pack["Linee_caracal_foglie.png"] = bush()
    for index, (_, lean) in enumerate(LEAVES, 1):
        pack[f"Linee_caracal_foglie_0{index}.png"] = leaf_clump(lean, index * 0.12)
    with tracing(pack, "Savana", 9, BACKGROUND, "Linee_caracal", WOOD.light(0.3)) as game:
        for name in ANIMALS:
            prize = f"Linee_caracal_{name}.png"
            pack[prize] = picture = animal(name)
            stroke = outline(picture)
            game.strokes(trace(picture, stroke), stroke, prize=prize)
            game.step()
