"""A picture to draw on. Positions are pixels from the bottom-left corner, y upward, as in the game's data.

Verbs (`fill`, `put`) draw on the picture and return it; adjectives (`outlined`, `flipped`) make a new one.
"""

import io
import math
from contextlib import contextmanager
from typing import NamedTuple

import cairo
import numpy as np
from PIL import Image

from kit.masks import blurred, grown
from kit.palette import BLACK, INK, SHADOW, WHITE, Colour
from kit.shapes import ellipse

# Anchors: the point of a picture that a position refers to.
CENTRE, BOTTOM, TOP, LEFT, RIGHT = (0.5, 0.5), (0.5, 0), (0.5, 1), (0, 0.5), (1, 0.5)
BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT = (0, 0), (1, 0), (0, 1), (1, 1)


class Gradient(NamedTuple):
    """A paint that changes from the top of a shape to its bottom."""

    top: Colour
    bottom: Colour


class Glow(NamedTuple):
    """A paint that fades from the middle of a shape to nothing at its rim."""

    colour: Colour


def _fractions(colour):
    return [channel / 255 for channel in colour]


def _pattern(paint, bounds):
    if isinstance(paint, Colour):
        return cairo.SolidPattern(*_fractions(paint))
    left, bottom, right, top = bounds
    if isinstance(paint, Gradient):
        pattern, stops = cairo.LinearGradient(0, top, 0, bottom), paint
    else:
        x, y = (left + right) / 2, (bottom + top) / 2
        pattern, stops = cairo.RadialGradient(x, y, 0, x, y, right - x), (paint.colour, paint.colour.alpha(0))
    for offset, colour in enumerate(stops):
        pattern.add_color_stop_rgba(offset, *_fractions(colour))
    return pattern


class Picture:
    """`overhang` is a hidden strip at each side that takes drawing too; only `cropped` reaches it."""

    def __init__(self, width, height, paint=None, overhang=0):
        self.width, self.height = max(1, round(width)), max(1, round(height))
        self.left, self.right = -overhang, self.width + overhang
        self._whole = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.right - self.left, self.height)
        self._context = cairo.Context(self._whole)
        self._context.transform(cairo.Matrix(yy=-1, x0=overhang, y0=self.height))
        self._context.set_line_cap(cairo.LINE_CAP_ROUND)
        self._context.set_line_join(cairo.LINE_JOIN_ROUND)
        if paint:
            self._context.set_source(_pattern(paint, (0, 0, self.width, self.height)))
            self._context.paint()

    @staticmethod
    def from_pixels(pixels):
        """From an array of RGBA bytes, rows from the top."""
        picture = Picture(pixels.shape[1], pixels.shape[0])
        premultiplied = Image.fromarray(np.ascontiguousarray(pixels, np.uint8), "RGBA").convert("RGBa")
        picture._bytes()[:] = np.asarray(premultiplied)[..., [2, 1, 0, 3]]
        picture.surface.mark_dirty()
        return picture

    @staticmethod
    def from_mask(mask, colour):
        """One colour, as opaque as a mask of bytes says."""
        alpha = Image.fromarray(np.ascontiguousarray(mask))
        image = Image.new("RGBA", alpha.size, tuple(colour))
        image.putalpha(alpha.point(lambda level: level * colour.a // 255))
        return Picture.from_pixels(np.asarray(image))

    @property
    def surface(self):
        """The cairo surface, rows from the top."""
        return self.copy()._whole if self.left else self._whole

    @property
    def size(self):
        return self.width, self.height

    @property
    def centre(self):
        return self.width / 2, self.height / 2

    @property
    def alpha(self):
        """The opacity as an array of bytes, rows from the top."""
        return self._bytes()[..., 3].copy()

    @property
    def pixels(self):
        """An array of RGBA bytes, rows from the top."""
        return np.array(self.image())

    @property
    def ink_bounds(self):
        """(left, bottom, right, top) of what is drawn."""
        left, top, right, bottom = Image.fromarray(self.alpha > 3).getbbox() or (0, 0, *self.size)
        return left, self.height - bottom, right, self.height - top

    def at(self, fx, fy):
        """The whole-pixel position at fractions of the size."""
        return round(fx * self.width), round(fy * self.height)

    def fill(self, shape, paint, outline=None, width=6):
        """Fills a shape. An outline shows `width` outside it, so that a union has no inner lines."""
        if outline:
            self.stroke(shape, outline, 2 * width)
        self._trace(shape, paint).fill()
        return self

    def stroke(self, shape, paint, width, dash=()):
        """Draws a shape's line with round ends. `dash` is (on, off); (0, gap) makes dots."""
        context = self._trace(shape, paint)
        context.set_line_width(width)
        context.set_dash(dash)
        context.stroke()
        return self

    def solid(self, shape, colour, width=6):
        """Fills a shape in the style of a toy: lit from above, with a darker rim."""
        return self.fill(shape, Gradient(colour.light(0.22), colour), colour.dark(0.3), width)

    def erase(self, shape):
        self._context.set_operator(cairo.OPERATOR_DEST_OUT)
        self.fill(shape, BLACK)
        self._context.set_operator(cairo.OPERATOR_OVER)
        return self

    def put(self, picture, x=None, y=None, anchor=CENTRE, scale=1, angle=0, opacity=1):
        """Draws a picture with its anchor at (x, y), by default the centre of this one."""
        if x is None:
            x, y = self.centre
        dx, dy = -anchor[0] * picture.width, (1 - anchor[1]) * picture.height
        if scale == 1 and angle == 0 and self._context.get_matrix().xx == 1:
            x, y, dx, dy = math.floor(x + dx + 0.5), math.floor(y + dy + 0.5), 0, 0  # keeps it sharp
        with self.frame(x, y, scale, angle):
            self._context.transform(cairo.Matrix(yy=-1, x0=dx, y0=dy))
            self._context.set_source_surface(picture.surface)
            self._context.paint_with_alpha(opacity)
        return self

    def stand(self, picture, x, y):
        """Stands a picture on the ground at (x, y), with its shadow."""
        self.fill(ellipse(x, y + picture.width * 0.015, picture.width * 0.46, picture.width * 0.06), SHADOW)
        return self.put(picture, x, y, BOTTOM)

    @contextmanager
    def frame(self, x=0, y=0, scale=1, angle=0):
        """Within the block the origin is (x, y), and drawing is scaled and turned."""
        self._context.save()
        self._context.translate(x, y)
        self._context.rotate(math.radians(angle))
        self._context.scale(scale, scale)
        yield self
        self._context.restore()

    @contextmanager
    def inside(self, shape):
        """Within the block drawing shows only inside the shape."""
        with self.frame():
            self._trace(shape, BLACK).clip()
            yield self

    @contextmanager
    def atop(self):
        """Within the block drawing shows only where the picture already has something."""
        with self.frame():
            self._context.set_operator(cairo.OPERATOR_ATOP)
            yield self

    def copy(self):
        return self.cropped(0, 0, *self.size)

    def cropped(self, left, bottom, right, top):
        picture = Picture(right - left, top - bottom)
        context = cairo.Context(picture.surface)
        context.set_source_surface(self._whole, self.left - round(left), round(top) - self.height)
        context.paint()
        return picture

    def trimmed(self):
        return self.cropped(*self.ink_bounds)

    def padded(self, margin):
        margin = math.ceil(margin)
        return self.cropped(-margin, -margin, self.width + margin, self.height + margin)

    def resized(self, width, height):
        size = max(1, round(width)), max(1, round(height))
        return Picture.from_pixels(np.asarray(self.image().resize(size, Image.BICUBIC)))

    def scaled(self, factor):
        return self.resized(self.width * factor, self.height * factor)

    def fitted(self, width, height, anchor=CENTRE):
        """Exactly that size, with the picture as large as fits and in its own proportions."""
        picture = self.scaled(min(width / self.width, height / self.height))
        return Picture(width, height).put(picture, anchor[0] * width, anchor[1] * height, anchor)

    def flipped(self, vertically=False):
        return Picture.from_pixels(np.flip(self.pixels, 0 if vertically else 1))

    def rotated(self, angle):
        side = math.hypot(*self.size)
        return Picture(side, side).put(self, angle=angle).trimmed()

    def faded(self, opacity):
        return Picture(*self.size).put(self, opacity=opacity)

    def masked(self, shape):
        """Only the part inside a shape, at the same size."""
        picture = Picture(*self.size)
        with picture.inside(shape):
            return picture.put(self)

    def silhouette(self, colour=INK):
        return Picture.from_mask(self.alpha, colour)

    def outlined(self, width=8, colour=WHITE):
        """With a border all round; larger by `width` + 1 on each side."""
        picture = self.padded(width + 1)
        return Picture.from_mask(blurred(grown(picture.alpha, width), 0.6), colour).put(picture)

    def shadowed(self, distance=6, colour=INK.alpha(0.3)):
        """With a soft shadow below; larger by 3 x `distance` on each side."""
        picture = self.padded(3 * distance)
        shadow = Picture.from_mask(blurred(picture.alpha, distance * 0.7), colour)
        return Picture(*picture.size).put(shadow, 0, -distance, BOTTOM_LEFT).put(picture)

    def washed(self, colour, amount=0.4):
        """Veiled in a colour: towards the sky's for distance, towards INK for night."""
        return self.copy().put(self.silhouette(colour), opacity=amount)

    def recoloured(self, colour):
        """All in one colour, plainly "the red one", yet with its shading, eyes and highlights."""
        pixels = self.pixels
        grey = np.asarray(self.image().convert("L"))
        usual = np.clip(np.median(grey[pixels[..., 3] > 127]), 40, 250)
        levels = [0, usual * 0.35, usual * 0.7, usual, 255]
        tones = [INK.dark(0.5), colour.dark(0.7), colour.dark(0.25), colour,
                 colour.light(0.8 * (1 - usual / 255) ** 0.5)]
        for channel in range(3):
            pixels[..., channel] = np.interp(range(256), levels, [tone[channel] for tone in tones])[grey]
        return Picture.from_pixels(pixels)

    def greyed(self):
        return Picture.from_pixels(np.asarray(self.image().convert("LA").convert("RGBA")))

    def image(self):
        """As a Pillow image."""
        return Image.frombytes("RGBA", self.size, self._bytes().tobytes(), "raw", "BGRa")

    def to_bytes(self, suffix):
        """The file: a PNG always has an alpha channel, and a JPEG must be opaque."""
        file = io.BytesIO()
        if suffix == ".png":
            self.image().save(file, "PNG", compress_level=2)
        elif suffix == ".jpg" and self.alpha.min() > 200:
            self.image().convert("RGB").save(file, "JPEG", quality=88, subsampling=0)
        else:
            raise ValueError(f"this picture cannot be a {suffix} file: use .png, or .jpg when it is opaque")
        return file.getvalue()

    def _bytes(self):
        """A view of the premultiplied BGRA bytes, valid while the picture lives."""
        self._whole.flush()
        rows = np.ndarray((self.height, self.right - self.left, 4), np.uint8, self._whole.get_data())
        return rows[:, -self.left:self.width - self.left]

    def _trace(self, shape, paint):
        context = self._context
        for first, *rest in shape.runs:
            context.move_to(*first)
            for point in rest:
                context.line_to(*point)
            if shape.closed:
                context.close_path()
        context.set_source(_pattern(paint, context.path_extents()))
        return context


def drawing(width, height):
    """Turns `draw(picture, ...)`, which works in a `width` x `height` box of its own units with x = 0 in the
    middle and y = 0 at the foot, into `draw(height_in_pixels, ...)`, which gives a picture of the box."""

    def decorate(draw):
        def make(pixels, *arguments, **options):
            picture = Picture(width * pixels / height, pixels)
            with picture.frame(picture.width / 2, 0, pixels / height):
                draw(picture, *arguments, **options)
            return picture

        make.__doc__ = draw.__doc__
        return make

    return decorate


def placed(point, size, draw, anchor=(0.5, 0.5)):
    """A picture that `draw` fills in the background's coordinates, for a sprite whose `anchor` stands at
    `point` of the background: scenery that a page puts in place is drawn where it will stand."""
    picture = Picture(*size)
    with picture.frame(size[0] * anchor[0] - point[0], size[1] * anchor[1] - point[1]):
        draw(picture)
    return picture


def sprite(shape, colour, width=6):
    """A picture just large enough for a shape drawn as a toy."""
    left, bottom, right, top = shape.bounds
    margin = width + 1
    picture = Picture(right - left + 2 * margin, top - bottom + 2 * margin)
    return picture.solid(shape.moved(margin - left, margin - bottom), colour, width)


def grid(pictures, columns=None, gap=10):
    """The pictures in equal cells, in reading order; in one row unless `columns` is given."""
    pictures = list(pictures)
    columns = columns or len(pictures)
    rows = math.ceil(len(pictures) / columns)
    width, height = (max(picture.size[axis] for picture in pictures) + gap for axis in (0, 1))
    sheet = Picture(columns * width - gap, rows * height - gap)
    for index, picture in enumerate(pictures):
        row, column = divmod(index, columns)
        sheet.put(picture, (column + 0.5) * width - gap / 2, (rows - row - 0.5) * height - gap / 2)
    return sheet
