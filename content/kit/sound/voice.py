"""Spoken words, by eSpeak NG."""

import re
import subprocess
import sys
from html import escape
from pathlib import Path

import numpy as np

from kit.sound import speech
from kit.sound.synth import Sound

_VOICES = {"en": "en-us", "fr": "fr-fr", "it": "it", "de": "de", "es": "es", "pt": "pt-br", "ru": "ru",
           "zh": "cmn-latn-pinyin", "ja": "ja"}
LANGUAGES = tuple(_VOICES)

# (words a minute, pitch from 0 to 99)
_MOODS = {"calm": (135, 58), "excited": (150, 82), "slow": (100, 58)}
_RATE = speech.RATE
_SILENCE = 65
_LONG_PAUSE = 1.2 * _RATE


def say(words, language, mood="calm", pitch=None):
    """The words, trimmed of silence. Japanese must be kana; Chinese may be characters or pinyin with tone
    digits; [[double brackets]] hold the synthesiser's phonemes."""
    return say_each([words], language, mood, pitch)[0]


def say_each(texts, language, mood="calm", pitch=None):
    """`say` for many texts, far faster: starting the synthesiser costs more than ten words do. It reads them
    all in one go, and the recording is cut at the long pauses between them."""
    texts = [str(text) for text in texts]
    if language == "ja" and (kanji := re.search("[\u4e00-\u9fff]+", "".join(texts))):
        raise ValueError(f"write '{kanji[0]}' in kana: the synthesiser cannot read kanji")
    speed, usual_pitch = _MOODS[mood]
    script = ' \n\n<break time="2s"/> '.join(escape(text, quote=False) for text in texts)
    recording = subprocess.run([sys.executable, "-I", "-S", Path(speech.__file__), f"{_VOICES[language]}+f3",
                                str(speed), str(usual_pitch if pitch is None else pitch)],
                               input=f"{script} \n".encode(), stdout=subprocess.PIPE, check=True).stdout
    samples = np.frombuffer(recording, "=i2")
    heard = np.flatnonzero(np.abs(samples) > _SILENCE)
    runs = np.split(heard, np.flatnonzero(np.diff(heard) > _LONG_PAUSE) + 1) if heard.size else []
    if len(runs) != len(texts):
        raise ValueError(f"one of {texts} is silent in '{language}', or has a long pause")
    spoken = (Sound(samples[run[0]:run[-1] + 1] / 32768, _RATE).faded(0.002, 0.01) for run in runs)
    return [Sound(np.pad(sound.samples, _RATE // 50), _RATE, volume=1.3) for sound in spoken]
