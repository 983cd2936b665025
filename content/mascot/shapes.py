"""The five bodies: circle, square, triangle, rhombus and hexagon, all plump enough for the one face."""

import math

from mascot.brush import polygon

CENTRE = (0, -70)


class Shape:
    """A convex outline: a core of corners, listed anticlockwise, grown by a radius.

    `ear` is the direction in which the ears stand, in degrees from straight up.
    """

    def __init__(self, core, radius, ear):
        self.ear = ear
        self._points = []
        for degrees in range(0, 360, 3):
            dx, dy = math.cos(math.radians(degrees + 1.5)), math.sin(math.radians(degrees + 1.5))
            x, y = max(core, key=lambda corner: corner[0] * dx + corner[1] * dy)
            self._points.append((x + radius * dx, y + radius * dy))
        self.path = polygon(self._points)

    def edge(self, degrees):
        """The point of the outline that lies, from the centre, `degrees` clockwise from straight up."""
        dx, dy = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
        reach = math.inf
        for (x0, y0), (x1, y1) in zip(self._points, self._points[1:] + self._points[:1]):
            nx, ny = y1 - y0, x0 - x1
            if nx * dx + ny * dy > 0:
                reach = min(reach, (nx * (x0 - CENTRE[0]) + ny * (y0 - CENTRE[1])) / (nx * dx + ny * dy))
        return CENTRE[0] + reach * dx, CENTRE[1] + reach * dy


SHAPES = {
    "CERCHIO": Shape([(-15, -65), (15, -65)], 640, ear=38),
    "QUADRATO": Shape([(-370, -455), (370, -455), (370, 295), (-370, 295)], 250, ear=35),
    "TRIANGOLO": Shape([(-400, -395), (400, -395), (55, 300), (-55, 300)], 310, ear=30),
    "ROMBO": Shape([(0, -440), (400, -70), (0, 300), (-400, -70)], 330, ear=36),
    "ESAGONO": Shape([(-285, -555), (285, -555), (545, -70), (285, 410), (-285, 410), (-545, -70)], 150, ear=33),
}
