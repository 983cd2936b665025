"""Puts the mascot together: one set of bones, and each animal's pieces in layers on them."""

import math
from collections import Counter

from PIL import ImageColor

from kit.rig import Rig
from mascot import parts
from mascot.animals import ANIMALS
from mascot.animations import animate
from mascot.brush import INK
from mascot.shapes import CENTRE, SHAPES

GROUND = -880  # Where the feet stand, in the units the figure is drawn in: the skeleton's origin.
FACE = -50  # The face sits left of the middle: that is the way the mascot looks.

# Paired bones and slots end in the mascot's own side. Its right ("dx") is on the picture's left, in front.
_SIDES = {"dx": -1, "sx": 1}
_PAIRED = {"ear", "side ear", "floppy ear", "foot", "arm"}

# From back to front: each layer with its bone. The names alone stand for slots that the animations switch.
_LAYERS = [
    ("cape", "cape"), ("tail", "tail"), ("ruff", "head"), ("foot", "foot"), ("side ear", "side ear"),
    ("ear", "ear"), ("behind", "head"), ("crest", "crest"), "body", ("coat", "head"), ("chest", "BAVAGLIO"),
    ("marking", "face"), "cheeks", ("muzzle", "face"), "eyes", ("hair", "crest"), ("floppy ear", "ear"), "mouth",
    ("teeth", "bocca"), ("tusks", "face"), ("nose", "nose"), ("arm", "braccio"), "effects",
]

# A bird shows each mouth as its lower beak, shut or open to some size.
_MOUTHS = {"smile": ("jaw", 1), "frown": ("jaw", 0.85), "wobble": ("jaw", 0.9), "pursed": ("jaw", 0.9),
           "oh": ("open jaw", 0.75), "grin": ("open jaw", 1), "gape": ("open jaw", 1.35)}
_EFFECTS = {"heart": "#ff6b93", "sparkle": "#ffe05c", "drop": "#9adcff", "bubble": "white", "thought": "white",
            "puff": "#e4f5d8"}


def build(*skins):
    """The animated rig with the named skins, which must all have one shape."""
    (shape,) = {ANIMALS[skin].shape for skin in skins}
    figure = _Figure(shape, {skin: ANIMALS[skin] for skin in skins})
    animate(figure.rig)
    return figure.rig


def _is_dark(colour):
    red, green, blue = ImageColor.getrgb(colour)
    return 0.3 * red + 0.59 * green + 0.11 * blue < 110


class _Figure:
    def __init__(self, shape, animals):
        self.rig = Rig(root=(0, GROUND), origin=(0, GROUND))
        self._shape = shape
        self._animals = animals
        self._add_bones(SHAPES[shape])
        for layer in _LAYERS:
            if isinstance(layer, str):
                getattr(self, f"_add_{layer}")()
            else:
                self._add_layer(*layer)
        self.rig.bounding_box("boundingbox", [(-827, GROUND), (828, GROUND), (828, 949), (-827, 949)])

    def _add_bones(self, shape):
        bone = self.rig.bone
        bone("gait", (0, GROUND))
        bone("hips", CENTRE, "gait")
        bone("body", (0, -700), "hips")
        bone("head", (0, 0), "body")
        # The game overwrites this bone's position with small offsets, so it must rest on its parent.
        bone("bone_muso", (0, 0), "head")
        bone("face", (FACE, 0), "bone_muso")
        bone("nose", (FACE, -85), "face")
        bone("bocca", (FACE, -230), "face")
        bone("tongue", (FACE, -250), "bocca")
        bone("crest", shape.edge(0), "head")
        bone("CAPPELLO", (0, 560), "head")
        bone("BAVAGLIO", (FACE, -470), "body")
        bone("tail", (540, -400), "body")
        bone("cape", (40, 130), "body")
        for side, sign in _SIDES.items():
            bone(f"ear {side}", shape.edge(sign * shape.ear), "head")
            bone(f"side ear {side}", shape.edge(sign * 60), "head")
            bone(f"eye {side}", (FACE + sign * 215, 110), "face")
            bone(f"pupil {side}", (FACE + sign * 200 - 8, 102), f"eye {side}")
            bone(f"brow {side}", (FACE + sign * 215, 325), "face")
            bone(f"cheek {side}", (FACE + sign * 375, -115), "face")
            bone(f"shoulder {side}", (sign * 560, -230), "body")
            bone(f"braccio {side}", (sign * 560, -230), f"shoulder {side}")
            bone(f"foot {side}", (sign * 235, GROUND + 90), "hips")
            bone(f"effect {side}", (sign * 620, 600), "hips")
        bone("MANO DESTRA", (-750, -500), "braccio dx")

    def _put(self, slot, drawing, *, at=(0, 0), scale=1, angle=0, side=1, **look):
        """Attaches a drawing with its origin `at` from the slot's bone; `side` -1 mirrors it about the bone."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        x, y = drawing.centre[0] * sx, drawing.centre[1] * sy
        cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        bone_x, bone_y = self.rig.bones[self.rig.slots[slot].bone].at
        centre = (bone_x + side * (at[0] + x * cos - y * sin), bone_y + at[1] + x * sin + y * cos)
        self.rig.attach(slot, drawing.image, centre, angle=side * angle,
                        scale=(side * sx / drawing.density, sy / drawing.density), **look)

    def _add_layer(self, layer, bone):
        """Gives the layer as many slots as the animal with the most pieces on it needs."""
        for skin, animal in self._animals.items():
            used = Counter()
            for piece in (piece for piece in animal.pieces if piece.layer == layer):
                drawing = parts.coat(self._shape, piece.part) if layer == "coat" else parts.part(piece.part)
                at, angle = piece.at, piece.angle
                if piece.edge is not None:
                    at, angle = SHAPES[self._shape].edge(piece.edge), angle - piece.edge
                for side, sign in _SIDES.items() if piece.pair or layer in _PAIRED else [("", 1)]:
                    own_bone = f"{bone} {side}" if layer in _PAIRED else bone
                    used[own_bone] += 1
                    slot = f"{layer} {side if layer in _PAIRED else 'piece'} {used[own_bone]}"
                    if slot not in self.rig.slots:
                        self.rig.slot(slot, own_bone)
                    self._put(slot, drawing, at=at, scale=piece.scale, angle=angle, side=sign, skin=skin,
                              tint=piece.colour or animal.fur, tight=layer in ("coat", "cape"))

    def _add_body(self):
        self.rig.slot("body", "head")
        for skin, animal in self._animals.items():
            self._put("body", parts.body(self._shape), skin=skin, tint=animal.fur, tight=True)

    def _add_cheeks(self):
        for side in _SIDES:
            self.rig.slot(f"cheek {side}", f"cheek {side}")
            self._put(f"cheek {side}", parts.part("cheek"))

    def _add_eyes(self):
        for side, sign in _SIDES.items():
            eye, pupil, brow = (f"{name} {side}" for name in ("eye", "pupil", "brow"))
            self.rig.slot(eye, eye, shows="open")
            self.rig.slot(pupil, pupil)
            self.rig.slot(brow, brow)
            self._put(eye, parts.part("eye"), name="open")
            self._put(pupil, parts.part("pupil"))
            for skin, animal in self._animals.items():
                # Closed eyes and brows are mere lines, which have to show against what lies behind them.
                around = [piece.colour for piece in animal.pieces
                          if piece.layer == "marking" and piece.part != "blaze"]
                lids = "#f3ecf2" if _is_dark((around or [animal.fur])[-1]) else INK
                for look in ("happy", "shut", "tight"):
                    self._put(eye, parts.part(f"eye {look}"), name=look, side=sign, skin=skin, tint=lids)
                self._put(brow, parts.part("brow"), angle=-8, side=sign, skin=skin,
                          tint="#2c2436" if _is_dark(animal.fur) else INK + "b0")

    def _add_mouth(self):
        self.rig.slot("mouth", "bocca", shows="smile")
        self.rig.slot("tongue", "tongue", shows=None)
        self._put("tongue", parts.part("tongue"))
        beaks = {skin: piece.colour for skin, animal in self._animals.items()
                 for piece in animal.pieces if piece.layer == "jaw"}
        for mouth, (jaw, size) in _MOUTHS.items():
            self._put("mouth", parts.part(mouth), name=mouth)
            for skin, colour in beaks.items():
                self._put("mouth", parts.part(jaw), at=(0, 10), scale=size, name=mouth, skin=skin, tint=colour)

    def _add_effects(self):
        for side in _SIDES:
            self.rig.slot(f"effect {side}", f"effect {side}", shows=None)
            for name, colour in _EFFECTS.items():
                self._put(f"effect {side}", parts.part(name), name=name, tint=colour)
