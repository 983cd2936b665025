"""The burst of hearts ("scoppio cuoricioso") that a popped balloon leaves; some 420 units across."""

import math

from kit.recipe import recipe
from kit.rig import EASE_IN, EASE_OUT, OVERSHOOT, Rig
from mascot.brush import draw, line, oval
from mascot.parts import part

_COLOURS = ["#ff5c86", "#ffd83d", "#ff8fb0", "#6fd3ff", "#ff5c5c", "#ffd83d", "#c58cff", "#8be06a"]
_RAYS = 16


@recipe
def pop(pack):
    rig = Rig()
    burst = rig.animation("animation")

    def add(name, drawing, size, end, **look):
        """A piece that shows only while the animation runs."""
        rig.bone(name)
        rig.slot(name, name, shows=None)
        rig.attach(name, drawing.image, scale=size / drawing.density, **look)
        burst.show(name, {0: name, end: None})

    add("ring", draw(line(oval(0, 0, 200), 26, "white"), density=0.4), 0.7, 0.3)
    burst.scale("ring", {0: 0.25, 0.3: 1.2}, EASE_OUT).fade("ring", {0.1: 1, 0.3: 0})

    for ray in range(_RAYS):
        name, is_heart = f"ray {ray}", ray % 2 == 0
        reach, end = (170, 0.75) if is_heart else (70 + 45 * (ray % 4), 0.6)
        x, y = math.sin(2 * math.pi * ray / _RAYS), math.cos(2 * math.pi * ray / _RAYS)
        add(name, part("heart" if is_heart else "sparkle"), 0.38 if is_heart else 0.22, end,
            tint=_COLOURS[ray // 2] if is_heart else "#fff3b0")
        burst.move(name, {0.4: (reach * x, reach * y)}, EASE_OUT)
        burst.move(name, {end: (1.08 * reach * x, reach * y - 35)}, EASE_IN).rotate(name, {end: -35 * x})
        burst.scale(name, {0: 0.2, 0.25: 1}, OVERSHOOT).scale(name, {end - 0.25: 1, end: 0}, EASE_IN)
    rig.save(pack, "scoppio_cuoricioso")
