"""Sounds and the few things that they are made of. Times are seconds; pitches are hertz.

Wherever a pitch, a level or a band is asked for, a list of values glides through them over the sound's
length.
"""

import subprocess
import tempfile
import wave
import zlib
from pathlib import Path

import numpy as np

RATE = 44100


class Sound:
    """Mono samples. `a + b` plays one after the other, `a & b` both at once, and `a * 0.5` scales one within
    a mix. Every file is brought to the same loudness, times `volume`."""

    def __init__(self, samples, rate=RATE, volume=1):
        self.samples, self.rate, self.volume = np.asarray(samples, float), rate, volume

    @property
    def seconds(self):
        return len(self.samples) / self.rate

    def __add__(self, other):
        return mix((0, self), (self.seconds, other))

    def __and__(self, other):
        return mix((0, self), (0, other))

    def __mul__(self, gain):
        return self._with(self.samples * gain)

    def at_volume(self, volume):
        return Sound(self.samples, self.rate, volume)

    def shaped(self, *levels):
        """With a level that glides through the values."""
        return self * glide(levels, len(self.samples))

    def faded(self, attack=0.004, release=0.03):
        t = np.arange(len(self.samples)) / self.rate
        return self * np.clip(np.minimum(t / attack, (t[-1] - t) / release), 0, 1)

    def struck(self, decay=6):
        """Dying away, by a factor of e to the `decay` over its length."""
        return (self * np.exp(-decay * np.linspace(0, 1, len(self.samples)))).faded(0.002, 0.02)

    def throbbing(self, per_second, depth=1):
        t = np.arange(len(self.samples)) / self.rate
        return self * (1 - depth * (0.5 + 0.5 * np.cos(2 * np.pi * per_second * t)))

    def pitched(self, factor):
        """Higher and shorter, or lower and longer."""
        count = len(self.samples)
        return self._with(np.interp(np.arange(0, count, factor), np.arange(count), self.samples))

    def repeated(self, times, every):
        return mix(*((index * every, self) for index in range(times)))

    def echoing(self, delay=0.11, level=0.25):
        return mix(*((delay * index, self * level ** index) for index in range(4)))

    def looped(self, seconds):
        """Exactly that long, with what rings on beyond the end folded into the start."""
        count = round(seconds * self.rate)
        return self._with(np.pad(self.samples, (0, -len(self.samples) % count)).reshape(-1,
                                                                                        count).sum(axis=0))

    def seamless(self, overlap=0.25):
        """For a steady sound that will loop: its end fades into its start, and it is shorter by `overlap`."""
        t = np.arange(len(self.samples)) / self.rate
        return (self * np.sqrt(np.clip(np.minimum(t, t[-1] - t) / overlap, 0,
                                       1))).looped(self.seconds - overlap)

    def to_bytes(self, suffix):
        if suffix != ".mp3":
            raise ValueError(f"a sound cannot be a {suffix} file")
        window = min(len(self.samples), self.rate // 10)
        energy = np.cumsum(np.pad(self.samples, (1, 0)) ** 2)
        loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
        gain = min(0.16 * self.volume / (loudest + 1e-9), 0.85 / (np.abs(self.samples).max() + 1e-9))
        # Through files, not pipes, so that the encoder can go back and note its padding: loops need that.
        with tempfile.TemporaryDirectory() as folder:
            with wave.open(f"{folder}/in.wav", "wb") as file:
                file.setparams((1, 2, self.rate, 0, "NONE", ""))
                file.writeframes((self.samples * gain * 32767).astype("<i2").tobytes())
            subprocess.run(["lame", "--silent", "--noreplaygain", "--resample", str(self.rate / 1000), "-q",
                            "7",
                            "-b", "64", "in.wav", "out.mp3"], cwd=folder, check=True)
            return Path(folder, "out.mp3").read_bytes()

    def _with(self, samples):
        return Sound(samples, self.rate, self.volume)


def mix(*timed):
    """Sounds laid out in time, each given as (start, sound)."""
    placed = [(round(start * RATE),
               (sound if sound.rate == RATE else sound.pitched(sound.rate / RATE)).samples)
              for start, sound in timed]
    total = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        total[start:start + len(samples)] += samples
    return Sound(total)


def glide(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


def hertz(note):
    """The pitch of a note such as "C4", "F#5" or "Bb3"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note[1:].count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def silence(seconds):
    return Sound(np.zeros(round(seconds * RATE)))


def _phase(pitch, seconds, vibrato):
    count, (per_second, depth) = round(seconds * RATE), vibrato
    pitches = np.exp(glide(np.log(pitch),
                           count)) * (1 + depth * np.sin(2 * np.pi * per_second * np.arange(count) / RATE))
    return pitches, 2 * np.pi * np.cumsum(pitches) / RATE


def tone(pitch, seconds, partials=(1,), vibrato=(0, 0)):
    """`partials` are the harmonics' levels; `vibrato` is (per second, share of the pitch)."""
    _, phase = _phase(pitch, seconds, vibrato)
    return Sound(sum(level * np.sin(phase * order)
                     for order, level in enumerate(partials, 1) if level) / sum(partials))


def noise(seconds, band, width=1):
    """A hiss round the pitch `band`, about `width` octaves wide."""
    count, bands = round(seconds * RATE), np.atleast_1d(band)
    spectrum = np.fft.rfft(chance(seconds, band, width).standard_normal(count))
    octaves = np.log2(np.fft.rfftfreq(count, 1 / RATE) + 1)
    steps = np.exp(glide(np.log(bands), 4 * len(bands) - 3))
    total = np.zeros(count)
    for centre, share in zip(steps, np.eye(len(steps))):
        layer = np.fft.irfft(spectrum * np.exp(-2 * ((octaves - np.log2(centre)) / width) ** 2), count)
        total += layer / layer.std() * glide(share, count)
    return Sound(total * 0.35)


def chance(*arguments):
    """A random source that depends on the arguments alone."""
    return np.random.default_rng(zlib.crc32(repr(arguments).encode()))


# The first two resonances of a small creature's mouth.
_VOWELS = {"a": (950, 1500), "e": (620, 2300), "i": (380, 2900), "o": (560, 1000), "u": (380, 850),
           "m": (280, 420)}


def vocal(vowels, pitch, seconds, vibrato=(6, 0.012)):
    """A sung glide through some of "aeioum": vocal("uau", [300, 500, 350], 0.6) is "wow"."""
    pitches, phase = _phase(pitch, seconds, vibrato)
    first, second = (glide([_VOWELS[vowel][index] for vowel in vowels], len(phase)) for index in (0, 1))
    total = np.zeros(len(phase))
    for order in range(1, int(4200 / pitches.min()) + 1):
        partial = pitches * order
        level = 1 / (1 + ((partial - first) / 150) ** 2) + 0.6 / (1 + ((partial - second) / 220) ** 2)
        total += (level + 0.3 / order ** 2) / order ** 0.5 * np.sin(phase * order)
    return Sound(total / np.abs(total).max()).faded(0.02, seconds * 0.35)
