"""The numbers' menu: four rinks in the snow, each under a sign that shows what is played there."""

from kit.buttons import panel
from kit.library import art
from kit.palette import BLUE, GREEN, INK, ORANGE, PURPLE, RAINBOW, RED, WHITE, WOOD
from kit.picture import Picture, grid
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import circle, ellipse, line, rect
from kit.text import text, title
from menus.layout import button_file, row, stand_mascots


def _games():
    return grid([art("game-die", 95), art("puzzle-piece", 95)])


def _counting():
    return grid([art("red-apple", 62)] * 3, gap=4)


def _writing():
    return grid([text("2", 140, BLUE), art("pencil", 95)], gap=0)


def _matching():
    dots = Picture(90, 100).stroke(line((4, 50), (30, 50)), INK, 6, (0, 12))
    for y in (18, 50, 82):
        dots.fill(circle(66, y, 14), RED)
    return grid([text("3", 130, RED), dots], gap=0)


# Each sign where the menu puts it, with the keys of its games.
SIGNS = (("games", 333, 688, ORANGE, _games, (9, 10, 12, 16)),
         ("conta", 780, 745, GREEN, _counting, (6, 7, 8, 15)),
         ("scrivi", 1354, 736, BLUE, _writing, (1, 2, 3, 11)),
         ("associa", 1750, 652, PURPLE, _matching, (4, 5, 13, 14)))


@recipe
def menu(pack):
    b = places.snow(2048, 960, seed=41, floor=0.52)
    feet = {}
    for name, x, y, colour, face, keys in SIGNS:
        pack[f"main_img_{name}.png"] = panel(260, 160, colour, corner=36, border=12).put(face().fitted(200, 104))
        b.fill(rect(x - 11, 440, x + 11, y, 8), WOOD.dark(0.1))
        b.fill(ellipse(x, 225, 205, 160), colour.light(0.72), WHITE, 10)
        feet |= row(keys[:2], x, 315, 184) | row(keys[2:], x, 110, 184)
    b.stand(art("snowman-without-snow", 210), 1067, 380)
    numerals = ((557, 440), (1010, 230), (1120, 200), (1065, 70), (1552, 430))
    for n, (x, y) in enumerate(numerals):
        b.stand(title(str(n + 1), 125, RAINBOW[n]), x, y)
    pack["MenuButtonsPos_Numbers_1.xml"] = button_file(stand_mascots(b, feet, 0.1))
    pack["mainpage_bg_Numbers_1.jpg"] = b
