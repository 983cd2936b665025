"""The mascot's gestures, from which its animations are written. Keys are `{seconds: value}`."""

from kit.rig import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT, SMOOTH

FRONT, BACK = ("dx",), ("sx",)
BOTH = FRONT + BACK
_OUTWARDS = {"dx": -1, "sx": 1}

RAISED = 118  # Degrees that an arm turns from rest to be held high.


def _each(keys, function):
    return {time: function(value) for time, value in keys.items()}


def swing(start, end, beats, first, second, rest=0):
    """Keys that alternate between two values `beats` times, from `rest` at `start` to `rest` at `end`."""
    step = (end - start) / (beats + 1)
    return {start: rest, **{start + step * (i + 1): (first, second)[i % 2] for i in range(beats)}, end: rest}


def cycle(length, first, second, times=1):
    """Keys for a loop that goes from one value to another and back."""
    return {length * i / (2 * times): (first, second)[i % 2] for i in range(2 * times + 1)}


def hold(start, end, value, rest=0, ramp=0.18):
    """Keys that go to a value, stay there and come back."""
    return {start: rest, start + ramp: value, end - ramp: value, end: rest}


class Act:
    """One animation. Every gesture returns the act, so that they chain."""

    def __init__(self, rig, name):
        self.keys = rig.animation(name)

    def squash(self, keys, ease=SMOOTH):
        """Flattens the body by a share of its height, or stretches it when negative, keeping its volume."""
        self.keys.scale("body", _each(keys, lambda amount: (1 + amount * 0.8, 1 - amount)), ease)
        return self

    def lean(self, keys):
        """Tips the body forwards by degrees."""
        self.keys.rotate("body", keys)
        return self

    def shift(self, keys, ease=SMOOTH):
        """Moves the whole figure."""
        self.keys.move("hips", keys, ease)
        return self

    def hop(self, start, length, height):
        """Crouches, jumps and lands, all within `length`; the ears trail behind."""
        crouch, top, land, low, end = (start + length * share for share in (0.18, 0.47, 0.74, 0.85, 1))
        self.shift({crouch: (0, 0)}).shift({top: (0, height)}, EASE_OUT).shift({land: (0, 0)}, EASE_IN)
        self.squash({start: 0, crouch: 0.13, (crouch + top) / 2: -0.1, top: -0.02, land: -0.05, low: 0.11, end: 0})
        self.feet({crouch: 0, top: -25, land: 0})
        return self.ears({start: 0, crouch: -5, (crouch + top) / 2: 16, land: -12, low: 12, end: 0})

    def feet(self, keys):
        """Turns the toes up by degrees."""
        for side in BOTH:
            self.keys.rotate(f"foot {side}", _each(keys, lambda angle: angle * _OUTWARDS[side]))
        return self

    def stride(self, length, reach, lift):
        """One step of each foot."""
        path = [(-reach, 0), (0, 0), (reach, 0), (0, lift)]
        for phase, side in ((0, "dx"), (2, "sx")):
            inwards = -_OUTWARDS[side] * 30
            steps = {length * i / 4: (i + phase) % 4 for i in range(5)}
            self.keys.move(f"foot {side}", _each(steps, lambda i: (path[i][0] + inwards, path[i][1])), LINEAR)
            self.keys.rotate(f"foot {side}", _each(steps, lambda i: (-18, 0, 22, 5)[i]), LINEAR)
        # Both feet point the way the mascot goes.
        self.keys.scale("foot sx", {0: (-1, 1)})
        return self

    def arms(self, keys, sides=BOTH, ease=SMOOTH, bone="braccio"):
        """Lifts arms by degrees from rest, reaching further as they rise; negative folds them over the belly."""
        for side in sides:
            out, name = _OUTWARDS[side], f"{bone} {side}"
            reach = _each(keys, lambda angle: max(angle, 0) / RAISED)
            self.keys.rotate(name, _each(keys, lambda angle: angle * out), ease)
            self.keys.move(name, _each(reach, lambda share: (45 * share * out, 190 * share)), ease)
            self.keys.scale(name, _each(reach, lambda share: 1 + 0.2 * share), ease)
        return self

    def ears(self, keys):
        """Lets the ears droop by degrees, or pricks them when negative."""
        for side in BOTH:
            for bone in ("ear", "side ear"):
                self.keys.rotate(f"{bone} {side}", _each(keys, lambda angle: -angle * _OUTWARDS[side]))
        self.keys.rotate("crest", _each(keys, lambda angle: -0.3 * angle))
        return self

    def tail(self, keys):
        self.keys.rotate("tail", keys)
        return self

    def face(self, keys):
        """Slides the face over the body, which reads as turning the head."""
        self.keys.move("face", keys)
        self.keys.move("nose", _each(keys, lambda to: (to[0] * 0.25, to[1] * 0.2)))
        return self

    def gaze(self, keys):
        """Points the pupils; (1, 0) is as far back, and (0, 1) as far up, as they go."""
        for side in BOTH:
            squint = 15 * _OUTWARDS[side] + 8
            self.keys.move(f"pupil {side}", _each(keys, lambda to: (to[0] * 36 + abs(to[0]) * squint, to[1] * 40)))
        return self

    def eyes(self, keys, sides=BOTH):
        """Shows the eyes "open", "happy", "shut" or "tight"."""
        for side in sides:
            self.keys.show(f"eye {side}", keys)
            self.keys.show(f"pupil {side}", _each(keys, lambda look: f"pupil {side}" if look == "open" else None))
        return self

    def close_eyes(self, start, end, look="happy", sides=BOTH):
        """The lids come down at `start` and are up again at `end`."""
        for side in sides:
            self.keys.scale(f"eye {side}", {start: 1, start + 0.05: (1.05, 0.4), start + 0.051: 1,
                                            end - 0.061: 1, end - 0.06: (1.05, 0.4), end: 1}, LINEAR)
        return self.eyes({start + 0.05: look, end - 0.06: "open"}, sides)

    def blink(self, time):
        return self.close_eyes(time, time + 0.19, "shut")

    def stare(self, keys, pupils=1):
        """Widens the eyes by a share; `pupils` above 1 swells them with delight, below 1 shrinks them in fright."""
        for side in BOTH:
            self.keys.scale(f"eye {side}", _each(keys, lambda share: 1 + share))
            self.keys.scale(f"pupil {side}", _each(keys, lambda share: pupils if share else 1))
        return self

    def brows(self, keys, worry=0, sides=BOTH):
        """Raises the brows by a share; `worry` tilts their inner ends up by degrees as they go."""
        for side in sides:
            self.keys.move(f"brow {side}", _each(keys, lambda share: (0, 45 * share)))
            self.keys.rotate(f"brow {side}", _each(keys, lambda share: -worry * abs(share) * _OUTWARDS[side]))
        return self

    def cheeks(self, keys):
        for side in BOTH:
            self.keys.scale(f"cheek {side}", keys)
        return self

    def mouth(self, keys):
        self.keys.show("mouth", keys)
        return self

    def jaw(self, keys):
        """Scales whichever mouth shows."""
        self.keys.scale("bocca", keys)
        return self

    def say(self, mouth, start, end):
        """Opens into a mouth and closes back to the smile."""
        return self.mouth({start: mouth, end: "smile"}).jaw(
            {start - 0.001: 1, start: (0.85, 0.45), start + 0.1: 1, end - 0.1: 1, end - 0.001: (0.85, 0.45), end: 1})

    def chew(self, start, end, bites):
        beats = 2 * bites - 1
        self.mouth({start: "pursed", end: "smile"})
        self.keys.move("bocca", swing(start, end, beats, (14, -34), (-14, 12), (0, 0)))
        self.cheeks(swing(start, end, beats, 1.5, 1.15, 1)).ears(swing(start, end, beats, 7, -3))
        return self.squash(swing(start, end, beats, 0.05, -0.01))

    def tongue(self, start, end):
        """Sticks the tongue out and wags it."""
        self.keys.show("tongue", {start: "tongue", end: None})
        self.keys.scale("tongue", hold(start, end, 1.1, rest=(0.8, 0.1), ramp=0.1))
        self.keys.rotate("tongue", swing(start, end, 9, 13, -13))
        return self.mouth({start: "pursed", end: "smile"})

    def effect(self, name, start, end, sides=BOTH, origin=(0, 0), drift=(110, 190), size=1.15):
        """Pops a heart, a sparkle or the like beside the head and lets it drift outwards."""
        for side in sides:
            slot, out = f"effect {side}", _OUTWARDS[side]
            self.keys.show(slot, {start: name, end: None})
            self.keys.scale(slot, {start: 0.1, start + 0.22: size}, OVERSHOOT)
            self.keys.scale(slot, {end - 0.15: size, end: 0.1})
            self.keys.move(slot, {start: (out * origin[0], origin[1]),
                                  end: (out * (origin[0] + drift[0]), origin[1] + drift[1])}, EASE_OUT)
        return self

    def curl(self, keys, ease=SMOOTH):
        """From 0 standing to 1 curled up: sitting on its feet, with arms and tail tucked in."""
        self.keys.move("body", _each(keys, lambda share: (0, -135 * share)), ease)
        for bone, shrink in (("tail", 0.3), ("cape", 0.12)):
            self.keys.scale(bone, _each(keys, lambda share: 1 - shrink * share), ease)
        for side in BOTH:
            out = _OUTWARDS[side]
            self.keys.rotate(f"shoulder {side}", _each(keys, lambda share: -88 * share * out), ease)
            self.keys.move(f"shoulder {side}", _each(keys, lambda share: (-60 * share * out, -130 * share)), ease)
            self.keys.scale(f"shoulder {side}", _each(keys, lambda share: 1 - 0.22 * share), ease)
        return self
