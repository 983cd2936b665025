"""A picture for every word of the dictionary, and the card that shows it."""

from kit import palette
from kit.buttons import panel
from kit.library import art
from kit.palette import CREAM, DEEP, ICE, ORANGE, RAINBOW, RED, SAND, SKY, STONE, TEAL, WHITE, WOOD
from kit.picture import Picture
from kit.recipe import recipe
from kit.shapes import blob, box, circle, ellipse, line, polar, rect, star
from kit.text import title
from letters.vocabulary import COLOUR, ENTRIES

SIZE = 400


def splash(colour):
    picture = Picture(SIZE, SIZE)
    radii = [172, 104, 150, 98, 176, 110, 140, 96, 168, 108, 156, 100, 146, 106]
    picture.solid(blob(*(polar(200, 200, r, i * 360 / len(radii)) for i, r in enumerate(radii))), colour)
    for angle, r in ((28, 15), (130, 18), (232, 13), (335, 16)):
        picture.solid(circle(*polar(200, 200, 172, angle), r), colour, 4)
    return picture


def igloo():
    picture, dome, joint = Picture(SIZE, 300), ellipse(200, 0, 190, 270), SKY.dark(0.15)
    with picture.inside(rect(0, 4, SIZE, 300)):
        picture.fill(dome, ICE.light(0.5), joint, 8)
        with picture.inside(dome):
            for row, y in enumerate(range(4, 270, 66)):
                picture.stroke(line((0, y), (SIZE, y)), joint, 6)
                for x in range(50 * (row % 2), SIZE, 100):
                    picture.stroke(line((x, y), (x, y + 66)), joint, 6)
        picture.fill(ellipse(200, 0, 88, 150), WHITE, joint, 8).fill(ellipse(200, 0, 56, 116), DEEP)
    return picture


def xylophone():
    picture = Picture(SIZE, 360)
    for near, far in ((100, 140), (300, 260)):
        picture.stroke(line((14, near), (386, far)), WOOD, 20)
    for i, colour in enumerate(RAINBOW):
        x, height = 48 + 61 * i, 290 - 24 * i
        picture.solid(box(x, 200, 50, height, 14), colour, 4)
        for side in (-1, 1):
            picture.fill(circle(x, 200 + side * (height / 2 - 44), 7), STONE.light(0.6))
    return picture.stroke(line((385, 14), (230, 170)), WOOD.dark(0.25), 14).solid(circle(230, 170, 28), CREAM, 4)


def xerus():
    """The striped ground squirrel of the savanna."""
    return art("chipmunk", SIZE).washed(SAND, 0.35).flipped()


DRAWN = {"igloo": igloo, "xerus": xerus, "xylophone": xylophone, "four": lambda: title("4", 420, RED)}


def picture_of(entry):
    if entry.category == COLOUR:
        return splash(getattr(palette, entry.key))
    return DRAWN[entry.picture]().trimmed() if entry.picture in DRAWN else art(entry.picture, SIZE)


@recipe
def words(pack):
    for entry in ENTRIES:
        pack[f"obj_{entry.key.lower()}.png"] = picture_of(entry)


@recipe
def card(pack):
    """The picture goes in the middle, and the word, up to ten capitals of 100 px, a tenth of the way up."""
    width, height = 800, 860
    picture = Picture(width, height).put(panel(width, height, ORANGE, CREAM, border=18))
    picture.fill(rect(110, 190, width - 110, height - 130, 60), WHITE, TEAL.light(0.5), 10)
    for i, colour in enumerate(RAINBOW):
        picture.solid(star(150 + 100 * i, height - 74, 30), colour, 3)
    pack["scheda_obj_ABC.png"] = picture
