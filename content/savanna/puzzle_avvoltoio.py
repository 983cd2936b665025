"""The vulture's sticker figures: seven animals of the savanna, in three to six pieces."""

from kit.palette import STRAW
from kit.recipe import recipe
from kit.scenery.places import savanna
from puzzles.cutouts import Cutout, add_cutout
from puzzles.settings import desert
from puzzles.stickers import tray

NAME = "puzzle_avvoltoio"
# The middle of each key's figure, as the page has them.
ANCHOR = 0.5, 0.5
PLACES = {16: (970, 567), 17: (927, 548), 18: (976, 547), 19: (950, 542), 20: (936, 557), 21: (927, 557),
          22: (888, 582)}
ROOM = 620, 620
FIGURES = {key: Cutout(subject, pieces, setting, ROOM) for key, (subject, pieces, setting) in zip(PLACES, [
    ("elephant", 3, savanna), ("giraffe", 3, desert), ("zebra", 4, savanna), ("lion", 4, savanna),
    ("rhinoceros", 5, savanna), ("hippopotamus", 5, desert), ("leopard", 6, savanna)])}


@recipe
def bar(pack):
    pack[f"{NAME}_barra.png"] = tray(STRAW)


@recipe(each=list(FIGURES))
def figure(pack, key):
    files = f"{NAME}_puz", f"{NAME}_puz_base_{key}.png", f"{NAME}_puz_fig_{key}.png"
    add_cutout(pack, "Savana", key, FIGURES[key], files, PLACES[key], ANCHOR)
