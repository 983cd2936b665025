"""Numbers 9: the crow's colour by numbers. Square pictures are laid out as tall ones on every landscape screen,
so the buckets always stand at 0.84 of the background's width, where a shelf holds them."""

from common.colour_by_dots import add_colours, add_picture, lit, splash
from kit.palette import BLUE, GREEN, INK, ORANGE, PURPLE, RAINBOW, RED, WHITE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import below, blob, box, circle, ellipse, leaf, line, polygon, rect, star, wave
from kit.text import text

WIDTH = HEIGHT = 900
COLOURS = RAINBOW  # colour n of the palette is the n-th, and bucket n is its button
SHELF_X = 0.84 * 2048
ROW_SIZE = (200, 815)
BUCKETS = [(95, 725), (99, 605), (91, 488), (106, 354), (95, 234), (100, 90)]  # in the row, from its corner
BUCKET_SIZE = (150, 112)


def _house(p):
    p.part(BLUE, rect(0, 0, WIDTH, HEIGHT))
    p.part(YELLOW, circle(745, 745, 85))
    p.part(GREEN, below(wave(0, WIDTH, 250, 18, 900, 0.2)))
    p.part(ORANGE, rect(210, 170, 620, 500, 6))
    p.part(RED, polygon((160, 490), (670, 490), (415, 720), corner=10))
    p.part(PURPLE, rect(370, 170, 460, 350, 30))
    for x in (285, 545):
        p.part(YELLOW, box(x, 410, 100, 90, 8))


def _fish(p):
    p.part(BLUE, rect(0, 0, WIDTH, HEIGHT))
    p.part(YELLOW, below(wave(0, WIDTH, 170, 16, 700)))
    for x, height in ((110, 420), (790, 360)):
        p.part(GREEN, leaf(x, 150, height, 90, 90, 0.25))
    p.part(RED, polygon((600, 480), (780, 640), (780, 320), corner=20))
    body = p.part(ORANGE, ellipse(420, 480, 240, 150))
    p.marks(body, PURPLE, rect(380, 300, 450, 660))
    p.part(RED, polygon((360, 610), (470, 720), (520, 600), corner=14))
    p.eye(280, 520, 14)
    p.part(RED, star(700, 100, 55))


def _rainbow(p):
    p.part(BLUE, rect(0, 0, WIDTH, HEIGHT))
    for radius, colour in zip((420, 360, 300, 240, 180), (RED, ORANGE, YELLOW, GREEN, PURPLE)):
        p.part(colour, circle(450, 180, radius))
    p.part(BLUE, circle(450, 180, 120))
    p.part(GREEN, below(wave(0, WIDTH, 210, 20, 900, 0.4)))
    p.part(YELLOW, circle(120, 780, 70))


def _butterfly(p):
    p.part(BLUE, rect(0, 0, WIDTH, HEIGHT))
    p.part(GREEN, below(wave(0, WIDTH, 190, 16, 600)))
    for side in (-1, 1):
        upper = p.part(PURPLE, ellipse(450 + side * 170, 560, 170, 130).rotated(side * 30, (450 + side * 170, 560)))
        p.marks(upper, YELLOW, circle(450 + side * 200, 590, 50))
        p.part(ORANGE, ellipse(450 + side * 130, 360, 110, 90).rotated(-side * 20, (450 + side * 130, 360)))
    p.part(RED, ellipse(450, 460, 38, 200))
    for side in (-1, 1):
        p.line((450 + side * 10, 650), (450 + side * 60, 760), (450 + side * 100, 780))
    p.part(YELLOW, circle(760, 790, 60))


def _boat(p):
    p.part(YELLOW, rect(0, 0, WIDTH, HEIGHT))
    p.part(ORANGE, circle(170, 740, 90))
    p.part(PURPLE, polygon((455, 330), (455, 760), (720, 330), corner=8))
    p.part(GREEN, polygon((455, 360), (455, 680), (230, 360), corner=8))
    p.part(RED, polygon((150, 330), (750, 330), (660, 200), (240, 200), corner=16))
    p.stroke(line((455, 330), (455, 790)))
    p.part(RED, polygon((460, 790), (560, 760), (460, 730), corner=4))
    p.part(BLUE, below(wave(0, WIDTH, 210, 22, 300)))


def _balloons(p):
    p.part(BLUE, rect(0, 0, WIDTH, HEIGHT))
    p.part(GREEN, below(wave(0, WIDTH, 200, 30, 1400, 0.1)))
    p.part(YELLOW, circle(790, 790, 70))
    for x, y, colour in ((270, 560, RED), (450, 650, ORANGE), (630, 540, PURPLE)):
        p.line((x, y - 140), (x + 24, y - 220), (x - 10, y - 300))  # loose, so the sky stays whole
        p.part(colour, ellipse(x, y, 110, 135))
        p.ink(polygon((x - 18, y - 150), (x + 18, y - 150), (x, y - 128), corner=3))


SUBJECTS = (_house, _fish, _rainbow, _butterfly, _boat, _balloons)


@recipe(each=range(1, len(SUBJECTS) + 1))
def picture(pack, number):
    add_picture(pack, f"games_corvo_img{number}", SUBJECTS[number - 1], (WIDTH, HEIGHT), COLOURS, BLUE)


def bucket(colour, number, on):
    width, height = BUCKET_SIZE
    picture = Picture(width + 24, height + 24)
    middle = picture.width / 2
    body = polygon((middle - 62, 104), (middle + 62, 104), (middle + 48, 16), (middle - 48, 16), corner=10)
    picture.solid(body, colour, 4)
    picture.fill(ellipse(middle, 104, 62, 13), colour.light(0.35), INK, 4)
    picture.stroke(polygon((middle - 58, 108), (middle - 40, 132), (middle + 40, 132), (middle + 58, 108)),
                   INK, 5)
    digit = text(str(number), 62, WHITE).outlined(4, INK)
    picture.put(digit, middle, 58)
    return lit(picture, (middle + 60, 112)) if on else picture


def water_balloon():
    """Round and white for the game to tint, with its knot on top."""
    picture = Picture(96, 112)
    picture.fill(blob((48, 92), (86, 62), (80, 20), (48, 6), (16, 20), (10, 62)), WHITE, WHITE.dark(0.35), 4)
    picture.fill(ellipse(32, 66, 9, 15).rotated(-25, (32, 66)), WHITE.light(0.5))
    return picture.fill(polygon((40, 108), (56, 108), (48, 92), corner=3), WHITE.dark(0.3))


@recipe
def page(pack):
    scene = places.meadow(2048, 1365, seed=9, floor=0.3)
    row_bottom = 1365 / 2 - ROW_SIZE[1] / 2
    left = SHELF_X - ROW_SIZE[0] / 2
    for x, y in BUCKETS:  # a shelf under each bucket
        shelf_y = row_bottom + y - BUCKET_SIZE[1] / 2 - 4
        scene.solid(rect(left + x - 100, shelf_y - 18, left + x + 100, shelf_y, 5), WOOD, 3)
    for x in (SHELF_X - 110, SHELF_X + 110):
        scene.solid(rect(x - 10, row_bottom - 40, x + 10, row_bottom + 760, 4), WOOD.dark(0.15), 3)
    pack["games_corvo_bg.jpg"] = scene
    pack["games_corvo_secchielli.png"] = Picture(*ROW_SIZE)
    pack["games_corvo_gavettone.png"] = water_balloon()
    pack["games_corvo_splash.png"] = splash()
    numbered = {colour: number for number, colour in enumerate(COLOURS, 1)}
    add_colours(pack, "imageData.xml", COLOURS, lambda colour, on: bucket(colour, numbered[colour], on),
                "games_corvo_btn_{}.png", "games_corvo_btn_{}_on.png")
