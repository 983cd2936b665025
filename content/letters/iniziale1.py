"""Letters 6: a dot-to-dot round each animal's picture. Every dot carries the sequence's letter, and joining
them reveals the animal whose word begins with it. The page lays the picture at (0.55, 0.45) of the
background and picks the path whose prize is the word's picture."""

import math

import numpy as np

from kit.palette import INK, LILAC, WHITE
from kit.recipe import recipe
from kit.scenery import places
from kit.tracing import dot_to_dot, tracing
from letters.vocabulary import ANIMAL, ENTRIES
from letters.word_pictures import picture_of

BACKGROUND = "Iniziale_1_bg.jpg"
# Smaller than the other letters pages, so that the cover fit shows the picture big.
WIDTH, HEIGHT = 1600, 800
# Room round the picture for the dots, which lie just outside it.
MARGIN = 70
# Apart along the outline, in the picture's pixels; the page's dots are about 80 wide.
SPACING = 130
# The last dot stops short of the first, inside the first's disc, so that the page draws it once.
CLOSING_GAP = 24


def outline(alpha, margin):
    """The picture's outer edge seen from its middle, `margin` outside it, as 360 points from the top."""
    height, width = alpha.shape
    ys, xs = np.nonzero(alpha > 40)
    cx, cy = (xs.min() + xs.max()) / 2, (ys.min() + ys.max()) / 2
    angles = np.radians(np.arange(360))
    radius = np.zeros(360)
    for a, (dx, dy) in enumerate(zip(np.cos(angles), np.sin(angles))):
        steps = np.arange(0, math.hypot(width, height), 2)
        x, y = (cx + dx * steps).astype(int), (cy - dy * steps).astype(int)
        inside = (x >= 0) & (x < width) & (y >= 0) & (y < height)
        hits = np.nonzero(alpha[y[inside], x[inside]] > 40)[0]
        radius[a] = steps[hits[-1]] if len(hits) else 0
    # Smoothed, so that legs and ears give no spikes, but never inside the picture.
    wide = np.array([radius.take(range(a - 12, a + 13), mode="wrap").max() for a in range(360)])
    smooth = np.array([wide.take(range(a - 10, a + 11), mode="wrap").mean() for a in range(360)])
    smooth = np.maximum(smooth, radius) + margin
    return [(cx + r * math.cos(t), cy - r * math.sin(t)) for r, t in zip(smooth, angles)]


def dots_round(alpha, size):
    """Dots about SPACING apart round the picture, clockwise from its top, in the trace's pixels from the
    bottom; the last one short of the first."""
    width, height = size
    edge = 12  # a dot's mark must lie inside the picture
    ring = [(min(max(x, edge), width - edge), min(max(y, edge), height - edge))
            for x, y in outline(alpha, MARGIN / 2)]
    top = min(range(len(ring)), key=lambda i: ring[i][1])
    ring = (ring[top:] + ring[:top])[::-1]  # clockwise, seen with rows from the top reversed below
    lengths = [0.0]
    for a, b in zip(ring, ring[1:] + ring[:1]):
        lengths.append(lengths[-1] + math.dist(a, b))
    count = max(6, round(lengths[-1] / SPACING))
    dots, i = [], 0
    for k in range(count):
        target = k * lengths[-1] / count
        while lengths[i + 1] < target:
            i += 1
        dots.append(ring[i])
    dots = [(round(x), round(height - y)) for x, y in dots]
    # Points too near to the one before go.
    kept = [dots[0]]
    for point in dots[1:]:
        if math.dist(point, kept[-1]) > 0.8 * SPACING and math.dist(point, kept[0]) > 0.8 * SPACING:
            kept.append(point)
    first, second = kept[0], kept[1]
    k = CLOSING_GAP / math.dist(first, second)
    return [*kept, (round(first[0] + k * (second[0] - first[0])), round(first[1] + k * (second[1] - first[1])))]


def animals():
    return [entry for entry in ENTRIES if entry.category == ANIMAL]


@recipe
def page(pack):
    pack[BACKGROUND] = places.meadow(WIDTH, HEIGHT, seed=106, floor=0.3)
    with tracing(pack, "ABC", 6, BACKGROUND, "Iniziale_1", LILAC) as game:
        for entry in animals():
            picture = picture_of(entry).padded(MARGIN)
            points = dots_round(picture.alpha, picture.size)
            trace = picture.silhouette(WHITE.alpha(0.55)).put(dot_to_dot(picture.size, points, INK))
            game.dots(trace, points, prize=f"obj_{entry.key.lower()}.png")
        game.step()
