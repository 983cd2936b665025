"""A landscape that scrolls round without end: its right edge joins its left one, so whatever stands near an
edge is drawn once more beyond the other."""

import math

from kit.shapes import curve


def wrapped(x, width):
    """The places that show a thing at `x` of a strip `width` wide wherever it crosses the joined edges."""
    return x - width, x, x + width


def periodic_edge(y, height, bumps, random, width):
    """A rolling line across the strip whose two ends meet."""
    phases = [random.uniform(0, 2 * math.pi) for _ in range(3)]
    points = []
    for i in range(-8, 8 * bumps + 9):
        x = i * width / (8 * bumps)
        rise = sum(math.sin(2 * math.pi * x * k * bumps / width + phase) / k for k, phase in enumerate(phases, 1))
        points.append((x, y + height * rise / 1.8))
    return curve(*points)
