"""The farm's wooden tubs."""

from kit.palette import GREY, WOOD
from kit.shapes import arc, ellipse, line, polygon


def _near_rim(x, y, radius, depth):
    return arc(x, y, radius, 180, 360).scaled(1, depth / radius, (x, y))


def tub_inside(picture, x, top, radius, depth, filling):
    picture.solid(ellipse(x, top, radius, depth), WOOD.light(0.2))
    return picture.fill(ellipse(x, top - 4, radius - 20, depth - 14), filling)


def tub_front(picture, x, bottom, top, radius, depth):
    """The staves below the near half of a rim that lies at `top` and is `depth` deep to either side."""
    rim, foot = _near_rim(x, top, radius, depth), _near_rim(x, bottom + 0.8 * depth, 0.86 * radius, 0.8 * depth)
    staves = polygon(*rim.points, *reversed(foot.points))
    picture.solid(staves, WOOD)
    with picture.inside(staves):
        for step in range(1, 10):
            picture.stroke(line(rim.along(step / 10)[:2], foot.along(step / 10)[:2]), WOOD.dark(0.2), 4)
        for hoop in (rim.moved(0, -34), foot.scaled(1.06, 1, (x, 0)).moved(0, 34)):
            picture.stroke(hoop, GREY.dark(0.15), 20)
    return picture.stroke(rim, WOOD.light(0.3), 18)
