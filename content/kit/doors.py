"""Doors that things hide behind. The game fixes where the closed and the open picture lie; these are drawn to fit."""

from kit.palette import CREAM
from kit.picture import Gradient, Picture
from kit.shapes import box, circle, polygon, rect

RIM = 5


def recess(furniture, at, size, colour):
    """Draws the compartment that a door of `size` at `at` covers. Gives the point where a thing stands in it."""
    (x, y), (width, height) = at, size
    left, bottom, right, top = x - width / 2 + 10, y - height / 2 + 10, x + width / 2 - 10, y + height / 2 - 10
    furniture.fill(rect(left, bottom, right, top, 14), Gradient(colour.dark(0.55), colour.dark(0.3)), colour.dark(0.3), 4)
    furniture.fill(rect(left, bottom, right, bottom + 34, 12), colour.dark(0.12))
    return x, bottom + 8


def door(closed_at, open_at, size, colour):
    """The closed and the open picture of a door. It is hinged on the edge towards which the open one lies."""
    (width, height), (dx, dy) = size, (open_at[0] - closed_at[0], open_at[1] - closed_at[1])
    sideways = abs(dx) > abs(dy)
    side = 1 if dx > 0 else -1

    closed = Picture(width, height)
    with closed.frame(width / 2, height / 2):
        closed.solid(box(0, 0, width - 2 * RIM, height - 2 * RIM, 16), colour, RIM)
        closed.fill(box(0, 0, width - 76, height - 76, 14), colour.light(0.35), colour.dark(0.1), 3)
        knob = (-side * (width / 2 - 42), 0) if sideways else (0, 42 - height / 2)
        closed.solid(circle(*knob, 21), CREAM, 4)

    if sideways:
        near, far, half = side * (width / 2 - 10), side * (width / 2 + 62), height / 2 - RIM
        leaf = polygon((near, -half), (far, -half - 16), (far, half + 16), (near, half), corner=10)
    else:
        near, far, half = height / 2 - 10, height / 2 + 58, width / 2 - RIM
        leaf = polygon((-half, near), (-half - 16, far), (half + 16, far), (half, near), corner=10)
    leaf = leaf.moved(-dx, -dy)
    left, bottom, right, top = leaf.bounds
    opened = Picture(2 * (max(-left, right) + RIM + 1), 2 * (max(-bottom, top) + RIM + 1))
    return closed, opened.solid(leaf.moved(*opened.centre), colour.light(0.2), RIM)
