"""The 26 letters as they are named and sounded, and the characters who stand for them."""

from string import ascii_uppercase

# In the alphabet's order: a character's id is its letter's place in it.
NAMES = """Alba Bruno Cleo Dino Emma Fifi Gabi Hugo Ivo Juno Kiki Lola Milo Nina Otto Pippa Quino Rosa Sami Tito
           Uma Vito Wanda Xena Yuki Zoe""".split()

# The languages of other scripts call the Latin letters as English does.
VOICE_OF = {"ru": "en", "zh": "en", "ja": "en"}

# Letters that the synthesiser would read as a word.
_NAMED = {"en": {"A": "[['eI]]"}, "fr": {"Y": "i grec"}, "es": {"Y": "i griega"}, "pt": {"E": "[['E]]"}}

# In the synthesiser's phonemes.
_SOUNDS = dict(zip(ascii_uppercase, "a b@ k@ d@ e f: g@ h@ i j@ k@ l@ m@ n@ o p@ k@ r@ s: t@ u v@ w@ ks j@ z@".split()))
_OWN_SOUNDS = {
    "en": {"A": "a", "E": "E", "I": "I", "J": "dZ@", "O": "0", "Q": "kw@", "U": "V"},
    "fr": {"E": "@", "J": "Z@", "U": "y", "Y": "i"},
    "it": {"J": "dZ@", "Q": "kw@", "Y": "i", "Z": "dz@"},
    "de": {"Q": "kv@", "V": "f:", "W": "v@", "Z": "ts"},
    "es": {"J": "x:", "V": "b@", "Z": "T:"},
    "pt": {"J": "Z@", "X": "S:", "Y": "i"},
}


def name_of(letter, language):
    return _NAMED.get(language, {}).get(letter, letter)


def sound_of(letter, language):
    """Where H is silent, its name stands in."""
    if letter == "H" and language not in ("en", "de"):
        return letter
    return f"[['{_OWN_SOUNDS[language].get(letter, _SOUNDS[letter])}]]"
