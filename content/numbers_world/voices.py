"""The numbers spoken, cheered and sung."""

from kit.recipe import recipe
from kit.sound.music import marimba
from kit.sound.synth import hertz
from kit.sound.voice import LANGUAGES, say, say_each

SCALE = "C5 D5 E5 F5 G5 A5 B5 C6 D6".split()
KANA = "ぜろ いち に さん よん ご ろく なな はち きゅう じゅう".split()


@recipe(each=LANGUAGES)
def numbers(pack, language):
    words = KANA if language == "ja" else range(11)
    for n, sound in enumerate(say_each(words, language)):
        pack[f"NUM_{n}_{language}.mp3"] = sound
    for n, sound in enumerate(say_each([f"{word}!" for word in words], language, "excited")):
        pack[f"NUM_{n}_EUF_{language}.mp3"] = sound
    for n, note in enumerate(SCALE, 1):
        sung = say(words[n], language, "slow", pitch=36 + 7 * n)
        pack[f"NUM_{n}_MUS_{language}.mp3"] = sung & marimba(hertz(note), 0.6) * 0.2
