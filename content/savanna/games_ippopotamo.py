"""Savanna 1: the hippo's colour by dots with balls of mud. Seven jars of coloured mud stand in a column on
a rack at the right of the background, colour 1 on top. The pictures are a little wider than 4:3, so that on a
4:3 screen they are laid out wide, with the hippo at 0.68 of the background, and on every wider one tall, with
the hippo at 0.88, right of the jars: on both it stays on the screen, and the picture clear of the jars."""

from common.colour_by_dots import add_colours, add_picture, lit, splash
from kit.palette import BLUE, BROWN, GREEN, INK, ORANGE, PURPLE, RAINBOW, RED, WHITE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import below, blob, circle, ellipse, polygon, rect, star, wave
from paint.pen import both, puff, tube

STEM = "Game_Ippopotamo_"
BACKGROUND_SIZE = (2048, 1080)  # a 19.5:9 screen shows from y 67 to 1013, a 16:10 one from x 160 to 1888
WIDTH, HEIGHT = 960, 715
COLOURS = (*RAINBOW, BROWN)  # colour n of the palette is the n-th, and jar n is its button
DOT_RADIUS = 17
COLUMN_X = 1560
JARS_Y = [860 - 120 * index for index in range(7)]  # the buttons' middles, colour 1 on top
JAR_SIZE = (80, 96)  # narrow enough to stay clear of the picture on every screen


def _acacia(p):
    p.part(YELLOW, below(wave(0, WIDTH, 200, 14, 900)))
    p.part(ORANGE, circle(800, 560, 80))
    p.part(BROWN, tube(40, 26, (380, 190), (400, 330), (430, 420)))
    p.part(GREEN, ellipse(440, 470, 260, 70), ellipse(330, 440, 120, 40))
    p.part(RED, star(150, 120, 48))


def _pond(p):
    p.part(YELLOW, circle(160, 560, 70))
    p.part(GREEN, below(wave(0, WIDTH, 260, 12, 500)))
    p.part(BLUE, ellipse(500, 200, 380, 110))
    head = p.part(PURPLE, ellipse(500, 300, 140, 95), both(circle(420, 395, 28), 500))
    p.marks(head, ORANGE, ellipse(500, 255, 90, 45))
    p.eyes(500, 345, 90, 9)
    for x in (110, 170, 830, 890):
        p.part(GREEN, polygon((x - 26, 230), (x, 440 + x % 3 * 20), (x + 26, 230), corner=8))


def _giraffe(p):
    p.part(GREEN, below(wave(0, WIDTH, 110, 10, 700)))
    p.part(ORANGE, circle(820, 580, 70))
    body = p.part(YELLOW, ellipse(430, 300, 170, 80), tube(64, 44, (330, 330), (300, 470), (290, 560)),
                  ellipse(270, 590, 62, 38), *(rect(x, 60, x + 90, 280, 20) for x in (300, 480)))
    p.marks(body, BROWN, circle(400, 320, 30), circle(480, 280, 26), circle(540, 330, 22),
            circle(310, 420, 20))
    p.eye(255, 600, 8)
    p.part(RED, circle(120, 120, 40))


def _lion(p):
    p.part(GREEN, below(wave(0, WIDTH, 140, 10, 900)))
    p.part(ORANGE, puff(480, 380, 230, 220, 14, 58))
    face = p.part(YELLOW, circle(480, 370, 150), both(circle(370, 490, 36), 480))
    p.marks(face, BROWN, polygon((440, 360), (520, 360), (480, 320), corner=12))
    p.eyes(480, 420, 100, 11)
    p.smile(480, 270, 30)
    p.part(RED, circle(120, 600, 50))


def _tortoise(p):
    p.part(GREEN, below(wave(0, WIDTH, 200, 10, 800)))
    p.part(YELLOW, circle(800, 580, 70))
    p.part(BROWN, ellipse(230, 330, 75, 58), *(rect(x, 110, x + 80, 260, 24) for x in (330, 550)))
    shell = p.part(ORANGE, ellipse(480, 330, 230, 150))
    p.marks(shell, PURPLE, circle(480, 390, 50), circle(370, 330, 38), circle(590, 330, 38))
    p.eye(200, 345, 8)
    p.part(RED, star(130, 600, 48))


def _snake(p):
    p.part(BROWN, ellipse(480, 180, 330, 120))
    p.part(GREEN, below(wave(0, WIDTH, 120, 10, 800)))
    body = p.part(GREEN, tube(70, 40, (250, 250), (480, 200), (700, 260), (640, 360), (420, 380), (360, 470),
                                   (470, 540)), ellipse(500, 560, 70, 46))
    p.marks(body, YELLOW, rect(380, 150, 420, 330), rect(600, 150, 640, 330), rect(390, 380, 430, 520))
    p.eye(520, 575, 8)
    p.part(RED, circle(820, 580, 60))


def _hut(p):
    p.part(GREEN, below(wave(0, WIDTH, 170, 12, 800)))
    p.part(ORANGE, circle(800, 580, 70))
    p.part(BROWN, rect(280, 140, 640, 380, 12))
    p.part(YELLOW, polygon((220, 370), (700, 370), (460, 600), corner=16))
    p.part(RED, rect(420, 140, 500, 290, 30))
    p.part(PURPLE, circle(140, 110, 40))


SUBJECTS = (_acacia, _pond, _giraffe, _lion, _tortoise, _snake, _hut)


@recipe(each=range(1, len(SUBJECTS) + 1))
def picture(pack, number):
    add_picture(pack, f"{STEM}img{number}", SUBJECTS[number - 1], (WIDTH, HEIGHT), COLOURS, BLUE, DOT_RADIUS)


def jar(colour, on):
    """A clay jar brimming with coloured mud; the jar that is on glows."""
    width, height = JAR_SIZE
    picture = Picture(width, height)
    middle = width / 2
    picture.solid(blob((middle - 22, 64), (middle - 32, 34), (middle - 22, 8), (middle + 22, 8), (middle + 32, 34),
                       (middle + 22, 64)), WOOD, 4)
    picture.fill(blob((middle - 28, 62), (middle - 14, 88), (middle + 4, 80), (middle + 20, 90), (middle + 30, 62)),
                 colour, INK, 4)
    picture.fill(ellipse(middle - 10, 74, 7, 4), colour.light(0.5))
    return lit(picture, (middle + 26, 82), 28) if on else picture


def mud_ball():
    """Lumpy and white, for the game to tint."""
    picture = Picture(100, 92)
    picture.fill(blob((50, 86), (74, 80), (94, 54), (86, 18), (52, 6), (16, 14), (6, 48), (24, 78)), WHITE,
                 WHITE.dark(0.35), 4)
    for x, y, r in ((34, 56, 8), (62, 34, 6), (66, 64, 5)):
        picture.fill(circle(x, y, r), WHITE.dark(0.12))
    return picture


@recipe
def page(pack):
    scene = places.savanna(*BACKGROUND_SIZE, seed=41, floor=0.3)
    for x in (COLUMN_X - 48, COLUMN_X + 48):  # the rack's posts
        scene.solid(rect(x - 8, JARS_Y[-1] - 60, x + 8, JARS_Y[0] + 50, 4), WOOD.dark(0.15), 3)
    for y in JARS_Y:  # a shelf under each jar
        shelf = y - JAR_SIZE[1] / 2 + 8
        scene.solid(rect(COLUMN_X - 58, shelf - 14, COLUMN_X + 58, shelf, 5), WOOD.dark(0.05), 3)
    pack[f"{STEM}bg.jpg"] = scene
    pack[f"{STEM}palla_fango.png"] = mud_ball()
    pack[f"{STEM}splash.png"] = splash()
    add_colours(pack, "imageData_Savana.xml", COLOURS, jar, STEM + "btn_off{:02}.png", STEM + "btn_on{:02}.png")
