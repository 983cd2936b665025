"""Numbers 11: a house on fire with a penguin at one of its three windows. The child writes the number of the
fires, 6 to 10 in turn, on the house's wall; the fires break out along the number, and a hero penguin puts
them out with water balloons.

The page lays the windows' picture at (0.45 of the width less half its own, 0.74 of the height) of the
background, the window fires at 30 and the penguin at 85 above its foot, and the fires of each number at fixed
points of the finished number's picture, through which the number's strokes pass. The picture is wide enough that
every window shows its whole height, and high enough for the penguin above the windows."""

from kit.library import art
from kit.markers import oval, roads, written
from kit.palette import CORAL, CREAM, NIGHT, RAINBOW, RED, SKY, STONE, WATER, WHITE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import blob, circle, curve, drop, line, polar, polygon, rect
from kit.tracing import tracing

BACKGROUND = "scrivi_pinguino_bg.jpg"
WIDTH, HEIGHT = 3000, 1260
SIZE = (760, 600)  # of a number's pictures
WINDOWS = (740, 300)
WINDOW_X = (110, 368, 630)
WINDOWS_AT = (0.45 * WIDTH - WINDOWS[0] / 2, 0.74 * HEIGHT)
FRONT = (760, 120)
WALL = CREAM.mix(CORAL, 0.35)


# In a child's order and direction. The fires of each round stand on these strokes.
NUMBERS = {
    6: [curve((590, 560), (434, 541), (260, 480), (110, 370), (44, 251), (90, 110), (250, 40), (430, 70),
              (514, 221), (440, 330), (270, 340), (140, 270))],
    7: [line((110, 473), (480, 510)), line((480, 510), (195, 20))],
    8: [curve((470, 520), (330, 575), (176, 470), (230, 380), (326, 320), (440, 230), (470, 110), (330, 20),
              (160, 25), (110, 120)),
        curve((110, 120), (200, 230), (326, 320), (430, 400), (476, 450), (440, 540))],
    9: [curve((520, 440), (420, 560), (260, 570), (149, 475), (160, 340), (249, 285), (390, 290), (470, 350)),
        curve((540, 520), (505, 330), (470, 210), (389, 65), (250, 15), (99, 45))],
    10: [line((66, 477), (205, 580)), line((205, 580), (200, 30)), line(*oval(541, 282, 185, 235, 100, 430))],
}
COLOURS = {n: RAINBOW[n % len(RAINBOW)] for n in NUMBERS}


def finished(number):
    return written(SIZE, NUMBERS[number], COLOURS[number], 84)


def chalk(number):
    """The number as a road on the wall."""
    return roads(SIZE, NUMBERS[number], SKY.light(0.25), 70)


def windows():
    """The three windows, dark inside."""
    picture = Picture(*WINDOWS)
    for x in WINDOW_X:
        picture.fill(rect(x - 100, 10, x + 100, 285, 20), WOOD.light(0.2), WOOD.dark(0.3), 8)
        picture.fill(rect(x - 82, 20, x + 82, 268, 14), NIGHT.light(0.15))
        picture.fill(rect(x - 82, 180, x + 82, 268, 14), NIGHT.light(0.3))
    return picture


def front():
    """The wall under the windows and their sills, in front of the penguin and the fires' feet."""
    picture = Picture(*FRONT)
    shift = 0.03 * FRONT[0]
    picture.fill(rect(0, 0, FRONT[0], 84, 0), WALL)
    for x in WINDOW_X:
        picture.solid(rect(x + shift - 104, 76, x + shift + 104, 116, 10), STONE.light(0.3), 4)
    return picture


def house():
    scene = places.street(WIDTH, HEIGHT, seed=116, floor=0.12)
    left, right = 0.45 * WIDTH - 560, 0.45 * WIDTH + 540
    scene.solid(rect(left, 40, right, HEIGHT + 40, 0), WALL, 8)
    for y in range(120, HEIGHT, 90):
        scene.stroke(line((left + 8, y), (right - 8, y)), WALL.dark(0.08), 4)
    scene.fill(rect(right - 180, 40, right - 40, 300, 14), WOOD.dark(0.2), WOOD.dark(0.45), 8)  # the door
    scene.fill(circle(right - 160, 170, 10), YELLOW)
    x, y = WINDOWS_AT
    # Soot above the windows.
    for wx in WINDOW_X:
        scene.fill(blob((x + wx - 90, y + 290), (x + wx, y + 330), (x + wx + 90, y + 290), (x + wx, y + 300)),
                   STONE.dark(0.4).alpha(0.4))
    return scene


def splash():
    """Water bursting up from where the balloon lands."""
    picture = Picture(240, 170)
    for angle, length in ((35, 120), (60, 150), (90, 160), (120, 150), (145, 120)):
        tip = polar(120, 10, length, angle)
        picture.solid(drop(*tip, 16), WATER.light(0.2), 3)
        picture.stroke(line((120, 10), tip), WATER.light(0.3), 12)
    return picture.solid(blob((30, 6), (70, 40), (120, 30), (170, 40), (210, 6)), WATER.light(0.1), 3)


def water_balloon():
    picture = Picture(90, 110)
    picture.solid(circle(45, 62, 40), SKY.dark(0.1), 4)
    picture.fill(polygon((36, 6), (54, 6), (45, 24)), SKY.dark(0.3))
    return picture.fill(circle(32, 66, 9), WHITE.alpha(0.7))


@recipe
def page(pack):
    pack[BACKGROUND] = house()
    pack["scrivi_pinguino_finestre.png"] = windows()
    pack["scrivi_pinguino_finestre_front.png"] = front()
    pack["scrivi_pinguino_sos.png"] = art("sos-button", 150)
    pack["scrivi_pinguino_fuoco_1.png"] = art("fire", 190)
    pack["scrivi_pinguino_fuoco_2.png"] = art("fire", 150).washed(YELLOW, 0.35)
    pack["scrivi_pinguino_gavettone.png"] = water_balloon()
    pack["scrivi_pinguino_splash.png"] = splash()
    with tracing(pack, "Numbers", 11, BACKGROUND, "scrivi_pinguino", RED) as game:
        for step, (number, strokes) in enumerate(NUMBERS.items(), 1):
            prize = f"scrivi_pinguino_numero{number}.png"
            pack[prize] = finished(number)
            game.strokes(chalk(number), *strokes, prize=prize, group=step)
            game.step(step)
