"""The bucket pages: colouring by taps, and mosaics."""

from kit.masks import islands
from kit.palette import BLUE, CORAL, MINT, PURPLE, WHITE
from kit.picture import Picture
from kit.recipe import recipe
from kit.shapes import circle
from kit.xml import tag
from paint.catalogue import BUCKET, MOSAIC, PICTURES
from paint.controls import add_side_button, palette
from paint.mosaics import SQUARE
from paint.pen import PAINTS

FILES = {"filename": "", "filenameDots": "_dots", "filenameBorders": "_borders", "filenameFinal": "_final"}


def _name(world, key, part):
    return f"bucket_{world}_{key}{part}.png"


@recipe(each=BUCKET | MOSAIC)
def picture(pack, game):
    page = PICTURES[game].page()
    _, areas = islands((page.blank.pixels == 255).all(axis=2))
    if areas != len(page.areas):
        raise ValueError(f"{game} has {areas - len(page.areas)} areas without room for a dot")
    for part, layer in zip(FILES.values(), (page.blank, page.dots, page.outline, page.finished)):
        pack[_name(*game, part)] = layer


@recipe(each=("PuzzleColors", "Tasselo"))
def data(pack, world):
    names = {attribute: _name(world, "%d", part) for attribute, part in FILES.items()}
    keys = [tag("key", id=key, modality=int((world, key) in MOSAIC), palette=1, **names)
            for its_world, key in BUCKET | MOSAIC if its_world == world]
    pack[f"bucketData_{world}.xml"] = tag("data", keys, palette("palette", PAINTS, id=1))


@recipe
def furniture(pack):
    cloth = Picture(1920, 1080, MINT)
    for row in range(13):
        for column in range(17):
            cloth.fill(circle(120 * column + 60 * (row % 2), 90 * row, 14), MINT.light(0.5))
    pack["bucket_bg.jpg"] = cloth
    pack["pixel_quadratino.png"] = Picture(SQUARE, SQUARE, WHITE)
    for name, face, colour in (("save", "camera", BLUE), ("erase", "bin", CORAL), ("magic", "magic", PURPLE)):
        add_side_button(pack, f"bucket_btn_{name}", face, colour, 160)
