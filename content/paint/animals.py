"""Land animals and birds to colour. Each stands on the origin and is about 100 units high and wide."""

from kit.palette import BLUE, BROWN, GREEN, GREY, LIME, ORANGE, PEACH, PINK, PURPLE, RED, TEAL, YELLOW
from kit.shapes import arc, blob, box, circle, curve, ellipse, heart, leaf, line, polygon, rect
from paint.pen import SLATE, SNOW, both, puff, tube

HEAD = -22  # the x of a four-legged animal's face


def _four_legs(p, coat, hooves=None):
    body = p.part(coat, box(14, 36, 70, 42, 20), *(rect(x, 0, x + 11, 36, 4) for x in (-21, -5, 22, 38)))
    if hooves:
        p.marks(body, hooves, rect(-40, -5, 60, 6))
    return body


def _tufted_tail(p, colour):
    p.line((46, 46), (54, 50), (56, 60))
    p.part(colour, leaf(56, 57, 17, 11, 92))


def _ears(p, colour, shape):
    return p.part(colour, both(shape.moved(HEAD, 0), HEAD))


def _muzzle(p, colour, y, rx, ry):
    """A broad nose with nostrils."""
    p.part(colour, ellipse(HEAD, y, rx, ry))
    p.ink(both(ellipse(HEAD + rx * 0.4, y + ry * 0.3, 1.5, 2), HEAD))
    p.smile(HEAD, y - ry * 0.6, rx * 0.4)


def _pointed_face(p, coat, cheeks):
    """A fox's or a sledge dog's."""
    _ears(p, coat, polygon((4, 78), (24, 102), (25, 68), corner=4))
    head = p.part(coat, blob((HEAD, 86), (-2, 80), (7, 60), (-8, 47), (HEAD, 42), (-36, 47), (-51, 60),
                             (-42, 80)))
    p.marks(head, cheeks, both(ellipse(HEAD + 19, 48, 21, 14), HEAD))
    p.eyes(HEAD, 69, 20)
    p.snout(HEAD, 54)


def lion(p):
    _tufted_tail(p, BROWN)
    _four_legs(p, YELLOW)
    p.part(ORANGE, puff(HEAD, 64, 28, 28, 12, 9))
    p.part(YELLOW, ellipse(HEAD, 63, 21, 19), both(circle(HEAD + 15, 79, 6.5), HEAD))
    p.eyes(HEAD, 68, 18)
    p.snout(HEAD, 59)


def elephant(p):
    p.line((47, 44), (54, 38), (55, 26))
    body = _four_legs(p, GREY, SNOW)
    p.marks(body, YELLOW, box(26, 52, 34, 50, 12))
    p.marks(body, RED, box(26, 56, 17, 38, 6))
    _ears(p, PINK, ellipse(23, 68, 14, 21))
    p.part(GREY, circle(HEAD, 68, 21), tube(16, 9, (HEAD, 58), (-27, 42), (-39, 37), (-51, 43)))
    p.eyes(HEAD, 71, 20)
    p.stroke(arc(HEAD, 64, 6, 230, 310) + arc(-23, 58, 6, 225, 305))


def giraffe(p):
    p.line((40, 38), (47, 33), (48, 22))
    body = p.part(YELLOW, box(14, 32, 54, 28, 14), tube(21, 14, (-3, 36), (-14, 80)),
                  *(rect(x, 0, x + 9, 32, 3) for x in (-13, 1, 18, 32)))
    p.marks(body, BROWN, rect(-40, -5, 60, 6))
    p.marks(body, ORANGE, circle(-4, 62, 7), circle(-12, 46, 7), circle(10, 33, 6), circle(29, 40, 8))
    p.stroke(both(line((-21, 96), (-22, 104)), -16))
    p.ink(both(circle(-22, 105, 2.6), -16))
    p.part(ORANGE, both(leaf(-7, 90, 20, 11, 20), -16))
    p.part(YELLOW, ellipse(-16, 86, 13, 13))
    p.part(PEACH, ellipse(-16, 75, 14, 8.5))
    p.eyes(-16, 90, 12, 2.3)
    p.smile(-16, 70, 5)


def zebra(p):
    _tufted_tail(p, SLATE)
    body = _four_legs(p, SNOW, SLATE)
    p.marks(body, SLATE, *(leaf(x, 72, 48, 12, -90) for x in (7, 22, 37)))
    _ears(p, PINK, leaf(9, 80, 24, 13, 55))
    head = p.part(SNOW, ellipse(HEAD, 67, 18, 22))
    p.marks(head, SLATE, leaf(HEAD, 104, 31, 18, -90))
    _muzzle(p, GREY, 49, 17, 11)
    p.eyes(HEAD, 69, 18)


def hippo(p):
    p.line((47, 44), (53, 43), (56, 36))
    _four_legs(p, PURPLE, SNOW)
    _ears(p, PINK, circle(15, 86, 7))
    p.part(PURPLE, ellipse(HEAD, 69, 20, 19))
    _muzzle(p, PINK, 50, 26, 16)
    p.eyes(HEAD, 75, 17)


def pig(p):
    p.line((46, 44), (54, 43), (58, 48), (55, 53), (52, 50))
    p.marks(_four_legs(p, PINK, BROWN), PEACH, circle(33, 50, 11), circle(17, 30, 7))
    _ears(p, PEACH, polygon((5, 78), (27, 92), (23, 64), corner=5))
    p.part(PINK, ellipse(HEAD, 59, 26, 23))
    p.part(PEACH, ellipse(HEAD, 55, 12, 8))
    p.ink(both(ellipse(HEAD + 7, 55, 1.4, 2.4), HEAD))
    p.eyes(HEAD, 70, 22)
    p.smile(HEAD, 41)


def cow(p):
    _tufted_tail(p, BROWN)
    p.marks(_four_legs(p, SNOW, SLATE), BROWN, blob((22, 60), (24, 44), (36, 38), (52, 44), (44, 62)),
            ellipse(11, 30, 9, 7))
    _ears(p, YELLOW, tube(10, 4, (9, 82), (16, 90), (15, 99)))
    _ears(p, BROWN, leaf(15, 74, 22, 14, 5))
    p.marks(p.part(SNOW, ellipse(HEAD, 67, 20, 20)), ORANGE, circle(-37, 78, 14))
    _muzzle(p, PINK, 50, 21, 12)
    p.eyes(HEAD, 72, 18)


def sheep(p):
    p.part(BROWN, *(rect(x, 0, x + 9, 30, 4) for x in (-14, 0, 20, 34)))
    p.part(SNOW, puff(14, 44, 33, 20, 13, 9))
    for x, y in ((16, 50), (32, 44), (14, 34)):
        p.stroke(arc(x, y, 4.5, 150, 400))
    _ears(p, PINK, leaf(13, 70, 22, 13, -15))
    p.part(PEACH, ellipse(HEAD, 61, 17, 20))
    p.part(SNOW, puff(HEAD, 82, 12, 4, 7, 6))
    p.eyes(HEAD, 65, 15)
    p.snout(HEAD, 55)


def polar_bear(p):
    p.part(SNOW, circle(51, 46, 7))
    _four_legs(p, SNOW)
    p.part(RED, tube(11, 13, (-6, 46), (4, 36), (8, 25)))
    p.part(RED, ellipse(HEAD, 46, 23, 12))
    _ears(p, PINK, circle(18, 85, 8))
    p.part(SNOW, ellipse(HEAD, 66, 24, 21))
    p.part(PEACH, ellipse(HEAD, 57, 12, 9))
    p.eyes(HEAD, 73, 21)
    p.snout(HEAD, 61)


def fox(p):
    p.marks(p.part(ORANGE, leaf(42, 42, 52, 30, 68, 0.2)), SNOW, circle(52, 94, 19))
    _four_legs(p, ORANGE, BROWN)
    _pointed_face(p, ORANGE, SNOW)


def husky(p):
    p.part(SNOW, tube(13, 8, (42, 50), (53, 62), (49, 75), (38, 74)))
    p.marks(_four_legs(p, GREY, SNOW), RED, rect(13, 8, 23, 70))
    _pointed_face(p, GREY, SNOW)


def deer(p):
    p.part(SNOW, leaf(44, 48, 20, 13, 50))
    p.marks(_four_legs(p, BROWN, SLATE), PEACH, circle(13, 44, 5), circle(27, 47, 5), circle(37, 36, 5))
    _ears(p, YELLOW, tube(7, 6, (7, 78), (12, 92), (11, 106)) + tube(6, 6, (12, 91), (22, 95), (26, 103)))
    _ears(p, PEACH, leaf(14, 70, 24, 14, 15))
    p.marks(p.part(BROWN, ellipse(HEAD, 62, 19, 20)), PEACH, ellipse(HEAD, 47, 14, 12))
    p.eyes(HEAD, 68, 17)
    p.snout(HEAD, 54)


def cat(p):
    p.marks(p.part(ORANGE, tube(10, 10, (20, 9), (42, 14), (44, 34), (50, 48))), BROWN, circle(51, 50, 12))
    p.marks(p.part(ORANGE, blob((0, 62), (20, 44), (27, 8), (0, 1), (-27, 8), (-20, 44))), PEACH,
            ellipse(0, 20, 13, 26))
    p.part(SNOW, both(ellipse(14, 4, 10, 6)))
    p.part(PINK, both(polygon((6, 84), (27, 105), (28, 72), corner=4)))
    p.marks(p.part(ORANGE, ellipse(0, 69, 30, 23)), BROWN, leaf(0, 108, 30, 16, -90))
    p.eyes(0, 72, 24, 3.4)
    p.snout(0, 63)
    p.stroke(both(line((13, 63), (24, 65)) + line((13, 59), (23, 57))))


def monkey(p):
    p.part(BROWN, tube(7, 7, (14, 14), (38, 14), (50, 30), (42, 43)))
    body = p.part(BROWN, ellipse(0, 29, 21, 26), tube(10, 9, (-14, 42), (-34, 38), (-43, 50)))
    p.marks(body, PEACH, ellipse(0, 27, 12, 15))
    p.part(PEACH, both(ellipse(18, 5, 11, 6.5)))
    p.part(YELLOW, leaf(-42, 48, 36, 13, 115, -0.3))
    p.part(PINK, both(circle(26, 74, 9)))
    p.part(BROWN, ellipse(0, 74, 25, 25))
    p.part(PEACH, both(circle(8, 77, 10)), ellipse(0, 65, 17, 11))
    p.eyes(0, 77, 15)
    p.ink(both(circle(2.2, 69, 1)))
    p.smile(0, 59, 9)


def crocodile(p):
    p.part(ORANGE, *(polygon((x - 8, y), (x + 1, y + 18), (x + 8, y - 4), corner=3)
                     for x, y in ((6, 43), (21, 42), (36, 37))))
    body = p.part(GREEN, blob((-12, 44), (14, 47), (42, 38), (61, 50), (56, 24), (30, 10), (-8, 12),
                              (-20, 26)),
                  box(-33, 42, 54, 27, 12), circle(-12, 59, 10), circle(-27, 60, 9), circle(-52, 54, 5))
    p.marks(body, YELLOW, ellipse(14, 8, 40, 15))
    p.part(LIME, *(rect(x, 0, x + 11, 24, 5) + rect(x - 6, 0, x + 8, 8, 4) for x in (-6, 28)))
    p.eyes(-19.5, 61, 14)
    p.line((-58, 40), (-36, 38), (-18, 39), (-11, 45))
    p.stroke(line(*((-54 + 3.5 * i, 39 - 4 * (i % 2)) for i in range(9))))
    p.ink(circle(-52, 53, 1.4))


def dinosaur(p):
    p.part(ORANGE, *(circle(x, y, 8) for x, y in ((2, 55), (20, 56), (37, 46))))
    body = p.part(TEAL, ellipse(12, 34, 33, 22), tube(24, 15, (-8, 38), (-24, 58), (-26, 86)),
                  ellipse(-34, 89, 19, 13),
                  tube(22, 5, (34, 28), (52, 24), (61, 40)), rect(-12, 0, 4, 30, 5), rect(20, 0, 36, 30, 5))
    p.marks(body, YELLOW, circle(0, 38, 6), circle(17, 42, 6.5), circle(29, 29, 5.5))
    p.eye(-31, 93)
    p.line((-48, 85), (-40, 82), (-32, 84))


def snail(p):
    p.stroke(both(curve((-32, 62), (-30, 72), (-26, 79)), -37))
    p.ink(both(circle(-26, 80, 3), -37))
    p.part(YELLOW, tube(26, 22, (-37, 48), (-35, 24), (-20, 11)), circle(-37, 50, 16), circle(-18, 28, 14),
           polygon((-24, 0), (62, 0), (40, 20), (-24, 22), corner=6))
    for colour, x, y, radius in ((PURPLE, 14, 46, 35), (PINK, 16, 44, 25), (ORANGE, 17, 43, 15.5),
                                 (RED, 18, 42, 6.5)):
        p.part(colour, circle(x, y, radius))
    p.face(-37, 53, 13)


def butterfly(p):
    p.part(ORANGE, both(blob((3, 46), (30, 46), (46, 26), (34, 6), (12, 16))))
    p.part(PINK, both(blob((3, 54), (18, 84), (48, 94), (56, 68), (36, 46))))
    p.part(YELLOW, both(circle(35, 72, 11)))
    p.part(RED, both(circle(28, 26, 8)))
    p.stroke(both(curve((3, 84), (6, 95), (12, 101))))
    p.ink(both(circle(12, 101, 2.6)))
    p.marks(p.part(PURPLE, ellipse(0, 42, 9, 30)), BLUE, rect(-20, 34, 20, 46))
    p.part(PEACH, circle(0, 74, 13))
    p.face(0, 77, 11)


def _bird_legs(p, x, top):
    p.stroke(both(line((x + 7, top), (x + 7, 2)) + line((x + 2, -1), (x + 7, 3), (x + 12, -1)), x))


def hen(p):
    _bird_legs(p, 2, 20)
    for colour, angle in ((GREEN, 25), (BLUE, 50), (TEAL, 75)):
        p.part(colour, leaf(24, 42, 42, 18, angle))
    p.part(RED, circle(-31, 91, 7), circle(-21, 95, 7), circle(-12, 90, 7), ellipse(-37, 59, 6, 8))
    p.part(YELLOW, polygon((-34, 82), (-55, 73), (-34, 65), corner=2))
    body = p.part(ORANGE, ellipse(2, 39, 34, 25), tube(30, 30, (-21, 74), (-16, 48)))
    p.marks(body, PEACH, puff(-22, 78, 20, 19, 12, 6))
    p.part(BROWN, leaf(-10, 40, 38, 22, -5))
    p.eye(-25, 77)


def duck(p):
    p.part(ORANGE, ellipse(-45, 67, 14, 6.5))
    p.part(YELLOW, blob((-24, 50), (10, 46), (36, 46), (52, 58), (48, 22), (18, 2), (-22, 4), (-38, 26)),
           circle(-19, 70, 22))
    p.part(ORANGE, blob((-10, 30), (8, 37), (32, 36), (22, 17), (0, 16)))
    p.part(RED, rect(-29, 90, -7, 106, 6))
    p.part(BLUE, box(-18, 91, 40, 7, 3.5))
    p.eye(-26, 75, 3.3)
    p.line((-56, 67), (-48, 66), (-42, 67))


def parrot(p):
    for colour, angle in ((BLUE, -38), (YELLOW, -58)):
        p.part(colour, leaf(8, 40, 52, 17, angle))
    p.part(BROWN, tube(9, 8, (-46, 18), (-20, 22), (8, 20)))
    p.part(LIME, leaf(-38, 22, 24, 15, 105))
    p.part(RED, ellipse(-2, 50, 22, 28), circle(-10, 84, 19))
    wing = p.part(YELLOW, leaf(0, 70, 54, 30, -55))
    p.marks(wing, GREEN, circle(30, 30, 27))
    p.marks(wing, BLUE, circle(34, 22, 22))
    p.part(SNOW, circle(-12, 86, 10))
    p.part(ORANGE, blob((-25, 93), (-38, 90), (-42, 72), (-33, 77), (-24, 77)))
    p.eye(-15, 88, 2.4)


def owl(p):
    p.part(PEACH, tube(9, 9, (-50, 8), (0, 5), (50, 10)))
    p.part(PURPLE, both(leaf(26, 64, 48, 24, -68)))
    body = p.part(BROWN, ellipse(0, 52, 33, 42), both(polygon((8, 88), (32, 104), (30, 70), corner=4)))
    p.marks(body, PEACH, ellipse(0, 24, 21, 24))
    p.stroke(both(arc(4, 39, 4, 180, 360) + arc(8, 29, 4, 180, 360)) + arc(0, 29, 4, 180, 360))
    p.part(YELLOW, both(circle(14, 71, 13)))
    p.part(ORANGE, heart(0, 56, 7), both(ellipse(12, 10, 7, 5)))
    p.eyes(0, 71, 26, 4.5)


def penguin(p):
    p.part(SLATE, both(leaf(22, 60, 42, 19, -48)))
    body = p.part(SLATE, ellipse(0, 40, 31, 37), circle(0, 73, 24))
    p.marks(body, SNOW, ellipse(0, 30, 21, 30), both(ellipse(8, 73, 11, 14)))
    p.part(ORANGE, both(ellipse(15, 4, 12, 6)), polygon((-8, 72), (8, 72), (0, 62), corner=2))
    p.part(RED, tube(10, 11, (12, 52), (16, 34)))
    p.part(RED, tube(8, 8, (-22, 57), (0, 52), (22, 57)))
    p.eyes(0, 78, 18)


def snowman(p):
    p.stroke(both(line((20, 48), (46, 60)) + line((38, 56), (42, 67))))
    p.part(SNOW, ellipse(0, 27, 31, 28))
    p.part(SNOW, circle(0, 68, 21))
    p.part(GREEN, tube(9, 11, (14, 48), (20, 29)))
    p.part(GREEN, tube(8, 8, (-19, 52), (0, 47), (19, 52)))
    p.marks(p.part(PURPLE, rect(-15, 86, 15, 108, 3)), RED, rect(-20, 80, 20, 96))
    p.part(BLUE, box(0, 85, 48, 7, 3.5))
    p.part(ORANGE, polygon((2, 71), (-19, 65), (2, 63), corner=2))
    p.eyes(0, 76, 16, 2.3)
    p.smile(0, 56, 8)
    p.ink(circle(0, 32, 2.6) + circle(0, 21, 2.6) + circle(0, 10, 2.6))
