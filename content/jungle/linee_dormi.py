"""Jungle 2: a night camp, the platypus's blanket, and the things that it dreams of, dot by dot."""

from kit.outlines import dot_figure
from kit.palette import (BLUE, BROWN, CORAL, CREAM, FOREST, INK, LILAC, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, TEAL,
                         WHITE, YELLOW)
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import arc, blob, box, circle, ellipse, line, polar, polygon, rect, star
from kit.tracing import tracing

BACKGROUND = "lin_dor_bg.jpg"
SIZE = (720, 620)
CLOUD = LILAC.light(0.8)


def tent(p):
    p.fill(polygon((360, 380), (250, 60), (470, 60)), BROWN.dark(0.3)).stroke(line((360, 560), (360, 380)), BROWN, 8)


def kite(p):
    p.fill(polygon((360, 590), (580, 390), (360, 390)) + polygon((360, 30), (140, 390), (360, 390)), YELLOW)
    p.stroke(line((360, 590), (360, 30)) + line((140, 390), (580, 390)), BROWN, 8)


def house(p):
    p.fill(rect(0, 340, 720, 620), RED).solid(rect(220, 30, 340, 240, 20), BROWN)
    p.fill(box(470, 210, 110, 110, 10), SKY, WHITE, 10).fill(circle(360, 440, 42), SKY, WHITE, 10)


def gem(p):
    p.fill(polygon((270, 390), (450, 390), (360, 40)) + polygon((270, 390), (450, 390), (360, 560)), SKY.light(0.5))
    p.stroke(line((60, 390), (660, 390)) + line((200, 560), (270, 390)) + line((520, 560), (450, 390)), WHITE, 7)


def face(p, x=360, y=290):
    p.fill(circle(x - 50, y + 25, 17) + circle(x + 50, y + 25, 17), INK).stroke(arc(x, y, 52, 205, 335), INK, 10)


def fish(p):
    p.fill(box(330, 310, 50, 620) + box(430, 310, 40, 620), WHITE.alpha(0.75))
    p.fill(circle(550, 350, 32), WHITE).fill(circle(558, 350, 16), INK)


def crown(p):
    p.fill(rect(0, 70, 720, 140), ORANGE)
    for x, colour in ((220, BLUE), (360, RED), (500, TEAL)):
        p.solid(circle(x, 220, 38), colour)


# (group, corners, colour, what is drawn on it)
DREAMS = {
    "tenda": (1, [(70, 60), (360, 560), (650, 60)], ORANGE, tent),
    "aquilone": (1, [(140, 390), (360, 590), (580, 390), (360, 30)], CORAL, kite),
    "casa": (2, [(130, 40), (130, 340), (360, 580), (590, 340), (590, 40)], CREAM.mix(YELLOW, 0.4), house),
    "gemma": (2, [(60, 390), (200, 560), (520, 560), (660, 390), (360, 40)], SKY.mix(BLUE, 0.4), gem),
    "pesce": (3, [(680, 310), (440, 530), (190, 370), (40, 500), (40, 120), (190, 250), (440, 90)], ORANGE, fish),
    "corona": (3, [(130, 70), (60, 500), (240, 330), (360, 570), (480, 330), (660, 500), (590, 70)], YELLOW, crown),
    "stella": (4, [polar(360, 290, 140 if i % 2 else 300, 90 - 36 * i) for i in range(10)], YELLOW, face),
}


def camp():
    scene = Backdrop(seed=2)
    sky.sky(scene, sky.DARK, 480)
    sky.stars(scene, 700)
    scene.put(sky.moon(260), 430, 1010)
    plants.hedge(scene, 560, 120, NIGHT.mix(TEAL, 0.25))
    land.ground(scene, 480, NIGHT.mix(FOREST, 0.6))
    plants.grass(scene, 10, 430, NIGHT.mix(FOREST, 0.9))
    for x, flipped in ((130, False), (1900, True)):
        palm = plants.palm(640).washed(NIGHT, 0.45)
        scene.stand(palm.flipped() if flipped else palm, x, 400)
    for x, y in scene.scatter(170, 120, 470):
        scene.fill(circle(x, y, 16), YELLOW.alpha(0.2)).fill(circle(x, y, 6), YELLOW.light(0.4))
    return scene.solid(box(575, 330, 470, 220, 90), CREAM)


def blanket():
    shape = blob((45, 50), (50, 190), (130, 262), (340, 250), (550, 262), (640, 190), (645, 50), (345, 20))
    picture = Picture(690, 290).solid(shape, PURPLE.light(0.2))
    with picture.inside(shape):
        picture.fill(rect(0, 218, 690, 290), PINK.light(0.3))
        for index, x in enumerate(range(90, 640, 85)):
            picture.fill(star(x, 165 if index % 2 else 80, 28), YELLOW)
    return picture


def dream_cloud():
    """Hangs from the background's top edge, 587 above the middle of the path."""
    picture = Picture(1160, 1020)
    for x, y in ellipse(580, 433, 440, 300).spaced(170):
        picture.fill(circle(x, y, 130), CLOUD)
    return picture.fill(ellipse(580, 433, 450, 310), CLOUD)


@recipe
def page(pack):
    pack[BACKGROUND] = camp()
    pack["lin_dor_copertina.png"] = blanket()
    pack["lin_dor_nuvola.png"] = dream_cloud()
    for number, puff in enumerate((circle(50, 36, 22), circle(42, 120, 34), circle(84, 232, 48)), 1):
        pack[f"lin_dor_nuvola_intro_{number}.png"] = Picture(280, 680).fill(puff, CLOUD)

    with tracing(pack, "Jungle", 2, BACKGROUND, "lin_dor") as game:
        for name, (group, corners, colour, decorate) in DREAMS.items():
            prize, trace, points = dot_figure(SIZE, corners, colour, decorate, PURPLE)
            pack[f"lin_dor_{name}.png"] = prize
            game.dots(trace, points, prize=f"lin_dor_{name}.png", group=group)
        for group in (1, 2, 3, 4):
            game.step(group)
