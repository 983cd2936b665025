"""Vehicles, buildings, treats and plants to colour. Each stands on the origin and is about 100 units high."""

from kit.palette import BLUE, BROWN, GREEN, GREY, ORANGE, PEACH, PINK, PURPLE, RED, TEAL, WHITE, YELLOW
from kit.shapes import (arc, blob, box, circle, curve, drop, ellipse, heart, leaf, line, polar, polygon, rect,
                        star)
from paint.pen import SLATE, SNOW, both, puff, tube


def _wheel(p, x, radius, hub=YELLOW):
    p.part(SLATE, circle(x, radius, radius))
    p.part(hub, circle(x, radius, radius - 8))


def _doorway(x, width, height):
    return polygon((x - width / 2, 0), (x + width / 2, 0),
                   *arc(x, height - width / 2, width / 2, 0, 180).points)


def tractor(p):
    p.part(GREY, rect(-36, 50, -27, 76, 2))
    p.part(RED, rect(-52, 20, 20, 54, 8), polygon((-4, 50), (1, 88), (42, 88), (46, 30), corner=3))
    p.part(SNOW, polygon((5, 58), (8, 80), (35, 80), (37, 58), corner=3))
    p.part(ORANGE, box(21, 90, 54, 8, 4))
    p.part(YELLOW, circle(-50, 44, 6))
    p.stroke(line((-30, 46), (-12, 46)) + line((-30, 40), (-12, 40)))
    p.part(SLATE, puff(28, 26, 24, 24, 14, 3.5))
    p.part(YELLOW, circle(28, 26, 14))
    _wheel(p, -32, 16)


def car(p):
    p.part(RED, rect(-56, 14, 56, 46, 14), blob((-34, 40), (-20, 74), (22, 76), (42, 40)))
    p.part(SNOW, both(polygon((5, 47), (5, 69), (19, 69), (31, 47), corner=5), 1.5))
    p.part(YELLOW, ellipse(-52, 35, 6, 6))
    p.stroke(line((6, 39), (14, 39)))
    _wheel(p, -28, 15, GREY)
    _wheel(p, 30, 15, GREY)


def train(p):
    p.part(SNOW, puff(-22, 96, 12, 4, 6, 7))
    p.part(ORANGE, polygon((-38, 54), (-43, 78), (-19, 78), (-24, 54), corner=2))
    p.part(YELLOW, circle(-6, 58, 9), circle(-49, 42, 8))
    p.marks(p.part(RED, rect(-48, 24, 16, 58, 10)), YELLOW, rect(-22, 10, -12, 70))
    p.part(BLUE, rect(10, 24, 50, 82))
    p.part(SNOW, rect(19, 54, 41, 74, 4))
    p.part(PURPLE, box(30, 85, 52, 9, 4), rect(-56, 18, 30, 28, 4))
    _wheel(p, -36, 13, ORANGE)
    _wheel(p, -7, 13, ORANGE)
    _wheel(p, 31, 20, ORANGE)


def aeroplane(p):
    p.part(RED, polygon((26, 62), (44, 96), (57, 96), (52, 56), corner=5),
           polygon((-14, 70), (8, 98), (22, 98), (12, 66), corner=5))
    body = p.part(YELLOW, blob((-54, 54), (-34, 75), (10, 73), (54, 62), (44, 46), (0, 36), (-38, 38)))
    p.marks(body, BLUE, ellipse(-44, 72, 19, 15))
    p.part(SNOW, *(circle(x, 60, 5) for x in (-12, 4, 20)))
    p.part(RED, polygon((-18, 48), (10, 14), (27, 14), (12, 48), corner=5))
    p.line((-46, 48), (-39, 45), (-32, 47))


def rocket(p):
    p.part(ORANGE, drop(0, 0, 20).scaled(1.1, -1).moved(0, 15))
    p.part(RED, both(blob((14, 54), (33, 36), (35, 12), (24, 24), (12, 28))))
    body = p.part(SNOW, blob((0, 110), (18, 86), (22, 54), (15, 24), (-15, 24), (-22, 54), (-18, 86)))
    p.marks(body, RED, circle(0, 116, 27))
    p.marks(body, PURPLE, rect(-30, 10, 30, 35))
    p.part(YELLOW, circle(0, 65, 14))
    p.part(TEAL, circle(0, 65, 6.5))


def hot_air_balloon(p):
    p.stroke(both(line((10, 10), (13, 36))))
    p.part(BROWN, rect(-14, -6, 14, 13, 4))
    envelope = blob((0, 108), (30, 98), (39, 72), (26, 46), (12, 33), (-12, 33), (-26, 46), (-39, 72),
                    (-30, 98))
    p.part(RED, envelope)
    p.marks(envelope, YELLOW, ellipse(0, 70, 26, 42))
    p.marks(envelope, PURPLE, ellipse(0, 70, 10, 42))
    p.part(ORANGE, box(0, 34, 32, 8, 3))


def cable_car(p):
    p.stroke(curve((-120, 70), (0, 100), (90, 135)))
    p.part(GREY, rect(-4, 74, 4, 100), circle(0, 100, 7))
    p.marks(p.part(RED, rect(-38, 16, 38, 74, 12)), YELLOW, rect(-50, 26, 50, 36))
    p.part(SNOW, *(box(x, 55, 17, 22, 4) for x in (-23, 0, 23)))
    p.part(BLUE, box(0, 76, 64, 9, 4))


def robot(p):
    p.stroke(line((0, 92), (0, 102)))
    p.part(RED, circle(0, 104, 5))
    p.part(GREY, both(rect(6, 6, 17, 26)), both(tube(9, 9, (22, 52), (38, 46), (44, 60))))
    p.part(RED, both(rect(4, 0, 26, 10, 4)), both(circle(45, 65, 8)), both(box(24, 78, 14, 12, 3)))
    p.part(TEAL, rect(-25, 22, 25, 62, 6))
    p.part(PINK, heart(0, 42, 13))
    p.part(YELLOW, rect(-22, 62, 22, 94, 8))
    p.face(0, 81, 20)


def castle(p):
    p.part(SNOW, rect(-13, 40, 13, 78))
    p.part(PURPLE, polygon((-18, 78), (18, 78), (0, 106), corner=2))
    p.part(PINK, rect(-32, 0, 32, 44), *(box(x, 46, 11, 12) for x in (-18, 0, 18)))
    p.part(SNOW, both(rect(29, 0, 52, 60)))
    p.part(RED, both(polygon((24, 60), (57, 60), (40.5, 90), corner=2)))
    p.part(YELLOW, both(_doorway(40.5, 9, 15).moved(0, 34)), circle(0, 66, 5))
    p.part(BROWN, _doorway(0, 26, 32))


def barn(p):
    p.part(RED, polygon((-44, 0), (44, 0), (44, 54), (30, 80), (0, 94), (-30, 80), (-44, 54)))
    p.part(BROWN, both(tube(9, 9, (0, 97), (32, 82)) + tube(9, 9, (32, 82), (50, 50))))
    p.part(YELLOW, circle(0, 68, 10))
    p.part(PEACH, rect(-24, 0, 24, 46))
    p.stroke(line((-24, 0), (24, 46)) + line((24, 0), (-24, 46)))


def chalet(p):
    p.part(RED, rect(20, 66, 33, 98))
    walls = p.part(BROWN, polygon((-42, 0), (42, 0), (42, 54), (0, 90), (-42, 54)))
    p.marks(walls, PEACH, rect(-50, 46, 50, 100))
    p.part(SNOW, both(tube(12, 12, (0, 93), (50, 52))))
    p.part(GREEN, _doorway(-18, 22, 36))
    p.part(YELLOW, heart(0, 63, 9), box(19, 24, 22, 22))
    p.stroke(line((19, 13), (19, 35)) + line((8, 24), (30, 24)))


def igloo(p):
    p.stroke(line((0, 60), (0, 98)))
    p.part(RED, polygon((1, 99), (28, 91), (1, 82), corner=1))
    with p.on(p.part(SNOW, polygon(*arc(0, 0, 56, 0, 180).points).scaled(1, 1.25))):
        for y, joints in ((0, (-42, 40)), (18, (-32, 26)), (36, (-20, 8, 32)), (54, (-6,))):
            p.stroke(line((-60, y + 18), (60, y + 18)))
            for x in joints:
                p.stroke(line((x, y), (x, y + 18)))
    p.part(TEAL, _doorway(-4, 44, 42))
    p.part(YELLOW, _doorway(-4, 24, 31))


def ice_cream(p):
    with p.on(p.part(PEACH, polygon((-24, 48), (24, 48), (0, -4), corner=4))):
        p.stroke(line((-20, 44), (14, 14)) + line((20, 44), (-14, 14)))
    p.part(RED, circle(0, 102, 7))
    p.part(BROWN, circle(0, 79, 19))
    p.part(YELLOW, circle(16, 58, 17), circle(25, 47, 6), circle(13, 45, 6))
    p.part(PINK, circle(-16, 58, 17), circle(-25, 47, 6), circle(-13, 45, 6), circle(-2, 47, 6))
    p.face(-16, 61, 13)


def cake(p):
    for colour, x in ((BLUE, -18), (GREEN, 0), (PURPLE, 18)):
        p.part(colour, rect(x - 4, 66, x + 4, 88))
        p.part(ORANGE, drop(x, 98, 9))
    for colour, icing, half, bottom, top in ((YELLOW, RED, 30, 38, 70), (BROWN, PINK, 45, 6, 42)):
        tier = p.part(colour, rect(-half, bottom, half, top, 6))
        p.marks(tier, icing, rect(-half, top - 8, half, top + 5),
                *(circle(x, top - 8, 7.5) for x in range(-45, 46, 15)))
    p.part(SNOW, box(0, 4, 108, 9, 4.5))


def tree(p):
    p.part(BROWN, polygon((-10, 0), (10, 0), (7, 60), (-7, 60), corner=2))
    p.part(GREEN, puff(0, 82, 22, 26, 8, 13))
    p.part(RED, circle(-12, 74, 8), circle(10, 96, 8))


def pine(p):
    p.part(BROWN, rect(-9, 0, 9, 30))
    for colour, half, y in ((GREEN, 35, 20), (TEAL, 29, 46), (GREEN, 23, 72)):
        p.part(colour, polygon((-half, y), (half, y), (0, y + 46), corner=4))


def palm(p):
    p.part(BROWN, tube(19, 14, (-4, 6), (2, 50), (0, 96)))
    fronds = leaf(0, 96, 42, 24, 48, -0.3) + leaf(0, 98, 38, 22, -5, -0.3)
    p.part(GREEN, leaf(0, 96, 40, 24, 90), both(fronds))


def acacia(p):
    p.part(BROWN, polygon((-11, 0), (11, 0), (7, 55), (18, 92), (-18, 92), (-7, 55), corner=6))
    p.part(GREEN, puff(0, 96, 26, 8, 9, 10))


def flower(p):
    p.stroke(line((0, 0), (0, 50)))
    p.part(GREEN, both(leaf(0, 6, 36, 22, 35)))
    p.part(PINK, puff(0, 68, 20, 20, 6, 12))
    p.part(YELLOW, circle(0, 68, 11))


def toadstool(p):
    p.part(PEACH, rect(-12, 0, 12, 34, 8))
    p.part(RED, polygon(*arc(0, 26, 38, 0, 180).points))
    spots = both(circle(24, 37, 5)) + circle(0, 56, 4.5)
    p.ink(spots, WHITE)
    p.stroke(spots)


def rock(p):
    p.part(GREY, polygon((-34, 0), (34, 0), (26, 26), (2, 40), (-24, 28), corner=10))


def bulrush(p):
    p.stroke(line((0, 0), (0, 104)))
    p.part(GREEN, both(leaf(0, 0, 60, 20, 72, -0.15)))
    p.part(BROWN, box(0, 78, 16, 38, 8))


def gift(p):
    p.part(YELLOW, both(leaf(0, 48, 32, 24, 35)))
    p.marks(p.part(PURPLE, rect(-30, 0, 30, 50, 4)), YELLOW, rect(-7, -5, 7, 60))


def party_balloon(p):
    p.line((0, 0), (5, 26), (-4, 52), (0, 80))
    p.part(RED, ellipse(0, 104, 24, 29), polygon((0, 80), (-6, 70), (6, 70)))


# What hangs in the sky has its middle at the origin.


def sun(p):
    p.part(ORANGE, polygon(*(polar(0, 0, 29 if i % 2 else 39, 18 * i) for i in range(20)), corner=3))
    p.part(YELLOW, circle(0, 0, 19))
    p.face(0, 4, 18)


def cloud(p):
    p.part(SNOW, box(0, -8, 76, 24, 12), circle(-10, 6, 17), circle(14, 3, 13))


def moon(p):
    p.part(YELLOW, polygon(*arc(0, 0, 32, 70, 320).points, *arc(14, 5, 25.5, 290, 100).points))


def big_star(p):
    p.part(YELLOW, star(0, 0, 26))


def planet(p):
    p.marks(p.part(PINK, circle(0, 0, 32)), ORANGE, box(0, 0, 90, 16).rotated(20))
