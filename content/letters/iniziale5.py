"""Letters 10: the letter's character colours its letter with a paint gun, in the colour that the sequence's
word names. The letter is cut into areas by slanting lines, and each area has one pure white dot, which the
game tints with the word's colour; so do the finished letters, which are white too."""

import numpy as np

from kit import palette
from kit.library import art
from kit.lineart import place_dots
from kit.masks import blurred, grown, islands
from kit.palette import BLACK, INK, ORANGE, RED, SKY, STONE, WHITE, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import box, circle, ellipse, polygon, rect
from kit.xml import tag
from letters.letter_strokes import SIZE, STROKES, character_id
from letters.vocabulary import COLOUR, ENTRIES
from letters.word_pictures import splash

BACKGROUND = "Iniziale_5_bg.jpg"
WIDTH, HEIGHT = 2200, 1100  # like the other letters pages
STEM = "Iniziale_5_lettere"
SCALE = 1.25  # of the letters' strokes
PICTURE = (round(SIZE[0] * SCALE), round(SIZE[1] * SCALE))
THICKNESS = 118 * SCALE  # of a stroke of the letter
LINE = 10  # the outlines' width
CUTS = 170  # between two of the slanting lines that cut the letter into areas
SLOPE = 0.45
DOT = 12  # a dot's radius
SMALLEST = 4000  # pixels: a smaller area joins its neighbours


def _inside(letter):
    shape = Picture(*PICTURE)
    with shape.frame(0, 0, SCALE):
        for stroke in STROKES[letter]:
            shape.stroke(stroke, WHITE, THICKNESS / SCALE)
    return shape.alpha > 127


def _areas(inside):
    """The letter's areas, numbered, with a dot (row, column) for each, and the cutting lines between them."""
    rows, columns = np.indices(inside.shape)
    cuts = inside & ((inside.shape[0] - rows - SLOPE * columns) % CUTS < LINE)
    while True:
        labels, count = islands(inside & ~cuts)
        dots = {label: (row, column) for label, row, column in place_dots(labels, count)}
        sizes = np.bincount(labels.ravel(), minlength=count + 1)
        small = [label for label in range(1, count + 1) if label not in dots or sizes[label] < SMALLEST]
        if not small:
            return labels, dots, cuts
        joined = cuts & grown(labels == min(small, key=lambda label: sizes[label]), LINE + 2)
        if not joined.any():
            raise ValueError("an area of the letter is too small and has no neighbour")
        cuts &= ~joined


def _recorded(dotted):
    """The dots that the game's fill records, as it looks for them: every 10 columns, and in each every 4
    rows, an opaque sample of the colour starts a dot unless one lies within 40 pixels."""
    recorded = []
    for column in range(0, dotted.shape[1], 10):
        for row in range(0, dotted.shape[0], 4):
            if dotted[row, column, 3] == 255 and all(np.hypot(row - r, column - c) >= 40 for r, c in recorded):
                recorded.append((row, column))
    return recorded


def letter_pictures(letter):
    """The paper, the dots, the outlines and the finished letter, all four of PICTURE's size."""
    inside = _inside(letter)
    labels, dots, cuts = _areas(inside)
    ink = cuts | (grown(inside, LINE) & ~inside)
    paper = np.zeros((*inside.shape, 4), np.uint8)
    paper[ink], paper[labels > 0] = BLACK, WHITE

    dotted = np.zeros_like(paper)
    rows, columns = np.indices(inside.shape)
    for row, column in dots.values():
        dotted[(rows - row) ** 2 + (columns - column) ** 2 <= DOT * DOT] = WHITE
    found = [labels[row, column] for row, column in _recorded(dotted)]
    if sorted(found) != sorted(dots):
        raise ValueError(f"the game would not find one dot in each area of {letter}")

    outline = Picture.from_mask(blurred(grown(ink, 1), 0.8), BLACK)
    finished = Picture.from_pixels(np.where((labels > 0)[..., None], np.uint8(WHITE), np.uint8(0))).put(outline)
    return Picture.from_pixels(paper), Picture.from_pixels(dotted), outline, finished


@recipe(each=sorted(STROKES))
def letter(pack, letter):
    stem = f"{STEM}{character_id(letter)}"
    for part, picture in zip(("", "dots", "borders", "final"), letter_pictures(letter)):
        pack[f"{stem}{part}.png"] = picture


def paint_gun():
    """It points right, where the character faces; the muzzle is at the right, above the middle."""
    p = Picture(200, 150)
    p.solid(polygon((46, 70), (86, 70), (74, 8), (34, 8), corner=10), ORANGE.dark(0.1), 4)  # the grip
    p.stroke(polygon((84, 60), (110, 60), (104, 34), (84, 40)), INK.light(0.3), 6)  # the trigger's guard
    p.solid(box(92, 86, 150, 52, 20), RED)  # the body
    p.solid(rect(160, 87, 196, 111, 6), STONE.light(0.3), 3)  # the barrel
    p.solid(ellipse(80, 126, 34, 20), SKY, 4)  # the paint tank
    return p.fill(circle(72, 130, 7), WHITE.alpha(0.8))


def shot():
    """A blob of paint in flight, white for the game to tint."""
    return Picture(90, 64).solid(ellipse(45, 32, 40, 24), WHITE, 4)


def art_room():
    scene = places.playroom(WIDTH, HEIGHT, seed=112, floor=0.24)
    scene.stand(art("artist-palette", 230), 0.86 * WIDTH, 0.1 * HEIGHT)
    scene.stand(art("paintbrush", 200).rotated(-30), 0.95 * WIDTH, 0.08 * HEIGHT)
    for x, colour in ((0.08, RED), (0.13, YELLOW), (0.18, SKY)):  # paint pots
        scene.solid(box(x * WIDTH, 0.07 * HEIGHT, 90, 100, 14), colour, 4)
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = art_room()
    pack["Iniziale_5_pistola.png"] = paint_gun()
    pack["Iniziale_5_pistola_colore.png"] = shot()
    pack["Iniziale_5_splash.png"] = splash(WHITE).scaled(0.6)
    # The colour words' keys are the tags: the game colours with the sequence's word.
    colours = [(entry.key, getattr(palette, entry.key)) for entry in ENTRIES if entry.category == COLOUR]
    if any(colour[:3] == WHITE[:3] for _, colour in colours):
        raise ValueError("a colour would match the blank paper")
    pack["imageData_ABC.xml"] = tag("data", tag("palette", [
        tag("color", tag=key, r=colour.r, g=colour.g, b=colour.b) for key, colour in colours]))
