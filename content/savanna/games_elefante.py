"""Savanna 11: fires break out in the dry grass, and the elephant by the waterfall throws water bombs at them
from its bucket. Now and then boulders crash onto the ledge of the waterfall and stop the water; the child
drags them away, the top one first.

The page places everything in the background's pixels: the upper fall at (1550, 765) with its spray at
(1520, 575), the lower fall at (1480, 380) with its spray at (1460, 255), the bucket at (1451, 160) with its
bombs at (70, 135), (130, 150) and (190, 135) of its own picture, the boulders' pile at (1480, 600),
(1560, 600) and (1520, 680), and the fires' feet at FIRES."""

from kit.library import art
from kit.palette import BLUE, CORAL, EARTH, GREEN, ORANGE, RED, SAND, STONE, STRAW, WATER, WHITE, WOOD, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places, plants
from kit.shapes import blob, circle, drop, ellipse, line, polar, polygon, rect, wave
from kit.sound import effects as fx

BACKGROUND = "Game_elefante_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
# Where the fires stand: on the dry grass left of the waterfall, all on screen at 4:3 (x 240 to 1680) and
# at 19.5:9 (y 97 to 983).
FIRES = [(669, 135), (619, 390), (871, 268), (1177, 730), (885, 558), (592, 715), (1165, 438)]
LEDGE = 548  # the top of the ledge where the upper fall lands and the boulders pile up
POOL = (1460, 175)
BOMB_COLOURS = [RED, BLUE, YELLOW, GREEN]
BOULDER_COLOURS = [STONE, EARTH.light(0.15), STONE.mix(SAND, 0.4), STONE.dark(0.15)]
FOAM = WHITE.mix(WATER, 0.15)


def cliff(scene):
    """The rock that the water comes down, its ledge, and the pool at its foot."""
    rock = STONE.mix(EARTH, 0.35)
    wall = polygon((1360, 0), (1370, 420), (1420, 700), (1460, 930), (1560, 990), (1700, 1010), (2000, 1040),
                   (2000, 0), corner=40)
    scene.fill(wall, Gradient(rock.light(0.1), rock.dark(0.1)), rock.dark(0.35), 6)
    for x, y, r in ((1700, 820, 70), (1820, 600, 90), (1650, 380, 60), (1860, 250, 80), (1740, 120, 50)):
        scene.fill(ellipse(x, y, r, r * 0.55), rock.dark(0.12))
    # The ledge, a shelf of rock halfway down.
    scene.solid(polygon((1380, LEDGE - 40), (1660, LEDGE - 40), (1680, LEDGE), (1400, LEDGE), corner=14),
                rock.light(0.15), 5)
    x, y = POOL
    scene.fill(ellipse(x, y, 230, 62), Gradient(WATER.light(0.25), WATER.dark(0.1)), SAND.dark(0.1), 10)
    for dx, dy in ((-140, 5), (60, 22), (-20, -28)):
        scene.stroke(wave(x + dx, x + dx + 80, y + dy, 4, 40), WHITE.alpha(0.6), 5)


def stream(width, height):
    """Falling water: a bright ribbon with streaks running down it."""
    picture = Picture(width, height)
    body = polygon((8, 0), (width - 8, 0), (width - 2, height), (2, height), corner=12)
    picture.fill(body, Gradient(WATER.light(0.45).alpha(0.92), WATER.light(0.1).alpha(0.92)))
    for i, x in enumerate(range(22, width - 10, 26)):
        top = height - 10 - (i % 3) * 30
        picture.stroke(line((x, top), (x + 3, top - height * 0.45)), WHITE.alpha(0.75), 7)
        picture.stroke(line((x + 10, top - height * 0.55), (x + 12, 20 + (i % 2) * 30)), WHITE.alpha(0.55), 5)
    return picture


def spray(width, height, seed):
    """Foam and drops where falling water lands; the seed varies the drops, so that three copies flicker."""
    picture = Picture(width, height)
    puffs = [(0.2, 0.35, 0.17), (0.4, 0.42, 0.22), (0.62, 0.4, 0.2), (0.8, 0.33, 0.16)]
    for i, (px, py, pr) in enumerate(puffs):
        r = pr * height * (1 + 0.12 * ((i + seed) % 3))
        picture.fill(circle(px * width, py * height, r), FOAM.alpha(0.9))
    for k in range(7):
        angle = 30 + (k * 23 + seed * 37) % 120
        tip = polar(width / 2, height * 0.35, height * (0.45 + 0.08 * ((k + seed) % 3)), angle)
        picture.fill(drop(*tip, 9 + (k + seed) % 3 * 2), FOAM)
    return picture


def bucket():
    """A wooden pail; the bombs sit behind its front, so only their tops show above the rim."""
    picture = Picture(260, 150)
    body = polygon((30, 4), (230, 4), (252, 126), (8, 126), corner=10)
    picture.fill(body, Gradient(WOOD.light(0.2), WOOD.dark(0.1)), WOOD.dark(0.4), 5)
    for x in (75, 130, 185):
        picture.stroke(line((x, 10), (x + (x - 130) * 0.1, 120)), WOOD.dark(0.25), 4)
    for y in (30, 100):
        picture.stroke(line((14 + (126 - y) * 0.17, y), (246 - (126 - y) * 0.17, y)), STONE.dark(0.2), 9)
    return picture.solid(rect(2, 118, 258, 140, 8), WOOD.light(0.1), 4)


def bomb(colour):
    """A water balloon with its knot."""
    picture = Picture(80, 92)
    picture.solid(ellipse(40, 52, 35, 38), colour, 4)
    picture.fill(polygon((32, 4), (48, 4), (40, 16)), colour.dark(0.3))
    return picture.fill(ellipse(28, 64, 8, 11), WHITE.alpha(0.7))


def boulder(colour, shape):
    """A round boulder of one of four outlines, lit from the top left."""
    outlines = [
        ((8, 30), (30, 8), (80, 4), (116, 30), (118, 70), (90, 100), (40, 102), (10, 72)),
        ((6, 40), (36, 6), (96, 10), (118, 48), (104, 92), (60, 104), (18, 86)),
        ((10, 24), (50, 4), (104, 14), (118, 62), (96, 100), (44, 98), (6, 66)),
        ((4, 50), (24, 12), (74, 2), (114, 26), (116, 84), (70, 104), (24, 94)),
    ]
    picture = Picture(122, 108)
    rock = blob(*outlines[shape])
    picture.fill(rock, Gradient(colour.light(0.25), colour.dark(0.15)), colour.dark(0.45), 4)
    with picture.inside(rock):
        picture.fill(ellipse(42, 74, 26, 14), WHITE.alpha(0.25))
        picture.stroke(line((70, 30), (84, 48), (80, 62)), colour.dark(0.35), 4)
    return picture


def splash():
    """Water bursting out where a bomb lands."""
    picture = Picture(230, 200)
    for angle in range(0, 360, 40):
        tip = polar(115, 100, 84, angle + 10)
        picture.fill(drop(*tip, 15), WATER.light(0.3))
        picture.stroke(line((115, 100), tip), WATER.light(0.35), 14)
    picture.fill(blob((60, 100), (100, 56), (160, 70), (172, 118), (120, 150), (70, 140)), WATER.light(0.15),
                 WATER.dark(0.15), 3)
    return picture.fill(circle(96, 116, 14), WHITE.alpha(0.7))


def background():
    scene = places.savanna(WIDTH, HEIGHT, seed=11, floor=0.78)
    # Dry tufts at the fires' places, so that the fires have something to burn.
    for x, y in FIRES:
        scene.stand(plants.tuft(80, STRAW.mix(ORANGE, 0.25).dark(0.1)), x, y - 6)
    cliff(scene)
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = background()
    pack["Game_elefante_cascata_sopra.png"] = stream(150, 400)
    pack["Game_elefante_cascata_sotto.png"] = stream(130, 330)
    for n in (1, 2, 3):
        pack[f"Game_elefante_cascata_sopra_spruzzo0{n}.png"] = spray(260, 110, n)
        pack[f"Game_elefante_cascata_sotto_spruzzo0{n}.png"] = spray(300, 120, n + 3)
    pack["Game_elefante_secchio.png"] = bucket()
    for n, colour in enumerate(BOMB_COLOURS, 1):
        pack[f"Game_elefante_bomba0{n}.png"] = bomb(colour)
    for n, colour in enumerate(BOULDER_COLOURS, 1):
        pack[f"Game_elefante_obj_{n}.png"] = boulder(colour, n - 1)
    pack["Game_elefante_fire01.png"] = art("fire", 170)
    pack["Game_elefante_fire02.png"] = art("fire", 140).washed(YELLOW, 0.4)
    pack["Game_elefante_fire03.png"] = art("fire", 140).washed(CORAL, 0.3)
    pack["Game_elefante_splash.png"] = splash()
    # A boulder lands on the ledge.
    pack["masso_down.mp3"] = (fx.thud(70) & fx.rumble(0.6) * 0.5 & fx.knock(180) * 0.4).at_volume(0.8)
