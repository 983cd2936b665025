"""Buttons, their symbols, and panels."""

from kit.palette import CREAM, ORANGE, SHADOW, WHITE, WOOD
from kit.picture import Gradient, Picture
from kit.shapes import arc, box, circle, curve, heart, line, polar, polygon, rect, regular, star

_ARROW = line((-26, 0), (26, 0)) + line((4, 24), (28, 0), (4, -24))
_SPEAKER = polygon((-38, -14), (-22, -14), (2, -36), (2, 36), (-22, 14), (-38, 14), corner=5)
_COG = polygon(*(polar(0, 0, radius, tooth + turn) for tooth in range(0, 360, 45)
                 for radius, turn in ((29, -15), (40, -9), (40, 9), (29, 15))), corner=3)

# Each symbol lives within -40..40: shapes to fill, (line, width) to stroke, and after None the holes.
SYMBOLS = {
    "back": [(_ARROW.rotated(180), 17)],
    "next": [(_ARROW, 17)],
    "up": [(_ARROW.rotated(90), 17)],
    "down": [(_ARROW.rotated(-90), 17)],
    "play": [regular(0, 0, 44, 3, 12, angle=0)],
    "close": [(line((-23, -23), (23, 23)) + line((-23, 23), (23, -23)), 18)],
    "ok": [(line((-28, 0), (-9, -21), (28, 22)), 18)],
    "plus": [(line((-27, 0), (27, 0)) + line((0, -27), (0, 27)), 18)],
    "minus": [(line((-27, 0), (27, 0)), 18)],
    "info": [circle(0, 27, 10), (line((0, 2), (0, -28)), 18)],
    "help": [circle(0, -32, 8), (curve((-17, 20), (-9, 31), (8, 31), (17, 18), (3, 3), (0, -9)), 14)],
    "home": [polygon((-42, 0), (0, 40), (42, 0), corner=7), rect(-27, -33, 27, 8, 5), None,
             rect(-8, -40, 8, -6, 6)],
    "again": [(arc(0, -2, 27, 60, 345), 13), regular(20, 18, 21, 3, 5, angle=-35)],
    "sound": [_SPEAKER, (arc(2, 0, 17, -42, 42) + arc(2, 0, 33, -46, 46), 8)],
    "mute": [_SPEAKER, (line((15, -11), (36, 11)) + line((15, 11), (36, -11)), 8)],
    "music": [circle(-22, -23, 13), circle(18, -16, 13),
              (line((-13, -23), (-13, 25), (27, 32), (27, -16)), 8),
              (line((-11, 21), (25, 27)), 12)],
    "settings": [_COG, None, circle(0, 0, 13)],
    "lock": [rect(-28, -35, 28, 8, 8), (arc(0, 15, 17, -30, 210), 9), None, circle(0, -9, 7),
             box(0, -17, 6, 16, 3)],
    "download": [(_ARROW.rotated(-90).scaled(0.75).moved(0, 11), 14), (line((-28, -30), (28, -30)), 12)],
    "camera": [rect(-38, -27, 38, 22, 9), rect(-16, 10, 16, 33, 6), None, circle(0, -2, 16)],
    "bin": [polygon((-26, 16), (-20, -37), (20, -37), (26, 16), corner=6), box(0, 25, 62, 9, 4),
            box(0, 32, 22, 12, 5),
            None, box(-8, -10, 6, 34, 3), box(8, -10, 6, 34, 3)],
    "magic": [(line((-29, -29), (2, 2)), 12), star(14, 14, 29), star(-23, 23, 13, 4, 0.4),
              star(24, -25, 11, 4, 0.4)],
    "mail": [box(0, 0, 76, 54, 8), None, polygon((-40, 24), (0, -9), (40, 24), (40, 32), (0, -1), (-40, 32))],
    "book": [polygon((side * 3, -32), (side * 38, -24), (side * 38, 31), (side * 3, 23), corner=6)
             for side in (-1, 1)],
    "star": [star(0, -2, 44)],
    "heart": [heart(0, -2, 37)],
}


def symbol(name, size, colour=WHITE):
    """One of SYMBOLS on a `size` square."""
    picture, holes = Picture(size, size), False
    with picture.frame(size / 2, size / 2, size / 86):
        for part in SYMBOLS[name]:
            if part is None:
                holes = True
            elif holes:
                picture.erase(part)
            elif isinstance(part, tuple):
                picture.stroke(part[0], colour, part[1])
            else:
                picture.fill(part, colour)
    return picture


def button(face=None, size=200, colour=ORANGE, width=None, corner=0.5):
    """A glossy button `size` high. `face` is a symbol's name or a picture; `corner` is a share of the
    height."""
    width = width or size
    picture = Picture(width, size)

    def slab(inset, lift=0):
        return box(width / 2, size * (0.515 + lift), width - 2 * inset * size, size * (1 - 2 * inset),
                   size * max(0.02, corner - inset))

    picture.fill(slab(0.025, -0.03), SHADOW).fill(slab(0.025), WHITE).fill(slab(0.07), colour.dark(0.25))
    with picture.inside(slab(0.07)):
        picture.fill(slab(0.07, 0.045), Gradient(colour.light(0.35), colour))
    if isinstance(face, str):
        face = symbol(face, size * 0.54)
        picture.put(face.silhouette(colour.dark(0.25)), width / 2, size * 0.5)
    elif face:
        face = face.fitted(width - size * 0.38, size * 0.62)
    return picture.put(face, width / 2, size * 0.525) if face else picture


def panel(width, height, colour=ORANGE, paper=CREAM, corner=48, border=16):
    """A framed card. Its edges are even beyond `corner` + `border`, so it can be a nine-slice."""
    picture = Picture(width, height)
    picture.fill(rect(1, 1, width - 1, height - 1, corner), colour.dark(0.25))
    picture.fill(rect(1, 1 + border * 0.35, width - 1, height - 1, corner), colour)
    return picture.fill(rect(border, border * 1.3, width - border, height - border, corner - border * 0.8),
                        paper)


def plank(width, height, colour=WOOD):
    """A wooden sign or tray with grain and four nails."""
    picture, unit = Picture(width, height), min(width, height)
    picture.solid(rect(5, 5, width - 5, height - 5, unit * 0.12), colour, 4)
    for start, end, level in ((0.12, 0.5, 0.74), (0.45, 0.88, 0.5), (0.18, 0.62, 0.26)):
        grain = curve(picture.at(start, level), picture.at((start + end) / 2, level + 0.02),
                      picture.at(end, level))
        picture.stroke(grain, colour.dark(0.1), max(2, unit * 0.015))
    inset = unit * 0.12 + 4
    for x in (inset, width - inset):
        for y in (inset, height - inset):
            picture.fill(circle(x, y, unit * 0.028), colour.dark(0.45))
    return picture


def speech_bubble(width, height, colour=WHITE):
    """A bubble whose tail points to the bottom-left corner; its middle is at (0.5, 0.58) of the size."""
    picture = Picture(width, height)
    tail = polygon(picture.at(0.2, 0.3), picture.at(0.08, 0.02), picture.at(0.46, 0.22), corner=height * 0.03)
    body = rect(6, height * 0.18, width - 6, height - 6, min(width, height) * 0.3)
    return picture.fill(body + tail, colour, colour.dark(0.25), 4)
