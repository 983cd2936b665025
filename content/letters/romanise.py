"""Russian, Chinese and Japanese words in Latin letters, which are all that the letters world teaches."""

import re

_CYRILLIC = dict(zip("абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
                     "a,b,v,g,d,e,yo,zh,z,i,y,k,l,m,n,o,p,r,s,t,u,f,h,ts,ch,sh,shch,,y,,e,yu,ya".split(",")))

_KANA_ROWS = {"": "あいうえお", "k": "かきくけこ", "g": "がぎぐげご", "s": "さしすせそ", "z": "ざじずぜぞ", "t": "たちつてと",
              "d": "だぢづでど", "n": "なにぬねの", "h": "はひふへほ", "b": "ばびぶべぼ", "p": "ぱぴぷぺぽ", "m": "まみむめも",
              "y": "や・ゆ・よ", "r": "らりるれろ", "w": "わ・・・を"}
_KANA = {kana: consonant + vowel for consonant, row in _KANA_ROWS.items() for kana, vowel in zip(row, "aiueo")}
_KANA |= {"し": "shi", "ち": "chi", "つ": "tsu", "ふ": "fu", "じ": "ji", "ん": "n", "ゃ": "+a", "ゅ": "+u", "ょ": "+o"}
_KATAKANA_TO_HIRAGANA = {code: code - 0x60 for code in range(ord("ァ"), ord("ヶ"))}


def _hepburn(kana):
    word = "".join(_KANA.get(sign, sign) for sign in kana.translate(_KATAKANA_TO_HIRAGANA))
    word = re.sub(r"(sh|ch|j)i\+", r"\1", word).replace("i+", "y")
    return re.sub("(.)ー", r"\1\1", re.sub("っ(.)", r"\1\1", word))


def romanised(word, language):
    if language == "ru":
        word = "".join(_CYRILLIC[letter] for letter in word.replace("жё", "жо"))
    elif language == "zh":
        word = re.sub(r"\d", "", word)
    elif language == "ja":
        word = _hepburn(word)
    return word.capitalize()
