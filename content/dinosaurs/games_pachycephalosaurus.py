"""Dinosaurs 7: the pachycephalosaurus's colour by dots. It throws blobs of paint from six pots on stone
ledges at the right; the dots on the picture show each area's colour. Square pictures are laid out as tall ones
on every landscape screen, so the pots always stand at 0.84 of the background's width."""

from common.colour_by_dots import add_colours, add_picture, lit, splash
from kit.palette import BLUE, CREAM, GREEN, INK, ORANGE, PURPLE, RAINBOW, RED, STONE, WHITE, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import below, blob, circle, ellipse, polygon, rect, star, wave
from paint.pen import both, tube

STEM = "Game_Pachycephalosaurus_"
BACKGROUND_SIZE = (1920, 1080)
WIDTH = HEIGHT = 900
COLOURS = RAINBOW  # colour n of the palette is the n-th, and pot n is its button
DOT_RADIUS = 17
ROW_X = 0.84 * BACKGROUND_SIZE[0]
ROW_SIZE = (200, 815)
POTS = [(100, 90), (95, 234), (106, 354), (91, 488), (99, 605), (95, 725)]  # in the row, from its corner
POT_SIZE = (140, 108)  # as drawn; each is then scaled to fit between its ledges
POT_SCALE = 0.76
BONE_WIDTH = 96


def _volcano(p):
    p.part(GREEN, below(wave(0, WIDTH, 250, 18, 900, 0.2)))
    mountain = p.part(PURPLE, polygon((120, 230), (780, 230), (540, 620), (360, 620), corner=24))
    p.marks(mountain, RED, polygon((300, 640), (600, 640), (560, 520), (500, 570), (450, 500), (400, 570),
                                   (340, 520)))
    p.part(ORANGE, circle(450, 735, 62))
    p.part(YELLOW, circle(760, 780, 70))


def _eggs(p):
    p.part(GREEN, below(wave(0, WIDTH, 300, 16, 700)))
    p.part(YELLOW, circle(150, 770, 75))
    for x, colour in ((300, RED), (450, PURPLE), (600, RED)):
        egg = p.part(colour, ellipse(x, 430, 82, 110))
        p.marks(egg, YELLOW, circle(x - 22, 480, 30), circle(x + 26, 438, 26))
    p.part(ORANGE, ellipse(450, 300, 330, 100))


def _long_neck(p):
    p.part(YELLOW, below(wave(0, WIDTH, 200, 14, 800)))
    p.part(ORANGE, circle(760, 770, 70))
    body = p.part(GREEN, ellipse(520, 380, 220, 130), tube(80, 46, (360, 430), (270, 580), (250, 700)),
                  ellipse(280, 720, 70, 42), tube(60, 20, (720, 360), (830, 300), (880, 240)),
                  rect(380, 160, 450, 320, 20), rect(590, 160, 660, 320, 20))
    p.marks(body, PURPLE, circle(470, 440, 34), circle(580, 420, 28), circle(650, 360, 22))
    p.eye(250, 735, 8)
    p.part(RED, star(120, 120, 50))


def _palms(p):
    p.part(RED, circle(680, 650, 110))
    p.part(BLUE, below(wave(0, WIDTH, 300, 14, 450)))
    p.part(YELLOW, ellipse(380, 260, 300, 90))
    for x, lean in ((300, -40), (460, 50)):
        p.part(ORANGE, tube(34, 24, (x, 270), (x + lean / 2, 480), (x + lean, 640)))
        top = (x + lean, 660)
        p.part(GREEN, *(ellipse(top[0] + dx, top[1] + dy, 95, 30).rotated(angle, top)
                        for dx, dy, angle in ((-80, 10, 20), (80, 10, -20), (0, 40, 90))))


def _pterodactyl(p):
    p.part(PURPLE, polygon((0, 200), (220, 520), (420, 260), (640, 560), (900, 220), (900, 0), (0, 0)))
    p.part(GREEN, below(wave(0, WIDTH, 170, 14, 600)))
    p.part(YELLOW, circle(150, 770, 70))
    p.part(ORANGE, polygon((240, 640), (450, 600), (660, 640), (560, 560), (450, 540), (340, 560),
                           corner=20))
    p.part(RED, polygon((430, 600), (470, 600), (520, 700), (470, 690), corner=6), circle(450, 580, 40))
    p.eye(440, 588, 6)


def _stegosaurus(p):
    p.part(GREEN, below(wave(0, WIDTH, 260, 18, 800, 0.4)))
    p.part(YELLOW, circle(760, 780, 70))
    for x, y, size in ((300, 520, 75), (400, 560, 85), (510, 560, 85), (610, 520, 75)):
        p.part(RED, polygon((x - size * 0.6, y - 40), (x, y + size), (x + size * 0.6, y - 40), corner=10))
    body = p.part(ORANGE, ellipse(450, 390, 240, 120), ellipse(180, 330, 70, 48),
                  tube(50, 18, (660, 380), (760, 330), (840, 300)),
                  rect(330, 200, 400, 320, 18), rect(510, 200, 580, 320, 18))
    p.marks(body, PURPLE, ellipse(450, 330, 200, 40))
    p.eye(160, 345, 7)


SUBJECTS = (_volcano, _eggs, _long_neck, _palms, _pterodactyl, _stegosaurus)


@recipe(each=range(1, len(SUBJECTS) + 1))
def picture(pack, number):
    add_picture(pack, f"{STEM}img{number}", SUBJECTS[number - 1], (WIDTH, HEIGHT), COLOURS, BLUE, DOT_RADIUS)


def paint_pot(colour, on):
    """A clay pot brimming with paint; the pot that is on glows."""
    width, height = POT_SIZE
    picture = Picture(width + 24, height + 24)
    middle = picture.width / 2
    picture.solid(polygon((middle - 64, 92), (middle + 64, 92), (middle + 46, 14), (middle - 46, 14),
                          corner=14), STONE.dark(0.1), 4)
    picture.fill(blob((middle - 60, 92), (middle - 30, 118), (middle + 10, 110), (middle + 40, 122),
                      (middle + 62, 94)), colour, INK, 4)
    picture.fill(ellipse(middle - 18, 104, 14, 6), colour.light(0.5))
    picture.fill(blob((middle + 30, 92), (middle + 44, 70), (middle + 36, 54), (middle + 24, 70)), colour, INK, 3)
    return (lit(picture, (middle + 60, 112)) if on else picture).scaled(POT_SCALE)


def bone(height):
    picture = Picture(BONE_WIDTH, height)
    middle, knob = BONE_WIDTH / 2, BONE_WIDTH * 0.27
    shape = rect(middle - 20, knob, middle + 20, height - knob, 8)
    for y in (knob, height - knob):
        shape = shape + both(circle(middle - knob * 0.75, y, knob - 4), middle)
    return picture.solid(shape, CREAM, 5)


def paint_blob():
    """White, for the game to tint."""
    picture = Picture(110, 100)
    return picture.fill(blob((55, 92), (96, 70), (100, 30), (60, 8), (16, 20), (10, 62)), WHITE,
                        WHITE.dark(0.35), 4).fill(ellipse(38, 64, 12, 8), WHITE.light(0.5))


@recipe
def page(pack):
    scene = places.prehistory(*BACKGROUND_SIZE, seed=7, floor=0.3)
    row_bottom = BACKGROUND_SIZE[1] / 2 - ROW_SIZE[1] / 2
    left = ROW_X - ROW_SIZE[0] / 2
    for x, y in POTS:  # a stone ledge under each pot
        ledge_y = row_bottom + y - POT_SIZE[1] * POT_SCALE / 2 + 2
        scene.solid(rect(left + x - 100, ledge_y - 20, left + x + 100, ledge_y, 8), STONE, 3)
    pack[f"{STEM}bg.jpg"] = scene
    pack[f"{STEM}bg_osso_sx.png"] = bone(HEIGHT)
    pack[f"{STEM}bg_osso_dx.png"] = bone(HEIGHT).flipped()
    pack[f"{STEM}secchielli.png"] = Picture(*ROW_SIZE)
    pack[f"{STEM}colore.png"] = paint_blob()
    pack[f"{STEM}splash.png"] = splash()
    add_colours(pack, "imageData_Dinosaurs.xml", COLOURS, paint_pot, STEM + "secchiello{}.png",
                STEM + "secchiello{}on.png")
