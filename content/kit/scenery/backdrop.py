"""A background that goes on beyond both its sides."""

import random

from kit.picture import Picture

WIDEST_SCREEN = 2.4  # width over height


class Backdrop(Picture):
    """A picture whose x also runs from `left`, below 0, to `right`, beyond its width. Scenery fills all of
    that; `add_background` writes the overhang as the side pieces. `seed` decides where scattered things
    fall."""

    def __init__(self, width=2048, height=1365, seed=0):
        super().__init__(width, height, overhang=max(128, round((WIDEST_SCREEN * height - width) / 2)))
        self.random = random.Random(seed)

    def across(self, spacing, jitter=0.3):
        """Loosely even x positions from side to side, in random order."""
        count = max(1, round((self.right - self.left) / spacing))
        xs = [self.left + (i + 0.5 + self.random.uniform(-jitter, jitter)) * (self.right - self.left) / count
              for i in range(count)]
        return self.random.sample(xs, count)

    def scatter(self, spacing, bottom, top):
        """Loosely even (x, y) positions in a band, the farthest first."""
        return sorted(((x, self.random.uniform(bottom, top)) for x in self.across(spacing)),
                      key=lambda at: -at[1])


def add_background(pack, name, backdrop):
    """Adds "x.jpg" with its side pieces "x_sx.jpg" (sinistra, left) and "x_dx.jpg" (destra, right)."""
    stem, suffix = name.rsplit(".", 1)
    pack[name] = backdrop
    pack[f"{stem}_sx.{suffix}"] = backdrop.cropped(backdrop.left, 0, 0, backdrop.height)
    pack[f"{stem}_dx.{suffix}"] = backdrop.cropped(backdrop.width, 0, backdrop.right, backdrop.height)
