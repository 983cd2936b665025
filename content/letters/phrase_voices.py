"""The sayings that phrases are made of."""

from kit.recipe import recipe
from kit.sound.voice import LANGUAGES, say
from letters.phrases import SAYINGS


@recipe(each=LANGUAGES)
def sayings(pack, language):
    for token, texts in SAYINGS.items():
        pack[f"{token}_{language}.mp3"] = say(texts[language], language, "excited" if "PRAISE" in token else "calm")
