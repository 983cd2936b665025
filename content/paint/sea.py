"""Sea life and boats to colour. Each is about 100 units high and wide, with the origin under its middle."""

from kit.palette import BROWN, GREEN, GREY, LIME, ORANGE, PINK, PURPLE, RED, TEAL, YELLOW
from kit.shapes import arc, blob, box, circle, ellipse, leaf, line, polygon, rect, regular, star
from paint.pen import SLATE, SNOW, both, tube


def fish(p):
    p.part(RED, blob((26, 54), (44, 74), (58, 78), (52, 54), (58, 30), (44, 34)))
    p.part(PURPLE, blob((-22, 78), (-4, 98), (22, 92), (18, 70)),
           blob((-12, 30), (2, 12), (18, 16), (14, 36)))
    body = p.part(ORANGE, ellipse(-9, 54, 44, 30))
    for colour, x in ((YELLOW, -21), (ORANGE, -36), (YELLOW, -50), (PINK, -64)):
        p.marks(body, colour, circle(x, 54, 42))
    p.eye(-36, 61, 4)
    p.line((-48, 46), (-41, 43), (-34, 46))


def _whale_body(p, colour):
    p.part(colour, leaf(48, 58, 24, 16, 135), leaf(48, 58, 24, 16, 55))
    body = p.part(colour, blob((-20, 66), (12, 56), (32, 40), (43, 60), (53, 58), (50, 28), (22, 4), (-24, 2),
                               (-52, 20), (-48, 52)))
    p.marks(body, SNOW, ellipse(-24, 2, 46, 20))
    p.eye(-24, 41, 3.6)
    p.line((-48, 33), (-38, 29), (-29, 31))


def whale(p):
    p.part(TEAL, both(tube(6, 12, (-19, 66), (-16, 85), (-7, 94), (2, 90)), -20))
    _whale_body(p, PURPLE)
    p.part(PINK, leaf(-4, 32, 30, 18, -45))


def narwhal(p):
    p.marks(p.part(YELLOW, polygon((-44, 52), (-54, 104), (-27, 60), corner=3)), ORANGE,
            box(-42, 76, 40, 9).rotated(20, (-42, 76)))
    _whale_body(p, GREY)
    p.part(SLATE, leaf(-4, 30, 28, 17, -45), circle(-6, 51, 4.5), circle(9, 42, 4.5))


def seal(p):
    p.part(SLATE, leaf(44, 24, 24, 16, 115), leaf(44, 24, 24, 16, 40))
    body = p.part(GREY, blob((-34, 50), (-8, 52), (12, 30), (44, 28), (36, 6), (-2, 1), (-34, 10)),
                  circle(-22, 57, 20))
    p.marks(body, SNOW, ellipse(-30, 14, 16, 22))
    p.part(SLATE, leaf(-8, 22, 30, 17, -45))
    p.eyes(-22, 62, 17)
    p.snout(-22, 54)
    p.marks(p.part(RED, circle(-22, 93, 15)), YELLOW, ellipse(-22, 93, 5.5, 19))


def octopus(p):
    arms = (tube(13, 8, (20, 52), (38, 44), (50, 50), (52, 62)),
            tube(13, 8, (16, 48), (28, 28), (42, 22), (52, 30)),
            tube(13, 8, (6, 48), (9, 22), (15, 7), (27, 5)))
    for colour, arm in zip((PINK, PURPLE, PINK), arms):
        p.part(colour, both(arm))
    head = p.part(PURPLE, ellipse(0, 70, 31, 31))
    p.marks(head, YELLOW, circle(-12, 89, 6), circle(8, 91, 5), circle(26, 82, 8))
    p.face(0, 68, 24)


def crab(p):
    p.part(ORANGE, *(both(tube(8, 7, (20, y), (x - 6, y + 1), (x, y - 12))) for x, y in ((54, 35), (40, 20))))
    p.part(ORANGE, both(tube(8, 8, (24, 42), (40, 50), (42, 64))))
    p.part(RED, both(polygon(*arc(42, 74, 15, 115, 425).points, (42, 72))))
    p.part(SNOW, both(circle(14, 60, 11)))
    p.marks(p.part(RED, ellipse(0, 32, 35, 24)), YELLOW, ellipse(0, 6, 26, 16))
    p.eyes(0, 63, 28, 3.2)
    p.smile(0, 32, 12)


def turtle(p):
    p.part(LIME, leaf(-10, 40, 36, 22, -115), leaf(26, 40, 32, 20, -60), leaf(44, 44, 19, 12, -5))
    p.part(LIME, circle(-41, 60, 17), tube(17, 17, (-38, 54), (-20, 44)))
    shell = p.part(GREEN, polygon(*arc(10, 46, 39, 0, 180).points))
    with p.on(shell):
        for angle in (-60, 0, 60):
            p.stroke(line((10, 54), (10, 100)).rotated(angle, (10, 54)))
        p.part(ORANGE, regular(10, 55, 18, 6, 2))
    p.part(YELLOW, box(10, 42, 82, 10, 5))
    p.face(-42, 64, 13)


def jellyfish(p):
    for colour, x in zip((PURPLE, YELLOW, ORANGE, PURPLE), (-27, -9, 9, 27)):
        p.part(colour, tube(9, 7, (x, 56), (x * 1.1 - 4, 38), (x * 1.2 + 4, 22), (x * 1.3 - 2, 6)))
    bell = p.part(PINK, polygon(*arc(0, 58, 42, 0, 180).points),
                  *(circle(x, 57, 10.5) for x in (-31.5, -10.5, 10.5, 31.5)))
    p.marks(bell, SNOW, circle(-22, 87, 7), circle(4, 97, 9), circle(27, 81, 5))
    p.face(0, 72, 22)


def submarine(p):
    p.part(GREY, tube(8, 8, (2, 82), (2, 98), (-3, 102), (-13, 102)))
    p.part(RED, rect(-16, 64, 20, 86, 6))
    p.part(ORANGE, ellipse(52, 58, 7, 13), ellipse(52, 34, 7, 13))
    p.marks(p.part(YELLOW, ellipse(-2, 46, 52, 28)), RED, rect(-60, 10, 60, 28))
    for x in (-29, -2, 25):
        p.part(TEAL, circle(x, 49, 9))


def sailing_boat(p):
    p.stroke(line((0, 20), (0, 106)))
    p.part(RED, polygon((1, 108), (22, 102), (1, 95), corner=1))
    p.marks(p.part(YELLOW, polygon((1, 32), (48, 32), (1, 92), corner=2)), ORANGE, rect(-5, 45, 60, 58))
    p.part(PINK, polygon((-1, 32), (-42, 32), (-1, 86), corner=2))
    hull = p.part(RED, polygon((-54, 25), (54, 25), (38, -2), (-38, -2), corner=5))
    p.marks(hull, BROWN, rect(-60, -9, 60, 5))
    p.part(SNOW, *(circle(x, 15, 5) for x in (-24, 0, 24)))


def seaweed(p):
    p.part(GREEN, leaf(0, 0, 125, 30, 86, 0.12), leaf(0, 0, 84, 24, 62, 0.18), leaf(0, 0, 76, 24, 118, -0.15))


def coral(p):
    p.part(PINK, tube(20, 15, (0, 4), (2, 50), (-2, 92)), both(tube(15, 14, (0, 38), (20, 50), (29, 72))))


def starfish(p):
    p.part(YELLOW, star(0, 26, 34))
    p.ink(both(circle(6, 34, 2)))
    p.smile(0, 22, 6)


def shell(p):
    fan = p.part(PURPLE, polygon((0, 0), *arc(0, 16, 32, 10, 170).points, corner=4))
    with p.on(fan):
        p.stroke(both(line((6, 28), (13, 52)) + line((16, 20), (34, 40))))


def little_fish(p):
    p.part(RED, polygon((12, 0), (42, 20), (42, -20), corner=5))
    p.part(YELLOW, ellipse(-8, 0, 27, 18))
    p.eye(-20, 4)


def bubbles(p):
    p.part(SNOW, circle(-10, -14, 14), circle(16, 18, 11))
