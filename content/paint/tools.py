"""The brush pages' tools and buttons, and the stamps that the tools paint with."""

from kit.masks import blurred
from kit.palette import (BLACK, BLUE, CORAL, GREEN, GREY, INK, LIME, ORANGE, PINK, PURPLE, RAINBOW, RED,
                         WHITE, WOOD, YELLOW)
from kit.picture import Picture
from kit.recipe import recipe
from kit.shapes import box, circle, curve, drop, polar, polygon, rect, star
from paint.controls import add_side_button

# A tool points left, and only its first 160 pixels show until it is chosen.
LENGTH, THICKNESS = 340, 130


def paintbrush(p):
    p.solid(rect(140, -22, LENGTH, 22, 16), WOOD, 4)
    p.solid(drop(0, 0, 52).rotated(90).moved(62, 0), RED, 4)
    p.solid(rect(100, -26, 148, 26, 6), GREY, 4)


def crayon(p):
    p.solid(polygon((10, 8), (10, -8), (78, -28), (78, 28), corner=6), ORANGE, 4)
    p.solid(rect(76, -34, LENGTH, 34, 8), ORANGE, 4).solid(rect(104, -35, LENGTH, 35), ORANGE.light(0.5), 3)
    for x in (122, 140):
        p.stroke(curve((x, -32), (x + 5, -11), (x - 5, 11), (x, 32)), ORANGE.dark(0.4), 6)


def highlighter(p):
    p.solid(polygon((12, -15), (26, 15), (56, 15), (56, -15), corner=3), YELLOW, 4)
    p.solid(polygon((52, -21), (52, 21), (104, 38), (104, -38), corner=6), INK.light(), 4)
    p.solid(rect(98, -42, LENGTH, 42, 14), LIME, 4)


def glitter_tube(p):
    p.solid(polygon((22, 6), (22, -6), (66, -20), (66, 20), corner=4), WHITE, 4)
    p.solid(rect(64, -38, LENGTH, 38, 20), PURPLE, 4)
    for x, y, radius in ((98, 10, 22), (136, -12, 18), (172, 12, 20), (210, -8, 16), (24, 34, 17)):
        p.fill(star(x, y, radius, 4, 0.38), YELLOW, YELLOW.dark(), 1.5)


def magic_wand(p):
    for n, colour in enumerate(RAINBOW):
        p.solid(rect(86 + 22 * n, -15, LENGTH, 15), colour, 3)
    p.solid(star(0, 0, 56).rotated(90).moved(64, 0), YELLOW, 4)


def rubber(p):
    p.solid(rect(20, -42, 200, 42, 22), PINK, 4).solid(rect(112, -45, LENGTH, 45, 6), BLUE, 4)
    p.fill(rect(112, -12, LENGTH, 12), WHITE)


def _scribble(tidy):
    """Paint that stays inside its line, or strays."""
    face, ring = Picture(120, 120), circle(60, 60, 42)
    if tidy:
        face.fill(ring, YELLOW)
    else:
        face.stroke(curve((8, 70), (62, 110), (14, 30), (104, 100), (50, 10), (112, 50)), YELLOW, 15)
    return face.stroke(ring, WHITE, 11)


@recipe
def buttons(pack):
    for n, draw in enumerate((paintbrush, crayon, highlighter, glitter_tube, magic_wand, rubber), 1):
        pack[f"brush_tool{n:02}.png"] = _tool(draw)
    for name, face, colour in (("save", "camera", BLUE), ("refresh", "bin", CORAL),
                               ("borders_on", _scribble(True), GREEN),
                               ("borders_off", _scribble(False), GREY)):
        add_side_button(pack, f"brush_btn_{name}", face, colour, 150)


def _tool(draw):
    picture = Picture(LENGTH - 10, THICKNESS - 10)
    with picture.frame(0, picture.height / 2):
        draw(picture)
    return picture.outlined(4)


@recipe
def stamps(pack):
    grain = Picture(128, 128)
    for _ in range(130):
        at = polar(64, 64, 56 * pack.random.random() ** 0.6, pack.random.uniform(0, 360))
        grain.fill(circle(*at, pack.random.uniform(1.5, 3.6)), WHITE)
    disc = Picture(128, 128).fill(circle(64, 64, 58), WHITE)
    chisel = box(0, 0, 44, 104, 12).rotated(-25).moved(64, 64)
    pack["Brush_1.png"] = Picture.from_mask(blurred(disc.alpha, 2), WHITE)
    pack["Brush_2.png"] = grain
    pack["Brush_3.png"] = Picture(128, 128).fill(chisel, WHITE.alpha(0.4))


@recipe
def glitter(pack):
    """Lies over a sheet of the brush's colour, and is wide enough for any screen."""
    sheet, chance = Picture(1920, 800), pack.random
    for _ in range(30000):
        fleck = chance.choice((WHITE, WHITE, BLACK.alpha(0.3)))
        sheet.fill(box(chance.randrange(sheet.width), chance.randrange(sheet.height), 2, 2), fleck)
    sparkle = star(0, 0, 1, 4, 0.3)
    for _ in range(1500):
        at = chance.randrange(sheet.width), chance.randrange(sheet.height)
        sheet.fill(sparkle.scaled(chance.uniform(4, 10)).moved(*at), WHITE)
    pack["brush_Glitter.png"] = sheet
