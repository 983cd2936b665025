"""Savanna 13: the gazelle's melody. Seven things of the waterhole sound, each with its number and colour: the
lake, a drum, three lianas, a gong and a cymbal. The gazelle holds up a stone of a number and colour; the thing
that has them plays its note, and the stone lands on the score, higher for a higher number."""

from kit.palette import (BLUE, BROWN, CORAL, CREAM, EARTH, FOREST, GREEN, INK, LEAF, ORANGE, PURPLE, RED, SAND,
                         STONE, STRAW, TEAL, WATER, WHITE, WOOD, YELLOW)
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import box, circle, curve, ellipse, leaf, line, rect
from kit.sound import effects as fx
from kit.sound.music import bell, drum, marimba, pluck
from kit.sound.synth import hertz, noise
from kit.text import text

# Wider than 16:9, so that a 19.5:9 screen keeps the lowest note; a 4:3 one still shows x 380 to 1820.
WIDTH, HEIGHT = 2200, 1080
PREFIX = "Musica_antilope_"
# The colour of each number, on its thing and on its stone.
COLOURS = {1: BLUE, 2: RED, 3: GREEN, 4: TEAL, 5: YELLOW, 6: ORANGE, 7: PURPLE}
PITCHES = {n: hertz(note) for n, note in enumerate("C5 D5 E5 F5 G5 A5 B5".split(), 1)}
# The score: the page puts note n at the share 0.2 + 0.07 n of its height, so the staff's lines are those of
# the odd numbers and of 9. Its paper stops short of the top, under the lake's shore.
SCORE_SIZE = (800, 324)
PAPER_TOP = 290
STONE_SIZE = 84
# Where the page hangs the things from the branch at the top (anchor at their top, at 1.02 of the height).
HANGING_FROM = 1.02 * HEIGHT


def badge(n, size=64):
    p = Picture(size, size)
    p.fill(circle(size / 2, size / 2, size / 2 - 3), COLOURS[n], WHITE, 5)
    return p.put(text(str(n), size * 0.62, WHITE, playful=True), size / 2, size / 2)


def hanging(length, width, thing, thing_height, n):
    """A cord from the top edge, and the thing at its end; the number's badge on the thing."""
    p = Picture(width, length)
    p.stroke(line((width / 2, length), (width / 2, thing_height * 0.9)), BROWN, 6)
    p.put(thing, width / 2, thing_height / 2)
    return p.put(badge(n), width / 2, thing_height / 2)


def cymbal(size):
    p = Picture(size, size)
    p.fill(ellipse(size / 2, size / 2, size / 2 - 4, size / 2 - 4), Gradient(YELLOW.light(0.4), ORANGE), BROWN, 5)
    p.stroke(ellipse(size / 2, size / 2, size * 0.32, size * 0.32), YELLOW.dark(0.15), 4)
    return p


def gong(size):
    p = Picture(size, size)
    p.fill(ellipse(size / 2, size / 2, size / 2 - 4, size / 2 - 4), Gradient(ORANGE.light(0.2), BROWN.light(0.2)),
           BROWN.dark(0.2), 7)
    p.fill(circle(size / 2, size / 2, size * 0.16), ORANGE.dark(0.15))
    return p


def liana(length, n):
    width = 150
    p = Picture(width, length)
    vine = curve((width / 2, length), (width * 0.3, length * 0.7), (width * 0.7, length * 0.4), (width / 2, 40))
    p.stroke(vine, FOREST, 14)
    for share, side in ((0.85, -1), (0.65, 1), (0.45, -1), (0.25, 1)):
        x, y, _ = vine.along(share)
        p.fill(leaf(x + side * 22, y, 56, 24, 90 + side * 60, 0.2), LEAF)
    return p.put(badge(n), width / 2, 40)


def drum_on_the_ground(n):
    p = Picture(220, 230)
    p.fill(box(110, 90, 180, 170, 20), Gradient(CORAL, RED.dark(0.15)), BROWN, 6)
    for x in (40, 80, 140, 180):
        p.stroke(line((x, 18), (x + (20 if x < 110 else -20), 160)), CREAM, 4)
    p.fill(ellipse(110, 180, 92, 28), Gradient(CREAM, SAND), BROWN, 6)
    return p.put(badge(n), 110, 90)


def lake(n):
    p = Picture(520, 150)
    p.fill(ellipse(260, 75, 255, 70), Gradient(WATER.light(0.25), WATER.mix(TEAL, 0.3)), SAND.dark(0.05), 9)
    p.stroke(ellipse(200, 90, 90, 12), WHITE.alpha(0.6), 5)
    return p.put(badge(n), 400, 75)


def score():
    width, height = SCORE_SIZE
    p = Picture(width, height)
    p.fill(rect(10, 0, width - 10, PAPER_TOP, 24), Gradient(CREAM, WHITE), WOOD, 6)
    for n in (1, 3, 5, 7, 9):
        y = height * (0.2 + 0.07 * n)
        if y < PAPER_TOP - 10:
            p.stroke(line((40, y), (width - 40, y)), INK.alpha(0.55), 4)
    return p


def clef():
    p = Picture(90, 170)
    p.stroke(curve((50, 10), (60, 150), (25, 120), (70, 70), (40, 40), (20, 70), (50, 95)), INK, 9)
    return p.fill(circle(40, 14, 10), INK)


def stone(n):
    p = Picture(STONE_SIZE, STONE_SIZE)
    p.fill(ellipse(42, 40, 38, 34), Gradient(STONE.light(0.3), STONE), STONE.dark(0.3), 4)
    p.fill(circle(42, 40, 26), COLOURS[n], WHITE, 4)
    return p.put(text(str(n), 34, WHITE, playful=True), 42, 40)


def waterhole():
    scene = places.savanna(WIDTH, HEIGHT, seed=13, floor=0.45)
    # The branch that the things hang from.
    scene.stroke(curve((-200, 1050), (500, 1010), (1200, 1040), (2400, 1000)), WOOD.dark(0.2), 56)
    scene.stroke(curve((-200, 1060), (500, 1022), (1200, 1052), (2400, 1012)), WOOD.light(0.1), 14)
    return scene


def sounds():
    p = PITCHES
    return {
        1: (fx.splash(0.4) * 0.5 & marimba(p[1], 0.6)),
        2: (drum(p[2] / 4, 0.4) & marimba(p[2], 0.4) * 0.6),
        3: pluck(p[3], 0.6),
        4: pluck(p[4], 0.6),
        5: pluck(p[5], 0.6),
        6: (bell(p[6] / 2, 1.0) & marimba(p[6], 0.6) * 0.6),
        7: (noise(0.5, 6000).struck(3) * 0.4 & bell(p[7], 0.6)),
    }


@recipe
def page(pack):
    pack[PREFIX + "bg.jpg"] = waterhole()
    pack[PREFIX + "spartito.png"] = score()
    pack[PREFIX + "pentagramma.png"] = clef()
    pack[PREFIX + "piatto.png"] = hanging(420, 220, cymbal(200), 200, 7)
    pack[PREFIX + "gong.png"] = hanging(460, 250, gong(230), 230, 6)
    for number, (name, length) in zip((3, 4, 5), (("liana01", 560), ("liana02", 490), ("liana03", 420))):
        pack[f"{PREFIX}{name}.png"] = liana(length, number)
    pack[PREFIX + "tamburo.png"] = drum_on_the_ground(2)
    pack[PREFIX + "lago.png"] = lake(1)
    for n in COLOURS:
        pack[f"{PREFIX}sasso0{n}.png"] = stone(n)
    for n, sound in sounds().items():
        pack[f"bar_{n}.mp3"] = sound
