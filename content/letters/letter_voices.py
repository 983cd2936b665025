"""Each letter named, cheered and sounded, and its character's name."""

from string import ascii_uppercase

from kit.recipe import recipe
from kit.sound.voice import LANGUAGES, say
from letters.alphabet import NAMES, VOICE_OF, name_of, sound_of


@recipe(each=[language for language in LANGUAGES if language not in VOICE_OF])
def letters(pack, voice):
    def add(stem, sound):
        encoded = sound.to_bytes(".mp3")
        for language in LANGUAGES:
            if VOICE_OF.get(language, language) == voice:
                pack[f"{stem}_{language}.mp3"] = encoded

    for letter, character in zip(ascii_uppercase, NAMES, strict=True):
        add(f"LET_{letter}", say(name_of(letter, voice), voice))
        add(f"LET_{letter}_EUF", say(name_of(letter, voice) + "!", voice, "excited"))
        add(f"LET_{letter}_FON", say(sound_of(letter, voice), voice, "slow"))
        add(character.upper(), say(character, voice))
