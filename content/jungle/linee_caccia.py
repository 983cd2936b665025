"""Jungle 1: the eagle's crag, its ways down to the clearing, and the little sleepers at their ends."""

from kit.library import art
from kit.markers import trail
from kit.palette import (BLACK, BROWN, CREAM, EARTH, GREY, INK, LEAF, LIME, MINT, ORANGE, PINK, RED, SKY, STONE,
                         WHITE, YELLOW)
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import arc, circle, curve, ellipse, line, polygon
from kit.text import text
from kit.tracing import tracing

BACKGROUND = "lin_cac_bg.jpg"
# Twice as wide as high: the page fits it to cover the screen without side pieces, so a 21:9 window shows
# only the middle 0.84 of a 3:2 picture's height, and the eagle standing at 0.73 of it would lose its head.
# At this width it still shows whole, and a 4:3 window still shows the crag.
WIDTH, HEIGHT = 2730, 1365
PERCH = (round(0.75 * WIDTH), round(0.73 * HEIGHT))  # the eagle's feet
SIZE = (1300, 800)  # at 4:3 its corner lies at about (625, 225) of the background, left of the crag
START = (1090, 730)

# (group, the sleeper, the way from the start)
HUNTS = [
    (1, "topo", [(700, 640), (380, 430), (170, 190)]),
    (1, "coniglio", [(980, 430), (660, 230), (200, 170)]),
    (2, "scoiattolo", [(860, 680), (720, 400), (500, 400), (320, 500), (160, 420), (130, 180)]),
    (2, "topo", [(700, 720), (380, 620), (340, 380), (600, 220), (930, 180)]),
    (3, "coniglio", [(930, 640), (900, 330), (740, 220), (620, 400), (540, 620), (370, 640), (260, 420), (170, 180)]),
    (3, "scoiattolo", [(700, 740), (380, 690), (370, 530), (680, 490), (920, 420), (900, 240), (600, 190), (200, 180)]),
    (4, "topo", [(970, 620), (980, 300), (840, 190), (730, 330), (720, 600), (590, 710), (470, 590), (450, 380),
                 (330, 300), (220, 420), (90, 380), (70, 170)]),
    (4, "coniglio", [(600, 740), (220, 660), (110, 400), (260, 160), (660, 110), (950, 240), (920, 470), (640, 530),
                     (450, 430), (560, 300)]),
]
FURS = {"topo": GREY.light(0.15), "coniglio": CREAM.mix(BROWN, 0.2), "scoiattolo": ORANGE.mix(BROWN, 0.4)}


def clearing():
    scene = Backdrop(WIDTH, HEIGHT, seed=1)
    sky.sky(scene, sky.DAY, 600)
    sky.clouds(scene, 1020, 1250, 120)
    land.mountains(scene, 690, 260, MINT.mix(SKY), snowy=False)
    level = land.hills(scene, 680, MINT.mix(LEAF, 0.3), 30)
    for x in scene.across(210):
        scene.put(plants.palm(scene.random.uniform(150, 220)).washed(MINT, 0.5), x, level(x) - 8, BOTTOM)
    plants.hedge(scene, 630, 70, LEAF.light(0.3))
    land.ground(scene, 600, LIME.mix(LEAF, 0.25))
    plants.grass(scene, 10, 540)
    x, y = PERCH
    crag = polygon((x - 120, y + 4), (x + 330, y + 4), (x + 400, y - 200), (x + 470, 400), (x - 10, 400),
                   (x + 30, y - 290), (x - 20, y - 110), corner=30)
    scene.solid(crag, STONE.mix(EARTH, 0.35))
    scene.stroke(line((x + 70, y - 150), (x + 220, y - 170)) + line((x + 150, y - 320), (x + 330, y - 300)),
                 EARTH.alpha(0.4), 9)
    scene.put(art("nest-with-eggs", 130), x + 160, y - 14, BOTTOM)  # inside what 4:3 shows
    for x, y, height in ((PERCH[0] + 24, 370, 170), (PERCH[0] + 364, 330, 280), (110, 520, 260), (90, 130, 260),
                         (1180, 560, 200)):
        scene.stand(plants.fern(height), x, y)
    return scene


def sleeper(kind, awake):
    """It faces left, and its middle is where the way ends."""
    picture, fur = Picture(280, 280), FURS[kind]
    lift = 26 if awake else 0
    with picture.frame(140, 80):
        if kind == "topo":
            picture.stroke(curve((70, 20), (110, 30), (105, 70), (125, 95)), PINK, 9)
        else:
            picture.solid(circle(86, 36, 22) if kind == "coniglio" else ellipse(88, 74, 36, 66), fur.light(0.3), 4)
        picture.solid(ellipse(15, 46, 74, 48), fur, 4)
        width, height = {"topo": (25, 25), "coniglio": (14, 44), "scoiattolo": (13, 20)}[kind]
        for x in (-70, -28):
            y = 72 + lift + 0.6 * height
            picture.solid(ellipse(x, y, width, height), fur, 4).fill(ellipse(x, y, width / 2, height * 0.6), PINK)
        picture.solid(ellipse(-56, 42 + lift, 52, 42), fur, 4).fill(circle(-106, 36 + lift, 9), PINK.dark(0.1))
        for x in (-78, -42):
            if awake:
                picture.fill(circle(x, 76, 14), WHITE, INK, 2).fill(circle(x + 3, 78, 6), BLACK)
            else:
                picture.stroke(arc(x, 52, 10, 195, 345), INK, 4)
        if awake:
            picture.put(text("!", 90, RED), 30, 150)
        else:  # bubbles, not letters: the picture may be mirrored
            for x, y, radius in ((-112, 84, 7), (-122, 112, 11)):
                picture.fill(circle(x, y, radius), SKY.light(0.5), WHITE, 3)
    return picture


@recipe
def page(pack):
    pack[BACKGROUND] = clearing()
    pack["lin_cac_aquila.png"] = art("eagle", 250)
    for kind in FURS:
        pack[f"lin_cac_{kind}.png"] = sleeper(kind, awake=False)
        pack[f"lin_cac_{kind}_sveglio.png"] = sleeper(kind, awake=True)

    with tracing(pack, "Jungle", 1, BACKGROUND, "lin_cac", RED) as game:
        for group, kind, points in HUNTS:
            way = curve(START, *points)
            game.strokes(trail(SIZE, way, YELLOW.light(0.2), 84), way, prize=f"lin_cac_{kind}.png", group=group)
        for group in (1, 2, 3, 4):
            game.step(group)
