"""Savanna 15: the baboon's percussion. Five instruments stand on a wooden stage, each painted with a little
animal; that animal rides down on it, sounds it and hops up onto the branch. The child puts every animal back
on its own instrument."""

from kit.association import association
from kit.library import art
from kit.palette import (BLUE, BROWN, CREAM, GREEN, GREY, INK, ORANGE, PURPLE, RED, SAND, WHITE, WOOD, YELLOW)
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import box, circle, curve, ellipse, line, polygon, rect
from kit.sound import effects as fx
from kit.sound.music import drum, marimba, melody, shaker

WIDTH, HEIGHT = 2048, 1152
PREFIX = "Musica_babbuino_"
BACKGROUND = PREFIX + "bg.jpg"
# A piece rests on its instrument when both are as high: the page puts it one instrument height above the
# instrument's middle.
TALL = 170
STAGE_TOP = 255
SPOTS = [(820, STAGE_TOP + TALL / 2), (1110, STAGE_TOP + TALL / 2), (1400, STAGE_TOP + TALL / 2),
         (1690, STAGE_TOP + TALL / 2)]
BRANCH_TOP = 720
PERCHES = [(700, BRANCH_TOP + TALL / 2), (980, BRANCH_TOP + TALL / 2), (1260, BRANCH_TOP + TALL / 2),
           (1540, BRANCH_TOP + TALL / 2)]
# An instrument's colour and the animal that rides on it, by id; both share the id and so the sound.
ANIMALS = {1: (RED, "frog"), 2: (ORANGE, "baby-chick"), 3: (BLUE, "lady-beetle"), 4: (GREEN, "turtle"),
           5: (PURPLE, "snail")}
ROUNDS = [2, 3, 3, 4]


def emblem(animal, size=78):
    p = Picture(size, size)
    p.fill(circle(size / 2, size / 2, size / 2 - 3), WHITE, INK.alpha(0.4), 4)
    return p.put(art(animal, size * 0.72), size / 2, size / 2)


def drum_body(colour, animal):
    p = Picture(200, TALL)
    p.fill(rect(22, 8, 178, 140, 14), Gradient(colour.light(0.2), colour.dark(0.15)), INK.alpha(0.6), 5)
    for x in (40, 80, 120, 160):
        p.stroke(line((x, 14), (x + 20 if x < 100 else x - 20, 134)), CREAM, 4)
    p.fill(ellipse(100, 145, 80, 20), Gradient(CREAM, SAND), INK.alpha(0.6), 5)
    return p.put(emblem(animal), 100, 70)


def djembe(colour, animal):
    p = Picture(180, TALL)
    p.fill(polygon((40, 6), (140, 6), (110, 70), (150, 140), (30, 140), (70, 70), corner=12),
           Gradient(colour.light(0.2), colour.dark(0.2)), INK.alpha(0.6), 5)
    p.fill(ellipse(90, 145, 62, 16), Gradient(CREAM, SAND), INK.alpha(0.6), 5)
    return p.put(emblem(animal, 64), 90, 108)


def xylophone(colour, animal):
    p = Picture(300, TALL)
    p.fill(polygon((10, 20), (290, 40), (290, 110), (10, 140), corner=10), WOOD.dark(0.2), INK.alpha(0.6), 5)
    for i, bar in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)):
        x = 40 + i * 40
        p.fill(box(x, 80, 28, 110 - i * 8, 6), bar.light(0.1), INK.alpha(0.5), 3)
    p.stroke(line((40, 10), (40, 0)), BROWN, 8)
    return p.put(emblem(animal, 70), 150, 130 - 20).fill(rect(0, 0, 300, 10), colour)


def bongos(colour, animal):
    p = Picture(240, TALL)
    for x, w, h in ((70, 110, 120), (170, 90, 100)):
        p.fill(rect(x - w / 2, 8, x + w / 2, 8 + h, 12), Gradient(colour.light(0.2), colour.dark(0.2)),
               INK.alpha(0.6), 5)
        p.fill(ellipse(x, 8 + h, w / 2, 14), Gradient(CREAM, SAND), INK.alpha(0.6), 4)
    p.fill(rect(115, 40, 130, 60), GREY)
    return p.put(emblem(animal, 64), 70, 62)


def shaker_jar(colour, animal):
    p = Picture(170, TALL)
    p.fill(ellipse(85, 70, 70, 64), Gradient(colour.light(0.25), colour.dark(0.15)), INK.alpha(0.6), 5)
    p.fill(rect(62, 128, 108, 165, 8), WOOD, INK.alpha(0.6), 4)
    for x, y in ((45, 40), (125, 45), (60, 105), (115, 100)):
        p.fill(circle(x, y, 8), YELLOW)
    return p.put(emblem(animal, 70), 85, 70)


INSTRUMENTS = {1: drum_body, 2: djembe, 3: xylophone, 4: bongos, 5: shaker_jar}


def rider(animal):
    """The animal standing at the foot of a square as high as an instrument, so that it sits on one."""
    p = Picture(TALL, TALL)
    return p.put(art(animal, TALL - 10), TALL / 2, 4, BOTTOM)


def sounds():
    return {
        1: drum(110, 0.45) & fx.thud(90) * 0.5,
        2: drum(200, 0.35) & fx.knock(420) * 0.4,
        3: melody("C5 E5 G5 C6", marimba, 0.09),
        4: drum(300, 0.2) + drum(380, 0.25),
        5: shaker(6000, 0.1) + shaker(5000, 0.1) + shaker(6500, 0.14),
    }


def stage():
    scene = places.savanna(WIDTH, HEIGHT, seed=15, floor=0.42)
    # The branch that the animals hop onto.
    scene.stroke(curve((-100, BRANCH_TOP - 30), (700, BRANCH_TOP - 10), (1400, BRANCH_TOP - 20),
                       (1900, BRANCH_TOP - 5)), WOOD.dark(0.25), 44)
    scene.stroke(curve((-100, BRANCH_TOP - 16), (700, BRANCH_TOP + 2), (1400, BRANCH_TOP - 8),
                       (1900, BRANCH_TOP + 6)), WOOD.light(0.1), 10)
    # The stage of planks.
    scene.fill(rect(640, STAGE_TOP - 70, 1900, STAGE_TOP, 12), WOOD, WOOD.dark(0.35), 6)
    for x in range(700, 1900, 120):
        scene.stroke(line((x, STAGE_TOP - 66), (x, STAGE_TOP - 4)), WOOD.dark(0.25), 4)
    scene.fill(rect(660, STAGE_TOP - 150, 700, STAGE_TOP - 70), WOOD.dark(0.3))
    scene.fill(rect(1840, STAGE_TOP - 150, 1880, STAGE_TOP - 70), WOOD.dark(0.3))
    return scene


@recipe
def page(pack):
    add_background(pack, BACKGROUND, stage())
    with association(pack, "Savana", key=15, background=BACKGROUND) as game:
        for id, (colour, animal) in ANIMALS.items():
            game.item(f"{PREFIX}animale0{id}.png", rider(animal), cat=id, id=id)
            game.target(f"{PREFIX}strumento0{id}.png", INSTRUMENTS[id](colour, animal), cat=id, id=id)
        game.item_places(*PERCHES)
        game.target_places(*SPOTS)
        for nslot in ROUNDS:
            game.step(nslot=nslot, oneToOne=True)
    for id, sound in sounds().items():
        pack[f"percussion_{id}.mp3"] = sound
