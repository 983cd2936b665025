"""Outlines to fill, stroke or walk along. As everywhere in the kit, y grows upward and angles are
counter-clockwise degrees."""

import math
from itertools import pairwise


class Shape:
    """One or more runs of points. `a + b` is their union when filled."""

    def __init__(self, *runs, closed=True):
        runs = [[(x, y) for x, y in run] for run in runs]
        self.runs = [run[::-1] if closed and _area(run) < 0 else run for run in runs]
        self.closed = closed

    def __add__(self, other):
        return Shape(*self.runs, *other.runs, closed=self.closed and other.closed)

    @property
    def points(self):
        return [point for run in self.runs for point in run]

    @property
    def bounds(self):
        """(left, bottom, right, top)"""
        xs, ys = zip(*self.points)
        return min(xs), min(ys), max(xs), max(ys)

    @property
    def length(self):
        return sum(math.dist(a, b) for a, b in self._segments())

    def moved(self, dx, dy):
        return self._mapped(lambda x, y: (x + dx, y + dy))

    def scaled(self, sx, sy=None, about=(0, 0)):
        cx, cy = about
        return self._mapped(lambda x, y: (cx + (x - cx) * sx, cy + (y - cy) * (sx if sy is None else sy)))

    def rotated(self, angle, about=(0, 0)):
        (cx, cy), (cos, sin) = about, polar(0, 0, 1, angle)
        return self._mapped(
            lambda x, y: (cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos))

    def along(self, fraction):
        """(x, y, heading) at a fraction of the length."""
        left = fraction * self.length
        for a, b in self._segments():
            step = math.dist(a, b)
            if left <= step:
                break
            left -= step
        else:
            left = step
        return *_between(a, b, left / step), math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))

    def spaced(self, distance):
        """Evenly spread (x, y) about `distance` apart, both ends of an open shape included."""
        count = max(1, round(self.length / distance))
        return [self.along(i / count)[:2] for i in range(count if self.closed else count + 1)]

    def _segments(self):
        return [(a, b) for run in self.runs
                for a, b in pairwise(run + run[:1] if self.closed else run) if a != b]

    def _mapped(self, function):
        return Shape(*([function(x, y) for x, y in run] for run in self.runs), closed=self.closed)


def _area(run):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in pairwise(run + run[:1]))


def _between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def _bezier(*controls, steps=16):
    def at(t):
        points = controls
        while len(points) > 1:
            points = [_between(a, b, t) for a, b in pairwise(points)]
        return points[0]

    return [at(i / steps) for i in range(steps + 1)]


def _through(points):
    """A Catmull-Rom spline through all the points but the first and the last."""
    run = []
    for a, b, c, d in zip(points, points[1:], points[2:], points[3:]):
        leave = (b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6)
        arrive = (c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6)
        run += _bezier(b, leave, arrive, c)[:-1]
    return run + [points[-2]]


def polar(x, y, radius, angle):
    """The point at a distance and an angle from (x, y)."""
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def line(*points):
    """Straight segments through the points."""
    return Shape(points, closed=False)


def curve(*points):
    """A smooth line through the points."""
    return Shape(_through([points[0], *points, points[-1]]), closed=False)


def arc(x, y, radius, start, end):
    return line(*(polar(x, y, radius, start + (end - start) * i / 48) for i in range(49)))


def wave(left, right, y, height, length, phase=0):
    """A sine line that rises `height` above and below y, `length` from crest to crest."""
    steps = max(2, round((right - left) / length * 32))
    xs = [left + (right - left) * i / steps for i in range(steps + 1)]
    return line(*((x, y + height * math.sin((x / length + phase) * math.tau)) for x in xs))


def below(edge, bottom=0):
    """The area between a line that runs left to right and the level `bottom`."""
    points = edge.points
    return Shape([*points, (points[-1][0], bottom), (points[0][0], bottom)])


def blob(*points):
    """A smooth closed outline through the points."""
    return Shape(_through([points[-1], *points, *points[:2]])[:-1])


def polygon(*points, corner=0):
    """A polygon whose corners are rounded over the distance `corner`."""
    if not corner:
        return Shape(points)
    run = []
    for before, point, after in zip(points[-1:] + points[:-1], points, points[1:] + points[:1]):
        start, end = (_between(point, other, min(0.5, corner / math.dist(point, other)))
                      for other in (before, after))
        run += _bezier(start, _between(start, point, 0.552), _between(end, point, 0.552), end, steps=12)
    return Shape(run)


def rect(left, bottom, right, top, corner=0):
    """A rectangle by its edges."""
    corner = min(corner, abs(right - left) / 2, abs(top - bottom) / 2)
    return polygon((left, bottom), (right, bottom), (right, top), (left, top), corner=corner)


def box(x, y, width, height, corner=0):
    """A rectangle by its centre."""
    return rect(x - width / 2, y - height / 2, x + width / 2, y + height / 2, corner)


_UNIT_CIRCLE = [polar(0, 0, 1, angle) for angle in range(0, 360, 3)]


def ellipse(x, y, rx, ry):
    return Shape([(x + rx * cos, y + ry * sin) for cos, sin in _UNIT_CIRCLE])


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def regular(x, y, radius, sides, corner=0, angle=90):
    """A regular polygon with a corner at `angle`."""
    return polygon(*(polar(x, y, radius, angle + 360 * i / sides) for i in range(sides)), corner=corner)


def star(x, y, radius, points=5, inner=0.52):
    corners = (polar(x, y, radius * (inner if i % 2 else 1), 90 + 180 * i / points)
               for i in range(2 * points))
    return polygon(*corners, corner=radius * 0.14)


def _mirrored(half):
    return Shape(half + [(-x, y) for x, y in reversed(half)])


def heart(x, y, radius):
    half = _bezier((0, -0.9), (0.4, -0.6), (1, -0.15), (1, 0.35)) + _bezier((1, 0.35), (1, 0.95), (0.25, 1.1),
                                                                            (0, 0.5))
    return _mirrored(half).scaled(radius).moved(x, y)


def drop(x, y, radius):
    half = arc(0, -0.35, 0.65, -90, 0).points + _bezier((0.65, -0.35), (0.65, 0.1), (0.2, 0.6), (0, 1))
    return _mirrored(half).scaled(radius).moved(x, y)


def leaf(x, y, length, width, angle=90, bend=0):
    """A pointed leaf from its stalk at (x, y). `bend` curls its tip counter-clockwise by that share of its
    length."""
    side = _bezier((0, 0), (0.15, 0.8), (0.65, 0.55), (1, 0))
    run = [(u * length, v * width + bend * length * u * u)
           for u, v in side + [(u, -v) for u, v in side[::-1]]]
    return Shape(run).rotated(angle).moved(x, y)


def figure(name, x, y, radius):
    """One of FIGURES, all looking about as big as a circle of that radius."""
    return FIGURES[name].scaled(radius).moved(x, y)


FIGURES = {
    "circle": circle(0, 0, 0.95),
    "square": box(0, 0, 1.7, 1.7, 0.16),
    "triangle": regular(0, -0.25, 1.22, 3, 0.22),
    "rhombus": regular(0, 0, 1.08, 4, 0.16).scaled(0.8, 1),
    "hexagon": regular(0, 0, 1.02, 6, 0.14, angle=0),
    "rectangle": box(0, 0, 2, 1.2, 0.16),
    "oval": ellipse(0, 0, 1, 0.68),
    "star": star(0, -0.08, 1.12),
    "heart": heart(0, 0, 0.98),
}
