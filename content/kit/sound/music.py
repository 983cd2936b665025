"""Instruments, each `instrument(pitch, seconds)`, and a way to write tunes for them."""

from functools import cache

from kit.sound.synth import hertz, mix, noise, tone


def _ringing(pitch, seconds, modes):
    """A struck thing: each mode is (ratio to the pitch, level, share of the length)."""
    return mix(*((0, tone(pitch * ratio, seconds * share).struck() * level) for ratio, level, share in modes
                 if pitch * ratio < 12000))


def marimba(pitch, seconds=0.3):
    return _ringing(pitch, 0.45 + seconds * 0.6, ((1, 1, 1), (4, 0.22, 0.25), (9.2, 0.05, 0.08)))


def bell(pitch, seconds=0.3):
    return _ringing(pitch, 0.6 + seconds * 1.5,
                    ((1, 1, 1), (2, 0.18, 0.6), (3, 0.08, 0.3), (5.4, 0.04, 0.12)))


def pluck(pitch, seconds=0.3):
    return _ringing(pitch, 0.4 + seconds,
                    [(order, order ** -1.5, order ** -0.6) for order in range(1, 8)]) * 0.7


def flute(pitch, seconds=0.3):
    return tone(pitch, seconds + 0.04, (1, 0.2, 0.1), (5.5, 0.005)).shaped(1, 0.85, 0.65).faded(0.035,
                                                                                                0.09) * 0.6


def horn(pitch, seconds=0.3):
    return tone(pitch, seconds, (1, 0.9, 0.7, 0.45, 0.25, 0.12, 0.05), (6, 0.004)).faded(0.02, 0.05)


def bass(pitch, seconds=0.3):
    return tone(pitch, seconds + 0.15, (1, 0.5, 0.2, 0.06)).struck(3).faded(0.008, 0.08)


def drum(pitch=180, seconds=0.25):
    return tone([pitch * 1.4, pitch, pitch * 0.95, pitch * 0.92],
                seconds).struck() & noise(0.03, pitch * 6).struck() * 0.3


def shaker(pitch=6000, seconds=0.08):
    return noise(seconds, pitch, 0.7).shaped(0, 1, 0.4, 0.15, 0)


def melody(notes, instrument=marimba, step=0.15):
    """Plays words such as "C5 E5 - G5 . C5+E5", one each `step` seconds: "-" holds the note before, "." is a
    rest, "+" joins a chord, and "|" is only for the reader."""
    words = [word for word in notes.split() if word != "|"]
    play = cache(lambda note, steps: instrument(hertz(note), steps * step))
    timed = []
    for index, word in enumerate(words):
        if word not in ("-", "."):
            steps = next(count for count, later in enumerate(words[index + 1:] + ["."], 1) if later != "-")
            timed += [(index * step, play(note, steps)) for note in word.split("+")]
    return mix(*timed)
