"""Letters, numbers and titles as pictures."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit.fonts import ANDIKA_BOLD, NOTO_CJK_BOLD, luckiest_guy
from kit.palette import INK, WHITE
from kit.picture import Gradient, Picture


def _font(words, size, playful):
    last = max(map(ord, words))
    path = NOTO_CJK_BOLD if last >= 0x2E80 else luckiest_guy() if playful and last < 0x180 else ANDIKA_BOLD
    return ImageFont.truetype(str(path), round(size))


def text(words, size, paint=INK, playful=False):
    """Trimmed, centred lines in the font of a first reader, or in the game's bouncy capitals when `playful`.
    `size` is the font's; Cyrillic and East Asian text find a font that has them."""
    options = {"font": _font(words, size, playful), "align": "center"}
    left, top, right, bottom = ImageDraw.Draw(Image.new("L", (1, 1))).multiline_textbbox((0, 0), words,
                                                                                         **options)
    mask = Image.new("L", (round(right - left) + 4, round(bottom - top) + 4))
    ImageDraw.Draw(mask).multiline_text((2 - left, 2 - top), words, fill=255, **options)
    pixels = Picture(*mask.size, paint).pixels
    pixels[..., 3] = pixels[..., 3] * (np.asarray(mask) / 255)
    return Picture.from_pixels(pixels).trimmed()


def title(words, size, colour):
    """Bouncy capitals with a dark rim and a white border."""
    letters = text(words, size, Gradient(colour.light(0.35), colour), playful=True)
    return letters.outlined(max(2, size * 0.03), colour.dark(0.45)).outlined(max(2, size * 0.05), WHITE)
