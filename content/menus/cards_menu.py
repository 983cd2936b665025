"""The menu of puzzles and colours: a playroom, and a card with two shelves of mascots for each pastime."""

from kit.buttons import panel
from kit.cutting import jigsaw
from kit.library import art
from kit.palette import GREEN, ORANGE, PINK, PURPLE, RAINBOW, WHITE
from kit.recipe import recipe
from kit.scenery import indoor, places
from kit.shapes import blob, circle, polar, star
from kit.text import title
from menus.layout import button_file, row, stand_mascots

WIDTH, HEIGHT = 1240, 680
SHELVES = (330, 90)


def _piece(card, x, y, colour):
    piece = jigsaw(390, 390, 3, 3)[4]
    card.fill(piece.moved(x - 195, y - 195).scaled(1.05, about=(x, y)).rotated(12, (x, y)), colour, WHITE, 4)


def _sticker(card, x, y, colour):
    card.fill(star(x, y, 100, 8, 0.8), colour, WHITE, 7)


def _splash(card, x, y, colour):
    card.fill(blob(*(polar(x, y, (105, 66, 92, 70)[i % 4], i * 22.5 + x) for i in range(16))), colour)


def _pool(card, x, y, colour):
    card.fill(circle(x, y, 86) + circle(x + 70, y + 85, 13) + circle(x - 62, y + 92, 8), colour)


# The heading, its colour, the pictures beside it, and the mark behind each mascot.
CARDS = {
    1: ("Puzzles", GREEN, ("puzzle-piece", "framed-picture"), _piece),
    2: ("Stickers", PINK, ("glowing-star", "butterfly"), _sticker),
    3: ("Painting", ORANGE, ("artist-palette", "paintbrush"), _splash),
    4: ("Colouring", PURPLE, ("bucket", "rainbow"), _pool),
}


@recipe
def background(pack):
    pack["mainpage_bg_PuzzleColors_1.jpg"] = places.playroom(1600, 1000, seed=58, floor=0.24)


@recipe(each=CARDS)
def card(pack, number):
    heading, colour, (left, right), mark = CARDS[number]
    p = panel(WIDTH, HEIGHT, colour, corner=60)
    words = title(heading, 84, colour)
    p.put(words, WIDTH / 2, 595)
    p.put(art(left, 88), (WIDTH - words.width) / 2 - 80, 597).put(art(right, 88), (WIDTH + words.width) / 2 + 80, 597)

    first = 12 * (number - 1) + 1
    feet = {}
    for index, y in enumerate(SHELVES):
        feet |= row(range(first + 6 * index, first + 6 * index + 6), WIDTH / 2, y, 192)
    for key, (x, y) in feet.items():
        mark(p, x, y + 95, RAINBOW[(key + (y == SHELVES[1]) * 3) % 6].light(0.6))
    for y in SHELVES:
        indoor.shelf(p, 45, WIDTH - 45, y + 6)

    # These files measure y down from the card's top.
    positions = {key: (x, HEIGHT - y) for key, (x, y) in stand_mascots(p, feet, 0.1).items()}
    pack[f"MenuButtonsPos_PuzzleColors_{number}.xml"] = button_file(positions)
    pack[f"main_card_{number}.png"] = p
