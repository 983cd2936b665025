"""Numbers 1: the numbers 1 to 5 as water tanks by the crocodile's pond. The child rebuilds each from its pieces,
then plugs the leaks that open in it. The page fixes each number's top-left corner and its leaks; the numbers'
strokes are drawn through the leaks, in the background's pixels."""

from kit.association import association
from kit.cutting import cut, sunk
from kit.palette import CREAM, DEEP, INK, PEACH, PINK, SKY, STONE, WATER, WHITE, WOOD, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import box, circle, curve, drop, ellipse, line, polygon, rect

BACKGROUND = "scrivi_cocco_bg.jpg"
STROKE = 120
RIM = 14
BAR_SIZE = (700, 1152)

# Each number: its top-left corner, its leaks, its strokes and the shapes that cut it into pieces, all in the
# background's pixels.
TOP, LEFT, BELOW = 5000, -5000, -5000
NUMBERS = {
    1: dict(corner=(629, 901), leaks=[(920, 620)],
            strokes=[line((800, 700), (920, 800), (920, 250))],
            cuts=[rect(LEFT, BELOW, TOP, TOP)]),
    2: dict(corner=(633, 852), leaks=[(910, 770), (1000, 430)],
            strokes=[curve((730, 660), (800, 750), (910, 775), (1020, 700), (1045, 570), (1000, 430), (880, 330),
                           (740, 250)),
                     line((740, 250), (1100, 250))],
            cuts=[rect(LEFT, 520, TOP, TOP), rect(LEFT, BELOW, TOP, 520)]),
    3: dict(corner=(635, 846), leaks=[(930, 770), (1080, 450), (930, 215)],
            strokes=[curve((730, 700), (820, 765), (930, 770), (1030, 710), (1035, 620), (930, 545)),
                     curve((930, 545), (1050, 510), (1085, 420), (1040, 290), (930, 225), (810, 230), (730, 290))],
            cuts=[rect(LEFT, 545, TOP, TOP), rect(LEFT, BELOW, TOP, 545)]),
    4: dict(corner=(578, 913), leaks=[(700, 680), (810, 430), (970, 610), (930, 215)],
            strokes=[line((700, 840), (690, 430), (1090, 430)), line((950, 780), (950, 220))],
            cuts=[rect(LEFT, 500, 870, TOP), rect(LEFT, BELOW, 870, 500), rect(870, BELOW, TOP, TOP)]),
    5: dict(corner=(617, 884), leaks=[(700, 680), (680, 400), (1040, 510), (930, 215), (1080, 800)],
            strokes=[line((1085, 760), (725, 760), (710, 580)),
                     curve((710, 580), (840, 625), (985, 600), (1062, 500), (1050, 355), (960, 245), (830, 225),
                           (735, 290), (700, 380))],
            cuts=[rect(LEFT, 700, TOP, TOP), rect(LEFT, 450, TOP, 700), rect(LEFT, BELOW, TOP, 450)]),
}
PLASTERS = [PINK.light(0.35), PEACH, YELLOW.light(0.4), SKY.light(0.4), CREAM]


def pond():
    return places.lake(2048, 1152, seed=54, floor=0.38)


def tank(number):
    """The number full of water, on a canvas whose top-left corner is the number's, and that canvas's
    bottom-left corner in the background."""
    spec = NUMBERS[number]
    (left, top), strokes = spec["corner"], spec["strokes"]
    reach = STROKE / 2 + RIM
    width = max(x for stroke in strokes for x, _ in stroke.points) + reach - left
    bottom = min(y for stroke in strokes for _, y in stroke.points) - reach
    picture = Picture(width, top - bottom)
    with picture.frame(-left, -bottom):
        for stroke in strokes:
            picture.stroke(stroke, WHITE, STROKE + 2 * RIM)
        for stroke in strokes:
            picture.stroke(stroke, Gradient(SKY.mix(WATER, 0.4), DEEP.light(0.2)), STROKE)
        for stroke in strokes:
            for x, y in stroke.spaced(90)[1::2]:
                picture.fill(circle(x - 18, y + 14, 9), WHITE.alpha(0.55))
    return picture, (left, bottom)


def slot(picture, shapes):
    """Where the pieces go: the number's shape sunk into a stone basin, with a seam between the pieces' places.
    It has no dots and no pale copy of the water, which would ask the child to trace it."""
    place = sunk(picture, STONE)
    with place.atop():
        for shape in shapes:
            place.stroke(shape, STONE.light(0.35), 6)
    return place


def pieces(number):
    """The number's place to fill, and its pieces with the background points of their top-left corners."""
    picture, (left, bottom) = tank(number)
    shapes = [shape.moved(-left, -bottom) for shape in NUMBERS[number]["cuts"]]
    place = slot(picture, shapes)
    return place, [(piece.picture, (left + piece.left, bottom + piece.top_left[1])) for piece in cut(picture, shapes)]


def bar():
    """A wooden board down the right edge, with a tray under each piece; only its left half shows."""
    width, height = BAR_SIZE
    picture = Picture(width, height, WOOD.light(0.15))
    for x in range(70, width, 90):
        picture.stroke(line((x, 0), (x, height)), WOOD.dark(0.1), 5)
    picture.fill(rect(0, 0, 26, height), WOOD.dark(0.25))
    for y in (height / 6, height / 2, height * 5 / 6):
        picture.solid(box(175, y, 300, 300, 40), WOOD.light(0.4), 6)
    return picture


def hole():
    picture = Picture(110, 110)
    picture.fill(circle(55, 55, 36), INK.light(0.1))
    picture.stroke(line((20, 70), (40, 60), (52, 80), (70, 52), (92, 40)), INK.light(0.1), 6)
    return picture.fill(drop(55, 50, 16), WHITE.mix(SKY, 0.3))


def jet():
    """A stream from the middle of the picture, up and off to the right."""
    picture = Picture(290, 260)
    stream = curve((145, 130), (195, 200), (245, 195), (280, 110))
    picture.stroke(stream, DEEP.light(0.3), 34).stroke(stream, WHITE, 22)
    return picture.fill(drop(282, 84, 14), WHITE, DEEP.light(0.3), 4)


def spray():
    """Drops flung from the middle of the picture, up and to the right."""
    picture = Picture(280, 280)
    picture.stroke(line((140, 140), (185, 185)), DEEP.light(0.3), 24).stroke(line((140, 140), (185, 185)), WHITE, 14)
    for x, y, r in ((200, 205, 18), (240, 230, 13), (225, 170, 15), (262, 195, 11), (175, 232, 12), (250, 262, 9)):
        picture.fill(drop(x, y, r), WHITE, DEEP.light(0.3), 4)
    return picture


def plaster(colour, angle):
    picture = Picture(170, 80)
    picture.solid(box(85, 40, 160, 60, 30), colour, 4)
    picture.fill(box(85, 40, 52, 44, 10), colour.light(0.4))
    for x in (30, 45, 125, 140):
        picture.fill(circle(x, 40, 4), colour.dark(0.25))
    return picture.rotated(angle)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, pond())
    pack["scrivi_cocco_barra.png"] = bar()
    pack["scrivi_cocco_spruzzo_1.png"] = hole()
    pack["scrivi_cocco_spruzzo_2.png"] = jet()
    pack["scrivi_cocco_spruzzo_3.png"] = spray()
    for k, colour in enumerate(PLASTERS, 1):
        pack[f"scrivi_cocco_cerotti_{k}.png"] = plaster(colour, (-1) ** k * 25)
    with association(pack, "Numbers", key=1, background=BACKGROUND) as game:
        target = 0
        for number in NUMBERS:
            place, parts = pieces(number)
            pack[f"scrivi_cocco_{number}.png"] = place
            for index, (picture, corner) in enumerate(parts, 1):
                target += 1
                file = f"scrivi_cocco_{number}_pezzo_{index}.png"
                game.item(file, picture, cat=target, id=target, group=number)
                game.target(file, cat=target, id=target, group=number)
                game.item_places((1900, 300))
                game.target_places(corner)
            game.step(nslot=len(parts), group=number, posFixedB=True)
