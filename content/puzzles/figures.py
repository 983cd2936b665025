"""The tangram figures: flat pieces that meet edge to edge, and the few strokes that bring the whole to life."""

from typing import Callable, NamedTuple

from kit.cutting import cut
from kit.palette import (BLUE, BROWN, CORAL, FOREST, GREEN, GREY, INK, LILAC, LIME, ORANGE, PEACH, PINK, PURPLE,
                         RED, SKY, TEAL, WHITE, YELLOW)
from kit.picture import Picture
from kit.shapes import arc, box, circle, line, polygon
from puzzles.compositions import SCENE_SIZE

ROOM = 900, 780
MARGIN = 24


class Figure(NamedTuple):
    """`pieces` are (colour, "x,y x,y ...") in units of the figure's own, in which `details(picture)` draws too."""

    details: Callable
    pieces: tuple

    def _frame(self):
        """The pieces' outlines in units, the picture's size, and the origin and scale of the units in it."""
        shapes = [polygon(*(tuple(map(float, corner.split(","))) for corner in corners.split()))
                  for _, corners in self.pieces]
        left, bottom, right, top = sum(shapes[1:], shapes[0]).bounds
        unit = min(ROOM[0] / (right - left), ROOM[1] / (top - bottom))
        size = [2 * round(extent * unit / 2 + MARGIN) for extent in (right - left, top - bottom)]
        return shapes, size, (MARGIN - left * unit, MARGIN - bottom * unit, unit)

    @property
    def size(self):
        return self._frame()[1]

    def outlines(self):
        """The pieces' outlines in the pixels of the figure's pictures."""
        shapes, _, (x, y, unit) = self._frame()
        return [shape.scaled(unit).moved(x, y) for shape in shapes]

    def _painted(self, paint):
        picture = Picture(*self.size)
        for (colour, _), shape in zip(self.pieces, self.outlines()):
            picture.fill(shape, paint(colour), paint(colour), 0.5)
        return picture

    def _on_white(self, picture):
        border = Picture(*picture.size)
        for shape in self.outlines():
            border.fill(shape, WHITE, WHITE, 12)
        return border.put(picture)

    def loose_pieces(self):
        return cut(self._painted(lambda colour: colour), self.outlines())

    def base(self):
        """Grey, with just enough of each piece's colour to tell apart two of one shape."""
        picture = self._painted(lambda colour: GREY.mix(colour, 0.28))
        for shape in self.outlines():
            picture.stroke(shape, WHITE.alpha(0.7), 4)
        return self._on_white(picture)

    def finished(self):
        picture = self._painted(lambda colour: colour)
        with picture.frame(*self._frame()[2]):
            self.details(picture)
        return self._on_white(picture)


class Tangram(NamedTuple):
    figure: Figure
    setting: Callable
    centre: tuple  # Where the page puts the figure; the same as in its table.

    def scene(self, seed):
        return self.setting(*SCENE_SIZE, seed, 0.36)

    def pieces(self):
        """With their places on the scene."""
        width, height = self.figure.size
        return [piece.moved(self.centre[0] - width // 2, self.centre[1] - height // 2)
                for piece in self.figure.loose_pieces()]

    def picture(self, seed):
        x = self.centre[0]
        return self.scene(seed).put(self.figure.finished(), *self.centre).cropped(x - 660, 0, x + 660, 990)


def _figure(*pieces):
    return lambda details: Figure(details, pieces)


def _eye(p, x, y, radius=0.34):
    p.fill(circle(x, y, radius), WHITE).fill(circle(x - radius * 0.12, y, radius * 0.62), INK)
    p.fill(circle(x + radius * 0.08, y + radius * 0.25, radius * 0.2), WHITE)


def _smile(p, x, y, radius, start=220, end=320):
    p.stroke(arc(x, y, radius, start, end), INK, 0.11)


def _spots(p, colour, radius, *centres):
    for x, y in centres:
        p.fill(circle(x, y, radius), colour)


@_figure((YELLOW, "0,3 3,6 3,0"), (ORANGE, "3,6 6,3 3,0"), (RED, "6,3 8.5,5.5 8.5,0.5"),
         (PURPLE, "3,6 4.5,4.5 6,6"), (PINK, "3,0 4.5,1.5 6,0"))
def fish(p):
    _eye(p, 1.9, 3.6, 0.45)
    _smile(p, 1, 3.2, 0.7, 250, 330)
    for x, y in ((3.3, 4.1), (3.3, 3), (3.3, 1.9), (4.1, 3.55), (4.1, 2.45), (4.8, 3)):
        p.stroke(arc(x, y, 0.42, -70, 70), YELLOW, 0.12)


@_figure((ORANGE, "0,2 2,2 2,0"), (RED, "2,0 6,0 6,2 2,2"), (PURPLE, "6,0 6,2 8,2"), (YELLOW, "4,2 7.2,2.8 4,7"),
         (PINK, "0.8,2.8 4,2.8 4,6"), (GREEN, "4,7 4,8.6 5.8,7.8"))
def sailing_boat(p):
    p.stroke(line((4, 2.05), (4, 8.55)), BROWN, 0.2)
    for x in (2.8, 4, 5.2):
        p.fill(circle(x, 1.1, 0.3), SKY, WHITE, 0.1)


@_figure((BLUE, "0,1.5 0,3 1,4 4,4 4,1.5"), (PURPLE, "4,4 6.5,1.5 4,1.5"), (LILAC, "0,1.5 1.5,0 6.5,0 6.5,1.5"),
         (BLUE.dark(0.25), "6.5,0 8,1.5 8,3 6.5,1.5"), (PINK, "8,3 6.4,4.8 9.6,4.8"),
         (TEAL, "2.5,4 0.6,5.3 2,6.3"), (SKY, "2.5,4 4.4,5.3 3,6.3"))
def whale(p):
    _eye(p, 2.1, 2.8, 0.4)
    _smile(p, 0.8, 2.7, 0.9, 240, 320)
    for y in (0.5, 1):
        p.stroke(line((1.9 - y, y), (5.8, y)), WHITE, 0.1)


@_figure((GREEN, "2,1.6 4,1.6 4,4.8"), (TEAL, "4,1.6 6.5,1.6 4,4.8"), (FOREST, "6.5,1.6 6.5,4.8 4,4.8"),
         (BLUE, "6.5,1.6 8.5,1.6 6.5,4.8"), (YELLOW, "2,1.6 2.8,2.88 1.6,4.2 0,3.4 0.3,2"),
         (ORANGE, "3,1.6 4.6,1.6 3.6,0 2,0"), (CORAL, "5.8,1.6 7.4,1.6 8.4,0 6.8,0"),
         (LIME, "8.5,1.6 7.8,2.72 9.9,2.6"))
def turtle(p):
    _eye(p, 1.2, 3.2)
    _smile(p, 0.7, 3, 0.65, 245, 320)
    _spots(p, LIME, 0.34, (3.4, 2.4), (4.8, 2.4), (6, 3.1), (5.3, 4.1), (7.1, 2.4))


@_figure((BROWN, "3.1,0 4.9,0 4.5,5 3.5,5"), (GREEN, "3.5,5 1.6,6.1 0,3.8"), (FOREST, "4.5,5 6.4,6.1 8,3.8"),
         (LIME, "4,5 3.3,7.7 0.8,7.2"), (TEAL, "4,5 4.7,7.7 7.2,7.2"))
def palm(p):
    for y in (1, 2, 3):
        p.stroke(arc(4, y + 0.7, 0.9, 235, 305), BROWN.dark(0.3), 0.1)
    _spots(p, BROWN.dark(0.35), 0.42, (3.6, 4.7), (4.4, 4.7), (4, 5.2))


@_figure((SKY, "0.4,3.5 0.4,5.5 1.4,6.5 3,6.5 3,3.5"), (PINK, "3,7.2 5,7.4 6,6.5 3,3.5"),
         (BLUE, "3,3.5 3,2 8.5,2 8.5,5.5 7.5,6.5 6,6.5"), (TEAL, "0.4,3.5 1.9,3.5 1.2,0.5 0,0.8"),
         (PURPLE, "3,2 5,2 4.7,0 3,0"), (LILAC, "6.5,2 8.5,2 8.5,0 6.8,0"))
def elephant(p):
    _eye(p, 1.6, 5.2, 0.4)
    _smile(p, 2.2, 4.4, 0.55, 250, 340)
    _spots(p, WHITE, 0.18, *((x + 0.5 * toe, 0.25) for x in (3.35, 7.15) for toe in range(3)))


@_figure((ORANGE, "0,6.4 0,7 1.6,8 2.4,8 2.4,6.4"), (YELLOW, "2.4,6.4 2.4,8 3.4,8 4.7,4.2 3,4.2"),
         (BROWN, "2.6,8 1.8,9.2 3.4,9.2"), (YELLOW.mix(ORANGE), "3,4.2 3,2.4 7,2.4 7,3.5 6.2,4.2"),
         (CORAL, "3,2.4 4.5,2.4 3.7,-0.4 3,-0.4"), (RED, "5.5,2.4 7,2.4 7,-0.4 6.3,-0.4"),
         (PURPLE, "7,3.5 8.6,2.6 7.6,1.6"))
def giraffe(p):
    _eye(p, 1.6, 7.3)
    _smile(p, 0.5, 7.3, 0.65, 255, 320)
    _spots(p, BROWN, 0.28, (3.05, 6.9), (3.3, 5.9), (3.8, 4.9), (3.7, 3.3), (4.7, 3.6), (5.4, 2.95), (6.2, 3.4))


@_figure((ORANGE, "-0.3,6 4.3,6 2,3.4"), (BROWN, "-0.3,6 0,8 1.7,6"), (RED.dark(0.2), "4.3,6 4,8 2.3,6"),
         (PINK, "2,3.4 3.4,4.98 3.4,1.8"), (RED, "3.4,4.98 6.5,1.7 6.5,0 3.4,0"), (PURPLE, "3.4,1.8 3.4,0 1.4,0"),
         (CORAL, "6.5,0 8.8,1.6 8.8,3.4 7.1,3.4 6.5,1.7"), (YELLOW, "7.1,3.4 8.8,3.4 8.6,5.4"))
def fox(p):
    _eye(p, 1.3, 5.3)
    _eye(p, 2.7, 5.3)
    _spots(p, INK, 0.28, (2, 3.85))


@_figure((YELLOW, "1,0 4.8,0 4.8,4 1,4"), (BLUE, "4.8,0 7,0 7,4 4.8,4"), (RED, "0,4 4,4 4,7.5"),
         (ORANGE, "4,4 8,4 4,7.5"), (PURPLE, "5.6,6.1 7,4.875 7,7.4 5.6,7.4"))
def house(p):
    for x, y in ((2.4, 1.8), (3.4, 1.8), (2.4, 2.8), (3.4, 2.8)):
        p.fill(box(x, y, 0.85, 0.85), SKY, WHITE, 0.12)
    p.fill(box(5.9, 1.5, 1.4, 2.8, 0.2), BROWN, WHITE, 0.1).fill(circle(4, 5.4, 0.55), SKY, WHITE, 0.12)
    _spots(p, YELLOW, 0.13, (5.5, 1.4))


@_figure((RED, "1.5,8 1.5,5.2 2.7,4 4,4 4,5.5"), (PINK, "6.5,8 6.5,5.2 5.3,4 4,4 4,5.5"),
         (YELLOW, "4,5.5 5.25,6.75 4,8.3 2.75,6.75"), (FOREST, "3.45,0 4.55,0 4.55,4 3.45,4"),
         (TEAL, "3.45,0 3.45,1.8 0.6,3.6 1.4,1"), (GREEN, "4.55,0 4.55,1.8 7.4,3.6 6.6,1"))
def tulip(p):
    _eye(p, 3.1, 5.4)
    _eye(p, 4.9, 5.4)
    _smile(p, 4, 5.1, 0.65)
    for side in (-1, 1):
        p.stroke(line((4 + side * 0.8, 0.9), (4 + side * 2.7, 2.7)), LIME, 0.1)


@_figure((YELLOW, "2,4.4 3.9,6.3 2,8.2 0.1,6.3"), (PINK, "0.1,6.3 1.6,7.8 0.1,9.3"),
         (PURPLE, "3.9,6.3 2.4,7.8 3.9,9.3"), (TEAL, "2.6,5 0.6,3 2.6,1"), (ORANGE, "2.6,5 5.6,2 2.6,-1"),
         (RED, "5.6,2 5.6,-2.2 1.4,-2.2"), (BLUE, "5.6,-2.2 7.6,-2.2 9.4,-0.4 7.4,-0.4"))
def cat(p):
    _eye(p, 1.35, 6.6, 0.38)
    _eye(p, 2.65, 6.6, 0.38)
    p.fill(polygon((1.7, 6), (2.3, 6), (2, 5.65)), RED)
    for side in (-1, 1):
        _smile(p, 2 + side * 0.27, 5.6, 0.27, 190, 350)
        for tip in (5.9, 5.4):
            p.stroke(line((2 + side * 0.75, 5.75), (2 + side * 1.9, tip)), INK, 0.07)


@_figure((PEACH, "-0.3,4.2 0.9,5.8 3,5.8 3,3.4 0.3,3.4"), (PINK, "1.4,5.8 0.5,7.6 1.2,9.3 2.1,7.6"),
         (CORAL, "2.5,5.8 2.6,7.8 4.2,9 4.1,7"), (ORANGE, "3,0 3,4.4 5.6,4.4 6.5,3.5"),
         (BROWN, "3,0 6.5,3.5 7.3,2.4 7.3,0"), (YELLOW, "3,3.4 3,1.7 1.2,1.7"), (PURPLE, "3,0 3,1.5 0.8,0"),
         (SKY, "7.3,1.4 8.3,2.4 9.3,1.4 8.3,0.4"))
def rabbit(p):
    _eye(p, 1.5, 4.85, 0.38)
    _spots(p, RED, 0.22, (0.02, 4.2))
    _smile(p, 0.6, 4.4, 0.65, 255, 325)
