"""Letters 5: the child joins the dots of a straight letter on a garden bed. Leaves pop up along it, the
character waters each with its water gun (drawn by the house on fire), and each turns into a sprout
("germoglio"); then the letter grows as a hedge. The page lays the letter at (0.6, 0.5) of the background."""

import math

from kit.palette import EARTH, FOREST, GRASS, LEAF, LIME, PINK, WHITE, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import circle, ellipse, leaf, line, polar
from kit.tracing import dot_to_dot, tracing
from letters.letter_strokes import ROUND, SIZE, STROKES, character_id

BACKGROUND = "Scrivi_5_bg.jpg"
WIDTH, HEIGHT = 2200, 1100
LETTER_AT = (0.6 * WIDTH, 0.5 * HEIGHT)
STRAIGHT = [letter for letter in STROKES if letter not in ROUND]
# Dots no further apart than this along a stroke, in the letter's pixels: each gets a leaf.
LONGEST_GAP = 140


def chains(letter):
    """The letter's strokes as chains of dots; a stroke that starts where the one before ended goes on it."""
    result = []
    for stroke in STROKES[letter]:
        corners = stroke.points
        dots = [corners[0]]
        for a, b in zip(corners, corners[1:]):
            parts = max(1, math.ceil(math.dist(a, b) / LONGEST_GAP))
            dots += [(round(a[0] + (b[0] - a[0]) * k / parts), round(a[1] + (b[1] - a[1]) * k / parts))
                     for k in range(1, parts + 1)]
        if result and result[-1][-1] == dots[0]:
            result[-1] += dots[1:]
        else:
            result.append(dots)
    return result


def bed(letter):
    """A furrow of dark earth along the letter, with its dots."""
    picture = Picture(*SIZE)
    for stroke in STROKES[letter]:
        picture.stroke(stroke, EARTH.dark(0.25), 92).stroke(stroke, EARTH, 76)
    for chain in chains(letter):
        picture.put(dot_to_dot(SIZE, chain, FOREST))
    return picture


def hedge(letter):
    """The letter grown green, with flowers at its corners."""
    picture = Picture(*SIZE)
    for stroke in STROKES[letter]:
        picture.stroke(stroke, FOREST, 100).stroke(stroke, LEAF, 82).stroke(stroke, LIME.mix(LEAF, 0.5), 22)
    for index, (x, y) in enumerate({point for stroke in STROKES[letter] for point in stroke.points}):
        colour = (PINK, YELLOW, WHITE)[index % 3]
        for angle in range(0, 360, 72):
            picture.fill(circle(*polar(x, y, 18, angle), 15), colour)
        picture.fill(circle(x, y, 11), YELLOW if colour != YELLOW else PINK)
    return picture


def garden():
    scene = places.farm(WIDTH, HEIGHT, seed=105, floor=0.38)
    x, y = LETTER_AT
    scene.fill(ellipse(x, y - 20, 430, 390), EARTH.light(0.2), EARTH.dark(0.2), 10)
    return scene


def fallen_leaf(kind):
    colour = (LEAF, GRASS.mix(YELLOW, 0.3), LIME.mix(LEAF, 0.4))[kind]
    bend = (0.15, -0.2, 0.05)[kind]
    picture = Picture(120, 120).fill(leaf(18, 26, 100, 40, 40, bend), colour, colour.dark(0.3), 4)
    return picture.stroke(line((18, 26), (70, 70)), colour.dark(0.25), 4)


def sprout():
    picture = Picture(120, 120).stroke(line((60, 14), (60, 70)), FOREST, 8)
    picture.fill(leaf(60, 66, 50, 24, 30, 0.1), LEAF, FOREST, 4)
    picture.fill(leaf(60, 66, 50, 24, 150, -0.1), LEAF, FOREST, 4)
    return picture.fill(ellipse(60, 14, 30, 9), EARTH.dark(0.2))


@recipe
def page(pack):
    pack[BACKGROUND] = garden()
    for kind in range(3):
        pack[f"Scrivi_5_foglia0{kind + 1}.png"] = fallen_leaf(kind)
    pack["Scrivi_5_germoglio.png"] = sprout()
    with tracing(pack, "ABC", 5, BACKGROUND, "Scrivi_5", YELLOW) as game:
        for letter in STRAIGHT:
            prize = f"Scrivi_5_finito{character_id(letter):02d}.png"
            pack[prize] = hedge(letter)
            game.dots(bed(letter), *chains(letter), prize=prize, id=character_id(letter))
        game.step()
