"""What the colour-mixing games share: colours that truly mix, and the picture that says how."""

from typing import NamedTuple

from kit.palette import BLUE, BROWN, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW, Colour
from kit.picture import Picture
from kit.shapes import box, drop, line

DARK = INK.dark(0.4)
PAINTS = [RED, YELLOW, BLUE, WHITE, DARK]  # categories 1 to 5


class Mixture(NamedTuple):
    colour: Colour
    paints: list
    group: int

    @property
    def categories(self):
        return [PAINTS.index(paint) + 1 for paint in self.paints]


MIXTURES = [
    Mixture(ORANGE, [RED, YELLOW], 1),
    Mixture(GREEN, [BLUE, YELLOW], 1),
    Mixture(PINK, [RED, WHITE], 2),
    Mixture(BLUE.light(0.5), [BLUE, WHITE], 2),
    Mixture(PURPLE, [RED, BLUE], 3),
    Mixture(GREY, [DARK, WHITE], 3),
    Mixture(BROWN, [RED, YELLOW, BLUE], 4),
    Mixture(GREEN.light(0.5), [BLUE, YELLOW, WHITE], 4),
]


def add_steps(game):
    """A round for each group, with ever more that does not belong."""
    for group, extra in ((1, 0), (2, 1), (3, 3), (4, 2)):
        game.step(nslot=1, group=group, extra=extra, oneToOne=True)


def formula(mixture, width, height):
    """A pale band with a drop of each paint, and plus signs between them."""
    band = Picture(width, height).fill(box(width / 2, height / 2, width - 8, height - 8, 22), WHITE.mix(GREY, 0.12),
                                       mixture.colour.dark(0.3), 4)
    count = len(mixture.paints)
    pitch = min((width - 10) / count, 1.3 * height)
    for index, paint in enumerate(mixture.paints):
        x, y = width / 2 + (index - (count - 1) / 2) * pitch, height / 2
        band.fill(drop(x, y, 0.36 * height), paint, INK.light(0.2), 3)
        if index:
            x -= pitch / 2
            band.stroke(line((x - 10, y), (x + 10, y)) + line((x, y - 10), (x, y + 10)), INK, 6)
    return band
