"""The mascot's wordless noises."""

from kit.recipe import recipe
from kit.sound.effects import giggle, gulp, munch, raspberry
from kit.sound.synth import silence, vocal

BREATH = silence(0.04)


@recipe
def noises(pack):
    table = {
        "happy_1": vocal("iei", [480, 660, 620], 0.4),
        "happy_2": vocal("uau", [400, 680, 480], 0.55),
        "happy_3": vocal("mm", [420, 460], 0.16) + BREATH + vocal("mmu", [500, 680, 600], 0.35),
        "happy_4": vocal("iu", [480, 560], 0.16) + BREATH + vocal("ii", [700, 860, 780], 0.36),
        "happy_5": vocal("a", [460, 480], 0.13) + BREATH + vocal("a", [680, 720, 560], 0.3),
        "happy_6": vocal("uu", [520, 700], 0.2) + BREATH + vocal("uu", [780, 740, 600], 0.36),
        "happy_7": giggle(700, 3),
        "happy_8": vocal("uiii", [440, 760, 880], 0.5),
        "cheers_2": vocal("iu", [740, 780], 0.24) + BREATH + vocal("uu", [620, 620], 0.36),
        "cheers_3": vocal("iau", [560, 700, 520], 0.3).repeated(2, 0.34),
        "cheers_6": vocal("e", [520, 560], 0.15) + BREATH + vocal("ou", [720, 700, 580], 0.4),
        "no_1": vocal("ma", [480, 470], 0.16) + silence(0.08) + vocal("ma", [390, 350], 0.26),
        "no_2": vocal("mou", [470, 420], 0.2) + BREATH + vocal("mou", [410, 330], 0.3),
        "laugh": giggle(660, 7, "a"),
        "doubtful": vocal("mmu", [380, 340, 360, 540], 0.6),
        "scared": vocal("uaai", [520, 860, 800, 700], 0.6, (13, 0.05)),
        "raspberry": raspberry(),
        "chewing_1": munch(3, 1100),
        "chewing_2": vocal("mam", [420, 460, 380], 0.2).repeated(3, 0.25) & munch(3, 900) * 0.5,
        "drinking_1": gulp(3),
        "drinking_2": gulp(2, 240) + BREATH + vocal("aa", [520, 380], 0.35) * 0.7,
    }
    for number, pitch in enumerate((120, 150, 100), 1):
        burp = vocal("oau", [pitch, pitch * 1.2, pitch * 0.8], 42 / pitch)
        table[f"burp_{number}"] = burp.throbbing(40, 0.7)
    for name, sound in table.items():
        pack[f"sound_pimbo_{name}.mp3"] = sound.at_volume(0.75)
