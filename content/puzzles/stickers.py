"""The sticker games and the tangrams, which the same template plays."""

from kit.association import association
from kit.palette import CREAM, SKY, WHITE, WOOD
from kit.picture import Picture
from kit.pieces import add_pieces
from kit.recipe import recipe
from kit.scenery.backdrop import add_background
from kit.shapes import line, rect
from puzzles.catalogue import STICKERS, TANGRAMS, seed_of


def tray(colour):
    """A strip for the screen's right edge, stitched like a sticker album's spine."""
    strip = Picture(250, 1080).fill(rect(10, -20, 270, 1100), CREAM.mix(colour, 0.25), colour.dark(0.15), 10)
    return strip.stroke(line((10, 0), (10, 1080)), colour, 14).stroke(line((9, 0), (9, 1080)), WHITE, 4, dash=(16, 16))


@recipe
def trays(pack):
    pack["puz_cli_barra.png"] = tray(WOOD)
    pack["tangram_TZ1_barra.png"] = tray(SKY)


@recipe(each=list(STICKERS))
def stickers(pack, world_and_key):
    world, key = world_and_key
    scene, pieces = STICKERS[world, key].scene(seed_of(world, key))
    name = f"sticker_{world}_{key}"
    add_background(pack, f"{name}_bg.jpg", scene)
    with association(pack, world, key, f"{name}_bg.jpg") as game:
        add_pieces(game, name, pieces, patched=True)


@recipe(each=[key for _, key in TANGRAMS])
def tangram(pack, key):
    puzzle = TANGRAMS["Tasselo", key]
    add_background(pack, f"tangram_TZ1_bg_{key}.jpg", puzzle.scene(seed_of("Tasselo", key)))
    pack[f"tangram_TZ1_base_{key}.png"] = puzzle.figure.base()
    pack[f"tangram_TZ1_fig_{key}.png"] = puzzle.figure.finished()
    with association(pack, "Tasselo", key, f"tangram_TZ1_bg_{key}.jpg") as game:
        add_pieces(game, f"tangram_TZ1_pezzo_{key}", puzzle.pieces())
