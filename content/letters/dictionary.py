"""The dictionary's data file."""

from kit.recipe import recipe
from kit.sound.voice import LANGUAGES
from kit.xml import tag
from letters.alphabet import NAMES
from letters.phrases import PHRASE_SETS
from letters.vocabulary import ANIMAL, words_of


def _word(word):
    return tag("parola", key=word.key, val=word.written, cat=word.category, mp3=1, lin=int(word.category == ANIMAL))


def _phrase(id, tokens):
    return tag("frase", [tag("token", token) for token in tokens], id=id)


@recipe
def dictionary(pack):
    pack["dizionarioData.xml"] = tag(
        "data",
        [tag("parole", map(_word, words_of(language)), language=language) for language in LANGUAGES],
        tag("nomi", [tag("nome", key=id, val=name) for id, name in enumerate(NAMES, 1)]),
        [tag("frasi", [_phrase(*phrase) for phrase in phrases.items()], language=name)
         for name, phrases in PHRASE_SETS.items()])
