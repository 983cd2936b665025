"""What the bucket pages and the brush pages have in common: swatches, the bar and the side buttons."""

from kit.buttons import button
from kit.palette import CREAM, WHITE, WOOD
from kit.picture import Picture
from kit.recipe import recipe
from kit.shapes import blob, circle, ellipse, polar, rect
from kit.xml import tag

SWATCH = 200
NOTCH = 70  # the room that a "_notch" button leaves at its left


def palette(name, colours, **attributes):
    """A strip shows its last colour at the top, and starts with it."""
    return tag(name, [tag("color", r=c.r, g=c.g, b=c.b, **{"tag": n}) for n, c in enumerate(colours[::-1])],
               **attributes)


def add_side_button(pack, stem, face, colour, size):
    picture = button(face, size - 10, colour).padded(5)
    pack[f"{stem}.png"] = picture
    pack[f"{stem}_notch.png"] = picture.cropped(-NOTCH, 0, size, size)


def _wet_paint(shape):
    """White, for the game to tint."""
    picture = Picture(SWATCH, SWATCH).fill(shape, WHITE.dark(0.08), WHITE.dark(0.35), 6)
    return picture.fill(ellipse(0, 0, 26, 13).rotated(40).moved(74, 130), WHITE)


@recipe
def swatches(pack):
    middle = SWATCH / 2
    pack["bucket_btn_colors.png"] = _wet_paint(circle(middle, middle, 80))
    for n in range(1, 5):
        count = 2 * (6 + n)
        splat = blob(*(polar(middle, middle, pack.random.uniform(84, 92) if i % 2 else 62, 360 * i / count)
                       for i in range(count)))
        for world in ("PuzzleColors", "Tasselo"):
            pack[f"colore_selected_{world}_{n}.png"] = _wet_paint(splat)


@recipe
def bar(pack):
    picture = Picture(280, 1080, CREAM.light(0.5)).fill(rect(0, 0, 14, 1080), WOOD)
    pack["bucket_barra.png"] = pack["brush_barra.png"] = picture.fill(rect(0, 0, 4, 1080), WOOD.dark())
