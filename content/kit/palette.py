"""The pack's one palette."""

from typing import NamedTuple


class Colour(NamedTuple):
    """Red, green, blue and alpha from 0 to 255."""

    r: int
    g: int
    b: int
    a: int = 255

    def mix(self, other, amount=0.5):
        return Colour(*(round(mine + (theirs - mine) * amount) for mine, theirs in zip(self, other)))

    def light(self, amount=0.3):
        return self.mix(Colour(255, 255, 255, self.a), amount)

    def dark(self, amount=0.2):
        """A shade that leans to plum, as black would make it muddy."""
        return self.mix(Colour(self.r // 4 + 14, self.g // 8, self.b // 4 + 24, self.a), amount)

    def alpha(self, opacity):
        return self._replace(a=round(255 * opacity))

    @property
    def hex(self):
        """RRGGBB, as the data files spell a colour."""
        return f"{self.r:02X}{self.g:02X}{self.b:02X}"


def rgb(number):
    return Colour(number >> 16, number >> 8 & 255, number & 255)


# Colours that a child can name.
RED = rgb(0xEF4444)
ORANGE = rgb(0xFF9330)
YELLOW = rgb(0xFFD531)
GREEN = rgb(0x4FBF4B)
BLUE = rgb(0x338BEB)
PURPLE = rgb(0x9A5FDB)
PINK = rgb(0xFF8FBE)
BROWN = rgb(0x9A6240)
TEAL = rgb(0x25C2B8)
GREY = rgb(0xA3ACB9)
WHITE = rgb(0xFFFFFF)
BLACK = rgb(0x000000)
RAINBOW = (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)

# Materials: softer, so that the things to play with stand out in front of them.
INK = rgb(0x3B2F4A)
CREAM = rgb(0xFFF6DF)
PEACH = rgb(0xFFCFA3)
CORAL = rgb(0xFF7F6B)
MINT = rgb(0xB5E8D3)
LILAC = rgb(0xCDB9F0)
SKY = rgb(0x7FCDF5)
NIGHT = rgb(0x25306B)
LIME = rgb(0xBCE06B)
GRASS = rgb(0x8FD05C)
LEAF = rgb(0x52B25C)
FOREST = rgb(0x24865F)
STRAW = rgb(0xF3CD68)
SAND = rgb(0xF9E3AC)
WOOD = rgb(0xD9A066)
EARTH = rgb(0xB98055)
STONE = rgb(0xB4ADB8)
WATER = rgb(0x52C3E8)
DEEP = rgb(0x1F78C1)
ICE = rgb(0xD3EEFA)
LAVA = rgb(0xFF6A2B)

CLEAR = WHITE.alpha(0)
SHADOW = INK.alpha(0.16)
