"""What the logic games share: the puff of smoke ("fumo"), and things that show what they are waiting for."""

import math

from kit.library import art
from kit.palette import GREY, LILAC, WHITE
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.rig import EASE_IN, EASE_OUT, Rig
from kit.shapes import circle, polar

PUFFS = 8


@recipe
def smoke(pack):
    cloud = circle(110, 110, 70)
    for angle in range(0, 360, 60):
        cloud += circle(*polar(110, 110, 58, angle), 44)
    picture = Picture(220, 220).fill(cloud, Gradient(WHITE, WHITE.mix(LILAC, 0.35)), GREY.light(0.4), 4)

    rig = Rig()
    puff = rig.animation("fumo multiframe")
    for index in range(PUFFS + 1):
        name, end = f"puff {index}", 0.8 + 0.05 * (index % 3)
        x, y = polar(0, 40, 150, 360 * index / PUFFS) if index < PUFFS else (0, 50)
        rig.bone(name)
        rig.slot(name, name, shows=None)
        rig.attach(name, picture, scale=0.9 if index < PUFFS else 1.4)
        puff.show(name, {0: name, end: None}).rotate(name, {end: math.copysign(50, -x)})
        puff.move(name, {0.35: (x, y)}, EASE_OUT).move(name, {end: (1.25 * x, 1.15 * y + 60)})
        puff.scale(name, {0: 0.2, 0.3: 1}, EASE_OUT).scale(name, {0.45: 1, end: 0}, EASE_IN)
    rig.save(pack, "fumo")


def wish(picture, wanted, x, y, radius):
    """A copy of `picture` with a round tag that shows what it needs."""
    tagged = picture.copy().fill(circle(x, y, radius), WHITE, LILAC.dark(0.2), 5)
    return tagged.put(wanted.fitted(1.4 * radius, 1.4 * radius), x, y)


def add_changes(pack, game, prefix, groups, base, thing_size, size):
    """Adds each group's (before, thing, after) triples of library names. Before and after stand on `base`, which
    gives the targets their size."""
    changes = [(group, *change) for group, changes in enumerate(groups, 1) for change in changes]
    for cat, (group, before, thing, after) in enumerate(changes, 1):
        first, second = (base.copy().put(art(name, size), base.width / 2, 44, BOTTOM) for name in (before, after))
        thing = art(thing, thing_size)
        game.item(f"{prefix}_oggetto{cat}.png", thing.outlined(5), cat=cat)
        game.target(f"{prefix}_posto{cat}.png", wish(first, thing, base.width - 82, 82, 76), cat=cat, group=group)
        pack[f"{prefix}_posto{cat}_dopo.png"] = second
