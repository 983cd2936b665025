"""The four looping themes, each sixteen bars of eight steps, and the tune of the celebration."""

from kit.recipe import recipe
from kit.sound.music import bass, bell, drum, flute, marimba, melody, pluck, shaker
from kit.sound.synth import mix

# A chord's bass root, its bass fifth and the three notes above.
CHORDS = {
    "C": "C3 G2 E4 G4 C5", "Dm": "D3 A2 D4 F4 A4", "Em": "E3 B2 E4 G4 B4", "F": "F2 C3 C4 F4 A4",
    "G": "G2 D3 D4 G4 B4", "Am": "A2 E3 C4 E4 A4", "Bb": "Bb2 F3 D4 F4 Bb4", "D": "D3 A2 D4 F#4 A4",
}

# Accompaniments, as bars of the bass, of the chord and of the drum.
OOMPAH = ("{0} - . . {1} - . .", ". . {2}+{3}+{4} . . . {2}+{3}+{4} .", "A2 . . . A2 . . .")
STROLL = ("{0} - - . {1} - {0} .", "{2} {3} {4} {3} {2} {3} {4} {3}", "A2 . . . . . . .")
CALYPSO = ("{0} - . {0} . . {1} .", ". {2}+{4} . {3}+{4} . {2}+{4} {3}+{4} .", "D3 . . A3 . . A3 D4")
LULL = ("{0} - - - {1} - - -", "{2} . {3} {4} . {3} {4} .", "G2 . . . . . . .")

# (beats a minute, lead of the first half, lead of the second, accompaniment, chords, tune)
THEMES = {
    1: (112, marimba, flute, OOMPAH, "C C F C F C Dm G  F G Em Am F C G C", """
        E5 . G5 . G5 E5 C5 . | E5 . G5 . C6 - - . | A5 . A5 G5 F5 . A5 . | G5 - E5 - C5 - . . |
        F5 . A5 . A5 G5 F5 . | E5 . G5 . G5 F5 E5 . | D5 . F5 . A5 . F5 . | G5 - - - . . . . |
        A5 - - G5 F5 - A5 - | B5 - - A5 G5 - D5 - | E5 - G5 - B5 - G5 - | A5 - - - E5 - . . |
        F5 - A5 - C6 - A5 - | G5 - E5 - C5 - E5 - | D5 - G5 - F5 - D5 - | C5 - - - . . . ."""),
    2: (100, bell, marimba, STROLL, "F Dm Bb C F Dm C F  Bb F C Dm Bb F C C", """
        A5 - C6 - A5 G5 F5 - | D5 - F5 - A5 - - . | Bb5 - A5 G5 F5 - D5 - | E5 - G5 - C5 - - . |
        A5 - C6 - A5 G5 F5 - | D6 - C6 - A5 - F5 - | G5 - A5 G5 E5 - G5 - | F5 - - - . . . . |
        D5 F5 Bb5 . Bb5 . D6 . | C6 . A5 . F5 - . . | E5 G5 C6 . C6 . Bb5 . | A5 . F5 . D5 - . . |
        D5 F5 Bb5 . D6 . Bb5 . | A5 . C6 . A5 . F5 . | G5 . E5 . C5 D5 E5 F5 | G5 - - - . . . ."""),
    3: (92, flute, bell, LULL, "G Em C D G Em D G  C G Am D C G D D", """
        B4 - D5 - G5 - - F#5 | E5 - G5 - B4 - - . | C5 - E5 - G5 - E5 - | D5 - - - A4 - . . |
        B4 - D5 - G5 - A5 - | B5 - G5 - E5 - - . | D5 - F#5 - A5 - F#5 - | G5 - - - - - . . |
        E5 G5 C6 - B5 A5 G5 - | D5 G5 B5 - A5 G5 D5 - | C5 E5 A5 - G5 E5 C5 - | D5 - F#5 - A5 - - . |
        E5 G5 C6 - E6 - C6 - | D6 - B5 - G5 - B5 - | A5 - F#5 - D5 - E5 - | F#5 - - - . . . ."""),
    4: (116, marimba, pluck, CALYPSO, "C F G C C F G C  Am F C G Am F G G", """
        G5 . E5 G5 . E5 C5 . | A5 . F5 A5 . C6 A5 . | G5 . D5 G5 . B5 A5 G5 | E5 . . C5 . . . . |
        G5 . E5 G5 . C6 G5 . | A5 . C6 A5 . G5 F5 . | D5 . G5 F5 . E5 D5 . | C5 . . C6 . . . . |
        A5 - . E5 . A5 C6 . | A5 - . F5 . C5 F5 . | G5 - . E5 . G5 C6 . | B5 - . G5 . D5 . . |
        A5 - . E5 . A5 C6 . | C6 - . A5 . F5 A5 . | B5 . G5 D5 . G5 A5 . | B5 - . G5 . . . ."""),
}

VICTORY = (140, marimba, bell, OOMPAH, "C F G C C F G C", """
    C5 E5 G5 . G5 . E5 G5 | A5 . C6 . A5 . F5 . | G5 A5 B5 . D6 . B5 . | C6 . G5 . E5 . . . |
    C5 E5 G5 . C6 . G5 . | F5 A5 C6 . F6 . C6 . | D6 . B5 . G5 A5 B5 . | C6 - - - . . . .""")


def arrange(tempo, first_lead, second_lead, accompaniment, chords, tune):
    step, chords, bars = 30 / tempo, chords.split(), tune.split("|")
    half, seconds = len(bars) // 2, len(bars) * 8 * step
    low, middle, beat = (" ".join(bar.format(*CHORDS[chord].split()) for chord in chords)
                         for bar in accompaniment)
    lead = mix((0, melody(" ".join(bars[:half]), first_lead, step)),
               (seconds / 2, melody(" ".join(bars[half:]), second_lead, step)))
    return mix((0, lead.echoing(step * 1.5, 0.16)), (0, melody(low, bass, step) * 0.6),
               (0, melody(middle, pluck, step) * 0.2), (0, melody(beat, drum, step) * 0.25),
               (step, shaker().repeated(len(bars) * 4, step * 2) * 0.1)).looped(seconds)


@recipe(each=THEMES)
def theme(pack, number):
    pack[f"maintheme_{number}.mp3"] = arrange(*THEMES[number]).at_volume(1.5)


@recipe
def victory(pack):
    pack["happy_win_long.mp3"] = arrange(*VICTORY)
