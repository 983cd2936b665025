"""Numbers 2: the hamster's room, and a sheet of paper that drops in with a number to write, 1 to 10 in turn.

The page hangs the sheet from the background's top edge and lays each number's picture at (0.5, 0.57) of the
background; a prize's name ends in its number's last digit, which the page reads to cheer it."""

from kit.library import art
from kit.palette import BLUE, CORAL, CREAM, GREY, INK, PURPLE, RAINBOW, RED, SKY, STONE, WHITE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop
from kit.shapes import blob, box, circle, curve, line, polar, rect
from kit.tracing import dot_to_dot, tracing

BACKGROUND = "scrivi_criceto_bg.jpg"
WIDTH, HEIGHT = 2048, 1152
FLOOR = 430
# The numbers are drawn this far inside their pictures, so that their strokes keep their rounded ends.
MARGIN = 30
SIZE = (520 + 2 * MARGIN, 640 + 2 * MARGIN)  # of a number's pictures
SHEET = (780, 880)
GHOST = SKY.mix(PURPLE, 0.25).alpha(0.4)

# A number is one or more chains of dots, each joined in one stroke. A chain is drawn as pieces that meet
# at a shared dot: smooth ones bend through their dots, the others are straight from dot to dot, and a round
# one ends where it began.
SMOOTH, STRAIGHT = curve, line


def ROUND(*points):
    return blob(*points[:-1])


NUMBERS = {
    1: [[(STRAIGHT, [(160, 460), (300, 600), (300, 50)])]],
    2: [[(SMOOTH, [(110, 450), (170, 560), (280, 605), (390, 555), (415, 440), (350, 320)]),
         (STRAIGHT, [(350, 320), (100, 50), (440, 50)])]],
    3: [[(SMOOTH, [(120, 530), (220, 605), (350, 590), (410, 500), (350, 400), (240, 360)]),
         (SMOOTH, [(240, 360), (370, 320), (425, 200), (360, 80), (230, 45), (110, 110)])]],
    4: [[(STRAIGHT, [(330, 600), (80, 220), (450, 220)])],
        [(STRAIGHT, [(360, 470), (360, 50)])]],
    5: [[(STRAIGHT, [(150, 600), (130, 360)]),
         (SMOOTH, [(130, 360), (260, 400), (385, 350), (425, 230), (375, 100), (250, 50), (115, 100)])],
        [(STRAIGHT, [(150, 600), (410, 600)])]],
    6: [[(SMOOTH, [(390, 580), (270, 610), (160, 530), (110, 360), (130, 180), (230, 55), (355, 70), (415, 190),
                   (360, 310), (245, 335), (130, 250)])]],
    7: [[(STRAIGHT, [(100, 590), (420, 590), (250, 320), (170, 50)])]],
    8: [[(SMOOTH, [(260, 605), (150, 525), (260, 380), (395, 245), (260, 50), (125, 245), (260, 380), (370, 525),
                   (260, 605)])]],
    9: [[(SMOOTH, [(395, 490), (330, 600), (190, 595), (115, 480), (170, 360), (300, 345), (395, 430)]),
         (SMOOTH, [(395, 430), (385, 250), (300, 50)])]],
    # The 1's flag is as long as the lone 1's, so that its start shows beside the arrow.
    10: [[(STRAIGHT, [(20, 460), (130, 600), (130, 50)])],
         [(ROUND, [(345, 610), (225, 510), (210, 300), (280, 80), (410, 80), (480, 300), (465, 510),
                    (345, 610)])]],
}
NUMBERS = {number: [[(draw, [(x + MARGIN, y + MARGIN) for x, y in points]) for draw, points in chain]
                     for chain in chains]
           for number, chains in NUMBERS.items()}
COLOURS = (*RAINBOW, CORAL, BLUE.light(0.2), PURPLE.light(0.3), RED)


def dots(chain):
    points = list(chain[0][1])
    for _, more in chain[1:]:
        points += more[1:]
    return points


def glyph(chains):
    shape = None
    for chain in chains:
        for draw, points in chain:
            shape = draw(*points) if shape is None else shape + draw(*points)
    return shape


def outline(chains):
    """The number pale under its dots."""
    picture = Picture(*SIZE).stroke(glyph(chains), GHOST, 64)
    for chain in chains:
        picture.put(dot_to_dot(SIZE, dots(chain), PURPLE))
    return picture


def finished(chains, colour):
    shape = glyph(chains)
    picture = Picture(*SIZE).stroke(shape, colour.dark(0.35), 80).stroke(shape, colour, 62)
    return picture.stroke(shape.moved(-6, 8), colour.light(0.45), 14)


def sheet():
    """A page of a notebook, with a clip at the middle of its top edge."""
    width, height = SHEET
    picture = Picture(width, height)
    paper = rect(20, 12, width - 20, height - 40, 18)
    picture.fill(paper.moved(8, -8), INK.alpha(0.18)).fill(paper, CREAM.light(0.5), STONE.light(0.3), 3)
    with picture.inside(paper):
        for y in range(height - 150, 20, -62):
            picture.stroke(line((20, y), (width - 20, y)), SKY.alpha(0.55), 3)
        picture.stroke(line((110, 12), (110, height - 40)), RED.alpha(0.45), 4)
    picture.solid(box(width / 2, height - 40, 180, 64, 14), GREY.dark(0.2), 4)
    return picture.fill(box(width / 2, height - 40, 110, 14, 7), GREY.light(0.3))


def wheel(height):
    """The hamster's running wheel on its stand."""
    radius = height * 0.42
    picture = Picture(round(2 * radius + 40), height)
    hub = (picture.width / 2, height - radius - 10)
    picture.stroke(line((hub[0] - radius * 0.7, 0), hub, (hub[0] + radius * 0.7, 0)), WOOD.dark(0.3), 22)
    picture.stroke(circle(*hub, radius), CORAL, 28).stroke(circle(*hub, radius - 22), CORAL.dark(0.2), 6)
    for angle in range(0, 360, 30):
        picture.stroke(line(polar(*hub, 30, angle), polar(*hub, radius - 14, angle)), CORAL.light(0.3), 7)
    return picture.solid(circle(*hub, 32), YELLOW)


def room():
    scene = Backdrop(WIDTH, HEIGHT, seed=55)
    indoor.wall(scene, SKY.light(0.45), "dots")
    indoor.floor(scene, FLOOR)
    indoor.rug(scene, 1536, 160, 640, YELLOW.light(0.2))
    scene.stand(wheel(460), 330, 230)
    scene.stand(art("pencil", 150).rotated(-70), 620, 150)
    scene.stand(art("crayon", 120).rotated(60), 720, 110)
    indoor.shelf(scene, 1560, 1980, 900, [art(name, 130) for name in ("books", "notebook", "blue-book")])
    scene.put(indoor.window(340), 1770, 520)
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = room()
    pack["scrivi_criceto_foglio.png"] = sheet()
    with tracing(pack, "Numbers", 2, BACKGROUND, "scrivi_criceto", YELLOW) as game:
        for number, chains in NUMBERS.items():
            if sum(len(dots(chain)) - 1 for chain in chains) > 10:
                raise ValueError(f"the voices count the dots of {number} only up to ten")
            prize = f"scrivi_criceto_numero{number}.png"
            pack[prize] = finished(chains, COLOURS[number - 1])
            game.dots(outline(chains), *map(dots, chains), prize=prize, group=number)
            game.step(number)
