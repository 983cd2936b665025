"""Short, soft effects. Each gives a Sound, so they join with + and &, and vary with `pitched`."""

from kit.sound.music import bell, drum, horn, marimba, melody
from kit.sound.synth import chance, mix, noise, tone, vocal


def sprinkled(make, count, seconds):
    """`make(r)`, with r random from 0 to 1, `count` times at random moments."""
    random = chance(count, seconds)
    return mix(*(((index + random.random()) * seconds / count, make(random.random()))
                 for index in range(count)))


def pop(pitch=500):
    return tone([pitch * 0.7, pitch * 1.5, pitch * 1.9], 0.09).struck(4)


def click(pitch=1200):
    return tone(pitch, 0.05).struck(7) & noise(0.015, pitch * 2).struck() * 0.4


def knock(pitch=320):
    return tone(pitch, 0.14).struck(8) & tone(pitch * 2.6, 0.06).struck() * 0.5 & noise(0.02,
                                                                                        1500).struck() * 0.3


def thud(pitch=110):
    return drum(pitch, 0.35) & noise(0.25, [600, 200]).struck() * 0.5


def boing(pitch=220, seconds=0.5):
    return tone([pitch * 0.7, pitch * 1.3, pitch * 1.5, pitch * 1.6], seconds, (1, 0.4, 0.15),
                (17, 0.12)).struck(4)


def slide(start, end, seconds=0.5):
    """A slide whistle."""
    return tone([start, end], seconds, (1, 0.08, 0.05), (7, 0.015)).faded(0.03, seconds * 0.3)


def chime(notes="C6 E6 G6", step=0.08):
    return melody(notes, bell, step)


def sparkle(seconds=0.6):
    scale = (1568, 1760, 2093, 2349, 2637, 3136)
    return sprinkled(lambda r: bell(scale[int(r * 6)], 0), round(seconds * 16), seconds).shaped(1, 0.8, 0.3)


def fanfare():
    return melody("G4 G4 G4 C5+E4 - G4 C5+E5+G4 - - -", horn, 0.11).echoing()


def oops():
    """A gentle "not that one"."""
    return melody("E4 C4", marimba, 0.16)


def whoosh(seconds=0.45, band=(400, 1800, 700)):
    return noise(seconds, band).shaped(0, 0.4, 1, 0.35, 0)


def puff(seconds=0.35):
    return noise(seconds, [1300, 400], 1.3).struck(4).faded(0.015)


def burst(pitch=400):
    """A balloon or a firework."""
    return pop(pitch) & noise(0.14, 1500, 1.6).struck() * 0.8


def bubbles(seconds=0.5):
    return sprinkled(lambda r: pop(350 + 600 * r) * (1 - r / 2), max(2, round(seconds * 14)), seconds)


def splash(seconds=0.8):
    return noise(seconds, [900, 2600, 1800], 1.3).struck(4).faded(0.02) & bubbles(seconds * 0.7).shaped(0.5,
                                                                                                        0.15)


def squish(pitch=300):
    return tone([pitch * 1.6, pitch * 0.8, pitch * 1.3], 0.2, (1, 0.3),
                (35, 0.2)).struck(3) & puff(0.16) * 0.6


def rustle(seconds=0.5, band=2800):
    """Leaves or paper; a low band makes gravel or fire."""
    return sprinkled(lambda r: noise(0.04 + r * 0.06, band * (0.6 + r)).struck(4) * (0.4 + r),
                     round(seconds * 30), seconds)


def munch(bites=3, band=1500):
    return (rustle(0.1, band) & drum(150, 0.1) * 0.5).repeated(bites, 0.24)


def gulp(times=2, pitch=200):
    return tone([pitch * 1.5, pitch, pitch * 2.2], 0.15, (1, 0.3)).faded(0.02, 0.06).repeated(times, 0.28)


def rumble(seconds=1.5):
    return (noise(seconds, 130, 1.3).throbbing(9, 0.5) & rustle(seconds, 450) * 0.3).faded(0.15,
                                                                                           seconds * 0.5)


def engine(seconds=2, pitch=70, chug=12):
    """Steady, to be made `seamless` for a loop."""
    return (tone(pitch, seconds, (0.6, 1, 0.8, 0.6, 0.4, 0.3, 0.2))
            & noise(seconds, 500) * 0.2).throbbing(chug, 0.7)


def motor(seconds=2, pitch=70, chug=12):
    """An engine that starts and dies away."""
    return engine(seconds, pitch, chug).faded(0.12, seconds * 0.35).at_volume(0.7)


def honk(pitch=370, times=2):
    return (horn(pitch, 0.14) & horn(pitch * 1.26, 0.14)).repeated(times, 0.2)


def siren(seconds=2):
    return melody(" ".join(["A5 E5"] * round(seconds)), horn, 0.5)


def applause(seconds=2.5):
    claps = sprinkled(lambda r: noise(0.05, 900 + 1400 * r).struck() * (1 - r / 2), round(seconds * 55),
                      seconds)
    return claps.faded(0.2, seconds * 0.5)


def chirp(pitch=2200, times=3):
    return tone([pitch, pitch * 1.45, pitch * 1.1], 0.08).faded(0.01).repeated(times, 0.13)


def bleat(pitch=330):
    return vocal("meeee", [pitch * 0.9, pitch, pitch, pitch * 0.92], 0.7, (9, 0.05)).throbbing(9, 0.6)


def moo(pitch=140):
    return vocal("mmuoou", [pitch * 0.85, pitch, pitch * 1.1, pitch * 0.8], 1)


def bark(pitch=300, times=2):
    return (vocal("uau", [pitch, pitch * 1.4, pitch * 0.8], 0.17) & puff(0.12) * 0.3).repeated(times, 0.27)


def meow(pitch=560):
    return vocal("mieau", [pitch * 0.85, pitch * 1.25, pitch * 1.1, pitch * 0.75], 0.7)


def quack(pitch=260, times=2):
    return vocal("uaee", [pitch * 1.1, pitch * 0.85], 0.17, (60, 0.06)).repeated(times, 0.24)


def gobble(pitch=480):
    return vocal("oaoaoao", [pitch * 1.2, pitch, pitch * 0.8], 0.65, (14, 0.2)).throbbing(14, 0.85)


def croak(pitch=130, times=2):
    return vocal("oea", [pitch, pitch * 1.35], 0.22).throbbing(38).repeated(times, 0.32)


def roar(pitch=120, seconds=1):
    growl = vocal("oaaou", [pitch, pitch * 1.5, pitch * 1.2, pitch * 0.8], seconds, (31, 0.07))
    return (growl & noise(seconds, 600).shaped(0, 0.5, 0.3, 0)).throbbing(28, 0.5)


def screech(pitch=1500):
    return vocal("iia", [pitch * 0.8, pitch * 1.15, pitch, pitch * 0.7], 0.7, (24, 0.02)).echoing(0.18)


def snore():
    return vocal("oo", [70, 90], 0.9).throbbing(24, 0.8).shaped(0.2, 1, 0.8) + slide(1100, 600, 0.7) * 0.15


def giggle(pitch=620, times=5, vowel="i"):
    return mix(*((index * 0.125, vocal(vowel, [pitch * 0.95 ** index * k for k in (1.12, 0.95)], 0.095))
                 for index in range(times)))


def raspberry(pitch=120, seconds=0.55):
    buzz = vocal("uo", [pitch, pitch * 1.15, pitch * 0.85], seconds) & noise(seconds, 1400).faded(0.02,
                                                                                                  0.2) * 0.3
    return buzz.throbbing(32)
