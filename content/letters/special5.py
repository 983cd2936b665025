"""Letters 31: the alphabet board. The finished letters of the writing games are its tiles, laid in rows of nine
on a board; an owl in a hat stands beside it, and a gift falls onto the floor on the right."""

from kit.buttons import panel
from kit.palette import (CORAL, CREAM, FOREST, GREEN, INK, LILAC, MINT, ORANGE, PINK, PURPLE, RED, SKY, TEAL,
                         WHITE, WOOD, YELLOW)
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop
from kit.shapes import box, circle, ellipse, line, polygon, rect, star

# Wide enough that the widest screen shows the owl's feet.
WIDTH, HEIGHT = 2400, 1100
FLOOR = 0.2
# As the page lays them out: nine columns from 0.3 of the width, a twentieth apart, and rows 0.12 of the height apart.
BOARD = rect(0.25 * WIDTH, 0.41 * HEIGHT, 0.75 * WIDTH, 0.81 * HEIGHT, 30)
TILE_WIDTH = 0.05 * WIDTH
GIFT = 250
GIFT_COLOURS = [RED, ORANGE, YELLOW, GREEN, SKY, PURPLE, PINK]


def classroom():
    b = Backdrop(WIDTH, HEIGHT, seed=131)
    indoor.wall(b, LILAC.light(0.2), "stars")
    indoor.floor(b, round(FLOOR * HEIGHT))
    indoor.bunting(b, HEIGHT - 40)
    b.fill(BOARD.moved(0, -14), INK.alpha(0.25))
    b.solid(BOARD, WOOD, 8)
    inner = rect(0.25 * WIDTH + 30, 0.41 * HEIGHT + 30, 0.75 * WIDTH - 30, 0.81 * HEIGHT - 30, 16)
    b.fill(inner, FOREST.mix(TEAL, 0.3))
    b.solid(rect(0.3 * WIDTH, 0.41 * HEIGHT - 40, 0.7 * WIDTH, 0.41 * HEIGHT, 10), WOOD.dark(0.1), 4)  # the ledge
    for x, colour in ((0.36, WHITE), (0.4, YELLOW), (0.62, PINK)):  # chalk on it
        b.solid(box(x * WIDTH, 0.41 * HEIGHT - 28, 60, 18, 8), colour, 2)
    for x in (0.3, 0.7):  # its legs
        b.solid(rect(x * WIDTH - 16, FLOOR * HEIGHT - 20, x * WIDTH + 16, 0.41 * HEIGHT - 40, 6), WOOD.dark(0.2), 4)
    return b


def hat():
    """A party hat. Its middle is the foot of its brim, which sits on the owl's head."""
    p = Picture(180, 300)
    cone = polygon((20, 150), (160, 150), (90, 290), corner=8)
    p.solid(cone, CORAL, 5)
    with p.inside(cone):
        for y in (190, 235):
            p.stroke(line((0, y), (180, y - 30)), YELLOW, 14)
    p.solid(circle(90, 285, 14), YELLOW, 3)
    return p.solid(ellipse(90, 156, 86, 16), MINT, 4)


def gift(colour):
    p = Picture(GIFT, GIFT)
    p.solid(box(125, 95, 200, 160, 14), colour, 6)
    p.solid(box(125, 178, 224, 46, 12), colour.light(0.15), 6)  # the lid
    p.fill(rect(108, 20, 142, 196), WHITE.mix(colour, 0.15))  # the ribbon
    for side in (-1, 1):
        p.solid(ellipse(125 + side * 40, 216, 42, 24).rotated(side * -25, (125 + side * 40, 216)), WHITE, 4)
    return p.solid(circle(125, 208, 16), WHITE, 4)


def crack(points):
    """Tears in the paper, the size of the gift, to lie on it."""
    p = Picture(GIFT, GIFT)
    p.stroke(line(*points), INK, 9).stroke(line(*points), WHITE.alpha(0.6), 3)
    return p


def word_panel():
    card = Picture(520, 520).put(panel(520, 520, ORANGE, CREAM, border=16))
    for x, y in ((60, 60), (460, 60), (60, 460), (460, 460)):
        card.solid(star(x, y, 26), YELLOW, 3)
    return card


def selection_mark():
    """A glow behind the selected tile, a little larger than a tile in the grid."""
    p = Picture(round(1.4 * TILE_WIDTH), round(1.6 * TILE_WIDTH))
    return p.fill(box(p.width / 2, p.height / 2, p.width - 8, p.height - 8, 26), YELLOW.alpha(0.75), WHITE, 4)


@recipe
def page(pack):
    pack["Alfabeto_bg.jpg"] = classroom()
    pack["Alfabeto_gufo_cappello.png"] = hat()
    for number, colour in enumerate(GIFT_COLOURS, 1):
        pack[f"Alfabeto_regalo0{number}.png"] = gift(colour)
    pack["Alfabeto_rottura_1.png"] = crack([(40, 60), (75, 95), (62, 125), (100, 150)])
    pack["Alfabeto_rottura_2.png"] = crack([(210, 40), (180, 80), (200, 110), (160, 140), (175, 165)])
    pack["Alfabeto_panel_regalo.png"] = word_panel()
    pack["Alfabeto_lettera_selected.png"] = selection_mark()
