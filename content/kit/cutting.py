"""Cuts a picture into pieces that know where they belong."""

from typing import NamedTuple

from kit.masks import blurred, grown
from kit.palette import CREAM, INK, WHITE
from kit.picture import BOTTOM_LEFT, Picture
from kit.shapes import Shape, curve, rect


class Piece(NamedTuple):
    """A picture and the place of its bottom-left corner in the whole that it came from."""

    picture: Picture
    left: int
    bottom: int

    @property
    def top_left(self):
        return self.left, self.bottom + self.picture.height

    @property
    def centre(self):
        return self.left + self.picture.width // 2, self.bottom + self.picture.height // 2

    def moved(self, dx, dy):
        """The piece once the whole's bottom-left corner lies at (dx, dy)."""
        return Piece(self.picture, self.left + dx, self.bottom + dy)

    def patch(self, colour=CREAM):
        """A blank of the same size and outline that hides the piece's place."""
        return _rimmed(self.picture.silhouette(colour), colour.dark(0.3), 5)


def _rimmed(picture, colour, width):
    """The picture with a line along the inside of its edge."""
    margin = width + 1
    rim = blurred(grown(255 - picture.padded(margin).alpha, width), 0.6)[margin:-margin, margin:-margin]
    with picture.atop():
        return picture.put(Picture.from_mask(rim, colour))


def _piece(picture):
    """What is drawn on a picture, cropped to even sides so that its centre is a whole pixel."""
    left, bottom, right, top = picture.ink_bounds
    return Piece(picture.cropped(left, bottom, right + (right - left) % 2, top + (top - bottom) % 2), left,
                 bottom)


def cut(picture, shapes, rim=WHITE, width=4):
    """One piece for each shape, with a line of the colour `rim` (or None) inside its edge."""
    pieces = [_piece(picture.masked(shape)) for shape in shapes]
    return [piece._replace(picture=_rimmed(piece.picture, rim, width)) for piece in pieces] if rim else pieces


def tiles(width, height, columns, rows):
    """Plain rectangles, in reading order."""
    w, h = width / columns, height / rows
    return [rect(c * w, r * h, (c + 1) * w, (r + 1) * h) for r in reversed(range(rows))
            for c in range(columns)]


_KNOB = curve((-0.2, 0), (-0.09, 0.008), (-0.065, 0.05), (-0.115, 0.14), (-0.075, 0.215), (0, 0.235),
              (0.075, 0.215), (0.115, 0.14), (0.065, 0.05), (0.09, 0.008), (0.2, 0))


def jigsaw(width, height, columns, rows):
    """Interlocking outlines, in reading order."""
    w, h = width / columns, height / rows

    def outline(column, row):
        corners = [(column, row), (column + 1, row), (column + 1, row + 1), (column, row + 1)]
        inner = (row > 0, column < columns - 1, row < rows - 1, column > 0)
        points = []
        for side, (a, b) in enumerate(zip(corners, corners[1:] + corners[:1])):
            points.append((a[0] * w, a[1] * h))
            if inner[side]:
                knob = _KNOB.scaled(min(w, h), min(w, h) * (-1) ** (column + row + side)).rotated(90 * side)
                points += knob.moved((a[0] + b[0]) * w / 2, (a[1] + b[1]) * h / 2).points
        return Shape(points)

    return [outline(column, row) for row in reversed(range(rows)) for column in range(columns)]


def board(picture, shapes):
    """Where the pieces go: a pale copy of the picture with their outlines."""
    result = picture.washed(CREAM, 0.7)
    with result.atop():
        for shape in shapes:
            result.stroke(shape, INK.mix(CREAM, 0.55), 5)
    return result


def sunk(picture, colour, depth=12):
    """Where a piece of that shape goes: a hollow of it in a thing of `colour`, darker than the thing and shaded
    under its top edge, so that it reads as a place to fill and not as a piece or a path to follow."""
    hollow = picture.silhouette(colour.dark(0.6))
    with hollow.atop():
        hollow.put(picture.silhouette(colour.dark(0.35)), picture.width / 2, picture.height / 2 - depth)
    return hollow


def stick(scene, picture, x, y, border=8):
    """Draws a picture on a scene, centred at (x, y), and gives it as a sticker whose patch hides it."""
    even = _piece(picture.outlined(border)).picture
    piece = Piece(even, round(x) - even.width // 2, round(y) - even.height // 2)
    scene.put(even, piece.left, piece.bottom, BOTTOM_LEFT)
    return piece
