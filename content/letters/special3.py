"""Letters 29: animals in cages. Closed cages stand in a row on the grass, and letter tags wait along the
bottom; a tag opens the cage of the animal whose name starts with its letter. The game writes the letters
and puts the animals in."""

from kit.association import association
from kit.palette import BLUE, CORAL, CREAM, GREEN, GREY, INK, ORANGE, PURPLE, STRAW, WHITE, WOOD, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import box, circle, line, polygon, rect

BACKGROUND = "Special_3_bg.jpg"
WIDTH, HEIGHT = 2048, 1365
CARD = "Special_3_cartellino.png"
CAGE_WIDTH, CAGE_HEIGHT = 360, 400
ROOFS = [CORAL, BLUE, GREEN, PURPLE]
# Cages a little above the middle, their feet on the grass, far enough in that one moved aside by its
# animal stays on a 4:3 screen; the tags along the bottom, two on each side of the character.
CAGES = [(450 + 383 * i, 860) for i in range(len(ROOFS))]
CARDS = [(260, 235), (700, 235), (1350, 235), (1790, 235)]
# The bars' frame: an animal shows through it.
INNER = (44, 40, CAGE_WIDTH - 44, 300)


def cage(roof):
    """The back of a cage, with its straw; the front goes on top."""
    p = Picture(CAGE_WIDTH, CAGE_HEIGHT)
    p.fill(polygon((6, 300), (CAGE_WIDTH / 2, CAGE_HEIGHT - 6), (CAGE_WIDTH - 6, 300), corner=10),
           Gradient(roof.light(0.2), roof.dark(0.1)), INK, 6)
    p.fill(rect(12, 8, CAGE_WIDTH - 12, 310, 14), Gradient(WOOD.light(0.25), WOOD), INK, 6)
    p.fill(rect(*INNER, 8), Gradient(CREAM.dark(0.25), CREAM.dark(0.1)))
    p.fill(rect(INNER[0], INNER[1], INNER[2], 86, 8), STRAW)
    for x in range(60, CAGE_WIDTH - 50, 34):
        p.stroke(line((x, 50), (x + 14, 78)), STRAW.dark(0.25), 4)
    return p


def front(closed):
    """The bars and their frame, as large as the cage; open, the door stands aside to the left."""
    p = Picture(CAGE_WIDTH, CAGE_HEIGHT)
    left, bottom, right, top = INNER
    metal = GREY.dark(0.2)
    p.stroke(rect(left, bottom, right, top, 8), metal, 12)
    if closed:
        for x in range(left + 34, right - 10, 38):
            p.stroke(line((x, bottom), (x, top)), metal, 10)
        p.fill(box(right - 20, (bottom + top) / 2 - 16, 44, 40, 8), YELLOW.dark(0.1), INK, 4)
        p.stroke(polygon((right - 34, (bottom + top) / 2 + 2), (right - 34, (bottom + top) / 2 + 30),
                         (right - 6, (bottom + top) / 2 + 30), (right - 6, (bottom + top) / 2 + 2)), metal, 6)
    else:
        door = polygon((2, bottom - 14), (left, bottom), (left, top), (2, top + 14))
        p.fill(door, GREY.light(0.55).alpha(0.5), metal, 8)
        for share in (0.33, 0.66):
            x = 2 + share * (left - 2)
            p.stroke(line((x, bottom - 14 * (1 - share)), (x, top + 14 * (1 - share))), metal, 6)
    return p


def card():
    """A luggage tag: its string on the left, room for a big letter on the right."""
    width, height = 270, 220
    p = Picture(width, height)
    shape = polygon((8, 110), (64, 206), (262, 206), (262, 14), (64, 14), corner=18)
    p.fill(shape.moved(6, -6), INK.alpha(0.25))
    p.fill(shape, Gradient(WHITE, CREAM), ORANGE, 8)
    p.fill(circle(58, 110, 16), WHITE, ORANGE.dark(0.2), 5)
    p.stroke(line((58, 110), (20, 150), (4, 200)), CORAL.dark(0.2), 6)
    return p


@recipe
def page(pack):
    add_background(pack, BACKGROUND, places.meadow(WIDTH, HEIGHT, seed=329, floor=0.5))
    pack[CARD] = card()
    pack["Special_3_gabbia_davanti_chiusa.png"] = front(closed=True)
    pack["Special_3_gabbia_davanti_aperta.png"] = front(closed=False)

    with association(pack, "ABC", key=29, background=BACKGROUND) as game:
        for n, roof in enumerate(ROOFS, 1):
            game.item(CARD, cat=n)
            game.target(f"Special_3_gabbia_{n}.png", cage(roof), cat=n)
        game.item_places(*CARDS)
        game.target_places(*CAGES)
        for pairs in (2, 3, 3, 4):
            game.step(nslot=pairs, random=True)
