"""Dinosaurs 12: the parasaurolophus on the beam with its balancing pole. A fruit drops onto the pole's right
end and tips it; the child balances it with the piece of the same colour on the left end.

The page holds the pole two of its heights above the mascot's raised hand, which starts at (656, 609) of the
background and moves 0.105 of its width a walk: one walk before the first round and one after each. The
mascot's feet are 132 px below its place (0.28, 0.52), so the beam's top is there. The target's place is in
the pole's own pixels: its left end, where a piece of the things' size sits on the pole."""

from kit.association import association
from kit.library import art
from kit.palette import BROWN, EARTH, SAND, SHADOW, STRAW, WOOD
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import box, circle, ellipse, rect

BACKGROUND = "Game_equilibrista_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
POLE = (600, 22)
THING = 200  # the square of every fruit's picture, which stands on its bottom edge
BEAM = (1560, 378)  # its bottom centre at (0.62, 0.05) of the background, its top where the feet are
BEAM_THICKNESS = 30
# In a row under the beam, which a 4:3 screen shows from x 240 to 1680.
PIECE_PLACES = [(950, 215), (1210, 215), (690, 215), (1470, 215)]  # the first two in the middle
# The pole's left end; the page lifts the target by half its height, so the piece stands on the pole.
TARGET_PLACE = (0.1 * POLE[0], POLE[1])
# Each colour: the fruit that drops onto the pole, and the things that balance it.
COLOURS = [
    ("red-apple", ["strawberry", "cherries", "tomato"]),
    ("lemon", ["banana", "ear-of-corn"]),
    ("green-apple", ["pear", "broccoli", "cucumber"]),
    ("grapes", ["eggplant", "blueberries"]),
]
OPENING = ["coconut", "melon"]
ROUNDS = [2, 3, 4]  # pieces a round, one of them right


def fruit(name):
    picture = Picture(THING, THING)
    return picture.put(art(name, THING - 16).outlined(5), THING / 2, 4, BOTTOM)


def pole():
    width, height = POLE
    picture = Picture(width, height)
    picture.solid(rect(8, 3, width - 8, height - 3, height / 2), WOOD.light(0.1), 3)
    for x in (12, width - 12):
        picture.fill(circle(x, height / 2, height / 2 - 1), BROWN, BROWN.dark(0.3), 3)
    return picture


def beam():
    width, height = BEAM
    picture = Picture(width, height)
    for x in (70, width - 70):
        picture.fill(ellipse(x, 10, 70, 12), SHADOW)
        picture.solid(rect(x - 26, 8, x + 26, height - BEAM_THICKNESS + 6, 10), WOOD.dark(0.15), 5)
        picture.solid(box(x, height - BEAM_THICKNESS - 30, 84, 26, 8), WOOD.dark(0.3), 4)
    picture.solid(rect(6, height - BEAM_THICKNESS, width - 6, height - 2, 12), WOOD, 4)
    for x in range(150, width - 100, 260):
        picture.fill(rect(x, height - BEAM_THICKNESS + 10, x + 90, height - BEAM_THICKNESS + 16, 3), WOOD.dark(0.12))
    return picture


def field():
    scene = places.prehistory(WIDTH, HEIGHT, seed=12, floor=0.5)
    # The sand where the pieces wait, under the beam.
    scene.fill(ellipse(1080, 215, 620, 130), SAND.mix(STRAW, 0.3), EARTH.light(0.25), 6)
    return scene


@recipe
def page(pack):
    add_background(pack, BACKGROUND, field())
    pack["Game_equilibrista_bilanciere.png"] = pole()
    pack["Game_equilibrista_barra.png"] = beam()
    for number, name in enumerate(OPENING, 1):
        pack[f"Game_equilibrista_obj_inizio{number:02}.png"] = fruit(name)
    with association(pack, "Dinosaurs", key=12, background=BACKGROUND) as game:
        # Piece ids follow the targets', so that no piece bears a target's id.
        piece_id = len(COLOURS)
        for colour, (target, pieces) in enumerate(COLOURS, 1):
            game.target(f"Game_equilibrista_peso{colour:02}.png", fruit(target), cat=colour, id=colour)
            for number, name in enumerate(pieces, 1):
                piece_id += 1
                game.item(f"Game_equilibrista_obj{colour:02}_{number}.png", fruit(name), cat=colour, id=piece_id)
        game.item_places(*PIECE_PLACES)
        game.target_places(*[TARGET_PLACE] * max(ROUNDS))
        for count in ROUNDS:
            game.step(nslot=count, getAll=True, random=True)
