"""The find games in which a mascot shows, in a speech balloon, the picture that it wants. The page stands
the balloon on the middle of its lower edge, the tip of its tail, at a share of the background."""

from kit.library import art
from kit.palette import WHITE
from kit.picture import Picture
from kit.shapes import ellipse, polygon

TAIL = 96  # the tail's height: the body is above it


def speech_balloon(size, outline):
    """An oval body on a tail that points down from the middle."""
    width, height = size
    middle = width / 2
    body = ellipse(middle, TAIL + (height - TAIL) / 2, middle - 8, (height - TAIL) / 2 - 8)
    tail = polygon((middle - 60, TAIL + 30), (middle, 4), (middle + 40, TAIL + 20), corner=8)
    return Picture(width, height).fill(body + tail, WHITE, outline, 7)


def in_balloon(tip, background, size):
    """The middle of the body of a balloon of `size` whose tip stands at the share `tip` of `background`."""
    (tip_x, tip_y), (width, height) = tip, background
    return tip_x * width, tip_y * height + TAIL + (size[1] - TAIL) / 2


def thing(name, size):
    """A library picture, outlined and lifted off the ground so that it stands out on any scene."""
    return art(name, size).outlined(7).shadowed(6)
