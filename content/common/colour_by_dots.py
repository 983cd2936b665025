"""The pictures of a colour-by-dots game: a Pen's colouring page in a rounded frame, checked and written as
the four files that the game reads."""

import numpy as np

from kit.masks import islands
from kit.palette import INK, WHITE, YELLOW
from kit.picture import Picture
from kit.shapes import blob, circle, ellipse, polar, rect, star
from kit.xml import tag
from paint.pen import Pen

SAMPLE_STEP = (10, 4)  # the game looks at every 10th column of every 4th row of the dots
DOT_DISTANCE = 40  # and takes a sample as a new dot this far from all before it


def colouring_page(width, height, subject, ground):
    """`subject` draws with the pen inside a frame of the colour `ground`."""
    p = Pen(width, height)
    frame = p.part(ground, rect(9, 9, width - 9, height - 9, 44))
    with p.on(frame):
        subject(p)
    return p.page()


def add_picture(pack, stem, subject, size, palette, ground, dot_radius=None):
    """The colouring page of `subject`, drawn on a picture of `size`, as `stem`.png and its twins; with a
    `dot_radius`, its dots are spots to see."""
    page = colouring_page(*size, subject, ground)
    add_colouring_page(pack, stem, bold_dots(page, dot_radius) if dot_radius else page, palette)


def bold_dots(page, radius):
    """Where its area has room, each dot becomes a round spot of `radius` pixels, for a dot to see."""
    labels, _ = islands((page.blank.pixels == 255).all(axis=2))
    dots = page.dots.pixels.copy()
    rows, columns = np.ogrid[:dots.shape[0], :dots.shape[1]]
    for x, y, colour in page.areas:
        row, column = page.blank.height - y, x
        spot = (rows - row) ** 2 + (columns - column) ** 2 <= radius ** 2
        if (labels[spot] == labels[row, column]).all():
            dots[spot] = colour
    return page._replace(dots=Picture.from_pixels(dots))


def dots_found(dots, palette):
    """How many dots the game finds in the picture of dots."""
    pixels, colours = dots.pixels, {tuple(colour[:3]) for colour in palette}
    found = []
    for x in range(0, pixels.shape[1], SAMPLE_STEP[0]):
        for y in range(0, pixels.shape[0], SAMPLE_STEP[1]):
            r, g, b, a = (int(value) for value in pixels[y, x])
            if a == 255 and (r, g, b) in colours and all(
                    np.hypot(x - u, y - v) >= DOT_DISTANCE for u, v in found):
                found.append((x, y))
    return len(found)


def add_colouring_page(pack, stem, page, palette):
    """Writes `stem`.png and its "dots", "borders" and "final" twins, once sure that the game can finish it:
    every area has room for its dot, and the game finds one dot an area."""
    _, areas = islands((page.blank.pixels == 255).all(axis=2))
    if areas != len(page.areas):
        raise ValueError(f"{stem} has {areas - len(page.areas)} areas without room for a dot")
    if dots_found(page.dots, palette) != len(page.areas):
        raise ValueError(f"{stem}: the game would not find one dot an area")
    for part, layer in (("", page.blank), ("dots", page.dots), ("borders", page.outline),
                        ("final", page.finished)):
        pack[f"{stem}{part}.png"] = layer


def add_colours(pack, palette, colours, button, off, on):
    """The palette file named `palette`, whose colour n is the n-th of `colours`, and the button of each colour,
    drawn by `button(colour, on)` and named by `off` and `on` with n in place of "{}"."""
    pack[palette] = tag("data", tag("palette", [tag("color", tag=n, r=c.r, g=c.g, b=c.b)
                                                for n, c in enumerate(colours, 1)]))
    for number, colour in enumerate(colours, 1):
        pack[off.format(number)] = button(colour, False)
        pack[on.format(number)] = button(colour, True)


def lit(button, sparkle_at, sparkle=40):
    """A colour button as it looks while it is on: with a glow behind it and a sparkle at `sparkle_at`."""
    width, height = button.size
    picture = Picture(width, height).fill(ellipse(width / 2, height / 2, width / 2 - 1, height / 2 - 1),
                                          WHITE.alpha(0.85))
    middle = sparkle / 2
    shine = Picture(sparkle, sparkle).fill(star(middle, middle, middle - 1, 4, 0.35), YELLOW, INK, 2)
    return picture.put(button).put(shine, *sparkle_at)


def splash(size=260):
    """A white burst with drops round it, for the game to tint."""
    k = size / 260
    picture = Picture(size, size)
    points = [polar(130 * k, 130 * k, (118 if i % 2 else 70) * k, 360 * i / 18 + 7 * (i % 3)) for i in range(18)]
    picture.fill(blob(*points), WHITE, WHITE.dark(0.25), 5)
    for angle, distance, radius in ((20, 120, 13), (110, 122, 10), (200, 118, 14), (290, 124, 9)):
        picture.fill(circle(*polar(130 * k, 130 * k, distance * k, angle), radius * k), WHITE)
    return picture
