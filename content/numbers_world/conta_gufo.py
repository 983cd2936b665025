"""Numbers 7: a piggy bank in a playroom, with a vault door in its side and three number buttons on its back.
The page fixes where the door and the buttons sit on the bank, and where the digits sit on the balloons."""

import math

from kit.library import art
from kit.palette import BLUE, GREEN, GREY, INK, PINK, PURPLE, RED, STONE, TEAL, WHITE, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import arc, box, circle, curve, ellipse, line, polygon, rect
from kit.xml import tag

BACKGROUND = "cont_gufo_bg.jpg"
BANK_SIZE = (940, 880)
DOOR_PLACE = (472, 448)
DOOR_SIZE = (460, 380)
LIGHT_PLACE = (400, 224)
BUTTON_SIZE = 170
BALLOONS_SIZE = (420, 440)
# The digits' places on the balloons, as fractions of the picture; the strings meet at 0.4 of its width, where
# the owl's hand holds them.
DIGIT_PLACES = [(0.19, 0.64), (0.5, 0.72), (0.81, 0.66)]
HAND = 0.4
TREASURES = ["crown", "gem-stone", "trophy", "money-bag", "teddy-bear", "ring", "1st-place-medal", "coin",
             "sports-medal"]
# Each round draws every digit from its range: one digit to press a few times, then all of them.
ROUNDS = [(1, 3), (1, 5), (2, 7), (0, 9)]
PIG = PINK.light(0.2)


def playroom():
    scene = places.playroom(2048, 1152, seed=48, floor=0.3)
    return scene


def piggy_bank():
    """Faces right, on four legs, with a hole where the door closes."""
    width, height = BANK_SIZE
    picture = Picture(width, height)
    for x in (190, 330, 610, 750):
        picture.solid(rect(x - 48, 0, x + 48, 150, 30), PIG.dark(0.12), 5)
    picture.stroke(curve((70, 470), (20, 520), (40, 580), (80, 560)), PIG.dark(0.15), 16)
    for x in (300, 640):
        picture.solid(polygon((x - 70, 760), (x, 860), (x + 70, 760), corner=20), PIG.dark(0.08), 5)
    picture.solid(ellipse(470, 450, 410, 370), PIG, 6)
    picture.solid(ellipse(868, 470, 60, 78), PIG.dark(0.08), 5)
    for y in (445, 495):
        picture.fill(ellipse(874, y, 12, 18), INK.light(0.25))
    picture.fill(circle(770, 640, 22), INK).fill(circle(778, 648, 7), WHITE)
    picture.fill(box(470, 812, 150, 22, 11), INK.light(0.2))
    left, bottom = DOOR_PLACE[0] - DOOR_SIZE[0] / 2, DOOR_PLACE[1] - DOOR_SIZE[1] / 2
    frame = rect(left - 18, bottom - 18, left + DOOR_SIZE[0] + 18, bottom + DOOR_SIZE[1] + 18, 30)
    picture.solid(frame, GREY.dark(0.3), 5)
    return picture.erase(rect(left + 6, bottom + 6, left + DOOR_SIZE[0] - 6, bottom + DOOR_SIZE[1] - 6, 18))


def closed_door():
    width, height = DOOR_SIZE
    picture = Picture(width, height)
    picture.solid(rect(4, 4, width - 4, height - 4, 24), GREY.light(0.2), 6)
    picture.stroke(rect(30, 30, width - 30, height - 30, 18), GREY.dark(0.2), 6)
    hub = (200, height / 2)
    picture.solid(circle(*hub, 92), STONE, 5)
    for angle in (0, 60, 120):
        start, end = _spoke(hub, 118, angle)
        picture.stroke(line(start, end), GREY.dark(0.35), 18)
    picture.solid(circle(*hub, 30), YELLOW, 4)
    return picture.solid(box(*LIGHT_PLACE, 96, 150, 30), INK.light(0.3), 4)


def _spoke(hub, length, angle):
    dx, dy = length * math.cos(math.radians(angle)), length * math.sin(math.radians(angle))
    return (hub[0] - dx, hub[1] - dy), (hub[0] + dx, hub[1] + dy)


def open_door():
    """The door swung out to the left; the middle stays clear for the treasure behind."""
    width, height = DOOR_SIZE
    picture = Picture(width, height)
    leaf = polygon((0, 10), (70, -10 + 30), (70, height - 20), (0, height - 10), corner=8)
    picture.solid(leaf, GREY.light(0.1), 5)
    return picture.solid(circle(40, height / 2, 16), YELLOW, 3)


def light(colour, symbol):
    picture = Picture(80, 80)
    picture.solid(circle(40, 40, 34), colour, 4)
    if symbol == "lock":
        picture.stroke(arc(40, 46, 13, 0, 180), WHITE, 7).fill(box(40, 32, 34, 24, 5), WHITE)
    else:
        picture.stroke(line((24, 40), (36, 28), (57, 53)), WHITE, 9)
    return picture


def treasure(name):
    """The inside of the vault, a little larger than its hole, with one thing to find."""
    width, height = DOOR_SIZE[0] + 24, DOOR_SIZE[1] + 24
    picture = Picture(width, height, INK.light(0.18))
    picture.fill(rect(0, 0, width, 90), YELLOW.dark(0.45))
    for x in range(40, width, 70):
        picture.solid(ellipse(x, 70, 34, 14), YELLOW, 3)
    return picture.put(art(name, 230), width / 2, height / 2 + 20)


def code_button():
    picture = Picture(BUTTON_SIZE, BUTTON_SIZE)
    middle = BUTTON_SIZE / 2
    picture.solid(circle(middle, middle, middle - 6), PURPLE.dark(0.1), 6)
    return picture.fill(circle(middle, middle, middle - 26), PURPLE.light(0.12))


def balloons():
    width, height = BALLOONS_SIZE
    picture = Picture(width, height)
    knot = (HAND * width, 6)
    spots = [(x * width, y * height) for x, y in DIGIT_PLACES]
    for x, y in spots:
        picture.stroke(curve((x, y - 94), ((x + knot[0]) / 2 + 10, (y - 94) / 2), knot), INK.light(0.3), 4)
    for (x, y), colour in zip(spots, (BLUE, TEAL.dark(0.2), PURPLE)):
        picture.solid(ellipse(x, y, 78, 92), colour, 5)
        picture.fill(ellipse(x - 30, y + 40, 14, 24), WHITE.alpha(0.45))
        picture.fill(polygon((x - 12, y - 102), (x + 12, y - 102), (x, y - 88)), colour.dark(0.2))
    return picture


@recipe
def page(pack):
    pack[BACKGROUND] = playroom()
    pack["cont_gufo_salvadanaio.png"] = piggy_bank()
    pack["cont_gufo_porta_chiusa.png"] = closed_door()
    pack["cont_gufo_porta_aperta.png"] = open_door()
    pack["cont_gufo_porta_btn_lock.png"] = light(RED, "lock")
    pack["cont_gufo_porta_btn_ok.png"] = light(GREEN, "ok")
    pack["cont_gufo_btn_salvadanaio.png"] = code_button()
    pack["cont_gufo_palloncini.png"] = balloons()
    for k, name in enumerate(TREASURES, 1):
        pack[f"cont_gufo_tesoro_{k}.png"] = treasure(name)
    steps = [tag("step", id=id, counter=counter) for id, counter in enumerate(ROUNDS, 1)]
    pack.add_key("counterData_Numbers.xml", tag("key", tag("steps", steps), id=7, img=BACKGROUND))
