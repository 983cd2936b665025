"""A smooth line round a picture, for the child to trace with a finger."""

import numpy

from kit.shapes import curve, polar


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
