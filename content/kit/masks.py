"""Operations on masks: two-dimensional numpy arrays, of booleans or of bytes, with rows from the top."""

import math

import numpy as np
from PIL import Image, ImageFilter


def grown(mask, radius):
    """Every pixel takes the greatest value within `radius`."""
    radius = round(radius)
    result, wide, reach = mask.copy(), mask.copy(), 0
    for dy in range(radius, -1, -1):
        while reach < int(math.sqrt((radius + 0.4) ** 2 - dy * dy)):
            reach += 1
            np.maximum(wide[:, reach:], mask[:, :-reach], out=wide[:, reach:])
            np.maximum(wide[:, :-reach], mask[:, reach:], out=wide[:, :-reach])
        np.maximum(result[dy:], wide[:-dy or None], out=result[dy:])
        np.maximum(result[:-dy or None], wide[dy:], out=result[:-dy or None])
    return result


def shrunk(mask, radius):
    """The opposite of `grown`. The array's edge does not eat into the mask."""
    return ~grown(~mask, radius)


def blurred(mask, radius):
    """A soft mask of bytes."""
    levels = mask * np.uint8(255) if mask.dtype == bool else mask
    return np.asarray(Image.fromarray(np.ascontiguousarray(levels)).filter(ImageFilter.GaussianBlur(radius)))


def islands(mask):
    """Numbers the side-connected parts of a boolean mask from 1; gives (the numbers, how many)."""
    height, stride = mask.shape[0], mask.shape[1] + 1
    flat = np.pad(mask, ((0, 0), (0, 1))).ravel()
    edges = np.flatnonzero(np.diff(flat, prepend=False))
    starts, ends = edges[::2], edges[1::2]
    parent = list(range(len(starts)))

    def root(run):
        while parent[run] != run:
            parent[run] = parent[parent[run]]
            run = parent[run]
        return run

    first_above = np.searchsorted(ends, starts - stride, "right").tolist()
    last_above = np.searchsorted(starts, ends - stride).tolist()
    for run, (first, last) in enumerate(zip(first_above, last_above)):
        for above in range(first, last):
            parent[root(run)] = root(above)
    roots, numbers = np.unique([root(run) for run in range(len(parent))], return_inverse=True)
    labels = np.zeros(flat.shape, np.int32)
    labels[flat] = np.repeat(numbers + 1, ends - starts)
    return labels.reshape(height, stride)[:, :-1], len(roots)
