"""Letters 2: a house on fire with a cow at its window. Once the letter is written, the character puts the
fire out with its water gun."""

from kit.library import art
from kit.palette import CORAL, NIGHT, ORANGE, PINK, RED, SKY, STONE, WATER, WHITE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import blob, box, circle, drop, heart, polar, polygon, rect
from kit.tracing import tracing
from letters.letter_strokes import ROUND, STROKES, character_id, road
from letters.scrivi_lettera import HEIGHT, WIDTH, prize

BACKGROUND = "Scrivi_2_bg.jpg"
# The game puts the cow at (1530, 330), the fire at (1440, 66), and the sills at (1490, 336) and (1429, 70).
UPPER_WINDOW = rect(1340, 336, 1640, 580, 20)
LOWER_WINDOW = rect(1310, 70, 1570, 310, 20)


def burning_house():
    scene = places.street(WIDTH, HEIGHT, seed=104, floor=0.1)
    scene.solid(rect(1280, 0, 1800, 800, 10), CORAL.light(0.25))
    scene.solid(polygon((1220, 790), (1540, 1030), (1860, 790), corner=14), RED.dark(0.2))
    scene.fill(UPPER_WINDOW, NIGHT.light(0.2), WOOD.dark(0.3), 12)
    scene.fill(LOWER_WINDOW, ORANGE.dark(0.35), WOOD.dark(0.3), 12)
    # Soot above the burning window.
    scene.fill(blob((1320, 320), (1430, 390), (1560, 320), (1480, 345), (1380, 345)), STONE.dark(0.4).alpha(0.6))
    return scene


def sill(width):
    return Picture(width, 44).solid(rect(4, 4, width - 4, 40, 10), WOOD)


def cow(happy):
    picture = Picture(260, 250).put(art("cow-face", 210), 130, 110)
    if happy:
        for x, y, r in ((34, 200, 26), (226, 210, 22), (210, 60, 16)):
            picture.solid(heart(x, y, r), PINK, 3)
    else:
        for x, y in ((40, 170), (222, 160)):
            picture.solid(drop(x, y, 22), SKY.light(0.3), 3)
    return picture


def flames(width, height, colours, lean=0):
    picture = Picture(width, height)
    for colour, k in zip(colours, (1, 0.7, 0.42)):
        w, h = width * k, height * k
        shape = blob((width / 2 - w / 2, 10), (width / 2 - w * 0.45, h * 0.45), (width / 2 - w * 0.18 + lean, h * 0.7),
                     (width / 2 + lean, h - 6), (width / 2 + w * 0.12, h * 0.62),
                     (width / 2 + w * 0.42 + lean, h * 0.78), (width / 2 + w * 0.48, h * 0.35),
                     (width / 2 + w / 2, 10))
        picture.solid(shape, colour, 0)
    return picture


def splash():
    picture = Picture(320, 320)
    radii = [150, 92, 134, 88, 152, 96, 128, 86, 146, 94, 140, 90]
    picture.solid(blob(*(polar(160, 160, r, i * 360 / len(radii)) for i, r in enumerate(radii))), WATER.light(0.2))
    for angle, r in ((30, 14), (140, 16), (250, 12), (320, 15)):
        picture.solid(circle(*polar(160, 160, 150, angle), r), WATER.light(0.2), 3)
    return picture.fill(circle(130, 190, 26), WHITE.alpha(0.6))


def jet():
    """A gush of water that flies to the right."""
    picture = Picture(220, 90)
    picture.solid(blob((10, 45), (90, 72), (200, 62), (214, 45), (200, 28), (90, 18)), WATER.light(0.15), 4)
    return picture.fill(box(150, 55, 70, 10, 5), WHITE.alpha(0.7))


@recipe
def page(pack):
    pack[BACKGROUND] = burning_house()
    pack["Scrivi_2_mucca.png"] = cow(happy=False)
    pack["Scrivi_2_mucca_felice.png"] = cow(happy=True)
    pack["Scrivi_2_fuoco_1.png"] = flames(380, 480, (RED, ORANGE))
    pack["Scrivi_2_fuoco_2.png"] = flames(300, 380, (ORANGE, YELLOW), lean=14)
    pack["Scrivi_2_davanzale01.png"] = sill(330)
    pack["Scrivi_2_davanzale02.png"] = sill(310)
    pack["Scrivi_5_pistola.png"] = art("water-pistol", 230).flipped()  # it points the way the character faces
    pack["Scrivi_5_pistola_spruzzo.png"] = jet()
    pack["Scrivi_5_splash.png"] = splash()
    with tracing(pack, "ABC", 2, BACKGROUND, "Scrivi_2", RED) as game:
        for letter in ROUND:
            game.strokes(road(letter), *STROKES[letter], prize=prize(letter), id=character_id(letter))
        game.step()
