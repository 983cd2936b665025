"""The words of the dictionary."""

from dataclasses import dataclass
from pathlib import Path
from string import ascii_uppercase

from kit.sound.voice import LANGUAGES
from letters.romanise import romanised

THING, ANIMAL, COLOUR = 1, 3, 4
LONGEST_WORD = 10


@dataclass
class Entry:
    key: str
    picture: str
    category: int
    cells: dict


@dataclass
class Word:
    key: str
    category: int
    written: str
    spoken: str
    voice: str  # the language that it is spoken in


def _read_entries():
    categories = {"[things]": THING, "[animals]": ANIMAL, "[colours]": COLOUR}
    for line in Path(__file__).with_name("words.txt").read_text(encoding="utf-8").splitlines():
        if line in categories:
            category = categories[line]
        elif line and not line.startswith("#"):
            key, picture, *cells = line.split()
            yield Entry(key, picture, category, dict(zip(LANGUAGES, cells, strict=True)))


ENTRIES = list(_read_entries())


def words_of(language):
    """The game would silently drop a long word, and a letter without words with it, so slips are caught here."""
    words = []
    for entry in ENTRIES:
        if entry.cells[language] == "-":
            continue
        voice = "en" if entry.cells[language] == "=" else language
        written = romanised(entry.cells[voice], voice)
        if len(written) > LONGEST_WORD or written[0] not in ascii_uppercase or not written.isalpha():
            raise ValueError(f"'{written}' ({language}) does not fit the dictionary")
        words.append(Word(entry.key, entry.category, written, entry.cells[voice], voice))
    if lacking := set(ascii_uppercase) - {word.written[0] for word in words if word.category != COLOUR}:
        raise ValueError(f"'{language}' has no word for {sorted(lacking)}")
    return words
