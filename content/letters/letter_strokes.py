"""The 26 capitals as a child writes them: each stroke in its order and its direction, in the pixels of a
picture of SIZE. The writing games trace them, and their finished letters are the alphabet board's tiles."""

import math
from itertools import pairwise
from string import ascii_uppercase

from kit.palette import CREAM, GREY, RAINBOW, SKY, WHITE
from kit.picture import Picture
from kit.markers import oval, roads, written
from kit.shapes import curve, line

SIZE = (560, 640)
# The letters of round strokes. The others are written with straight ones.
ROUND = "BCDGJOPQRSU"
STRAIGHT = "".join(letter for letter in ascii_uppercase if letter not in ROUND)

L, R, B, T, M, C = 110, 450, 80, 560, 320, 280


def _path(*parts):
    """One stroke through points and runs of points."""
    points = []
    for part in parts:
        for point in (part if isinstance(part[0], tuple) else [part]):
            if not points or math.dist(points[-1], point) > 1:
                points.append(point)
    return line(*points)


def _upper_bowl(right):
    return _path((L, T), (right - 10, T), oval(right - 10, 440, 120, 120, 90, -90), (L, 320))


STROKES = {
    "A": [line((C, T), (L, B)), line((C, T), (R, B)), line((175, 260), (385, 260))],
    "B": [line((L, T), (L, B)), _upper_bowl(300),
          _path((L, 320), (310, 320), oval(310, 200, 120, 120, 90, -90), (L, B))],
    "C": [_path(oval(290, M, 180, 240, 40, 320))],
    "D": [line((L, T), (L, B)), _path((L, T), (230, T), oval(230, M, 220, 240, 90, -90), (L, B))],
    "E": [line((L, T), (L, B)), line((L, T), (R, T)), line((L, M), (400, M)), line((L, B), (R, B))],
    "F": [line((L, T), (L, B)), line((L, T), (R, T)), line((L, M), (400, M))],
    "G": [_path(oval(290, M, 170, 240, 45, 360), (300, M))],
    "H": [line((L, T), (L, B)), line((R, T), (R, B)), line((L, M), (R, M))],
    "I": [line((C, T), (C, B))],
    "J": [_path((370, T), (370, 210), oval(250, 210, 120, 130, 0, -180))],
    "K": [line((L, T), (L, B)), line((430, T), (L + 20, 310)), line((200, 380), (440, B))],
    "L": [line((L, T), (L, B), (R, B))],
    "M": [line((L, B), (L, T)), line((L, T), (C, 250)), line((C, 250), (R, T)), line((R, T), (R, B))],
    "N": [line((L, B), (L, T)), line((L, T), (R, B)), line((R, B), (R, T))],
    "O": [_path(oval(C, M, 170, 240, 95, 430))],
    "P": [line((L, T), (L, B)), _upper_bowl(300)],
    "Q": [_path(oval(C, M, 170, 240, 95, 430)), line((300, 170), (450, 60))],
    "R": [line((L, T), (L, B)), _upper_bowl(300), line((230, 320), (450, B))],
    "S": [curve((420, 500), (300, 560), (170, 510), (160, 420), (280, 330), (400, 240), (400, 130), (280, 80),
                (140, 130))],
    "T": [line((L, T), (R, T)), line((C, T), (C, B))],
    "U": [_path((L, T), (L, 230), oval(C, 230, 170, 150, 180, 360), (R, T))],
    "V": [line((L, T), (C, B)), line((R, T), (C, B))],
    "W": [line((L, T), (195, B)), line((195, B), (C, 400)), line((C, 400), (365, B)), line((365, B), (R, T))],
    "X": [line((L, T), (R, B)), line((R, T), (L, B))],
    "Y": [line((L, T), (C, M)), line((R, T), (C, M), (C, B))],
    "Z": [line((L, T), (R, T)), line((R, T), (L, B)), line((L, B), (R, B))],
}
assert sorted(STROKES) == list(ascii_uppercase)


def dot_chains(letter, most_apart=190):
    """A letter of straight strokes as dots to join, a chain a stroke: its corners, and on a long side as
    many more as keep the dots at most `most_apart` from each other, but for those that would crowd another
    stroke's corner."""
    corners = [point for stroke in STROKES[letter] for point in stroke.points]
    chains = []
    for stroke in STROKES[letter]:
        chain = [stroke.points[0]]
        for (x0, y0), (x1, y1) in pairwise(stroke.points):
            parts = math.ceil(math.dist((x0, y0), (x1, y1)) / most_apart)
            between = [(round(x0 + (x1 - x0) * k / parts), round(y0 + (y1 - y0) * k / parts))
                       for k in range(1, parts)]
            chain += [point for point in between if min(math.dist(point, corner) for corner in corners) > 50]
            chain.append((x1, y1))
        chains.append(chain)
    return chains


def character_id(letter):
    """As the dictionary numbers the characters: by the letter's place in the alphabet."""
    return ascii_uppercase.index(letter) + 1


def colour_of(letter):
    return RAINBOW[character_id(letter) % len(RAINBOW)]


def finished(letter):
    """The letter written in bold colour, where the child traced it."""
    return written(SIZE, STROKES[letter], colour_of(letter))


def road(letter):
    """A wide pale road for each stroke, with a dashed middle: the first and easier trace."""
    return roads(SIZE, STROKES[letter], SKY.mix(CREAM, 0.3), 74)


def outline(letter):
    """Only a thin dashed line: the second trace, written more freely."""
    picture = Picture(*SIZE)
    for stroke in STROKES[letter]:
        picture.stroke(stroke, WHITE, 26).stroke(stroke, GREY, 12, (26, 22))
    return picture


