"""Paints the mascot's parts: outlined, softly shaded shapes in skeleton units, with y up.

Most parts are painted white. A skin multiplies them by its colours, which turns the grey outline and shading
into darker tones of the same colour, so that one picture serves every animal. The parts are all curves and
size their own pictures, so they are written as paths rather than with the kit's shapes.
"""

import math
import re
from dataclasses import dataclass

import cairo
from PIL import Image, ImageColor

INK = "#43303c"
OUTLINE = 20  # Units.
_EDGE_TONE = (0.56, 0.48, 0.52)
_SHADE_TONE = (0.88, 0.84, 0.87)


@dataclass(frozen=True)
class Drawing:
    """A painted part: its picture, where the picture's centre lies from the part's origin, and pixels a unit."""

    image: Image.Image
    centre: tuple
    density: float


def oval(x, y, rx, ry=None):
    ry = ry or rx
    kx, ky = 0.5523 * rx, 0.5523 * ry
    return (f"M{x + rx},{y} C{x + rx},{y + ky} {x + kx},{y + ry} {x},{y + ry} "
            f"C{x - kx},{y + ry} {x - rx},{y + ky} {x - rx},{y} "
            f"C{x - rx},{y - ky} {x - kx},{y - ry} {x},{y - ry} "
            f"C{x + kx},{y - ry} {x + rx},{y - ky} {x + rx},{y} Z ")


def polygon(points):
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points) + " Z "


def star(points, outer, inner):
    return polygon((radius * math.sin(math.pi * i / points), radius * math.cos(math.pi * i / points))
                   for i, radius in enumerate((outer, inner) * points))


def cloud(rx, ry, puffs, radius):
    """The paths of a ring of puffs around a filled middle."""
    turns = (2 * math.pi * i / puffs for i in range(puffs))
    return [oval(0, 0, rx, ry)] + [oval(rx * math.sin(turn), ry * math.cos(turn), radius) for turn in turns]


def both(path):
    """The path and its mirror image."""
    return path + " " + re.sub(r"(-?[\d.]+),", lambda x: f"{-float(x[1])},", path)


def _trace(context, path):
    """Follows a path written with the absolute SVG commands M, L, Q, C and Z."""
    context.new_path()
    for command, arguments in re.findall(r"([MLQCZ])([^MLQCZ]*)", path):
        values = [float(value) for value in arguments.replace(",", " ").split()]
        if command == "Q":
            (x0, y0), (cx, cy, x, y) = context.get_current_point(), values
            values = [(x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3, (x + 2 * cx) / 3, (y + 2 * cy) / 3, x, y]
        {"M": context.move_to, "L": context.line_to, "Z": context.close_path}.get(
            command, context.curve_to)(*values)


def _rgb(colour, tone=(1, 1, 1)):
    return [channel / 255 * factor for channel, factor in zip(ImageColor.getrgb(colour), tone)]


def solid(*paths, colour="white", outline=OUTLINE, marks=()):
    """The union of the paths, outlined and lit from above. `marks` are strokes kept inside the first path."""

    def paint(context):
        boxes = []
        context.set_source_rgb(*_rgb(colour, _EDGE_TONE))
        context.set_line_width(2 * outline)
        for path in paths:
            _trace(context, path)
            boxes.append(context.path_extents())
            context.stroke()
        light = cairo.LinearGradient(0, max(box[3] for box in boxes), 0, min(box[1] for box in boxes))
        light.add_color_stop_rgb(0.45, *_rgb(colour))
        light.add_color_stop_rgb(1, *_rgb(colour, _SHADE_TONE))
        context.set_source(light)
        for path in paths:
            _trace(context, path)
            context.fill()
        inside(paths[0], *marks)(context)

    return paint


def inside(path, *strokes):
    """The strokes, cut to the path."""

    def paint(context):
        context.save()
        _trace(context, path)
        context.clip()
        for stroke in strokes:
            stroke(context)
        context.restore()

    return paint


def flat(path, colour="white", alpha=1):
    def paint(context):
        _trace(context, path)
        context.set_source_rgba(*_rgb(colour), alpha)
        context.fill()

    return paint


def line(path, width=OUTLINE, colour="#8f7a85", alpha=1):
    def paint(context):
        _trace(context, path)
        context.set_source_rgba(*_rgb(colour), alpha)
        context.set_line_width(width)
        context.stroke()

    return paint


def tube(path, width):
    """An outlined stroke, for tails and antlers."""

    def paint(context):
        line(path, width + 2 * OUTLINE)(context)
        line(path, width, "white")(context)

    return paint


def glow(x, y, rx, ry, colour, alpha=1, core=0.4):
    """An oval that fades out from `core` of its radius."""

    def paint(context):
        context.save()
        context.translate(x, y)
        context.scale(rx, ry)
        fade = cairo.RadialGradient(0, 0, core, 0, 0, 1)
        fade.add_color_stop_rgba(0, *_rgb(colour), alpha)
        fade.add_color_stop_rgba(1, *_rgb(colour), 0)
        context.set_source(fade)
        context.new_path()
        context.arc(0, 0, 1, 0, 2 * math.pi)
        context.fill()
        context.restore()

    return paint


def draw(*strokes, density=0.25):
    """Paints the strokes onto a picture just large enough for them."""
    record = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    context = cairo.Context(record)
    context.scale(density, -density)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    for stroke in strokes:
        stroke(context)

    left, top, width, height = (round(value) for value in record.ink_extents())
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    context = cairo.Context(surface)
    context.set_source_surface(record, -left, -top)
    context.paint()
    image = Image.frombytes("RGBA", (width, height), bytes(surface.get_data()), "raw", "BGRa")
    return Drawing(image, ((left + width / 2) / density, -(top + height / 2) / density), density)
