"""Savanna 4: a wooden tray puzzle of the savanna's animals, lying on the plain below the zebra's ridge. An
earthquake shakes the bare wooden pieces ("legno", wood) out of the tray; the painted pieces come up from below,
and the child puts each back into the hollow of its outline.

A piece's wooden twin is its file name with "_legno" before ".png". In the first round the twin of the n-th
piece sits in the n-th hollow, so each round brings one piece a hollow, in the hollows' order. The zebra stands
at (0.26, 0.71) of the background and hops to 0.72 of its width at the end, along the ridge."""

from kit.association import association, row
from kit.library import art
from kit.palette import EARTH, INK, LEAF, PEACH, STRAW, WOOD
from kit.picture import Gradient
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import ellipse, line, rect

BACKGROUND = "Puzzle_zebra_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
RIDGE = 640  # the zebra's feet, 0.71 of the height less its legs
TRAY = (380, 330, 1540, 610)  # left, bottom, right, top
# The hollows in a row on the tray, the pieces on the grass in front; a 4:3 screen shows x 240 to 1680.
HOLLOW_PLACES = row(540, 1380, 470, 4)
PIECE_PLACES = row(500, 1420, 165, 4)
PIECE_HEIGHT = 215
RIM = 10
ANIMALS = ["giraffe", "elephant", "lion", "hippopotamus", "rhinoceros", "crocodile", "monkey", "leopard"]
ROUNDS = [3, 4, 4]


def cut_out(name):
    """The animal on a wooden piece cut round its outline, before the saw's edge is drawn."""
    return art(name, PIECE_HEIGHT).outlined(RIM, WOOD.light(0.15))


def edged(picture):
    return picture.outlined(3, WOOD.dark(0.4))


def wooden(cut):
    """The same piece bare: plain wood with its grain, and the painting's lines pressed in."""
    bare = cut.silhouette(WOOD.light(0.05))
    with bare.atop():
        for y in range(14, bare.height, 22):
            bare.stroke(line((0, y), (bare.width, y + 8)), WOOD.dark(0.15).alpha(0.5), 4)
        bare.put(cut.greyed(), opacity=0.25)
    return edged(bare)


def hollow(painted):
    """Where the piece goes: its outline sunk into the tray."""
    return painted.silhouette(WOOD.dark(0.45)).put(painted.silhouette(WOOD.dark(0.3)).scaled(0.94))


def plain():
    scene = Backdrop(WIDTH, HEIGHT, seed=104)
    sky.sky(scene, sky.WARM, RIDGE)
    sky.clouds(scene, HEIGHT * 0.8, HEIGHT * 0.95, 120)
    land.mountains(scene, RIDGE + 60, 200, PEACH.mix(EARTH, 0.15), snowy=False)
    level = land.hills(scene, RIDGE, STRAW.mix(LEAF, 0.2), 18, 1500)
    for x in (180, 880, 1760):
        scene.stand(plants.acacia(260), x, level(x))
    land.ground(scene, RIDGE - 60, STRAW)
    plants.grass(scene, 10, RIDGE - 90, STRAW, 110)
    left, bottom, right, top = TRAY
    scene.fill(ellipse((left + right) / 2, bottom - 6, (right - left) * 0.52, 26), INK.alpha(0.2))
    scene.fill(rect(left, bottom, right, top, 28), Gradient(WOOD.light(0.1), WOOD.dark(0.1)), WOOD.dark(0.4), 6)
    scene.fill(rect(left + 26, bottom + 26, right - 26, top - 26, 18), Gradient(WOOD.light(0.25), WOOD.light(0.1)))
    for y in range(bottom + 50, top - 30, 34):
        scene.stroke(line((left + 40, y), (right - 40, y + 6)), WOOD.alpha(0.35), 4)
    for x in (scene.left + 120, scene.right - 120):
        scene.stand(plants.acacia(520), x, RIDGE - 120)
    return scene


@recipe
def page(pack):
    add_background(pack, BACKGROUND, plain())
    with association(pack, "Savana", key=4, background=BACKGROUND) as game:
        for cat, name in enumerate(ANIMALS, 1):
            cut = cut_out(name)
            painted = edged(cut)
            game.item(f"Puzzle_zebra_pezzo_{name}.png", painted, cat=cat)
            pack[f"Puzzle_zebra_pezzo_{name}_legno.png"] = wooden(cut)
            game.target(f"Puzzle_zebra_incavo_{name}.png", hollow(painted), cat=cat)
        game.item_places(*PIECE_PLACES)
        game.target_places(*HOLLOW_PLACES)
        for count in ROUNDS:
            game.step(nslot=count)
