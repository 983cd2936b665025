"""Writes one game of "lineeData_<world>.xml", with its marker pictures, its arrow and its dot.

Points and strokes are in the coordinates of the picture that the child sees.
"""

import math
from contextlib import contextmanager
from itertools import combinations, pairwise

from kit.markers import chain_markers, ordered_markers
from kit.palette import INK, ORANGE, WHITE
from kit.picture import Picture
from kit.shapes import circle, line, polygon
from kit.xml import tag

# In pixels of a background 1365 high, which a 4:3 screen shows whole.
_DOT_GAP = 0.05 * 1365
_MARKER_SPACING = 40


def dot_to_dot(size, points, colour=INK, paint=WHITE):
    """What the child sees of a straight-line path: its dots on a dashed line."""
    picture = Picture(*size).stroke(line(*points), colour.alpha(0.45), 9, (18, 22))
    for x, y in points:
        picture.fill(circle(x, y, 20), paint, colour, 7)
    return picture


def _dot_markers(size, points):
    if any(math.dist(a, b) <= _DOT_GAP for a, b in pairwise(points)):
        raise ValueError(f"one touch would reach two of the dots {points}")
    # A pixel holds one number, so a dot that is visited again is marked just beside its first mark.
    return ordered_markers(size, [(x + 4 * points[:i].count((x, y)), y) for i, (x, y) in enumerate(points)])


def _stroke_markers(size, stroke):
    points = stroke.spaced(_MARKER_SPACING)
    for (i, a), (j, b) in combinations(enumerate(points), 2):
        if j - i > 1 and math.dist(a, b) < 1.2 * _MARKER_SPACING:
            raise ValueError(f"the stroke comes too near to itself at ({a[0]:.0f}, {a[1]:.0f})")
    return chain_markers(size, stroke, _MARKER_SPACING)


class _Game:
    def __init__(self, pack, stem):
        self.pack, self.stem = pack, stem
        self.paths, self.steps = [], []

    def dots(self, trace, *chains, **path):
        """A straight-line path. Each chain is a list of points, and a stroke of its own. Gives the path's id."""
        return self._path(trace, [_dot_markers(trace.size, list(chain)) for chain in chains], **path)

    def strokes(self, trace, *strokes, **path):
        """A free-hand path of open shapes. Gives the path's id."""
        return self._path(trace, [_stroke_markers(trace.size, stroke) for stroke in strokes], **path)

    def _path(self, trace, markers, *, prize, group=1, id=None):
        """`prize` is a file's name. The paths are numbered from 1 unless they bring an `id`."""
        number = len(self.paths) + 1
        trace_file = f"{self.stem}_tratto{number}.png"
        self.pack[trace_file] = trace
        segments = []
        for index, picture in enumerate(markers, 1):
            file = f"{self.stem}_punti{number}_{index}.png"
            self.pack[file] = picture
            segments.append(tag("tratto", filePoints=file, fileTratt=trace_file))
        id = number if id is None else id
        self.paths.append(tag("percorso", segments, id=id, group=group, premio=prize, continui=len(markers) == 1))
        return id

    def step(self, group=1):
        """One round, with a path of that group that has not been played yet."""
        self.steps.append(group)
        if self.steps.count(group) > sum(path.attributes["group"] == group for path in self.paths):
            raise ValueError(f"group {group} has more steps than paths")


@contextmanager
def tracing(pack, world, key, background, stem, colour=ORANGE):
    """Gives a game to add paths and then steps to. Its files begin with `stem`; `colour` is its arrow's."""
    game = _Game(pack, stem)
    yield game
    arrow = polygon((44, 44), (76, 44), (76, 122), (110, 122), (60, 194), (10, 122), (44, 122), corner=8)
    pack[f"{stem}_freccia.png"] = Picture(120, 200).fill(arrow, colour, WHITE, 7)
    pack[f"{stem}_punto.png"] = Picture(80, 80).fill(circle(40, 40, 32), colour, WHITE, 7)
    pack.add_key(f"lineeData_{world}.xml", tag(
        "key", tag("percorsi", game.paths),
        tag("steps", [tag("step", id=n, group=group) for n, group in enumerate(game.steps, 1)]),
        id=key, img=background, arrow=f"{stem}_freccia.png", startPoint=f"{stem}_punto.png"))
