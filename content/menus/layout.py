"""The files that say where a world menu's buttons stand."""

from kit.palette import SHADOW
from kit.shapes import ellipse
from kit.xml import fields, tag

def button_file(positions, **common):
    """From {key: (x, y)}. Buttons are laid out, and so overlap, in the order given. `common` is further
    fields for every button."""
    return tag("menuButtonsPos", [tag("key", fields(xValue=round(x), yValue=round(y), **common), id=key)
                                  for key, (x, y) in positions.items()])


def stand_mascots(scene, feet, scale):
    """Draws the shadows of mascots of that scale with their feet at {key: (x, y)}, and gives their positions,
    which are their feet: a mascot stands on its origin."""
    for x, y in feet.values():
        scene.fill(ellipse(x, y + 20 * scale, 620 * scale, 110 * scale), SHADOW)
    return dict(sorted(feet.items()))


def row(keys, x, y, step, zigzag=0):
    """Places for the keys, `step` apart around x; every other one is `zigzag` higher."""
    return {key: (x + step * (i - (len(keys) - 1) / 2), y + zigzag * (i % 2)) for i, key in enumerate(keys)}
