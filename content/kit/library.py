"""The library of ready-made vector pictures. `content/look.py find WORD` shows what it has."""

import difflib
import json
from functools import cache

import cairo
import gi

from kit.packages import package
from kit.picture import Picture

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # noqa: E402


@cache
def _library():
    return json.loads((package("@iconify-json/noto") / "icons.json").read_bytes())


def names():
    return [name for name, entry in _library()["icons"].items() if not entry.get("hidden")]


@cache
def _load(name):
    """A picture's document, and the (left, top, right, bottom) of its ink as fractions of its box."""
    library = _library()
    entry = library["icons"].get(library["aliases"].get(name, {}).get("parent", name))
    if not entry:
        near = difflib.get_close_matches(name, names(), 6, 0.5)
        raise KeyError(f"no library picture '{name}'; near it: {near}")
    size = " ".join(str(entry.get(side, library[side])) for side in ("width", "height"))
    document = Rsvg.Handle.new_from_data(
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'viewBox="0 0 {size}">{entry["body"]}</svg>'.encode())
    left, bottom, right, top = _render(document, Picture(256, 256), 0, 0, 256).ink_bounds
    return document, (left / 256, 1 - top / 256, right / 256, 1 - bottom / 256)


def _render(document, picture, x, y, side):
    viewport = Rsvg.Rectangle()
    viewport.x, viewport.y, viewport.width, viewport.height = x, y, side, side
    document.render_document(cairo.Context(picture.surface), viewport)
    return picture


def art(name, size=None, *, width=None, height=None):
    """A library picture, trimmed, as large as the limits allow; `size` limits both sides. Animals and
    vehicles face left."""
    document, (left, top, right, bottom) = _load(name)
    limits = ((width or size, right - left), (height or size, bottom - top))
    side = min(limit / extent for limit, extent in limits if limit)
    picture = Picture((right - left) * side, (bottom - top) * side)
    return _render(document, picture, -left * side, -top * side, side)


def signs(picture, names, points, size):
    """Small pictures of the first of `names` (a string of library names) at `points`: on a place, they
    show what belongs there."""
    for name, (x, y) in zip(names.split(), points):
        picture.put(art(name, size), x, y)


def sticker(name, size, colour=None):
    """A library picture with a white border on a `size` square: stands out on any background."""
    border = max(3, round(size * 0.03))
    picture = art(name, size - 2 * border - 4)
    return Picture(size, size).put((picture.recoloured(colour) if colour else picture).outlined(border))
