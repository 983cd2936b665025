"""The effects of the framework, the templates and the pages. Most names are Italian."""

from kit.recipe import recipe
from kit.sound import effects as fx
from kit.sound.music import bell, drum, marimba, melody
from kit.sound.synth import hertz, mix, noise, silence, vocal

SCALE = [hertz(note) for note in "C5 D5 E5 G5 A5 C6".split()]


def numbered(pattern, make, values, first=1):
    """A family such as "crunch1", "crunch2": one sound a value."""
    return {pattern.format(number): lambda value=value: make(value)
            for number, value in enumerate(values, first)}


EFFECTS = {
    # Buttons, panels and the curtain
    "tap2_fase1": lambda: fx.pop(420).at_volume(0.6),
    "tap2_fase2": lambda: fx.pop(620).at_volume(0.6),
    "tap": lambda: fx.knock(520).at_volume(0.6),
    "pong": lambda: marimba(784, 0).at_volume(0.5),
    "boing": fx.boing,
    "transition": lambda: fx.whoosh(0.9).at_volume(0.5),
    "flip": lambda: fx.whoosh(0.3, (700, 2400)).at_volume(0.6),
    "screem": lambda: fx.slide(900, 1500, 0.35).at_volume(0.6),
    "tuffo": lambda: fx.splash(0.7).at_volume(0.7),
    "Flash": lambda: (fx.click(2400) + fx.whoosh(0.25, (2000, 6000))).at_volume(0.6),
    "flipcard": lambda: (fx.whoosh(0.14, (1200, 3000)) + fx.click(900)).at_volume(0.6),
    "sole": lambda: fx.chime("G5 C6 E6", 0.06),  # sun: the magic border comes on

    # Moves and their results
    "detach": lambda: fx.pop(360),
    "attach": lambda: fx.knock(420) * 0.7 & melody("G5 C6", marimba, 0.08),
    "wrong": fx.oops,
    "color_ok": lambda: fx.pop(480) & fx.chime(". E6", 0.05) * 0.5,
    "coin": lambda: fx.chime("B5 E6", 0.07).at_volume(0.7),
    "ding": lambda: bell(hertz("E6")).at_volume(0.7),
    "ding2": lambda: bell(hertz("C6")).at_volume(0.7),
    "chimes": lambda: fx.chime("C6 D6 E6 G6 A6 C7", 0.07),
    "GlitterShort": fx.sparkle,
    "pop": fx.pop,
    "bubble": lambda: (fx.pop(820) & fx.bubbles(0.2) * 0.4).at_volume(0.6),  # a bubble bursts
    "puff": fx.puff,
    "tic": lambda: fx.click(1400).at_volume(0.5),
    "tuc": lambda: fx.knock(300),
    "jump": lambda: fx.slide(300, 800, 0.22).at_volume(0.7),
    "slide_whistle": lambda: fx.slide(1100, 420, 0.6).at_volume(0.6),
    "slide_whistle_up": lambda: fx.slide(420, 1100, 0.5).at_volume(0.6),
    "saltello_boing": lambda: fx.boing(300, 0.3),  # a hop
    "volo": lambda: fx.whoosh(0.7).throbbing(11, 0.6).at_volume(0.7),  # flight
    "splash": fx.splash,
    "terremoto": lambda: fx.rumble(1.8),  # earthquake
    "flames": lambda: (noise(10.25, 300, 1.5) * 0.5
                       & fx.rustle(10.15, 1800) * 0.35).seamless().at_volume(0.4),
    "neve_down": lambda: fx.puff(0.6) & fx.thud(90) * 0.6,  # snow falls
    "Bongo": lambda: melody("G3 D4 D4 G3", drum, 0.12),
    **numbered("colpito_{}", lambda pitch: fx.boing(pitch, 0.25) & fx.bubbles(0.3) * 0.5, SCALE),  # a fish startled
    **numbered("cunetta_up_{}", marimba, SCALE[:4], first=0),  # a bump on the way
    **numbered("squish_{}", fx.squish, (260, 310, 370, 440)),
    **numbered("crunch{}", lambda band: fx.munch(2, band), (1500, 2100)),
    **numbered("Pioggia_Boing{}", lambda pitch: fx.boing(pitch / 2, 0.35), SCALE),

    # The celebration
    "wow": lambda: mix(*((lag, vocal("uaau", [pitch, pitch * 1.6, pitch * 1.5, pitch], 0.9))
                         for lag, pitch in ((0, 330), (0.04, 392), (0.07, 294)))).echoing().at_volume(0.7),
    "yuppy": lambda: vocal("iu", [440, 520], 0.18) + silence(0.05) + vocal("ii", [660, 820, 700], 0.45),
    "trombe": fx.fanfare,  # trumpets
    "applausi": lambda: fx.applause(3).at_volume(0.7),
    **numbered("fireworks_{}", lambda pitch: fx.burst(pitch * 0.7) & bell(pitch * 2, 0) * 0.3, SCALE[:4]),

    # Farm and jungle
    "tractor": lambda: fx.motor(2.2, 62, 9),
    "tractor_runner": lambda: (fx.motor(3, 70, 11) & fx.honk(300) * 0.4).at_volume(0.7),
    "trattore_crash": lambda: fx.thud() & fx.boing(150) * 0.6 & fx.rustle(0.25, 900) * 0.4,
    "tacchino": fx.gobble,  # turkey
    "aquila": lambda: fx.screech().at_volume(0.5),  # eagle
    "Pulcino_Boing": lambda: (fx.boing(340, 0.28) & fx.chirp(times=1) * 0.4).at_volume(0.7),  # chick
    "sportello1": lambda: fx.click(700) + fx.whoosh(0.12) * 0.5 + fx.knock(260),  # hatch
    "pesca": lambda: fx.whoosh(0.3) * 0.6 + fx.splash(0.6),  # fishing
    "enterOggettiCariola": lambda: fx.knock(380) & fx.pop(520) * 0.6,  # into the barrow
    **numbered("pecora{}", fx.bleat, (300, 360, 430)),  # sheep

    # Restaurant
    "minipimer": lambda: fx.motor(1.8, [120, 210, 230, 220, 150], 40),  # blender
    "enterMinipimer": lambda: fx.slide(800, 400, 0.18) * 0.5 + fx.bubbles(0.15),
    "enterPiattiVassoio": lambda: (fx.click(1900) & bell(1760, 0) * 0.5).at_volume(0.6),  # plates
    "enterTrash": lambda: fx.rustle(0.15, 1500) * 0.6 + fx.thud(140),

    # Numbers
    **numbered("Click{}", lambda pitch: fx.click(pitch).at_volume(0.7), (900, 1300)),  # a code button
    "Click3": lambda: fx.click(1600) + fx.chime("C6 E6 G6", 0.06) * 0.6,  # the whole code is set
    "cassaforteError": lambda: fx.knock(200) + fx.oops() * 0.7,  # the safe stays shut
    "leak": lambda: (noise(4, 2400, 1.2) * 0.5 & fx.bubbles(4) * 0.3).seamless().at_volume(0.4),
    "Muletto": lambda: fx.motor(3, [90, 120, 125, 125], 25),  # forklift
    "Pinguino_Boing": lambda: fx.boing(280, 0.35),
    "Shoot": lambda: fx.whoosh(0.25, (900, 3200)) & fx.pop(700) * 0.6,  # an object is shot away
    "games_civetta_razzo": lambda: (fx.rumble(1.6) & fx.whoosh(1.8) * 0.8).at_volume(0.8),  # the rocket takes off
    "games_civetta_razzo_short": lambda: (fx.rumble(0.6) & fx.whoosh(0.5) * 0.6).at_volume(0.7),
    "scrivi_randagio_aereo": lambda: fx.engine(2, 110, 18).seamless().at_volume(0.5),  # the cat's aeroplane
    **numbered("Pinguino_Cade_{}",
               lambda pitch: vocal("uiiu", [pitch, pitch * 1.2, pitch * 0.6], 0.5) + fx.thud(150),
               (620, 720, 820)),  # a penguin falls
    # The seagull's skateboard: a trick, a ride too far, one too short, and a ride away.
    "skateboard_ok1": lambda: fx.slide(500, 900, 0.3) + fx.chime("C6 E6 G6", 0.08),
    "skateboard_ok2": lambda: fx.whoosh(0.4, (600, 2400)) + fx.chime("G5 C6 E6", 0.08),
    "skateboard_over": lambda: fx.engine(0.7).at_volume(0.5) + fx.slide(900, 200, 0.5) + fx.thud(120),
    **numbered("skateboard_less{}", lambda pitch: fx.slide(pitch, pitch / 2, 0.6) + fx.oops(), (600, 500)),
    "skateboard_out": lambda: fx.rustle(1.0, 700).at_volume(0.5),

    # Letters
    "accelerazione_macchina": lambda: fx.motor(4, [70, 120, 160, 170], 14),  # a car speeds up
    "police": lambda: fx.siren(8).at_volume(0.5),
    **numbered("cartaPacco_{}", lambda band: fx.rustle(0.3, band).at_volume(0.7), (1400, 1900, 2500)),  # wrapping paper

    # Savanna
    "Tiger_Roar": lambda: fx.roar(110, 1.1).at_volume(0.8),

    # Dinosaurs
    "carretto": lambda: (fx.rumble(2.2) * 0.6 & fx.knock(210).repeated(9, 0.24) * 0.5).at_volume(0.6),  # a cart
}

BATCHES = 4


@recipe(each=range(BATCHES))
def effects(pack, batch):
    for name in list(EFFECTS)[batch::BATCHES]:
        pack[f"{name}.mp3"] = EFFECTS[name]()
