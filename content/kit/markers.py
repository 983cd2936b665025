"""Pictures for the tracing games: the unseen markers that give the points, the trail that the child sees, and
what the child has written."""

import math

from kit.palette import WHITE, Colour
from kit.picture import Picture
from kit.shapes import box


def _markers(size, points, colours):
    # The game samples every second column and row, counted from the top: each square holds one sample.
    width, height = size
    picture = Picture(width, height)
    for (x, y), colour in zip(points, colours):
        column, row = 2 * round(x / 2), 2 * round((height - y) / 2)
        if not (0 <= column < width and 0 <= row < height):
            raise ValueError(f"the marker at ({x:.0f}, {y:.0f}) lies outside the picture")
        picture.fill(box(column + 1, height - row - 1, 2, 2), colour)
    return picture


def ordered_markers(size, points):
    """For straight-line tracing: a dot for each point, whose red grows in drawing order."""
    if len(points) > 255:
        raise ValueError("a marker picture orders at most 255 points")
    return _markers(size, points, [Colour(order, 0, 0) for order in range(1, len(points) + 1)])


def chain_markers(size, stroke, spacing=40):
    """For free-hand tracing: a red start, blue dots along the stroke and a green end. The game chains each
    dot to the nearest, so the stroke must stay more than `spacing` away from itself."""
    points = stroke.spaced(spacing)
    return _markers(size, points,
                    [Colour(255, 0, 0), *[Colour(0, 0, 255)] * (len(points) - 2), Colour(0, 255, 0)])


def trail(size, stroke, colour, width=70, dashes=WHITE):
    """The stroke as a road with a rim and, unless `dashes` is None, a dashed middle line."""
    picture = Picture(*size).stroke(stroke, colour.dark(0.2), width).stroke(stroke, colour, width * 0.84)
    return picture.stroke(stroke, dashes, width * 0.14, (width * 0.3, width * 0.45)) if dashes else picture


def roads(size, strokes, colour, width=70, dashes=WHITE):
    """A `trail` for each stroke, as one picture."""
    picture = Picture(*size)
    for stroke in strokes:
        picture.put(trail(size, stroke, colour, width, dashes))
    return picture


def written(size, strokes, colour, width=96):
    """The strokes written in bold `colour`, rimmed darker and lit along their middles: a finished letter or number."""
    picture = Picture(*size)
    for stroke in strokes:
        picture.stroke(stroke, colour.dark(0.3), width)
    for stroke in strokes:
        picture.stroke(stroke, colour, width * 78 / 96).stroke(stroke, colour.light(0.35), width * 18 / 96)
    return picture


def oval(x, y, rx, ry, start, end):
    """Points on an ellipse, from the angle `start` to `end`, counter-clockwise when `end` is larger."""
    steps = max(8, round(abs(end - start) / 6))
    return [(x + rx * math.cos(math.radians(a)), y + ry * math.sin(math.radians(a)))
            for a in (start + (end - start) * i / steps for i in range(steps + 1))]
