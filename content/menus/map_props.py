"""Rigs for the things that stand about on a map. Each has its origin where it touches the ground, and the
animations "idle", "idle_move", "click" and "restart"; "click" asks for the sound named `sound`."""

from kit.palette import CREAM, INK, LAVA, SHADOW, YELLOW
from kit.picture import Picture, sprite
from kit.rig import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT, Rig
from kit.scenery import sky
from kit.shapes import circle, ellipse, polar, polygon

GONE = 0.01


def _stand(rig, name, picture, x=0, y=0, parent="root"):
    """Adds a part that squashes and leans about its foot."""
    rig.part(name, picture, at=(x, y + picture.height / 2), pivot=(x, y), parent=parent)


def _hide(rig, name, picture, at):
    """Adds a part that shows only when an animation says so."""
    rig.bone(name, at)
    rig.slot(name, name, shows=None)
    rig.attach(name, picture)


def _shadow(rig, width):
    height = width * 0.16
    rig.part("shadow", Picture(width, height).fill(ellipse(width / 2, height / 2, width / 2, height / 2), SHADOW))


def _live(rig, bone, sound, lean=7):
    """The bone breathes, and stirs by leaning to and fro. Gives "click" and "restart", to be filled."""
    rig.animation("idle").scale(bone, {1.2: (0.985, 1.035), 2.4: 1})
    rig.animation("idle_move").rotate(bone, {0.3: lean, 0.7: -lean, 1.1: lean / 2, 1.4: 0})
    return rig.animation("click").event(0.05, sound), rig.animation("restart")


def _bounce(animation, bone):
    animation.scale(bone, {0.08: (1.15, 0.82)}).scale(bone, {0.5: 1}, OVERSHOOT)


def jumper(picture, sound, height=170, somersault=True, stands_on=None):
    """Leaps from the ground, or from the middle of the picture `stands_on`."""
    rig = Rig()
    if stands_on:
        rig.part("base", stands_on)
    else:
        _shadow(rig, picture.width * 0.85)
    rig.bone("foot")
    rig.part("body", picture, at=(0, picture.height / 2), parent="foot")
    click, restart = _live(rig, "foot", sound)
    click.scale("foot", {0.15: (1.15, 0.8), 0.3: (0.92, 1.1), 0.55: 1})
    click.move("foot", {0.15: (0, 0)}).move("foot", {0.55: (0, height)}, EASE_OUT)
    click.move("foot", {0.95: (0, 0)}, EASE_IN)
    click.rotate("body", {0.2: 0, 0.9: 360} if somersault else {0.4: -12, 0.7: 10, 0.95: 0})
    _bounce(restart, "foot")
    return rig


def diver(picture, sound, cover=None):
    """Stands in a hole or in water, with `cover` before its foot. It stretches, ducks, and peeps out again."""
    rig = Rig()
    _stand(rig, "body", picture)
    if cover:
        rig.part("cover", cover)
    click, restart = _live(rig, "body", sound)
    click.scale("body", {0.15: (1.1, 0.85), 0.45: (0.92, 1.25), 0.6: (0.92, 1.25)})
    click.scale("body", {0.85: (0.7, GONE), 1.5: (0.7, GONE)}, EASE_IN)
    restart.scale("body", {0: (0.7, GONE), 0.4: (0.9, 0.5), 0.9: (0.9, 0.5)})
    restart.scale("body", {1.3: 1}, OVERSHOOT)
    return rig


def flutterer(picture, sound, perch):
    """Sits on top of `perch`, and flies a round."""
    rig = Rig()
    _stand(rig, "perch", perch)
    rig.part("flier", picture, at=(0, perch.height + picture.height * 0.2), parent="perch")
    click, restart = _live(rig, "perch", sound)
    for animation, beats, seconds in ((rig.animation("idle"), 2, 2.4), (rig.animation("idle_move"), 4, 1.4),
                                      (click, 12, 2.4)):
        animation.scale("flier", {seconds * half / (2 * beats): (0.4 if half % 2 else 1, 1)
                                  for half in range(2 * beats + 1)})
    click.move("flier", {step / 10: (170 * polar(0, 0, 1, step * 30)[1], 130 - polar(0, 0, 130, step * 15)[0])
                         for step in range(25)}, LINEAR)
    _bounce(restart, "perch")
    return rig


def swinger(picture, sound):
    """Hangs by its top from the origin."""
    rig = Rig()
    rig.part("body", picture, at=(0, -picture.height / 2), pivot=(0, 0))
    click, restart = _live(rig, "body", sound, lean=9)
    click.rotate("body", {0.35: 40, 0.95: -45, 1.55: 35, 2.1: -22})
    restart.rotate("body", {0: -22, 0.5: 12, 0.95: -5, 1.3: 0})
    return rig


def spinner(picture, sound):
    """Floats with its middle at the origin, and turns right round."""
    rig = Rig()
    rig.part("body", picture)
    click, restart = _live(rig, "body", sound, lean=10)
    click.rotate("body", {1.2: -360}).scale("body", {0.6: 1.25, 1.2: 1})
    _bounce(restart, "body")
    return rig


def hatcher(egg, baby, sound, nest):
    """An egg whose top lifts off: `baby` looks out, and goes back in."""
    width, height = egg.size
    crack = [(width * step / 8, height * (0.46 if step % 2 else 0.56)) for step in range(9)]
    rig = Rig()
    rig.bone("egg")
    _stand(rig, "baby", baby.fitted(width * 0.6, height * 0.7), y=height * 0.12, parent="egg")
    rig.slot("hatched", "baby", shows=None)
    rig.attach("hatched", baby, at=(0, height * 0.12 + baby.height / 2))
    rig.part("cup", egg.masked(polygon(*crack, (width, 0), (0, 0)).moved(0, 1)), at=(0, height / 2), parent="egg")
    rig.part("cap", egg.masked(polygon(*crack, (width, height), (0, height))), at=(0, height / 2), parent="egg")
    rig.part("nest", nest)
    click, restart = _live(rig, "egg", sound, lean=10)
    click.rotate("egg", {0.1: 12, 0.2: -12, 0.3: 12, 0.4: 0})
    click.show("hatched", {0.4: "hatched"}).scale("baby", {0.4: 0.4}).scale("baby", {0.8: 1}, OVERSHOOT)
    click.rotate("baby", {0.9: 0, 1.2: 8, 1.6: -8, 2: 0})
    lifted = (0, baby.height - height * 0.4)
    click.move("cap", {0.4: (0, 0)}).move("cap", {0.75: lifted}, OVERSHOOT).rotate("cap", {0.4: 0, 0.75: -18})
    restart.show("hatched", {0: "hatched", 0.4: None}).scale("baby", {0.4: 0.4, 0.6: 1})
    restart.move("cap", {0: lifted, 0.45: (0, 0)}).rotate("cap", {0: -18, 0.45: 0})
    return rig


def spouter(mouth, sound, colour=LAVA, core=YELLOW):
    """A volcano's top or a geyser: it smokes, and throws up a shower of drops."""
    rig, top = Rig(), mouth.height
    smoke = sky.cloud(44, 2, CREAM)
    rig.part("smoke", smoke, at=(0, top + 8))
    blob = sprite(circle(0, 0, 17), colour, 3).put(Picture(18, 18).fill(circle(9, 9, 8), core))
    sides = [-1, 0.6, -0.35, 1, -0.7, 0.25, 0.8, -0.1]
    for index in range(len(sides)):
        _hide(rig, f"drop{index}", blob, (0, top - 10))
    _stand(rig, "mouth", mouth)
    click, restart = _live(rig, "smoke", sound)
    for animation, seconds in ((rig.animation("idle"), 2.4), (rig.animation("idle_move"), 1.4)):
        animation.move("smoke", {seconds: (25, 80)}, LINEAR).scale("smoke", {0: 0.4, seconds: 1.4})
        animation.fade("smoke", {0: 0, seconds * 0.3: 1, seconds: 0})
    click.scale("mouth", {0.2: (1, 0.9), 0.35: (1, 1.1), 0.6: 1})
    click.scale("smoke", {0: 0.4, 1.2: 2.4}).move("smoke", {1.2: (0, 90)}).fade("smoke", {0.8: 1, 1.6: 0})
    for index, side in enumerate(sides):
        name, start = f"drop{index}", 0.3 + index * 0.07
        click.show(name, {start: name}).fade(name, {start + 0.8: 1, start + 1: 0})
        click.move(name, {start + t / 8: (side * 21 * t, (11 - 3 * abs(side)) * t * (7 - t)) for t in range(9)},
                   LINEAR)
    restart.fade("smoke", {0: 0, 0.3: 0})
    return rig


def eyes(p, x, y, apart, size):
    """Two bright eyes for a hand-drawn creature."""
    for side in (-1, 1):
        p.fill(circle(x + side * apart, y, size), INK)
        p.fill(circle(x + side * apart - size * 0.3, y + size * 0.35, size * 0.35), CREAM)
