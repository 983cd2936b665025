"""Turns a flat-coloured picture into a colouring page: closed outlines round finger-sized areas."""

from typing import NamedTuple

import numpy as np
from PIL import Image

from kit.masks import blurred, grown, islands, shrunk
from kit.palette import (BLACK, BLUE, BROWN, GREEN, GREY, ORANGE, PEACH, PINK, PURPLE, RED, SKY, TEAL, WHITE,
                         YELLOW)
from kit.picture import Picture

CRAYONS = (RED, ORANGE, YELLOW, GREEN, TEAL, SKY, BLUE, PURPLE, PINK, PEACH, BROWN, GREY)
DOT = 16  # the side of a guide dot
DOT_GAP = 40  # the least gap between two dots


class LineArt(NamedTuple):
    """Four pictures of one size, and the (x, y, colour) of each area's dot."""

    blank: Picture  # pure white areas and pure black lines, with nothing in between
    outline: Picture  # the lines alone, smooth and a little wider
    dots: Picture  # exactly one square an area, in its colour
    finished: Picture
    areas: list


def line_art(picture, colours=CRAYONS, line=8, room=20):
    """Each part of the picture becomes an area of the nearest of `colours`. A part without room for a circle
    of radius `room` joins its neighbour, near-black detail stays as ink, and what is transparent stays so."""
    pixels = picture.pixels
    drawn = pixels[..., 3] > 127
    dark = drawn & (pixels[..., :3].max(axis=2) < 80)
    detail = dark & ~grown(shrunk(dark, 2 * room), 3 * room)  # a large dark part is an area like any other
    tones = _merge_small(_nearest(picture, colours), drawn & ~detail, len(colours), line, room)
    tones[~drawn] = -1

    ink = blurred(grown(_edges(tones), line / 2) | detail, 1.5) > 127
    labels, count = islands(~ink & drawn)
    dots, fills, areas = np.zeros_like(pixels), np.zeros((count + 1, 4), np.uint8), []
    for label, row, column in place_dots(labels, count):
        colour = colours[tones[row, column]]
        fills[label] = dots[row - DOT // 2:row + DOT // 2, column - DOT // 2:column + DOT // 2] = colour
        areas.append((column, picture.height - row, colour))

    # A scrap with no room for a dot could never be filled: it is ink to the game, though it is shown white.
    finished = fills[labels]
    fillable = finished[..., 3] > 0
    scraps = drawn & ~ink & ~fillable
    blank = np.zeros_like(pixels)
    blank[ink | scraps], blank[fillable] = BLACK, WHITE
    outline = Picture.from_mask(scraps * np.uint8(255), WHITE)
    outline.put(Picture.from_mask(blurred(grown(ink, 1), 0.8), BLACK))
    return LineArt(Picture.from_pixels(blank), outline, Picture.from_pixels(dots),
                   Picture.from_pixels(finished).put(outline), areas)


def _nearest(picture, colours):
    """The index of the nearest colour at each pixel. Hue counts for more than light, so shading makes no
    areas."""
    weights = np.array([[0.17, 0.33, 0.06], [0.7, -0.7, 0], [0.3, 0.3, -0.6]])
    cube = (np.indices((32, 32, 32)).reshape(3, -1).T * 8 + 4) @ weights.T
    targets = np.array([colour[:3] for colour in colours]) @ weights.T
    table = ((cube[:, None] - targets) ** 2).sum(axis=2).argmin(axis=1).astype(np.int8).reshape(32, 32, 32)
    coarse = picture.pixels >> 3
    return table[coarse[..., 0], coarse[..., 1], coarse[..., 2]]


def _merge_small(tones, drawn, count, line, room):
    """Gives every pixel the tone of the nearest part that is large enough, with smooth borders."""
    size = tones.shape[::-1]
    best, result = np.zeros(tones.shape, np.float32), np.zeros_like(tones)
    for tone in range(count):
        mask = drawn & (tones == tone)
        core = shrunk(mask, room + line / 2) if mask.any() else mask
        if not core.any():
            continue
        labels, _ = islands(grown(shrunk(mask, line), line))
        kept = np.isin(labels, np.unique(labels[core]))
        small = np.asarray(Image.fromarray(kept * np.uint8(255)).reduce(4))
        far = Image.fromarray(blurred(small, 4) / np.float32(8) + blurred(small, 24) / np.float32(200))
        vote = blurred(kept, 4) + np.asarray(far.resize(size, Image.BILINEAR))
        vote += kept.mean(dtype=np.float32) / 1000  # far from every part, the commonest tone wins
        result[vote > best] = tone
        best = np.maximum(best, vote)
    return result


def _edges(tones):
    edges = np.zeros(tones.shape, bool)
    edges[1:] |= tones[1:] != tones[:-1]
    edges[:, 1:] |= tones[:, 1:] != tones[:, :-1]
    return edges


def place_dots(labels, count):
    """Yields (label, row, column) deep inside each area that has room; small areas choose first."""
    depth, core = np.zeros(labels.shape, np.uint8), np.pad(labels > 0, 1)
    for step in (DOT - 2, 3, 3, 4, 6, 10, 15, 20):
        core = shrunk(core, step)
        depth += core[1:-1, 1:-1]
    reach = DOT + DOT_GAP
    for label in np.argsort(np.bincount(labels.ravel(), minlength=count + 1)[1:], kind="stable") + 1:
        mine = (labels == label) * depth
        if deepest := mine.max():
            rows, columns = np.nonzero(mine == deepest)
            middle = ((rows - rows.mean()) ** 2 + (columns - columns.mean()) ** 2).argmin()
            row, column = int(rows[middle]), int(columns[middle])
            depth[max(0, row - reach):row + reach + 1, max(0, column - reach):column + reach + 1] = 0
            yield label, row, column
