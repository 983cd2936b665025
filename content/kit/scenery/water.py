"""Water, from above and from within."""

from kit.palette import CORAL, DEEP, LEAF, SAND, TEAL, WATER, WHITE
from kit.picture import Gradient, drawing
from kit.shapes import arc, below, circle, ellipse, leaf, line, polar, polygon, rect, wave


def sea(backdrop, y, colour=WATER):
    """Waves from y down to the bottom."""
    for band in range(4):
        edge = wave(backdrop.left, backdrop.right, y * (1 - band * 0.24), 6 + band * 4, 190 + band * 70,
                    backdrop.random.random())
        tone = colour.light(0.2).mix(colour.mix(DEEP, 0.4), band / 3)
        backdrop.fill(below(edge), tone).stroke(edge, tone.light(0.35), 6)
    for x, v in backdrop.scatter(170, y * 0.05, y * 0.9):
        backdrop.stroke(wave(x, x + 70, v, 4, 46), WHITE.alpha(0.4), 5)


def pond(p, x, y, width, height, colour=WATER, bank=SAND):
    """Draws a pool with its bank, centred at (x, y)."""
    shape = ellipse(x, y, width / 2, height * 0.42) + ellipse(x + width * 0.12, y - height * 0.12,
                                                              width * 0.3, height * 0.38)
    p.fill(shape, Gradient(colour.mix(DEEP, 0.2), colour.light(0.25)), bank, 16)
    for dx, dy in ((-0.3, 0.08), (0.08, 0.2), (0.02, -0.2)):
        p.stroke(wave(x + dx * width, x + (dx + 0.14) * width, y + dy * height, 3, width * 0.09),
                 WHITE.alpha(0.6), 5)


def depths(backdrop, top=WATER.light(0.3), bottom=DEEP.mix(WATER, 0.25)):
    """Covers the whole backdrop with water and shafts of light."""
    height = backdrop.height
    backdrop.fill(rect(backdrop.left, 0, backdrop.right, height), Gradient(top, bottom))
    for x in backdrop.across(430):
        width = backdrop.random.uniform(50, 140)
        shaft = polygon((x, height), (x + width, height), (x + width * 2.2 - 330, height * 0.2),
                        (x - 330, height * 0.2))
        backdrop.fill(shaft, Gradient(WHITE.alpha(0.22), WHITE.alpha(0)))
    for depth in (45, 95):
        ripple = wave(backdrop.left, backdrop.right, height - depth, 13, 330, backdrop.random.random())
        backdrop.fill(below(ripple, height), WHITE.alpha(0.18))


@drawing(100, 100)
def bubble(p):
    p.fill(circle(0, 50, 47), WHITE.alpha(0.18)).stroke(circle(0, 50, 47), WHITE.alpha(0.7), 4)
    p.stroke(arc(0, 50, 34, 105, 160), WHITE.alpha(0.9), 7)


def bubbles(backdrop, bottom, top):
    for x, y in backdrop.scatter(380, bottom, top):
        for index, size in enumerate((18, 28, 42)):
            backdrop.put(bubble(size), x + (-1) ** index * 14, y + index * 55, opacity=0.7)


@drawing(56, 100)
def seaweed(p, colour=LEAF.mix(TEAL)):
    for x, height, lean in ((-5, 68, 13), (5, 76, -12), (0, 94, 0)):
        stalk = wave(0, height, 0, 2.2, 44, height).rotated(90 + lean).moved(x, -2)
        tone = colour.dark(abs(lean) / 90)
        p.stroke(stalk, tone, 2)
        for index, (u, v) in enumerate(stalk.spaced(9)[:-1]):
            p.fill(leaf(u, v, 16, 7, 90 + lean + (-1) ** index * 32), tone)


@drawing(120, 100)
def coral(p, colour=CORAL):
    def branch(start, angle, length, depth):
        end = polar(*start, length, angle)
        p.stroke(line(start, end), colour.light(0.24 - depth * 0.08), 7 + depth * 2)
        for turn in (-31, 27) if depth else ():
            branch(end, angle + turn, length * (0.86 if turn > 0 else 0.8), depth - 1)

    branch((0, 0), 90, 30, 3)
