"""Every word of the dictionary, spoken."""

from kit.recipe import recipe
from kit.sound.voice import LANGUAGES, say_each
from letters.vocabulary import words_of


@recipe(each=LANGUAGES)
def words(pack, language):
    for voice in sorted({language, "en"}):
        spoken = [word for word in words_of(language) if word.voice == voice]
        for word, sound in zip(spoken, say_each([word.spoken for word in spoken], voice)):
            pack[f"{word.key}_{language}.mp3"] = sound
