"""A pen for colouring pages: it draws each part's colour and its outline at once, from far to near."""

from contextlib import contextmanager
from functools import reduce
from operator import add

import numpy as np

from kit.lineart import DOT, LineArt, place_dots
from kit.masks import islands
from kit.palette import (BLACK, BLUE, BROWN, GREEN, GREY, LIME, ORANGE, PEACH, PINK, PURPLE, RED, SKY, TEAL,
                         WHITE, YELLOW, rgb)
from kit.picture import Picture
from kit.shapes import Shape, arc, circle, curve, ellipse, polar

SNOW = rgb(0xDAD9F5)  # white things need a colour that is not the paper's
SLATE = rgb(0x5A6482)  # and black things one that is not the lines'
PAINTS = (RED, ORANGE, YELLOW, LIME, GREEN, TEAL, SKY, BLUE, PURPLE, PINK, PEACH, BROWN, SLATE, GREY, SNOW)
LINE = 7  # pixels, at whatever scale a thing is drawn
SPECK = 300  # an area of fewer pixels is inked over


class Pen:
    def __init__(self, width, height):
        self._colours, self._ink = Picture(width, height), Picture(width, height)
        self._place = (0, 0, 1)

    @contextmanager
    def at(self, x, y, scale):
        """Within the block the origin is (x, y) and a unit is `scale` pixels."""
        outer, self._place = self._place, (x, y, scale)
        yield self
        self._place = outer

    @contextmanager
    def on(self, shape):
        """Within the block drawing shows only inside the shape."""
        with self._colours.inside(self._placed(shape)), self._ink.inside(self._placed(shape)):
            yield self

    def part(self, colour, *shapes):
        """Outlines the union of the shapes, and gives it."""
        whole = reduce(add, shapes)
        placed = self._placed(whole)
        self._colours.fill(placed, colour, colour, LINE / 2)
        self._ink.stroke(placed, BLACK, 2 * LINE).erase(placed)
        return whole

    def marks(self, base, colour, *shapes):
        """Stripes, spots or a belly on the part `base`."""
        with self.on(base):
            self.part(colour, *shapes)

    def line(self, *points):
        self.stroke(curve(*points))

    def stroke(self, shape):
        self._ink.stroke(self._placed(shape), BLACK, LINE)

    def ink(self, shape, colour=BLACK):
        """A detail too small to be coloured in."""
        self._ink.fill(self._placed(shape), colour)

    def eye(self, x, y, radius=2.8):
        self.ink(ellipse(x, y, radius, radius * 1.2))
        self.ink(circle(x - radius * 0.3, y + radius * 0.45, radius * 0.38), WHITE)

    def eyes(self, x, y, apart, radius=2.8):
        self.eye(x - apart / 2, y, radius)
        self.eye(x + apart / 2, y, radius)

    def smile(self, x, y, radius=6):
        """`y` is its lowest point."""
        self.stroke(arc(x, y + radius, radius, 205, 335))

    def face(self, x, y, apart=18):
        self.eyes(x, y, apart)
        self.smile(x, y - apart / 2, apart / 3)

    def snout(self, x, y):
        """A nose over a cat's mouth."""
        self.ink(ellipse(x, y, 3.6, 2.5))
        self.stroke(arc(x - 3, y - 3, 3, 200, 360) + arc(x + 3, y - 3, 3, 180, 340))

    def page(self):
        """What has been drawn as a colouring page. Corners too narrow for a dot get none."""
        lines = self._ink.pixels
        # Where two soft edges meet they are not quite opaque, and paint would leak through.
        lines[..., 3] = np.minimum(lines[..., 3] * 1.5, 255)
        colours = self._colours.pixels
        inked, drawn = lines[..., 3] == 255, self._colours.alpha == 255
        labels, count = islands(drawn & ~inked)
        specks = (np.bincount(labels.ravel()) < SPECK)[labels] & (labels > 0)
        lines[specks], labels[specks] = BLACK, 0

        blank, dots, areas = np.zeros_like(lines), np.zeros_like(lines), []
        blank[inked | specks], blank[labels > 0] = BLACK, WHITE
        for _, row, column in place_dots(labels, count):
            colour = PAINTS[PAINTS.index(tuple(colours[row, column]))]
            dots[row - DOT // 2:row + DOT // 2, column - DOT // 2:column + DOT // 2] = colour
            areas.append((column, self._ink.height - row, colour))
        outline = Picture.from_pixels(lines)
        return LineArt(Picture.from_pixels(blank), outline, Picture.from_pixels(dots),
                       self._colours.copy().put(outline), areas)

    def _placed(self, shape):
        x, y, scale = self._place
        return shape.scaled(scale).moved(x, y)


def both(shape, x=0):
    """A shape and its mirror image about `x`."""
    return shape + shape.scaled(-1, 1, (x, 0))


def tube(start, end, *points):
    """A limb through the points, `start` thick at the first and `end` thick at the last."""
    spine, steps = curve(*points), 40
    sides = [[], []]
    for step in range(steps + 1):
        x, y, heading = spine.along(step / steps)
        for side, turn in zip(sides, (90, -90)):
            side.append(polar(x, y, (start + (end - start) * step / steps) / 2, heading + turn))
    return Shape(sides[0] + sides[1][::-1]) + circle(*points[0], start / 2) + circle(*points[-1], end / 2)


def puff(x, y, rx, ry, lobes, lobe):
    """A scalloped oval: a mane, a fleece, the crown of a tree."""
    oval = ellipse(x, y, rx, ry)
    return reduce(add, (circle(*oval.along(i / lobes)[:2], lobe) for i in range(lobes)), oval)
