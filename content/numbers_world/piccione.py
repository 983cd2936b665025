"""Numbers 14: the pigeon's dice. Dice lie on mats in a town square, and numbers wait on a bar at the right
edge; each goes onto the die with as many dots. The game writes the numbers and picks the dice's faces."""

from kit.association import association
from kit.library import art
from kit.palette import CREAM, INK, ORANGE, PEACH, PURPLE, WHITE, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import box, circle, polygon, rect

BACKGROUND = "associa_piccio_bg.jpg"
WIDTH, HEIGHT = 2048, 1152
PIECE = "associa_piccio_numero.png"
MAT = "associa_piccio_tappeto.png"
MAT_SIZE, DIE_SIZE = 300, 236
FACES = 6
# Dice centres, clear of the bar (the right 320 pixels of the screen's part, at 4:3 too) and of the back button.
COLUMNS, ROWS = (560, 900, 1240), (760, 380)
ROUNDS = (2, 3, 4, 5, 6)
KERB = PEACH

# Where the dots of each face lie, in sixths of the die's width from its middle.
PIPS = {
    1: [(0, 0)],
    2: [(-2, 2), (2, -2)],
    3: [(-2, 2), (0, 0), (2, -2)],
    4: [(-2, 2), (2, 2), (-2, -2), (2, -2)],
    5: [(-2, 2), (2, 2), (0, 0), (-2, -2), (2, -2)],
    6: [(-2, 2), (2, 2), (-2, 0), (2, 0), (-2, -2), (2, -2)],
}


def square(seed):
    """A town square; pigeons peck at the kerb on both sides. The kerb is the same in each, so that it joins
    the side pieces of the first."""
    scene = places.street(WIDTH, HEIGHT, seed=seed, floor=0.4)
    scene.fill(rect(scene.left, 0, scene.right, 150), Gradient(KERB.light(0.3), KERB), INK.alpha(0.2), 4)
    for x, flip in ((300, False), (1500, True), (scene.left + 160, True), (scene.right - 160, False)):
        pigeon = art("dove", 150)
        scene.stand(pigeon.flipped() if flip else pigeon, x, 90)
    return scene


def die(face):
    p = Picture(DIE_SIZE, DIE_SIZE)
    middle = DIE_SIZE / 2
    p.fill(box(middle + 8, middle - 8, DIE_SIZE - 24, DIE_SIZE - 24, 40), INK.alpha(0.25))
    p.solid(box(middle - 4, middle + 4, DIE_SIZE - 24, DIE_SIZE - 24, 40), WHITE, 5)
    step = (DIE_SIZE - 24) / 6
    for dx, dy in PIPS[face]:
        p.fill(circle(middle - 4 + dx * step, middle + 4 + dy * step, 20), INK.light(0.1))
    return p


def mat(colour):
    p = Picture(MAT_SIZE, MAT_SIZE)
    p.fill(box(MAT_SIZE / 2, MAT_SIZE / 2, MAT_SIZE - 10, MAT_SIZE - 10, 60), Gradient(colour.light(0.35), colour),
           colour.dark(0.3), 6)
    return p


def piece():
    """A round badge, as high as wide, so that the bar sizes it by its height."""
    p = Picture(260, 260)
    p.fill(circle(136, 122, 118), INK.alpha(0.25))
    return p.fill(circle(128, 132, 118), Gradient(YELLOW.light(0.5), CREAM), ORANGE, 10)


def bar():
    """Anchored at the screen's right edge; the rounded side faces the dice."""
    p = Picture(320, HEIGHT)
    p.fill(rect(0, 0, 360, HEIGHT, 48), Gradient(PURPLE.light(0.35), PURPLE.light(0.1)), INK, 6)
    p.fill(rect(28, 24, 360, HEIGHT - 24, 30), PURPLE.light(0.55))
    for y in range(140, HEIGHT, 260):
        p.fill(polygon((28, y), (320, y - 40), (320, y - 30), (28, y + 10)), PURPLE.light(0.45))
    return p


def corner(x, y):
    """The data give a target by its top-left corner."""
    return x - MAT_SIZE / 2, y + MAT_SIZE / 2


@recipe
def page(pack):
    add_background(pack, BACKGROUND, square(140))
    for number in range(1, 6):
        pack[f"associa_piccio_bg{number}.jpg"] = square(140 + number)
    pack["associa_piccio_barra.png"] = bar()
    pack[PIECE] = piece()
    pack[MAT] = mat(ORANGE)
    for face in range(1, FACES + 1):
        pack[f"associa_piccio_dado_{face}.png"] = die(face)

    with association(pack, "Numbers", key=14, background=BACKGROUND) as game:
        # A number and its die share an id; the game gives each id of a round its number.
        for n in range(1, FACES + 1):
            game.item(PIECE, cat=n, id=n)
            game.target(MAT, cat=n, id=n)
        game.target_places(*(corner(x, y) for y in ROWS for x in COLUMNS))
        for pairs in ROUNDS:
            game.step(nslot=pairs)
