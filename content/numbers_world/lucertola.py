"""Numbers 12: the lizard's disco, a toy with no end. The console's parts are sized here to meet where the page
puts them: nine bars side by side on the console's face, the speakers and the decks on its top, and the mirror
ball hanging from the top edge of the room."""

import plistlib

from kit.palette import (BLUE, CORAL, GREEN, GREY, INK, LILAC, NIGHT, ORANGE, PINK, PURPLE, RED, STONE, TEAL, WHITE,
                         YELLOW)
from kit.picture import Glow, Gradient, Picture
from kit.recipe import recipe
from kit.shapes import box, circle, ellipse, line, polar, polygon, rect, star
from kit.sound.music import bass, bell, drum, marimba, melody, pluck, shaker
from kit.sound.synth import hertz, mix
from kit.text import text

WIDTH, HEIGHT = 2048, 1152
CONSOLE = (1480, 560)  # the face; the page lays the bars out from a ninth of its width
BAR = (142, 220)  # as wide as the page steps from bar to bar
TOP = (1526, 120)  # centred on the face's top edge; its board covers the face's top
SPEAKER = (252, 300)
WOOFER, TWEETER = ((90, 101), 70), ((135, 205), 40)  # in the left speaker; the right one is its mirror
DECK = (230, 130)
TURNS = 8  # frames of the record's turn
BALL = (220, 300)
BAR_COLOURS = (RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK, CORAL)
BALL_COLOURS = (STONE, YELLOW, TEAL, PINK)  # the sung numbers, then marimba, bells and plucked strings
SCALE = "C5 D5 E5 F5 G5 A5 B5 C6 D6".split()
INSTRUMENTS = {2: marimba, 3: bell, 4: pluck}


def room():
    picture = Picture(WIDTH, HEIGHT, Gradient(NIGHT.dark(0.35), PURPLE.dark(0.45)))
    for x, colour in ((180, PINK), (620, YELLOW), (1430, TEAL), (1870, LILAC)):
        picture.fill(polygon((x - 40, HEIGHT), (x + 40, HEIGHT), (x + (1024 - x) * 0.6 + 260, 0),
                             (x + (1024 - x) * 0.6 - 260, 0)), colour.alpha(0.13))
    for index in range(60):
        x, y = (index * 389) % WIDTH, 520 + (index * 211) % 620
        picture.fill(star(x, y, 8 + index % 3 * 5), WHITE.alpha(0.5))
    floor = 250
    picture.fill(rect(0, 0, WIDTH, floor), INK)
    for column in range(0, WIDTH, 128):
        for row in range(0, floor, 84):
            colour = BAR_COLOURS[(column // 128 + row // 84) % len(BAR_COLOURS)]
            picture.fill(rect(column + 4, row + 4, column + 124, row + 80, 10), colour.alpha(0.55))
    picture.fill(rect(0, floor - 6, WIDTH, floor + 10), LILAC.dark(0.3))
    return picture


def console():
    width, height = CONSOLE
    picture = Picture(width, height)
    picture.solid(rect(4, 4, width - 4, height - 4, 30), PURPLE.dark(0.35), 4)
    picture.fill(rect(60, 170, width - 60, 446, 26), INK, LILAC.dark(0.2), 4)
    for x in range(120, width - 100, 190):
        picture.fill(circle(x, 100, 22), YELLOW.alpha(0.8), INK, 3)
    return picture


def bar(number, pressed=False):
    width, height = BAR
    colour = BAR_COLOURS[number - 1]
    picture = Picture(width, height)
    face = rect(8, 8, width - 8, height - 8, 24)
    if pressed:
        picture.fill(rect(0, 0, width, height, 30), Glow(WHITE))
        picture.solid(face, colour.light(0.45), 5)
    else:
        picture.solid(face, colour, 5)
    picture.fill(rect(22, height - 40, width - 22, height - 26, 7), WHITE.alpha(0.45))
    digit = text(str(number), 120, WHITE, playful=True).outlined(5, colour.dark(0.45))
    return picture.put(digit, width / 2, height / 2 - 8)


def table_top():
    width, height = TOP
    return Picture(width, height).solid(rect(3, 3, width - 3, 60, 16), LILAC.dark(0.15), 4)


def speaker(mirrored, piece=None):
    """The box, or one of its cones: 1 the woofer, 2 the tweeter, 3 and 4 the same lit up."""
    width, height = SPEAKER
    if piece is None:
        picture = Picture(width, height).solid(rect(6, 6, width - 6, height - 6, 24), INK.light(0.15), 5)
        for (x, y), radius in (WOOFER, TWEETER):
            picture.fill(circle(x, y, radius + 8), INK.dark(0.3))
        return picture.flipped() if mirrored else picture
    _, radius = (WOOFER, TWEETER)[(piece - 1) % 2]
    lit = piece > 2
    picture = Picture(2 * radius + 20, 2 * radius + 20)
    middle = radius + 10
    if lit:
        picture.fill(circle(middle, middle, radius + 10), Glow(YELLOW))
    picture.solid(circle(middle, middle, radius), (ORANGE if lit else GREY).dark(0.1), 4)
    picture.fill(circle(middle, middle, radius * 0.62), (YELLOW if lit else GREY).dark(0.35))
    return picture.solid(circle(middle, middle, radius * 0.28), YELLOW if lit else STONE, 3)


def deck(turn=0):
    """A record deck; `turn` of `TURNS` brings the label's mark round once."""
    width, height = DECK
    picture = Picture(width, height).solid(rect(4, 4, width - 4, 64, 14), GREY.dark(0.25), 4)
    middle = (width / 2 - 14, 76)
    picture.fill(ellipse(*middle, 92, 44), INK, INK.dark(0.3), 3)
    for radius in (78, 62, 46):
        picture.stroke(ellipse(*middle, radius, radius * 0.48), GREY.dark(0.5), 2)
    picture.fill(ellipse(*middle, 30, 14), RED)
    mark = polar(0, 0, 1, 90 - 360 * turn / TURNS)
    picture.fill(circle(middle[0] + mark[0] * 70, middle[1] + mark[1] * 34, 9), WHITE)
    picture.stroke(line((width - 18, 110), (width - 24, 60), (middle[0] + 52, 70)), STONE, 7)
    return picture.solid(circle(width - 18, 110, 12), STONE, 3)


def ball(modality):
    width, height = BALL
    colour = BALL_COLOURS[modality - 1]
    picture = Picture(width, height)
    picture.stroke(line((width / 2, height), (width / 2, 200)), GREY, 6)
    middle, radius = (width / 2, 104), 96
    picture.fill(circle(*middle, radius + 4), Glow(colour.light(0.5)))
    picture.solid(circle(*middle, radius), colour, 4)
    for row in range(-3, 4):
        for column in range(-3, 4):
            x, y = middle[0] + column * 26 + row % 2 * 13, middle[1] + row * 26
            if (x - middle[0]) ** 2 + (y - middle[1]) ** 2 < (radius - 14) ** 2:
                tile = (WHITE, colour.light(0.4), colour.dark(0.2))[(row * 7 + column * 3) % 3]
                picture.fill(box(x, y, 20, 20, 4), tile.alpha(0.85))
    return picture.fill(star(middle[0] + 40, middle[1] + 44, 16), WHITE)


@recipe
def page(pack):
    pack["games_lucer_bg.jpg"] = room()
    pack["games_lucer_tavolo_back.png"] = console()
    pack["games_lucer_tavolo_front.png"] = table_top()
    for number in range(1, 10):
        pack[f"games_lucer_bar_{number}.png"] = bar(number)
        pack[f"games_lucer_bar_{number}_pressed.png"] = bar(number, pressed=True)
    for side, mirrored in (("sx", False), ("dx", True)):
        pack[f"games_lucer_cassa_{side}.png"] = speaker(mirrored)
        for piece in range(1, 5):
            pack[f"games_lucer_cassa_{side}_{piece}.png"] = speaker(mirrored, piece)
    pack["games_lucer_disco.png"] = deck()
    for modality in range(1, 5):
        pack[f"games_lucer_sfera_{modality}.png"] = ball(modality)
    add_turning_deck(pack)


def add_turning_deck(pack):
    """The sheet of the deck's frames, and the animation "Anim" that shows them in turn."""
    width, height = DECK
    sheet = Picture(width * TURNS, height)
    frames = {}
    for turn in range(TURNS):
        sheet.put(deck(turn), turn * width, height, anchor=(0, 1))
        frames[f"games_lucer_disco_{turn + 1}.png"] = {
            "frame": f"{{{{{turn * width},0}},{{{width},{height}}}}}", "rotated": False,
            "sourceSize": f"{{{width},{height}}}", "offset": "{0,0}"}
    pack["games_lucer_disco_anim_Sheet.png"] = sheet
    pack["games_lucer_disco_anim_Sheet.plist"] = plistlib.dumps({
        "frames": frames, "metadata": {"format": 2, "textureFileName": "games_lucer_disco_anim_Sheet.png"}})
    pack["games_lucer_disco_anim_SheetAnimations.plist"] = plistlib.dumps({
        "animations": {"Anim": {"delay": 0.07, "frames": list(frames)}},
        "properties": {"spritesheets": ["games_lucer_disco_anim_Sheet.plist"], "format": 1}})


@recipe
def sounds(pack):
    for modality, instrument in INSTRUMENTS.items():
        for number, note in enumerate(SCALE, 1):
            pack[f"games_lucer_sound_{modality}_{number}.mp3"] = instrument(hertz(note), 0.5)
    step = 0.125  # sixteenths at 120 beats a minute; each track is two bars
    beat = "C2 . . . C2 . . . C2 . . . C2 . . . "
    tracks = {
        1: mix((0, melody(beat * 2, drum, step) * 0.9),
               (2 * step, shaker().repeated(16, 4 * step) * 0.5)),
        2: mix((0, melody("C3 . C3 . G2 . A#2 . C3 . . C3 F2 . G2 . " * 2, bass, step)),
               (0, melody(beat * 2, drum, step) * 0.4)),
        3: mix((0, melody(". . C5+E5+G5 . . . C5+E5+G5 . . . A4+C5+F5 . . . B4+D5+G5 . " * 2, pluck, step) * 0.8),
               (0, melody(beat * 2, drum, step) * 0.4)),
        4: mix((0, melody("G5 E5 C5 E5 G5 . A5 G5 F5 D5 B4 D5 F5 . G5 . " * 2, marimba, step)),
               (0, melody("C3 . . . . . . . G2 . . . . . . . " * 2, bass, step) * 0.7),
               (step, shaker().repeated(16, 2 * step) * 0.4)),
    }
    for number, track in tracks.items():
        pack[f"games_lucer_loop_{number}.mp3"] = track.looped(32 * step)
