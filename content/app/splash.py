"""The splash: a fennec peeks over the game's name."""

from kit.library import art
from kit.palette import (BLUE, CREAM, GRASS, GREEN, INK, LIME, ORANGE, PEACH, PINK, PURPLE, RED, SKY, STRAW, TEAL,
                         WHITE, YELLOW)
from kit.picture import BOTTOM, Glow, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import plants, sky
from kit.shapes import arc, below, blob, circle, curve, ellipse, star
from kit.text import title

SIZES = {"4_3": (1600, 1200), "16_10": (1728, 1080), "16_9": (1920, 1080), "18_9": (2268, 1080)}
FUR = STRAW.mix(ORANGE, 0.35)
COLOURS = (RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE)
TILTS = (7, -4, 4, -3, 5, -4, 5)


def fennec():
    p = Picture(900, 720)
    with p.frame(450, 0):
        for side in (-1, 1):
            ear = blob((30, 330), (130, 540), (350, 690), (385, 640), (360, 400), (190, 230)).scaled(side, 1, (0, 0))
            p.solid(ear, FUR, 9)
            p.fill(ear.scaled(0.62, 0.66, (side * 215, 420)), Gradient(PINK.light(0.35), PEACH))
        head = blob((0, 410), (170, 360), (250, 220), (285, 130), (170, 50), (0, 20), (-170, 50), (-285, 130),
                    (-250, 220), (-170, 360))
        p.solid(head, FUR, 9)
        with p.inside(head.scaled(0.975, 0.965)):
            p.fill(ellipse(-135, 105, 175, 105) + ellipse(135, 105, 175, 105) + circle(0, 60, 70), CREAM)
        for side in (-1, 1):
            p.fill(ellipse(side * 175, 150, 42, 26), PINK.alpha(0.55))
            p.fill(ellipse(side * 102, 228, 34, 43), INK)
            p.fill(circle(side * 102 - 11, 245, 13) + circle(side * 102 + 12, 212, 6), WHITE)
            p.stroke(arc(side * 30, 140, 30, 200, 340), INK, 8)
        p.fill(blob((-34, 182), (0, 190), (34, 182), (0, 140)), INK)
        p.stroke(curve((0, 150), (0, 140), (0, 130)), INK, 8)
    return p


def logo():
    p = Picture(1500, 1000)
    letters = [title(letter, 290, colour).rotated(tilt) for letter, colour, tilt in zip("FENNIMO", COLOURS, TILTS)]
    overlap = 28
    x = (p.width - sum(letter.width - overlap for letter in letters) - overlap) / 2
    p.put(fennec(), p.width / 2, 300, BOTTOM, scale=0.92)
    for letter in letters:
        middle = x + letter.width / 2
        arch = 50 * (2 * middle / p.width - 1) ** 2
        p.put(letter.shadowed(8), middle, 215 - arch)
        x += letter.width - overlap
    for side in (-1, 1):
        p.solid(ellipse(p.width / 2 + side * 245, 335, 58, 42), FUR, 8)
        for toe in (-18, 18):
            p.stroke(curve(*((p.width / 2 + side * 245 + toe, y) for y in (298, 310, 322))), FUR.dark(0.4), 6)
    return p.trimmed()


@recipe(each=list(SIZES))
def splash(pack, shape):
    width, height = SIZES[shape]
    p = Picture(width, height, Gradient(SKY.light(0.45), WHITE))
    p.fill(circle(*p.at(0.5, 0.58), 560), Glow(YELLOW.light(0.55)))
    for kind, (x, y, size) in enumerate(((0.13, 0.82, 130), (0.88, 0.74, 150))):
        p.put(sky.cloud(size, kind), *p.at(x, y))
    for x, y, r, colour in ((-520, 60, 34, PINK), (-610, -50, 20, YELLOW), (-460, 210, 18, TEAL),
                            (520, 30, 30, YELLOW), (610, -60, 20, PINK), (470, 330, 18, PURPLE)):
        p.solid(star(width / 2 + x, height * 0.57 + y, r), colour, 4)
    for colour, levels in ((LIME.light(0.3), (0.2, 0.15, 0.11, 0.16, 0.22)), (GRASS, (0.09, 0.11, 0.1, 0.07, 0.11))):
        p.fill(below(curve(*(p.at(n / 4, level) for n, level in enumerate(levels))), 0), colour)
    for x, size, colour in ((0.06, 130, PINK), (0.13, 95, YELLOW), (0.86, 100, WHITE), (0.94, 135, RED)):
        p.put(plants.flower(size, colour), *p.at(x, 0.035), BOTTOM)
    p.put(art("butterfly", 96), *p.at(0.08, 0.38), angle=-18)
    p.put(logo(), *p.at(0.5, 0.55), scale=0.9)
    pack[f"splash_{shape}.jpg"] = p


@recipe
def white(pack):
    pack["bg_white.png"] = Picture(8, 8, WHITE)
