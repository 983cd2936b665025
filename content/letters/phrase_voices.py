"""The sayings that phrases are made of."""

from kit.recipe import recipe
from kit.sound.voice import LANGUAGES, say_each
from letters.phrases import SAYINGS


@recipe(each=LANGUAGES)
def sayings(pack, language):
    praise = [token for token in SAYINGS if "PRAISE" in token]
    for mood, tokens in (("excited", praise), ("calm", [token for token in SAYINGS if token not in praise])):
        for token, sound in zip(tokens, say_each([SAYINGS[token][language] for token in tokens], language, mood)):
            pack[f"{token}_{language}.mp3"] = sound
