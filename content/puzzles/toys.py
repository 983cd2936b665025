"""The toys that the library lacks. Vehicles face left unless they say otherwise."""

from kit.palette import (BLUE, CREAM, GREEN, GREY, INK, LEAF, LIME, ORANGE, PINK, PURPLE, RAINBOW, RED, SKY, TEAL,
                         WHITE, WOOD, YELLOW)
from kit.picture import drawing
from kit.shapes import arc, blob, box, circle, curve, ellipse, leaf, line, polar, polygon, rect, star

PIANO_KEYS = RED, YELLOW, GREEN, PURPLE


def eye(p, x, y, radius):
    p.fill(circle(x, y, radius), WHITE).fill(circle(x, y, radius * 0.58), INK)


def _wheel(p, x, y, radius):
    p.fill(circle(x, y, radius), INK).fill(circle(x, y, radius * 0.45), GREY.light())


@drawing(70, 100)
def pencil_cup(p):
    for angle, colour in zip((20, 7, -7, -20), (RED, YELLOW, GREEN, PURPLE)):
        with p.frame(0, 14, angle=angle):
            p.fill(rect(-4.5, 0, 4.5, 68), colour).fill(polygon((-4.5, 68), (4.5, 68), (0, 83)), CREAM)
            p.fill(polygon((-1.8, 77), (1.8, 77), (0, 83)), colour)
    p.solid(polygon((-19, 2), (19, 2), (25, 54), (-25, 54), corner=4), BLUE, 2).fill(star(0, 29, 13), YELLOW)


@drawing(100, 100)
def spinning_top(p):
    body = blob((0, 6), (18, 20), (44, 44), (30, 64), (0, 70), (-30, 64), (-44, 44), (-18, 20))
    p.stroke(line((0, 3), (0, 88)), GREY.dark(), 5).solid(circle(0, 89, 8), RED, 2).solid(body, RED, 2)
    with p.inside(body):
        p.fill(rect(-50, 34, 50, 54), YELLOW).fill(rect(-50, 16, 50, 25), BLUE)
        p.fill(star(-22, 44, 8) + circle(4, 44, 5) + circle(28, 44, 5), BLUE)


@drawing(100, 100)
def paint_pot(p):
    p.stroke(line((6, 50), (34, 95)), WOOD, 7).solid(rect(-32, 2, 32, 62, 7), GREY.light(0.6), 2)
    p.fill(rect(-35, 52, 35, 67, 7) + rect(-24, 30, -13, 60, 5) + rect(-4, 41, 7, 60, 5) + rect(16, 34, 26, 60, 5), PINK)
    p.fill(rect(-31, 10, 31, 22), PURPLE)


@drawing(80, 100)
def robot(p):
    for side in (-1, 1):
        p.solid(box(side * 11, 11, 14, 18, 3), BLUE, 1.5)
        p.stroke(curve((side * 20, 46), (side * 30, 42), (side * 33, 30)), GREY.dark(), 5)
        p.fill(circle(side * 33, 27, 5), RED)
    p.stroke(line((0, 80), (0, 93)), GREY.dark(), 2.5).fill(circle(0, 94, 5), RED)
    p.solid(rect(-21, 19, 21, 52, 5), TEAL, 1.5).solid(rect(-18, 55, 18, 84, 7), GREY.light(), 1.5)
    for x, colour in ((-11, RED), (0, YELLOW), (11, WHITE)):
        p.fill(circle(x, 37, 4), colour)
    eye(p, -8, 73, 5.5)
    eye(p, 8, 73, 5.5)
    p.stroke(arc(0, 68, 8, 225, 315), INK, 2)


@drawing(100, 100)
def tambourine(p):
    p.solid(circle(0, 50, 42), RED, 2).fill(circle(0, 50, 32), CREAM).fill(star(0, 50, 18), BLUE)
    for angle in range(0, 360, 60):
        p.solid(circle(*polar(0, 50, 41, angle), 7), YELLOW, 1.5)


def _piano_key(index):
    return rect(-66 + index * 34, 12, -36 + index * 34, 60, 5)


@drawing(160, 100)
def piano(p):
    p.solid(rect(-76, 3, 76, 96, 14), BLUE, 2.5)
    for index, colour in enumerate(PIANO_KEYS):
        p.fill(_piano_key(index), WHITE).fill(circle(-51 + index * 34, 78, 8), colour)


@drawing(160, 100)
def lit_piano_key(p, index):
    """Lies over the piano."""
    p.fill(_piano_key(index), PIANO_KEYS[index])


@drawing(100, 100)
def pinwheel(p):
    for index, colour in enumerate((RED, YELLOW, BLUE, GREEN)):
        with p.frame(0, 50, angle=90 * index):
            p.fill(polygon((0, 0), (0, 48), (24, 24)), colour).fill(polygon((0, 0), (24, 24), (24, 0)), colour.dark())
    p.fill(circle(0, 50, 5), WHITE)


@drawing(60, 100)
def rocket(p):
    hull = blob((0, 97), (13, 80), (18, 50), (12, 14), (0, 12), (-12, 14), (-18, 50), (-13, 80))
    for side in (-1, 1):
        p.solid(polygon((12, 44), (27, 24), (27, 2), (10, 18), corner=3).scaled(side, 1), RED, 1.2)
    p.solid(hull, WHITE, 1.2)
    with p.inside(hull):
        p.fill(rect(-20, 77, 20, 100) + rect(-20, 22, 20, 29), RED)
    p.fill(circle(0, 57, 8), SKY, BLUE, 2.5)


@drawing(180, 100)
def aeroplane(p):
    """Faces right."""
    p.stroke(line((30, 40), (34, 14)), GREY.dark(), 4)
    _wheel(p, 34, 12, 11)
    p.solid(polygon((-84, 92), (-66, 92), (-44, 56), (-78, 52), corner=6), YELLOW, 2).solid(circle(22, 70, 19), SKY, 2)
    p.solid(blob((-82, 58), (-30, 70), (40, 72), (72, 54), (44, 30), (-20, 34)), RED, 2)
    p.solid(ellipse(8, 48, 34, 8), YELLOW, 2).fill(ellipse(79, 53, 5, 32), GREY).fill(circle(78, 53, 7), YELLOW)


@drawing(130, 100)
def digger(p):
    """Without its arm."""
    p.solid(rect(-12, 44, 42, 96, 9), YELLOW, 2).fill(rect(-4, 60, 32, 88, 5), SKY)
    p.solid(rect(-52, 28, 58, 56, 8), YELLOW, 2).fill(rect(-60, 1, 60, 30, 14), INK)
    for x in (-44, -15, 15, 44):
        p.fill(circle(x, 15.5, 9), GREY)


@drawing(110, 100)
def digger_arm(p):
    p.stroke(line((46, 40), (10, 90), (-24, 48)), ORANGE, 14).fill(circle(10, 90, 5), INK)
    p.solid(polygon((-14, 52), (-6, 22), (-20, 4), (-52, 4), (-34, 24), (-32, 52), corner=5), GREY, 2)


@drawing(120, 100)
def frog(p):
    for side in (-1, 1):
        p.solid(ellipse(side * 36, 24, 19, 21), LEAF, 2).solid(ellipse(side * 42, 7, 16, 5), LEAF, 2)
    p.solid(ellipse(0, 32, 31, 29) + ellipse(0, 62, 38, 23) + circle(-19, 83, 14) + circle(19, 83, 14), GREEN, 2)
    p.fill(ellipse(0, 24, 18, 17), LIME.light()).stroke(arc(0, 78, 28, 225, 315), INK, 2.5)
    eye(p, -19, 84, 9)
    eye(p, 19, 84, 9)


@drawing(300, 100)
def star_garland(p):
    string = curve((-146, 94), (-70, 66), (0, 60), (70, 66), (146, 94))
    p.stroke(string, WHITE, 3)
    for index, colour in enumerate(RAINBOW[:5]):
        x, y, _ = string.along((index + 0.5) / 5)
        p.solid(star(x, y - 22, 23), colour.light(0.2), 2)


@drawing(170, 100)
def bath_tub(p):
    p.fill(circle(-48, 9, 9) + circle(48, 9, 9), YELLOW)
    for x, y in ((-62, 78), (-38, 84), (-10, 78), (22, 80), (48, 85), (66, 76)):
        p.fill(circle(x, y, 14), WHITE)
    p.solid(polygon((-76, 66), (76, 66), (62, 12), (-62, 12), corner=16), SKY, 2).solid(box(0, 67, 162, 12, 6), BLUE, 2)


@drawing(100, 100)
def parachute(p):
    dome = polygon(*arc(0, 52, 47, 0, 180).points)
    for x in (-46, -16, 16, 46):
        p.stroke(line((x, 52), (0, 2)), WHITE, 1.5)
    p.solid(dome, RED, 1.2)
    with p.inside(dome):
        p.fill(ellipse(0, 52, 30, 47), WHITE).fill(ellipse(0, 52, 11, 47), RED)


@drawing(160, 100)
def little_fish(p, colour, bands=None):
    body = ellipse(-14, 50, 60, 35)
    p.solid(polygon((30, 50), (76, 82), (68, 50), (76, 18), corner=6) + leaf(-30, 72, 56, 26, 18), colour.dark(0.1), 2)
    p.solid(body, colour, 2)
    with p.inside(body):
        for x in (-44, -10, 20) if bands else ():
            p.fill(blob((x, 95), (x + 10, 50), (x, 5), (x + 10, 5), (x + 23, 50), (x + 10, 95)), bands, INK, 1.5)
    eye(p, -52, 58, 9)
    p.stroke(arc(-64, 50, 11, 250, 330), INK, 2.5)


@drawing(210, 100)
def sole(p):
    sand = WOOD.light(0.1)
    p.solid(polygon((60, 50), (102, 78), (102, 22), corner=8) + ellipse(-12, 48, 80, 45), sand.dark(0.15), 2)
    p.solid(ellipse(-16, 50, 84, 33), sand, 2)
    for x, y in ((-20, 60), (5, 40), (20, 62), (42, 48), (-30, 34)):
        p.fill(circle(x, y, 6), ORANGE)
    eye(p, -74, 68, 10)
    eye(p, -54, 73, 10)
    p.stroke(arc(-76, 56, 14, 225, 315), INK, 2.5)


@drawing(150, 100)
def scallop(p, colour):
    """A shell's upper half, with its hinge at the bottom."""
    for angle in (20, 160, 48, 132, 76, 104):
        x, y = polar(0, 8, 54 if abs(angle - 90) > 50 else 68, angle)
        p.solid(polygon((0, 5), polar(x, y, 18, angle + 90), polar(x, y, 18, angle - 90)) + circle(x, y, 18), colour, 2)
