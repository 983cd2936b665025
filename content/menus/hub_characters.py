"""The hub's characters. Each is the mascot with a hat or a toy, and friends around it. It breathes while it
waits ("idle_breath"), greets the child when its world reaches the middle ("IN"), and then plays ("idle")."""

from typing import Callable, NamedTuple

from kit.library import art
from kit.palette import BLUE, GREEN, GREY, ORANGE, PINK, PURPLE, RED, STRAW, WHITE, YELLOW
from kit.picture import Picture, drawing
from kit.recipe import recipe
from kit.rig import Sheet
from kit.shapes import circle, ellipse, rect
from kit.sound import effects as fx
from kit.sound.music import marimba, melody
from kit.text import title
from mascot.acting import BACK, FRONT, RAISED, Act, cycle, hold, swing
from mascot.figure import GROUND, build

UNITS = 6  # To a pixel of the slot.
ONTO_THE_STAGE = (-93, 648)  # From where the game puts the character to the middle of the slot's ground.
GREETING, PLAY = 2.4, 4.8  # Seconds.


@drawing(120, 100)
def _chef_hat(p):
    puffs = circle(-32, 58, 25) + circle(0, 70, 27) + circle(32, 58, 25)
    p.fill(puffs + rect(-36, 4, 36, 55, 6), WHITE, GREY, 2.5).fill(rect(-36, 4, 36, 18, 4), RED)


@drawing(200, 100)
def _straw_hat(p):
    p.solid(ellipse(0, 26, 95, 21), STRAW, 3).solid(rect(-46, 26, 46, 92, 28), STRAW, 3)
    p.fill(rect(-48, 28, 48, 46, 6), RED)


# How a character greets.

def _cheer(act):
    act.hop(0, 0.9, 380).arms({0.16: -15, 0.4: RAISED, 0.62: 100, 0.95: 0}).close_eyes(0.14, 0.85)
    act.arms(swing(1, GREETING, 6, 122, 82), BACK).say("grin", 0.12, 2.2).effect("sparkle", 0.3, 1)


def _dance(act):
    act.lean(swing(0, GREETING, 6, 11, -11)).squash(swing(0, GREETING, 11, 0.06, -0.04)).say("grin", 0.1, 2.2)
    act.arms(swing(0, GREETING, 6, 40, RAISED), FRONT).arms(swing(0, GREETING, 6, RAISED, 40), BACK)
    act.close_eyes(0.1, 1.6).ears(swing(0, GREETING, 9, 12, -8)).effect("heart", 0.4, 1.6)


def _call_out(act):
    act.squash({0.25: 0.12, 0.45: -0.1, 1.3: -0.08, 1.5: 0}).say("grin", 0.35, 1.4).close_eyes(0.3, 1.35)
    act.arms(hold(0.3, 1.5, 95)).ears(swing(0.3, 1.5, 7, 14, -10)).hop(1.55, 0.85, 220)


def _fly(act):
    act.shift({0.2: (0, 0), 0.8: (-160, 430), 1.3: (0, 330), 1.7: (160, 430), GREETING: (0, 0)})
    act.arms(swing(0.1, GREETING, 13, RAISED, 25)).lean(swing(0.2, GREETING, 2, 9, -9)).say("grin", 0.2, 2.1)
    act.feet(hold(0.2, GREETING, -25)).effect("sparkle", 0.7, 1.6)


# How a friend moves, round and round.

def _float(keys, bone, beat):
    keys.move(bone, cycle(PLAY, (0, 0), (30, 110), 2 + beat)).rotate(bone, cycle(PLAY, 0, 9, 3 - beat))


def _sway(keys, bone, beat):
    keys.rotate(bone, swing(0, PLAY, 4 + 2 * beat, 6, -6))


def _bounce(keys, bone, beat):
    start = 0.5 + 1.6 * beat
    keys.move(bone, swing(start, start + 1.1, 3, (0, 150), (0, 0), (0, 0)))


def _drive(keys, bone, _beat):
    keys.move(bone, cycle(PLAY, (0, 0), (-200, 0))).scale(bone, cycle(PLAY, 1, (1, 1.04), 12))


class Friend(NamedTuple):
    picture: Picture
    x: int  # Pixels from the character's feet to its own.
    y: int
    motion: Callable


class Character(NamedTuple):
    skin: str
    greeting: Callable
    sound: str
    friends: list
    hat: Picture = None
    toy: Picture = None


def _friend(name, size, x, y, motion):
    """Library pictures face left, so those on the left are turned to face the character."""
    picture = art(name, size)
    return Friend(picture.flipped() if x < 0 and motion is not _drive else picture, x, y, motion)


def _signs(signs, colours):
    spots = ((-270, 20), (-215, 150), (235, 110))
    return [Friend(title(sign, 115, colour), x, y, _float) for sign, colour, (x, y) in zip(signs, colours, spots)]


def _pieces(*colours):
    spots = ((-300, 20, _sway), (-205, -5, _bounce), (205, -5, _sway), (300, 20, _bounce))
    return [Friend(art("puzzle-piece", 80).recoloured(colour), *spot) for colour, spot in zip(colours, spots)]


def _cast():
    friend = _friend
    return {
        "jungle": Character("panda", _cheer, "giggle", toy=art("tanabata-tree", 120).flipped(), friends=[
            friend("monkey", 125, -245, 0, _bounce), friend("parrot", 110, 240, 120, _float),
            friend("butterfly", 50, -190, 190, _float)]),
        "restaurant": Character("gatto nero", _dance, "meow", hat=_chef_hat(100), toy=art("cooking", 95), friends=[
            friend("birthday-cake", 110, 245, 0, _bounce), friend("spaghetti", 105, -265, 0, _bounce)]),
        "farm": Character("mucca variant fattoria", _call_out, "moo", hat=_straw_hat(72), friends=[
            friend("tractor", 150, 265, 0, _drive), friend("rooster", 100, -270, 5, _sway),
            friend("baby-chick", 52, -190, -5, _bounce)]),
        "numbers": Character("civetta", _fly, "count", _signs("123", (RED, GREEN, BLUE)), art("graduation-cap", 110)),
        "stickers": Character("maiale variant", _dance, "sparkle", toy=art("glowing-star", 80).outlined(5), friends=[
            Friend(art(name, 78).outlined(6), x, y, motion) for name, x, y, motion in (
                ("strawberry", -265, 0, _sway), ("lady-beetle", 225, -5, _bounce), ("blossom", 320, 15, _sway))]),
        "puzzles": Character("tartaruga", _cheer, "clicks", _pieces(RED, YELLOW, BLUE, PURPLE)),
        "secchiello": Character("pipistrello", _fly, "splash", [
            Friend(art("bucket", 105).recoloured(colour), x, 0, _bounce)
            for colour, x in ((RED, -245), (YELLOW, 205), (BLUE, 305))]),
        "pennello": Character("volpe", _dance, "brush", toy=art("paintbrush", 110).flipped(), friends=[
            friend("artist-palette", 120, 240, 0, _sway),
            *(Friend(art("crayon", 70).recoloured(colour), x, 0, _bounce)
              for colour, x in ((PINK, -300), (ORANGE, -245)))]),
        "savanna": Character("leone", _call_out, "roar", hat=art("crown", 85), friends=[
            friend("zebra", 135, -255, 10, _sway), friend("elephant", 160, 265, 10, _sway)]),
        "dinosaurs": Character("triceratopo", _call_out, "stomp", [
            friend("sauropod", 175, -255, 5, _sway), friend("t-rex", 140, 260, 5, _bounce)]),
        "abc": Character("cavallo variant supereroe", _fly, "fanfare", _signs("ABC", (RED, YELLOW, BLUE))),
        "ocean": Character("pinguino", _cheer, "bubbles", [
            friend("tropical-fish", 95, -235, 150, _float), friend("octopus", 110, 235, 110, _float),
            friend("crab", 80, -225, -5, _bounce)]),
        "wild": Character("giraffa", _dance, "drums", [
            friend("deer", 145, 250, 5, _sway), friend("chipmunk", 80, -235, 0, _bounce),
            friend("eagle", 85, -215, 180, _float)]),
        "countryside": Character("anatra", _call_out, "quack", toy=art("tulip", 85), friends=[
            friend("rabbit", 95, 240, 0, _bounce), friend("snail", 62, -255, 0, _drive),
            friend("honeybee", 55, 205, 170, _float)]),
    }


def _dress(character):
    rig = build(character.skin)
    rig.origin = (0, 0)  # A slot holds its character by the middle, above the floor that it draws.
    rig.animations = {"idle_breath": rig.animations["idle_breath"]}
    if hat := character.hat:
        rig.part("hat", hat, (0, 420 + hat.height * UNITS / 2), parent="CAPPELLO", scale=UNITS, angle=-6)
    if toy := character.toy:
        rig.part("toy", toy, (-850, -330), pivot=(-750, -500), parent="MANO DESTRA", scale=UNITS)
    for index, friend in enumerate(character.friends):
        x, y = friend.x * UNITS, GROUND + friend.y * UNITS
        rig.part(f"friend {index}", friend.picture, (x, y + friend.picture.height * UNITS / 2), pivot=(x, y),
                 scale=UNITS)
    return rig


def _animate(rig, character):
    greeting = Act(rig, "IN")
    character.greeting(greeting)
    greeting.keys.event(0.3, character.sound)

    play = Act(rig, "idle").squash(cycle(PLAY, 0, -0.035, 4)).tail(cycle(PLAY, 0, 12, 4)).ears(cycle(PLAY, 0, -6, 4))
    play.gaze({0.3: (0, 0), 0.5: (-1, 0), 1.2: (-1, 0), 1.5: (1, 0), 2.2: (1, 0), 2.4: (0, 0)}).blink(2.5)
    play.face({0.3: (0, 0), 0.6: (-55, 0), 1.2: (-55, 0), 1.6: (85, 0), 2.2: (85, 0), 2.5: (0, 0)})
    play.arms(swing(3, 4.5, 5, 120, 85), BACK).arms(cycle(PLAY, 0, 14, 2), FRONT).say("grin", 3.1, 4.4)

    for index, friend in enumerate(character.friends):
        bone, start = f"friend {index}", 0.3 + 0.25 * index
        greeting.keys.scale(bone, {start: 1, start + 0.2: 1.25, start + 0.5: 1})
        greeting.keys.move(bone, {start: (0, 0), start + 0.25: (0, 200), start + 0.5: (0, 0)})
        friend.motion(play.keys, bone, index % 2)
    for animation in rig.animations.values():
        animation.move("root", {0: ONTO_THE_STAGE})


@recipe
def characters(pack):
    rigs = {}
    for world, character in _cast().items():
        rigs[world] = _dress(character)
        _animate(rigs[world], character)
    sheet = Sheet("Fennimo_characters", rigs.values())
    sheet.save(pack)
    for world, rig in rigs.items():
        rig.save(pack, f"Fennimo_{world}", sheet)


SOUNDS = {
    "giggle": fx.giggle, "meow": fx.meow, "moo": fx.moo, "sparkle": fx.sparkle, "splash": fx.splash,
    "roar": fx.roar, "fanfare": fx.fanfare, "bubbles": lambda: fx.bubbles(1), "quack": fx.quack,
    "count": lambda: melody("C5 E5 G5", marimba, 0.25),
    "clicks": lambda: fx.knock().repeated(3, 0.25) + fx.chime(),
    "brush": lambda: fx.whoosh(0.3).repeated(2, 0.35) + fx.chime("E6 G6"),
    "stomp": lambda: fx.roar(90, 1.1) + fx.thud(),
    "drums": lambda: fx.knock(200).repeated(2, 0.17) + fx.thud(130).repeated(3, 0.33),
}


@recipe
def sounds(pack):
    """The hub plays "Main_<event>.mp3" for each event of a character."""
    for event, sound in SOUNDS.items():
        pack[f"Main_{event}.mp3"] = sound().at_volume(0.7)
