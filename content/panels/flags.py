"""A round flag for each of the voices' languages, plain and chosen."""

from kit.palette import BLACK, BLUE, GREEN, RED, WHITE, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.shapes import circle, line, rect, star

SIZE = 160
MIDDLE = SIZE / 2
NAVY = BLUE.dark(0.4)


def upright(*colours):
    flag = Picture(SIZE, SIZE)
    for n, colour in enumerate(colours):
        flag.fill(rect(SIZE * n / len(colours), 0, SIZE, SIZE), colour)
    return flag


def level(*colours):
    """Stripes from the top down."""
    return upright(*colours).rotated(-90)


def union():
    saltire = line((0, 0), (SIZE, SIZE)) + line((0, SIZE), (SIZE, 0))
    cross = line((0, MIDDLE), (SIZE, MIDDLE)) + line((MIDDLE, 0), (MIDDLE, SIZE))
    return upright(NAVY).stroke(saltire, WHITE, 26).stroke(saltire, RED, 9).stroke(cross, WHITE, 44).stroke(cross, RED, 26)


def five_stars():
    flag = upright(RED).fill(star(56, 94, 28), YELLOW)
    for x, y in ((92, 128), (110, 108), (110, 82), (92, 62)):
        flag.fill(star(x, y, 10), YELLOW)
    return flag


FLAGS = {
    "en": union,
    "fr": lambda: upright(NAVY, WHITE, RED),
    "it": lambda: upright(GREEN.dark(0.15), WHITE, RED),
    "de": lambda: level(BLACK, RED, YELLOW),
    "es": lambda: level(RED, YELLOW, YELLOW, RED),
    "pt": lambda: upright(*[GREEN.dark(0.3)] * 2, *[RED] * 3).fill(circle(64, MIDDLE, 26), YELLOW)
                                                             .fill(circle(64, MIDDLE, 13), WHITE, RED, 6),
    "ru": lambda: level(WHITE, NAVY, RED),
    "zh": five_stars,
    "ja": lambda: upright(WHITE).fill(circle(MIDDLE, MIDDLE, 40), RED),
}


@recipe
def flags(pack):
    for code, draw in FLAGS.items():
        disc = draw().masked(circle(MIDDLE, MIDDLE, MIDDLE))
        pack[f"flag_{code}.png"] = Picture(SIZE, SIZE).fill(circle(MIDDLE, MIDDLE, 64), NAVY).put(disc, scale=0.76)
        pack[f"flag_press_{code}.png"] = (
            Picture(SIZE, SIZE).fill(circle(MIDDLE, MIDDLE, 77), YELLOW, NAVY, 4).put(disc, scale=0.76))
