"""The words that describe an animal. Each gives the pieces of one feature: ears, a snout, a tail."""

from dataclasses import dataclass

from mascot.brush import INK

PINK = "#ffa9b8"
CREAM = "#fff1d9"
IVORY = "#fff6e0"
AMBER = "#ffae2e"


@dataclass(frozen=True)
class Piece:
    """A part on one of the figure's layers, placed from that layer's bone.

    On a layer that comes in pairs it is mirrored to the other side; `pair` does the same on a single layer.
    With `edge` it stands on the body's outline, that many degrees clockwise from the top, and points outwards.
    """

    layer: str
    part: str
    colour: str = None  # The fur's, unless given.
    at: tuple = (0, 0)
    scale: object = 1
    angle: float = 0
    pair: bool = False
    edge: float = None


def _times(scale, factor):
    return tuple(value * factor for value in scale) if isinstance(scale, tuple) else scale * factor


def ears(kind, colour=None, lining=PINK, size=1, side=False):
    """Ears on top of the head, or standing out from its sides."""
    layer, angle = ("side ear", -68) if side else ("ear", -22)
    pieces = [Piece(layer, f"{kind} ear", colour, scale=size, angle=angle)]
    if lining:
        at = (48, 20) if side else (18, 45)
        pieces.append(Piece(layer, f"{kind} lining", lining, at, _times(size, 0.6), angle))
    return pieces


def floppy_ears(colour, size=1):
    return [Piece("floppy ear", "floppy ear", colour, (20, 0), size, 8)]


def fluffy_ears(lining):
    return [Piece("ear", "puff", None, (90, 50), 1.45), Piece("ear", "patch", lining, (90, 50), 0.7)]


def horns(kind, colour=IVORY, size=1, edge=20):
    return [Piece("behind", kind, colour, scale=size, edge=edge, pair=True)]


def ruff(kind, colour, reach, count, size=1):
    """A row of parts behind the outline, from `reach` degrees left of the top to as many right of it."""
    edges = sorted((reach * (2 * i / (count - 1) - 1) for i in range(count)), key=abs, reverse=True)
    return [Piece("ruff", kind, colour, scale=size, edge=edge) for edge in edges]


def crest(kind, colour=None, size=1):
    """Stands on top of the head, from behind it."""
    return [Piece("crest", kind, colour, scale=size)]


def hair(kind, colour, size=1):
    """Lies on top of the head, in front of it."""
    return [Piece("hair", kind, colour, (-20, -20), size)]


def coat(kind, colour):
    return [Piece("coat", kind, colour)]


def belly(colour=CREAM):
    return coat("belly", colour)


def shell(colour):
    return [Piece("chest", "shell", colour, (0, 15), 0.95)]


def pouch(colour):
    return [Piece("chest", "pouch", colour, (0, -10))]


def collar(colour):
    return [Piece("chest", "wool", colour, (0, 10), (1.35, 0.6))]


def face_patch(colour):
    """Bare skin around the eyes and the mouth."""
    return [Piece("marking", "patch", colour, (0, 0), (2.3, 2.05))]


def marking(kind, colour):
    """A patch over the whole face: "blaze", "heart face" or "mask"."""
    return [Piece("marking", kind, colour, (0, 110 if kind == "mask" else 0))]


def eye_patches(colour, size=(1, 1.1), angle=0):
    return [Piece("marking", "patch", colour, (228, 95), size, angle, pair=True)]


def muzzle(colour=CREAM, width=1.35):
    return [Piece("muzzle", "patch", colour, (0, -205), (width, 1))]


def nose(colour=INK, size=1):
    return [Piece("nose", "button nose", colour, scale=size), Piece("nose", "shine", "white", scale=size)]


def nostrils(size=0.7):
    return [Piece("nose", "nostrils", "white", (0, -20), size)]


def snout(colour, width=1):
    """The broad muzzle of cattle, horses and crocodiles."""
    return [Piece("muzzle", "snout", colour, (0, -215), (width, 1))] + nostrils(width)


def pig_nose(colour):
    return [Piece("nose", "pig nose", colour, (0, -15))]


def trunk():
    return [Piece("nose", "trunk", at=(-10, 25), scale=0.92, angle=-6)]


def nose_horn(size=1):
    return [Piece("nose", "spike", IVORY, (0, 45), (0.55 * size, 0.8 * size), 6)]


def tusks(size=1, up=False):
    return [Piece("tusks", "tusk", IVORY, (205, -260 if up else -200), (size, -size if up else size), pair=True)]


def beak(kind="beak", colour=AMBER, size=1):
    return [Piece("jaw", "jaw", colour), Piece("nose", kind, colour, (0, -30), size * 1.1)]


def wattle(colour="#f0483e"):
    return [Piece("muzzle", "drop", colour, (48, -370), 0.95, 10, pair=True)]


def beard(colour):
    return [Piece("muzzle", "beard", colour, (0, -385))]


def teeth(size=1):
    return [Piece("teeth", "teeth", "white", (0, 30 * (size - 1)), size)]


def fangs(size=1):
    return [Piece("teeth", "fang", "white", (80, -22), (1, size), pair=True)]


def whiskers(colour=INK):
    return [Piece("tusks", "whiskers", colour, (290, -175), pair=True)]


def tail(kind, colour=None, tip=None, size=1):
    pieces = [Piece("tail", kind, colour, scale=size)]
    if tip:
        end = ("tail tip", tip) if kind == "bushy tail" else ("puff", tip, (335, 375), 0.45)
        pieces.append(Piece("tail", *end))
    return pieces


def bobtail(colour=None):
    return [Piece("tail", "puff", colour, (110, 60), 0.85)]


def tail_feathers(*colours):
    return [Piece("tail", "feather", colour, (40, 40), (0.75, 1.35), -22 - 22 * i)
            for i, colour in enumerate(colours or (None, None))]


def limbs(arm="arm", foot="foot", colour=None, feet=None):
    return [Piece("arm", arm, colour, angle=35), Piece("foot", foot, feet or colour)]


def paws(colour):
    return limbs(colour=colour)


def hooves(colour=None):
    return limbs("hoofed arm", "hoof", colour)


def wings(colour=None, feet=AMBER, kind="wing"):
    return limbs(kind, "bird foot", colour, feet)


def hero(colour):
    """A cape, a mask and a star on the chest."""
    return [Piece("cape", "cape", colour), *marking("mask", colour), Piece("chest", "hero star", "#ffd83d", (0, -85))]
