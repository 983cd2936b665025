"""Sticker figures cut from one library picture. The pieces meet at the picture's middle like slices of a cake,
each with as much of the picture as the others, so that none is a sliver; the base is the picture in grey with
the cuts drawn on it."""

import math
from typing import Callable, NamedTuple

import numpy as np

from kit.association import association
from kit.cutting import cut
from kit.library import art
from kit.palette import WHITE
from kit.pieces import add_pieces
from kit.scenery.backdrop import add_background
from kit.shapes import line, polygon
from puzzles.catalogue import seed_of
from puzzles.compositions import SCENE_SIZE

BORDER = 10
# The wedges reach this far past the picture, so that they cover it whole.
_REACH = 2
_ARC_STEP = math.radians(10)


class Cutout(NamedTuple):
    subject: str  # A library picture.
    pieces: int
    setting: Callable
    room: tuple  # The largest the figure may be, with its border.

    def scene(self, seed):
        return self.setting(*SCENE_SIZE, seed, 0.36)

    def figure(self):
        """The picture with a white border, of even sides so that its middle is a whole pixel."""
        inner = [side - 2 * (BORDER + 1) for side in self.room]
        picture = art(self.subject, width=inner[0], height=inner[1]).outlined(BORDER)
        return picture.cropped(0, 0, picture.width + picture.width % 2, picture.height + picture.height % 2)

    def _cuts(self, figure):
        """The middle of the picture's ink and the angles at which the slices part."""
        alpha = figure.alpha[::-1] > 127
        ys, xs = np.nonzero(alpha)
        centre = xs.mean(), ys.mean()
        if not alpha[round(centre[1]), round(centre[0])]:
            nearest = np.argmin((xs - centre[0]) ** 2 + (ys - centre[1]) ** 2)
            centre = float(xs[nearest]), float(ys[nearest])
        # From straight up, so that a figure's head and feet fall in different slices.
        angles = np.sort((np.arctan2(ys - centre[1], xs - centre[0]) - math.pi / 2) % (2 * math.pi))
        parts = [angles[len(angles) * n // self.pieces] + math.pi / 2 for n in range(self.pieces)]
        return centre, parts

    def _wedges(self, figure):
        centre, parts = self._cuts(figure)
        radius = _REACH * max(figure.size)
        for start, end in zip(parts, parts[1:] + [parts[0] + 2 * math.pi]):
            steps = max(1, math.ceil((end - start) / _ARC_STEP))
            rim = [(centre[0] + radius * math.cos(start + (end - start) * n / steps),
                    centre[1] + radius * math.sin(start + (end - start) * n / steps)) for n in range(steps + 1)]
            yield polygon(centre, *rim)

    def base(self):
        """Grey, with the cuts, which tell each piece's place by its outline."""
        figure = self.figure()
        picture = figure.greyed().washed(WHITE, 0.35)
        centre, parts = self._cuts(figure)
        radius = _REACH * max(figure.size)
        with picture.atop():
            for angle in parts:
                picture.stroke(line(centre, (centre[0] + radius * math.cos(angle),
                                             centre[1] + radius * math.sin(angle))), WHITE, 6)
        return picture

    def placed_pieces(self, point, anchor):
        """The pieces, where they lie on the scene when the figure's `anchor` is at `point`."""
        figure = self.figure()
        left, bottom = (point[n] - anchor[n] * figure.size[n] for n in range(2))
        return [piece.moved(round(left), round(bottom)) for piece in cut(figure, list(self._wedges(figure)))]


def add_cutout(pack, world, key, cutout, files, point, anchor):
    """A game of one round on a scene of its own. `files` name the base and the figure, and begin the names of the
    background ("_bg_" + key + ".jpg") and of the pieces ("_pezzo_" + key + "_1.png" and on)."""
    stem, base, figure = files
    pack[base], pack[figure] = cutout.base(), cutout.figure()
    background = f"{stem}_bg_{key}.jpg"
    add_background(pack, background, cutout.scene(seed_of(world, key)))
    with association(pack, world, key, background) as game:
        add_pieces(game, f"{stem}_pezzo_{key}", cutout.placed_pieces(point, anchor))
