"""Skeletons: bones, pictures and keyframes, written as ".skel" and ".atlas" files.

    rig = Rig()
    rig.part("mill", tower, at=(0, 200))
    rig.part("sails", sails, at=(0, 350), parent="mill")
    rig.animation("idle").rotate("sails", {0: 0, 4: -360}, LINEAR)
    rig.save(pack, "mill")

Every position is in skeleton units at rest, with y up; angles are degrees, anticlockwise; times are seconds.
Pictures are the kit's, or Pillow images. See docs/rigging.md.
"""

import io
import math
import struct
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageColor

# How a value travels to its key: straight, in one jump, or along a Bezier curve's two handles.
LINEAR = "linear"
STEP = "step"
SMOOTH = (0.42, 0.0, 0.58, 1.0)
EASE_IN = (0.42, 0.0, 1.0, 1.0)
EASE_OUT = (0.0, 0.0, 0.58, 1.0)
OVERSHOOT = (0.3, 1.5, 0.6, 1.0)

_FORMAT_VERSION = "3.8.99"
_REGION, _BOUNDING_BOX, _MESH = 0, 1, 2
_TIMELINE_CODES = {"show": 0, "tint": 1, "rotate": 0, "move": 1, "scale": 2}
_SLOT_TIMELINES = ("show", "tint")
_LARGEST_SIDE = 2048
_GUTTER = 4  # Clear pixels around each picture of a sheet, so that reduced copies don't bleed.


def _rgba(colour):
    """Four bytes from "#rrggbb", "#rrggbbaa", a colour name or a tuple of three or four bytes."""
    channels = ImageColor.getrgb(colour) if isinstance(colour, str) else tuple(colour)
    return bytes(round(channel) for channel in (*channels, 255)[:4])


def _pair(value):
    return tuple(value) if isinstance(value, (tuple, list)) else (value, value)


class _Writer:
    """The binary format's primitives. Names that repeat go through a table of shared strings."""

    def __init__(self):
        self.data = bytearray()
        self.shared = {}

    def raw(self, data):
        self.data.extend(data)

    def byte(self, value):
        self.data.append(value)

    def count(self, value):
        while value > 0x7F:
            self.data.append(value & 0x7F | 0x80)
            value >>= 7
        self.data.append(value)

    def floats(self, *values):
        self.raw(struct.pack(f">{len(values)}f", *values))

    def string(self, text):
        encoded = b"" if text is None else text.encode()
        self.count(0 if text is None else len(encoded) + 1)
        self.raw(encoded)

    def name(self, text):
        self.count(0 if text is None else self.shared.setdefault(text, len(self.shared) + 1))

    def each(self, items):
        """Writes how many items follow, and hands them back to be written."""
        self.count(len(items))
        return items

    def curve(self, ease):
        if ease in (LINEAR, STEP):
            self.byte(ease == STEP)
        else:
            self.byte(2)
            self.floats(*ease)


class Sheet:
    """One texture that holds the pictures of one rig, or of several that share it."""

    def __init__(self, name, rigs):
        self.file_name = name + ".png"
        pictures = {id(picture): picture for rig in rigs for picture in rig.pictures()}
        self._images = {key: picture if isinstance(picture, Image.Image) else picture.image()
                        for key, picture in pictures.items()}
        self._names = {key: f"part{index}" for index, key in enumerate(pictures)}
        self._crops = {key: _visible_box(image) for key, image in self._images.items()}
        self._outlines = {}
        packings = [packing for power in range(5, _LARGEST_SIDE.bit_length()) if (packing := self._pack(2**power))]
        if not packings:
            raise ValueError(f"the pictures of {name} do not fit one texture: draw them smaller and use `scale`")
        self.size, self._places = min(packings, key=lambda packing: math.prod(packing[0]))

    def _pack(self, width):
        """Drops the pictures, tallest first, each onto the lowest ledge of a sheet `width` pixels wide."""
        sizes = {key: (box[2] - box[0] + 2 * _GUTTER, box[3] - box[1] + 2 * _GUTTER)
                 for key, box in self._crops.items()}
        skyline, places = np.zeros(width, int), {}
        for key, (w, h) in sorted(sizes.items(), key=lambda item: -item[1][1]):
            if w > width:
                return None
            ledges = [0, *(np.flatnonzero(np.diff(skyline[:width - w + 1])) + 1)]
            y, x = min((int(skyline[x:x + w].max()), int(x)) for x in ledges)
            skyline[x:x + w] = y + h
            places[key] = (x + _GUTTER, y + _GUTTER)
        height = 16 * max(math.ceil(skyline.max() / 16), 1)  # Halves evenly when the renderer reduces it.
        return ((width, height), places) if height <= _LARGEST_SIDE else None

    def region(self, picture):
        """The picture's name in the atlas, and the box of its pixels that the sheet keeps."""
        return self._names[id(picture)], self._crops[id(picture)]

    def outline(self, picture):
        """An octagon around what is visible of the picture, in pixels from the corner of its kept box."""
        key = id(picture)
        if key not in self._outlines:
            alpha = np.asarray(self._images[key].crop(self._crops[key]).getchannel("A"))
            h, w = alpha.shape
            ys, xs = np.nonzero(alpha)
            corners = [(0, 0, 1, 1), (0, h, 1, -1), (w, h, -1, -1), (w, 0, -1, 1)]
            points = []
            for x, y, dx, dy in corners:
                cut = max(int(((xs - x) * dx + (ys - y) * dy).min()) - 4, 1)
                cut = min(cut, w / 2, h / 2)
                points += [(x + dx * cut, y), (x, y + dy * cut)][::dx * dy]
            self._outlines[key] = points
        return self._outlines[key]

    def save(self, pack):
        page = Image.new("RGBA", self.size)
        for key, image in self._images.items():
            page.paste(image.crop(self._crops[key]), self._places[key])
        encoded = io.BytesIO()
        page.save(encoded, "PNG", compress_level=3)
        pack[self.file_name] = encoded.getvalue()

    def atlas(self, rig):
        """The atlas file that lists the pictures of `rig`."""
        lines = ["", self.file_name, "size: %d,%d" % self.size, "format: RGBA8888",
                 "filter: Linear,Linear", "repeat: none"]
        for key in dict.fromkeys(map(id, rig.pictures())):
            left, top, right, bottom = self._crops[key]
            size = f"{right - left}, {bottom - top}"
            lines += [self._names[key], "  rotate: false", "  xy: %d, %d" % self._places[key],
                      f"  size: {size}", f"  orig: {size}", "  offset: 0, 0", "  index: -1"]
        return "\n".join(lines + [""]).encode()


def _visible_box(image):
    """The box of the picture's visible pixels with one clear pixel around it, for smooth edges."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return left - 1, top - 1, right + 1, bottom + 1


@dataclass
class _Region:
    picture: object
    centre: tuple
    scale: tuple
    angle: float
    tint: bytes
    tight: bool

    def _place(self, x, y):
        """Where a pixel of the picture lies, seen from the bone."""
        x = (x - self.picture.width / 2) * self.scale[0]
        y = (self.picture.height / 2 - y) * self.scale[1]
        cos, sin = math.cos(math.radians(self.angle)), math.sin(math.radians(self.angle))
        return self.centre[0] + x * cos - y * sin, self.centre[1] + x * sin + y * cos

    def write(self, out, sheet):
        name, (left, top, right, bottom) = sheet.region(self.picture)
        w, h = right - left, bottom - top
        if self.tight:
            outline = sheet.outline(self.picture)
            fan = [corner for i in range(1, len(outline) - 1) for corner in (0, i, i + 1)]
            out.byte(_MESH)
            out.name(name)
            out.raw(self.tint)
            out.floats(*(share for x, y in out.each(outline) for share in (x / w, y / h)))
            out.raw(struct.pack(f">{len(fan)}H", *out.each(fan)))
            _write_points(out, [self._place(left + x, top + y) for x, y in outline])
            out.count(len(outline))  # Every point is on the hull.
            return
        out.byte(_REGION)
        out.name(name)
        out.floats(self.angle, *self._place(left + w / 2, top + h / 2), *self.scale, w, h)
        out.raw(self.tint)


def _write_points(out, points):
    out.byte(False)  # The points follow one bone: no weights.
    out.floats(*(value for point in points for value in point))


@dataclass
class _BoundingBox:
    points: list
    picture = None

    def write(self, out, _sheet):
        out.byte(_BOUNDING_BOX)
        out.count(len(self.points))
        _write_points(out, self.points)


@dataclass
class _Bone:
    parent: str
    at: tuple


@dataclass
class _Slot:
    bone: str
    shows: str
    tint: bytes


class Animation:
    """Keyframes. Each method takes `{time: value}` and returns the animation, so calls can be chained.

    `ease` says how the value arrives at those keys; call a method again to add keys with another ease.
    A timeline that starts after time 0 starts from rest.
    """

    def __init__(self):
        self.timelines = {}  # (kind, bone or slot) -> {time: (value, ease)}
        self.events = []

    def _key(self, kind, target, keys, ease):
        timeline = self.timelines.setdefault((kind, target), {})
        timeline.update({round(time, 4): (value, ease) for time, value in keys.items()})
        return self

    def rotate(self, bone, keys, ease=SMOOTH):
        """Turns the bone by degrees from rest; whole turns are fine."""
        return self._key("rotate", bone, keys, ease)

    def move(self, bone, keys, ease=SMOOTH):
        """Shifts the bone by (x, y) from rest."""
        return self._key("move", bone, keys, ease)

    def scale(self, bone, keys, ease=SMOOTH):
        """Scales the bone by one factor or by (x, y)."""
        return self._key("scale", bone, {time: _pair(value) for time, value in keys.items()}, ease)

    def tint(self, slot, keys, ease=LINEAR):
        """Multiplies the slot's picture by a colour."""
        return self._key("tint", slot, {time: _rgba(value) for time, value in keys.items()}, ease)

    def fade(self, slot, keys, ease=LINEAR):
        """Sets the slot's opacity, from 0 to 1."""
        return self.tint(slot, {time: (255, 255, 255, 255 * value) for time, value in keys.items()}, ease)

    def show(self, slot, keys):
        """Switches the slot to the attachment of that name, or to nothing with None."""
        return self._key("show", slot, keys, STEP)

    def event(self, time, name):
        """Tells the game's event listener `name`."""
        self.events.append((time, name))
        return self

    @property
    def duration(self):
        times = [time for timeline in self.timelines.values() for time in timeline]
        return max(times + [time for time, _ in self.events], default=0)


def _split_turns(frames):
    """Adds keys to long turns: between two keys a bone always takes the shorter way round."""
    split = frames[:1]
    for (start, first, _), (end, last, ease) in zip(frames, frames[1:]):
        if abs(last - first) < 180 or ease == STEP:
            split.append((end, last, ease))
            continue
        x1, y1, x2, y2 = (1 / 3, 1 / 3, 2 / 3, 2 / 3) if ease == LINEAR else ease
        steps = math.ceil(abs(last - first) / 30)
        for t in (step / steps for step in range(1, steps + 1)):
            x, y = (3 * (1 - t) * t * ((1 - t) * a + t * b) + t**3 for a, b in ((x1, x2), (y1, y2)))
            split.append((start + (end - start) * x, first + (last - first) * y, LINEAR))
    return split


class Rig:
    """A skeleton under construction. It starts with the bone "root"; slots are drawn in the order made.

    Positions are given in the rig's own units; `origin` is the point of them that becomes the skeleton's (0, 0),
    where the game places the skeleton.
    """

    def __init__(self, root=(0, 0), origin=(0, 0)):
        self.origin = tuple(origin)
        self.bones = {"root": _Bone(None, root)}
        self.slots = {}
        self.skins = {None: {}}  # skin -> slot -> attachment name -> attachment
        self.animations = {}

    def bone(self, name, at=(0, 0), parent="root"):
        """Adds a bone that turns and scales about `at`."""
        if name in self.bones or parent not in self.bones:
            raise ValueError(f"bone {name!r} exists already, or its parent {parent!r} does not")
        self.bones[name] = _Bone(parent, tuple(at))

    def slot(self, name, bone="root", shows=True, tint="white"):
        """Adds a slot. At rest it shows the attachment named like itself, the one named, or None."""
        if name in self.slots or bone not in self.bones:
            raise ValueError(f"slot {name!r} exists already, or its bone {bone!r} does not")
        self.slots[name] = _Slot(bone, name if shows is True else shows, _rgba(tint))

    def attach(self, slot, picture, at=None, *, name=None, skin=None, scale=1, angle=0, tint="white",
               tight=False):
        """Puts a picture in a slot, centred on `at` (by default on the slot's bone).

        `scale` is units a pixel, one factor or (x, y); a negative x mirrors. Without `skin` the picture serves
        every skin. `tight` makes it a mesh with its clear corners cut off: less to draw, and a closer hit test.
        """
        centre = (0, 0) if at is None else self._from_bone(slot, at)
        self._add(skin, slot, name, _Region(picture, centre, _pair(scale), angle, _rgba(tint), tight))

    def part(self, name, picture, at=(0, 0), *, pivot=None, parent="root", **look):
        """A bone, a slot and a picture of one name: the picture is centred on `at` and turns about `pivot`."""
        self.bone(name, at if pivot is None else pivot, parent)
        self.slot(name, name)
        self.attach(name, picture, at, **look)

    def bounding_box(self, name, points, bone="root"):
        """Adds a slot with an invisible polygon, for the game to measure or hit-test."""
        self.slot(name, bone)
        self._add(None, name, name, _BoundingBox([self._from_bone(name, point) for point in points]))

    def skin(self, name):
        """Adds a skin with no pictures of its own, for a rig that the game dresses by name all the same."""
        self.skins.setdefault(name, {})

    def animation(self, name):
        """The animation of that name, made on first use."""
        return self.animations.setdefault(name, Animation())

    def pictures(self):
        return [attachment.picture for skin in self.skins.values() for slot in skin.values()
                for attachment in slot.values() if attachment.picture is not None]

    def save(self, pack, name, sheet=None):
        """Adds the skeleton and its atlas to the pack, and its texture too unless it shares `sheet`."""
        if sheet is None:
            sheet = Sheet(name, [self])
            sheet.save(pack)
        pack[name + ".skel"] = self.skel(sheet)
        pack[name + ".atlas"] = sheet.atlas(self)

    def skel(self, sheet):
        """The bytes of the skeleton file alone."""
        body = _Writer()
        self._write_bones_and_slots(body)
        body.raw(bytes(3))  # No constraints of any of the three kinds.
        self._write_skins(body, sheet)
        events = list(dict.fromkeys(
            name for animation in self.animations.values() for _, name in animation.events))
        for name in body.each(events):
            body.name(name)
            body.raw(bytes(7))  # No number, fraction, text or sound.
        for name, animation in body.each(self.animations.items()):
            body.string(name)
            self._write_animation(body, animation, events)

        head = _Writer()
        head.string("")  # No hash.
        head.string(_FORMAT_VERSION)
        head.floats(0, 0, 0, 0)  # The game measures the posed skeleton instead of reading its extent.
        head.byte(False)  # No data for editors.
        for text in head.each(body.shared):
            head.string(text)
        return bytes(head.data + body.data)

    def _from_bone(self, slot, point):
        x, y = self.bones[self.slots[slot].bone].at
        return point[0] - x, point[1] - y

    def _add(self, skin, slot, name, attachment):
        if slot not in self.slots:
            raise ValueError(f"there is no slot {slot!r}")
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name or slot] = attachment

    def _write_bones_and_slots(self, out):
        bones = list(self.bones)
        for name, bone in out.each(self.bones.items()):
            out.string(name)
            x, y = bone.at
            if bone.parent:
                out.count(bones.index(bone.parent))
                x, y = x - self.bones[bone.parent].at[0], y - self.bones[bone.parent].at[1]
            else:
                x, y = x - self.origin[0], y - self.origin[1]
            out.floats(0, x, y, 1, 1, 0, 0, 0)  # Rotation, position, scale, shear, length.
            out.raw(bytes(2))  # Inherits the whole transform, whatever the skin.
        for name, slot in out.each(self.slots.items()):
            out.string(name)
            out.count(bones.index(slot.bone))
            out.raw(slot.tint + b"\xff" * 4)  # No second, dark tint.
            out.name(slot.shows)
            out.count(0)  # Normal blending.

    def _write_skins(self, out, sheet):
        slots = list(self.slots)

        def write_attachments(skin):
            for slot, attachments in out.each(self.skins[skin].items()):
                out.count(slots.index(slot))
                for name, attachment in out.each(attachments.items()):
                    out.name(name)
                    out.name(None)  # No second name.
                    attachment.write(out, sheet)

        write_attachments(None)
        for skin in out.each(list(self.skins)[1:]):
            out.name(skin)
            out.raw(bytes(4))  # No bones or constraints of its own.
            write_attachments(skin)

    def _frames(self, kind, target, timeline):
        """The timeline as (time, value, ease) in order, starting from rest unless it has a key at 0."""
        if kind in _SLOT_TIMELINES:
            rest = self.slots[target].shows if kind == "show" else self.slots[target].tint
        else:
            rest = {"rotate": 0, "move": (0, 0), "scale": (1, 1)}[kind]
        frames = [(time, *key) for time, key in sorted({0: (rest, LINEAR), **timeline}.items())]
        return _split_turns(frames) if kind == "rotate" else frames

    def _write_animation(self, out, animation, events):
        of_slots, of_bones = {}, {}
        for (kind, target), timeline in animation.timelines.items():
            group = of_slots if kind in _SLOT_TIMELINES else of_bones
            group.setdefault(target, []).append((kind, self._frames(kind, target, timeline)))
        for group, targets in ((of_slots, list(self.slots)), (of_bones, list(self.bones))):
            for target, timelines in out.each(group.items()):
                out.count(targets.index(target))
                for kind, frames in out.each(timelines):
                    _write_timeline(out, kind, frames)
        out.raw(bytes(5))  # No timelines for constraints, deformation or draw order.
        for time, name in out.each(sorted(animation.events)):
            out.floats(time)
            out.count(events.index(name))
            out.raw(bytes(6))  # No number, fraction or text.


def _write_timeline(out, kind, frames):
    out.byte(_TIMELINE_CODES[kind])
    for index, (time, value, _) in enumerate(out.each(frames)):
        out.floats(time)
        if kind == "show":
            out.name(value)
            continue
        if kind == "tint":
            out.raw(value)
        else:
            out.floats(*([value] if kind == "rotate" else value))
        if index + 1 < len(frames):
            out.curve(frames[index + 1][2])
