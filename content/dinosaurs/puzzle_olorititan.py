"""The olorotitan's sticker figures: ten creatures and things of the dinosaurs' time, in three to six pieces."""

from kit.palette import STONE
from kit.recipe import recipe
from kit.scenery.places import prehistory
from puzzles.cutouts import Cutout, add_cutout
from puzzles.stickers import tray

NAME = "Puzzle_olorititan"
# The top-left corner of each key's figure, as the page has them.
ANCHOR = 0, 1
PLACES = {30: (720, 934), 31: (687, 940), 32: (874, 937), 33: (539, 938), 34: (629, 936), 35: (518, 930),
          36: (721, 935), 37: (649, 941), 38: (632, 937), 39: (805, 938)}
# Right of the corners there is room up to the tray, and below them down to above the mascot's head.
ROOM = 540, 540
FIGURES = {key: Cutout(subject, pieces, prehistory, ROOM) for key, (subject, pieces) in zip(PLACES, [
    ("sauropod", 3), ("t-rex", 3), ("turtle", 4), ("mammoth", 4), ("crocodile", 4),
    ("lizard", 5), ("dodo", 5), ("nest-with-eggs", 5), ("volcano", 6), ("dragon", 6)])}


@recipe
def bar(pack):
    pack[f"{NAME}_barra.png"] = tray(STONE)


@recipe(each=list(FIGURES))
def figure(pack, key):
    files = NAME, f"{NAME}_base{key}.png", f"{NAME}_fig{key}.png"
    add_cutout(pack, "Dinosaurs", key, FIGURES[key], files, PLACES[key], ANCHOR)
