"""The brush pages: their pictures, and the sheets of paper on which these lie."""

from kit.palette import NIGHT, SHADOW, WHITE, rgb
from kit.picture import BOTTOM_LEFT, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import rect
from kit.xml import tag
from paint.catalogue import BRUSH
from paint.controls import palette
from paint.pen import PAINTS

HIGHLIGHTERS = [rgb(colour) for colour in (0xFF3FD2, 0xFFF700, 0x5CFF3A, 0x1FF0FF, 0xFF8A00, 0xB45CFF)]
# Ice floes, a mountain hut, an igloo and mountains: three pictures each.
WINTER = ("ghiacci", "baita", "igloo", "mountain")
BACKGROUNDS = {
    "brush_ghiacci_bg.jpg": places.snow,
    "brush_baita_bg.jpg": places.snow,
    "brush_igloo_bg.jpg": lambda seed: places.snow(seed=seed).washed(NIGHT, 0.55),
    "brush_mountain_bg.jpg": places.forest,
    "brush_TZ1_bg_1.jpg": places.underwater,
    "brush_TZ1_bg_2.jpg": places.savanna,
    "brush_TZ1_bg_3.jpg": places.farm,
}


def _stem(world, key):
    place, number = divmod(key - 25, 3)
    return f"brush_TZ1_{key}" if world == "Tasselo" else f"brush_{WINTER[place]}_{number + 1}"


@recipe(each=BRUSH)
def picture(pack, game):
    page = BRUSH[game].page()
    # The page centres the picture; the empty room at its right keeps the drawing clear of the tools.
    for ending, layer in ((".png", page.outline), ("_color.png", page.finished)):
        pack[_stem(*game) + ending] = Picture(1440, 860).put(layer.scaled(0.93), 26, 12, BOTTOM_LEFT)


@recipe(each=BACKGROUNDS)
def background(pack, name):
    scene = BACKGROUNDS[name](seed=pack.random.randrange(1000))
    paper = rect(236, 232, 1552, 1132, 36)  # wide enough for where a 4:3 screen puts the picture too
    pack[name] = scene.fill(paper.moved(6, -10), SHADOW).fill(paper, WHITE)


@recipe
def palettes(pack):
    for name in ("imageData_PuzzleColors.xml", "imageData_Tasselo_pennello.xml"):
        pack[name] = tag("data", palette("palette", PAINTS), palette("palette_ev", HIGHLIGHTERS))
