"""The ground and what is built on it. Layers fill from a level down to the bottom: draw the farthest
first."""

from kit.palette import (BROWN, CORAL, CREAM, EARTH, GRASS, GREY, INK, LAVA, LILAC, PEACH, SAND, SKY, STONE,
                         STRAW, WHITE, YELLOW)
from kit.picture import Gradient, drawing
from kit.shapes import arc, below, blob, box, circle, curve, ellipse, line, polygon, rect, wave


def hills(backdrop, y, colour=GRASS, height=60, length=1300):
    """Rolling land whose edge stays within `height` of y. Gives `level(x)`, to stand things on the edge."""
    random, step = backdrop.random, length / 2
    start = backdrop.left - step * random.uniform(1, 3)
    edge = curve(*((start + i * step, y + height * (-1) ** i * random.uniform(0.4, 1))
                   for i in range(int((backdrop.right - start) / step) + 3)))
    backdrop.fill(below(edge), colour.light(0.25))
    backdrop.fill(below(edge.moved(0, -10)), Gradient(colour.light(0.08), colour.dark(0.06)))
    return lambda x: min(edge.points, key=lambda point: abs(point[0] - x))[1] - 14


def ground(backdrop, y, colour=GRASS):
    """Nearly level land with soft patches."""
    level = hills(backdrop, y, colour, 12, 1700)
    for x, v in backdrop.scatter(330, y * 0.1, y * 0.8):
        size = backdrop.random.uniform(90, 190)
        backdrop.fill(ellipse(x, v, size, min(size * 0.13, y * 0.1)), colour.light(0.5).alpha(0.22))
    return level


def field(backdrop, y, colour=STRAW, height=50):
    """A hill with rows of crops."""
    level = hills(backdrop, y, colour, height, 1900)
    for x in range(backdrop.left - 400, backdrop.right + 400, 90):
        top, spread = level(x) - 12, (x - backdrop.width / 2) * 0.2
        backdrop.stroke(curve((x, top), (x + spread * 0.6, top - 90), (x + spread * 1.4, 0)),
                        colour.dark(0.07), 14)
    return level


def mountains(backdrop, y, height=380, colour=LILAC.mix(SKY), snowy=True):
    """Peaks that rise up to `height` above y."""
    for x in backdrop.across(height * 1.25):
        top, half = y + height * backdrop.random.uniform(0.65, 1.05), height * 1.2
        peak = polygon((x - half, 0), (x + half, 0), (x + half, y - 60), (x, top), (x - half, y - 60),
                       corner=height * 0.14)
        backdrop.fill(peak, colour)
        with backdrop.inside(peak):
            if snowy:
                backdrop.fill(below(wave(x - half, x + half, top - height * 0.3, height * 0.035,
                                         height * 0.2), top), WHITE)
            backdrop.fill(polygon((x, top), (x + half * 0.12, top - height * 0.4),
                                  (x + half * 0.04, top - height * 0.6),
                                  (x + half * 0.4, 0), (x + half, 0), (x + half, top)),
                          colour.dark(0.6).alpha(0.12))


def road(backdrop, bottom, top, colour=GREY.dark(0.25), dashes=WHITE):
    """A road from side to side; without dashes and in SAND or EARTH it is a country track."""
    backdrop.fill(rect(backdrop.left, bottom - 12, backdrop.right, top + 12), colour.light(0.45))
    backdrop.fill(rect(backdrop.left, bottom, backdrop.right, top), colour)
    if dashes:
        middle = (bottom + top) / 2
        backdrop.stroke(line((backdrop.left, middle), (backdrop.right, middle)), dashes, 12, (90, 90))


def pebbles(backdrop, bottom, top, colour=SAND, spacing=110):
    """Small stones on ground of that colour."""
    for x, y in backdrop.scatter(spacing, bottom, top):
        size = backdrop.random.uniform(7, 18)
        backdrop.fill(ellipse(x, y, size, size * 0.55)
                      + ellipse(x + size * 1.7, y - 4, size * 0.5, size * 0.3), colour.dark(0.12))


def fence(backdrop, y, height=130, colour=CREAM, left=None, right=None):
    left, right = backdrop.left if left is None else left, backdrop.right if right is None else right
    for level in (0.25, 0.6):
        backdrop.fill(rect(left, y + height * level, right, y + height * (level + 0.12)), colour.dark(0.13))
    half = height * 0.11
    for x, _ in line((left, y), (right, y)).spaced(height * 0.48):
        post = polygon((x - half, y), (x + half, y), (x + half, y + height * 0.86), (x, y + height),
                       (x - half, y + height * 0.86), corner=half * 0.5)
        backdrop.fill(post.moved(3, 0), colour.dark(0.13)).fill(post, colour)


def town(backdrop, y, height=330, haze=0.25):
    """A street of houses standing at y."""
    x = backdrop.left
    while x < backdrop.right:
        picture = house(height * backdrop.random.uniform(0.75, 1.1),
                        backdrop.random.choice((PEACH, CREAM, LILAC, STRAW, SKY.light(), CORAL.light(0.4))),
                        backdrop.random.choice((CORAL, EARTH, SKY.dark(0.25))))
        backdrop.put(picture.washed(WHITE, haze), x, y, (0, 0))
        x += picture.width * 0.95


@drawing(150, 100)
def rock(p, colour=STONE):
    shape = polygon((-74, 0), (74, 0), (62, 58), (18, 100), (-44, 84), corner=22)
    p.fill(shape, colour.dark(0.16))
    with p.inside(shape):
        p.fill(shape.moved(-16, 12), Gradient(colour.light(0.3), colour))


@drawing(170, 100)
def volcano(p, colour=EARTH.mix(LILAC, 0.35).dark(0.1), lava=LAVA):
    flank = curve((85, 0), (52, 32), (30, 66), (19, 95)).points
    cone = polygon(*flank, *((-x, y) for x, y in flank[::-1]))
    p.fill(cone, Gradient(colour.dark(0.1), colour.light(0.15)))
    with p.inside(cone):
        p.fill(polygon((8, 100), (18, 55), (14, 40), (36, 0), (90, 0), (90, 100)), INK.alpha(0.12))
        for x, end in ((-22, 76), (-13, 66), (-4, 78), (5, 58), (14, 74), (23, 80)):
            p.stroke(line((x * 0.8, 96), (x, end)), lava, 9.5)
    p.fill(ellipse(0, 95, 19, 4), lava).fill(ellipse(0, 95.3, 14, 2.3), YELLOW)


@drawing(110, 100)
def barn(p, colour=CORAL.dark(0.08)):
    roof = ((-47, 52), (-31, 82), (0, 96), (31, 82), (47, 52))
    wall = polygon((-43, 0), (43, 0), (43, 58), *roof[3:0:-1], (-43, 58))
    p.fill(wall, colour)
    with p.inside(wall):
        for x in range(-36, 43, 9):
            p.stroke(line((x, 0), (x, 100)), colour.dark(0.08), 0.9)
    p.stroke(line(*roof), BROWN.dark(), 7).stroke(line(*roof).moved(0, -3.5).scaled(0.94, 1), CREAM, 2.5)
    p.fill(rect(-21, 0, 21, 42), colour.dark(0.2))
    p.stroke(rect(-21, 0, 21, 42) + polygon((-21, 0), (21, 42), (21, 0), (-21, 42)), CREAM, 3)
    p.fill(circle(0, 66, 8), STRAW, CREAM, 2.5)


@drawing(96, 100)
def house(p, colour=CREAM, roof=CORAL):
    p.fill(rect(20, 70, 30, 94, 1), roof.dark(0.25))
    p.fill(rect(-38, 0, 38, 62), Gradient(colour.dark(0.08), colour))
    p.fill(polygon((-50, 56), (50, 56), (0, 101), corner=6), Gradient(roof.light(0.15), roof))
    p.fill(rect(-27, -10, -7, 36, 9), roof.dark(0.25)).fill(circle(-11, 16, 1.5), YELLOW)
    p.fill(box(16, 30, 20, 20, 2) + circle(0, 73, 6), SKY.light(), WHITE, 2)
    p.stroke(line((16, 20), (16, 40)) + line((6, 30), (26, 30)), WHITE, 1.6)


@drawing(120, 100)
def haystack(p):
    p.fill(blob((-56, 2), (-46, 52), (0, 96), (46, 52), (56, 2), (0, 0)),
           Gradient(STRAW.light(), STRAW.dark(0.06)))
    for x, y in ((-28, 16), (-8, 54), (20, 12), (-2, 22), (22, 46)):
        p.stroke(arc(x - 28, y + 6, 30, -12, 22), STRAW.dark(0.18), 2.5)
