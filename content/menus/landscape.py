"""What the savanna's and the dinosaurs' maps share: their size, their water and their list of objects."""

from kit.library import sticker
from kit.palette import DEEP, SAND, WATER, WHITE
from kit.picture import Gradient, Picture
from kit.shapes import below, wave
from kit.xml import tag

WIDTH, HEIGHT = 5400, 1080
HORIZON = 650
# Where the mascots' feet stand, in three rows. They stray up to 162 sideways and 32 up or down.
BACK, MIDDLE, FRONT = 576, 381, 141
FIRST_PROP_CATEGORY = 100


def draw_pool(scene, shape, water_lines, colour=WATER):
    """Draws water with a bank, and a ripple across it at each level where somebody wades."""
    scene.fill(shape, Gradient(colour.mix(DEEP, 0.25), colour.light(0.2)), SAND, 22)
    left, bottom, right, top = shape.bounds
    with scene.inside(shape):
        for x, y in scene.scatter(70, max(bottom, 0), top):
            scene.stroke(wave(x, x + 80, y, 3, 52), WHITE.alpha(0.4), 5)
        for y in water_lines:
            scene.stroke(_ripple(y - 3), colour.light(0.6), 7)


def _ripple(y):
    return wave(0, WIDTH, y, 7, 150)


def water_in_front(scene, shape, left, bottom, right, water_line):
    """A strip of the scene's own pool, up to one of its ripples, to hide the legs of whoever wades there."""
    strip = scene.cropped(left, bottom, right, water_line + 10)
    for mask in (shape, below(_ripple(water_line))):
        strip = strip.masked(mask.moved(-left, -bottom))
    return strip


def add_map_objects(pack, world, larder, food_places, props):
    """`larder` is lists of library names, which the `food_places` take in turn. `props` is
    {name: (rig maker, sound, [(x, y, z), ...])}, where the maker takes the sound's file name."""
    objects, places = [], []
    for category, names in enumerate(larder, 1):
        spots = food_places[category - 1::len(larder)]
        assert len(names) > len(spots), "something else must be left to grow where a piece was eaten"
        places += [(category, x, y, 5) for x, y in spots]
        for name in names:
            objects.append((category, f"MainPage_{world}_cibo_{name}.png"))
            # The empty margin makes it easy to pick up, and one brought to a mouth still covers the feet below it.
            pack[objects[-1][1]] = sticker(name, 116).padded(60)
    for category, (name, (make, sound, spots)) in enumerate(props.items(), FIRST_PROP_CATEGORY):
        file = f"MainPage_{world}_{name}"
        pack[f"{file}.mp3"] = sound
        make(f"{file}.mp3").save(pack, file)
        objects.append((category, file))
        places += [(category, *spot) for spot in spots]
    pack[f"mainObjectsData_{world}.xml"] = tag(
        "data",
        tag("objects", [tag("object", id=n, file=file, cat=cat) for n, (cat, file) in enumerate(objects, 1)]),
        tag("positions", [tag("position", cat=cat, posX=x, posY=y, zorder=z) for cat, x, y, z in places]))


def foreground(width, height, *things):
    """A clump for the map's bottom edge, of (picture, share of the width) that grow from just below it."""
    clump = Picture(width, height)
    for picture, x in things:
        clump.put(picture, x * width, -8, (0.5, 0))
    return clump
