"""The dinosaur cub's sticker games: three scenes of the dinosaurs' time, each larger than the last, whose
stickers are all beasts of long ago, or their eggs. None flies: the picture library has no flier of that time."""

from kit.association import association
from kit.pieces import add_pieces
from kit.recipe import recipe
from kit.scenery.backdrop import add_background
from kit.scenery.places import prehistory
from puzzles.catalogue import seed_of
from puzzles.compositions import Stickers

SCENES = {
    20: Stickers(prehistory, "t-rex egg", "sauropod turtle"),
    21: Stickers(prehistory, "turtle dodo lizard", "mammoth sauropod t-rex"),
    22: Stickers(prehistory, "crocodile lizard bison t-rex", "mammoth sauropod turtle dodo"),
}


@recipe(each=list(SCENES))
def scene(pack, key):
    picture, pieces = SCENES[key].scene(seed_of("Dinosaurs", key))
    name = f"puzzle_cucciolo_{key}"
    add_background(pack, f"{name}_bg.jpg", picture)
    with association(pack, "Dinosaurs", key, f"{name}_bg.jpg") as game:
        add_pieces(game, name, pieces, patched=True)
