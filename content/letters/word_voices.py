"""Every word of the dictionary, spoken."""

from kit.recipe import recipe
from kit.sound.voice import LANGUAGES, say
from letters.vocabulary import words_of


@recipe(each=LANGUAGES)
def words(pack, language):
    for word in words_of(language):
        pack[f"{word.key}_{language}.mp3"] = say(word.spoken, word.voice)
