"""What the toys round the jigsaw puzzles sound like when they are touched."""

from kit.recipe import recipe
from kit.sound import effects as fx
from kit.sound.music import bell, drum, horn, melody, pluck, shaker
from kit.sound.synth import mix, noise, silence, vocal


@recipe
def toys(pack):
    table = {
        "Aereo": fx.motor(2, [110, 170, 180, 130], 28),  # aeroplane
        "Aquilone": fx.whoosh(1.3).throbbing(9, 0.5),  # kite
        "Bicchiere": fx.chime("A6 A6", 0.14) + fx.bubbles(0.3) * 0.5,  # glass
        "Camion": fx.motor(1.6, 60, 14) & fx.honk(220) * 0.6,  # lorry
        "Colore": fx.squish() + fx.squish(380),  # paint
        "Coniglietto": fx.boing(330, 0.28).repeated(3, 0.32),  # bunny
        "Dinosauro": fx.roar(150),
        "Girandola": fx.whoosh(1.2, (900, 2200, 1100)).throbbing(16),  # pinwheel
        "Macchinina_1": fx.motor(0.9, [90, 190], 22),  # toy car
        "Macchinina_2": fx.motor(0.8, [190, 90], 22) + fx.honk(480) * 0.6,
        "Orsetto": vocal("muau", [220, 290, 200], 0.7),  # teddy
        "Palla": mix(*((start, drum(190) * (1 - start * 0.7)) for start in (0, 0.4, 0.68, 0.87, 1))),  # ball
        "Palloncino_1": fx.slide(400, 1000, 0.7),  # balloon
        "Palloncino_2": fx.raspberry(210, 0.9),
        "Pianola": melody("C5 C5 G5 G5 A5 A5 G5 -", pluck, 0.2),
        "Rana": fx.croak(),  # frog
        "Razzo": fx.whoosh(1.5, (200, 900, 2600)) & fx.slide(250, 1200, 1.4) * 0.15,  # rocket
        "Robottino": melody("C5 G5 E5 . A4 E5 C6", horn, 0.09).throbbing(45, 0.6),
        "Ruspa": fx.motor(1.6, [55, 75, 60], 10) & silence(0.7) + fx.rustle(0.6, 700) * 0.5,  # digger
        # Squirrel in the shower.
        "Scoiattolo_Doccia": noise(1.6, 3500).faded(0.2, 0.5) * 0.4 & fx.giggle(800),
        "Scoiattolo_Paracadute": fx.puff() + fx.slide(1000, 450, 1.1) * 0.5,  # squirrel with a parachute
        "Tamburello": (drum(240) & shaker(6000, 0.16)).repeated(4, 0.2),  # tambourine
        "Trottola": fx.slide(520, 700, 1.4).throbbing(13, 0.7),  # spinning top
        "Uccellino": fx.chirp(2100) + silence(0.15) + fx.chirp(2500, 2),  # little bird
        "Unicorno": vocal("iieea", [700, 950, 700, 520], 0.7, (13, 0.08))
        & melody(". . C6 E6 G6", bell, 0.1) * 0.4,
    }
    for name, sound in table.items():
        pack[f"{name}.mp3"] = sound.at_volume(0.7)


@recipe
def sea_creatures(pack):
    table = {
        "calamaro": fx.squish(220) + fx.whoosh(0.5) * 0.6,  # squid
        "conchiglia_profondoblu": fx.knock(500) + fx.sparkle() * 0.6,  # shell
        "conchiglia_fondale": fx.knock(420).repeated(2, 0.15) + fx.chime("G5 D6") * 0.6,
        "corallo": fx.chime("E5 G5 A5 C6", 0.11) & fx.bubbles() * 0.4,  # coral
        "foca": fx.bark(240, 3),  # seal
        "granchio": fx.click(1500).repeated(6, 0.11),  # crab
        "lumaca": fx.squish(200).repeated(2, 0.3),  # snail
        "nave": (horn(147, 0.55) & horn(196, 0.55)).repeated(2, 0.7),  # ship
        "pesce_nemo": fx.bubbles(0.7),
        "pesce_palla": fx.slide(250, 700, 0.6) + fx.puff(),  # blowfish
        "pesciolino_coralli": fx.bubbles(0.5).pitched(1.3),  # little fish
        "pesciolino_ghiacci": fx.splash(0.5),
        "pesciolino_profondoblu": fx.bubbles(0.5).pitched(0.8),
        "pinguino": fx.quack(380, 3),
        "scarpone": fx.boing(140) & fx.bubbles(0.4) * 0.4,  # old boot
        "sogliola": fx.puff(0.2).repeated(3, 0.16),  # sole
    }
    for name, sound in table.items():
        pack[f"puzzle_sound_TZ1_{name}.mp3"] = sound.at_volume(0.7)
