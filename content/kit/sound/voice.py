"""Spoken words, by eSpeak NG."""

import re
import subprocess

import numpy as np

from kit.sound.synth import Sound

_VOICES = {"en": "en-us", "fr": "fr-fr", "it": "it", "de": "de", "es": "es", "pt": "pt-br", "ru": "ru",
           "zh": "cmn-latn-pinyin", "ja": "ja"}
LANGUAGES = tuple(_VOICES)

# (words a minute, pitch from 0 to 99)
_MOODS = {"calm": (135, 58), "excited": (150, 82), "slow": (100, 58)}
_RATE = 22050
_HEADER = 44


def say(words, language, mood="calm", pitch=None):
    """The words, trimmed of silence. Japanese must be kana; Chinese may be characters or pinyin with tone
    digits; [[double brackets]] hold the synthesiser's phonemes."""
    if language == "ja" and re.search("[\u4e00-\u9fff]", str(words)):
        raise ValueError(f"write '{words}' in kana: the synthesiser cannot read kanji")
    speed, usual_pitch = _MOODS[mood]
    wave = subprocess.run(["espeak-ng", "--stdout", "-z", "-b", "1", "-v", f"{_VOICES[language]}+f3", "-a",
                           "70",
                           "-s", str(speed), "-p", str(usual_pitch if pitch is None else pitch)],
                          input=str(words).encode(), stdout=subprocess.PIPE, check=True).stdout
    samples = np.frombuffer(wave[_HEADER:], "<i2") / 32768
    heard = np.flatnonzero(np.abs(samples) > 0.002)
    if not heard.size:
        raise ValueError(f"'{words}' is silent in '{language}'")
    spoken = Sound(samples[heard[0]:heard[-1] + 1], _RATE).faded(0.002, 0.01)
    return Sound(np.pad(spoken.samples, _RATE // 50), _RATE, volume=1.3)
