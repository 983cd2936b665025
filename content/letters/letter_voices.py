"""Each letter named, cheered and sounded, and its character's name."""

from string import ascii_uppercase

from kit.recipe import recipe
from kit.sound.voice import LANGUAGES, say_each
from letters.alphabet import NAMES, VOICE_OF, name_of, sound_of


@recipe(each=[language for language in LANGUAGES if language not in VOICE_OF])
def letters(pack, voice):
    def add(stems, texts, mood):
        for stem, sound in zip(stems, say_each(texts, voice, mood), strict=True):
            encoded = sound.to_bytes(".mp3")
            for language in LANGUAGES:
                if VOICE_OF.get(language, language) == voice:
                    pack[f"{stem}_{language}.mp3"] = encoded

    stems = [f"LET_{letter}" for letter in ascii_uppercase]
    names = [name_of(letter, voice) for letter in ascii_uppercase]
    add(stems, names, "calm")
    add([f"{stem}_EUF" for stem in stems], [f"{name}!" for name in names], "excited")
    add([f"{stem}_FON" for stem in stems], [sound_of(letter, voice) for letter in ascii_uppercase], "slow")
    add([name.upper() for name in NAMES], NAMES, "calm")
