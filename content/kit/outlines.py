"""Figures to trace: a smooth line round a picture, for a finger, and flat figures joined dot to dot."""

import numpy

from kit.picture import Picture
from kit.shapes import curve, polar, polygon
from kit.tracing import dot_to_dot


def outline_round(picture, middle):
    """A smooth line round the solid part of `picture`, clockwise from the top, about `middle`. The line stays
    open, so that a finger at its start is not taken to be at its end."""
    solid = picture.alpha > 0.5 * picture.alpha.max()

    def reach(angle):
        ray = (polar(*middle, radius, angle) for radius in range(345))
        return sum(bool(solid[picture.height - 1 - round(y), round(x)]) for x, y in ray)

    radii = numpy.array([reach(angle) for angle in range(0, 360, 5)])
    radii = numpy.mean([numpy.roll(radii, shift) for shift in range(-2, 3)], axis=0)
    return curve(*(polar(*middle, radii[angle // 5 % 72], angle) for angle in range(70, -255, -10)))


def dot_figure(size, corners, colour, decorate, ink):
    """A flat figure with its `corners` joined, drawn on by `decorate(picture)`, and its dot-to-dot: gives the
    finished picture, the picture to trace in `ink`, and the dots in order, back to the first."""
    outline = polygon(*corners, corner=10)
    finished = Picture(*size).fill(outline, colour)
    with finished.inside(outline):
        decorate(finished)
    finished.stroke(outline, colour.dark(0.35), 10)
    points = [*corners, corners[0]]
    return finished, finished.faded(0.16).put(dot_to_dot(size, points, ink)), points
