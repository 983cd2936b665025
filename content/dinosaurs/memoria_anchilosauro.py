"""Dinosaurs 14: memory cards on a flat stone beside the ankylosaurus. Two of a kind stay face up.

The page lays the cards out itself, in a grid on the right three fifths of the picture, and takes a card's
back from the character 8 from the end of its name: "..._carta2_05.png" has "Memoria_memory_dorso02.png".
A face-up card shows its picture mirrored, so the faces carry no writing."""

from kit.association import association
from kit.library import art
from kit.palette import CREAM, EARTH, ORANGE, PURPLE, SAND, STONE, TEAL, WHITE, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import box, circle, ellipse, star

BACKGROUND = "Memoria_anchilosauro_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
CARD = 240
CORNER = 0.16
# A round's cards share a back; the second round is one of the last two steps, drawn at random.
ROUNDS = [
    (1, ORANGE, ["t-rex", "egg", "volcano"]),
    (2, TEAL, ["sauropod", "turtle", "palm-tree", "spiral-shell"]),
    (3, PURPLE, ["bone", "lizard", "snail", "mushroom", "hatching-chick"]),
]


def card_shape(inset=0):
    return box(CARD / 2, CARD / 2, CARD - 2 * inset, CARD - 2 * inset, CARD * CORNER)


def face(name, colour):
    card = Picture(CARD, CARD)
    card.fill(card_shape(6), CREAM, colour.dark(0.15), 9)
    card.fill(ellipse(CARD / 2, CARD * 0.2, CARD * 0.3, CARD * 0.05), colour.alpha(0.22))
    card.put(art(name, CARD * 0.68), CARD / 2, CARD * 0.53)
    return card


def back(colour):
    card = Picture(CARD, CARD)
    card.fill(card_shape(6), colour, colour.dark(0.3), 9)
    with card.inside(card_shape(6)):
        for row in range(5):
            for column in range(5):
                x, y = (column + 0.5 * (row % 2)) * CARD / 4, row * CARD / 4
                card.fill(circle(x, y, 13), colour.light(0.22))
    card.stroke(card_shape(30), WHITE.alpha(0.7), 6)
    card.fill(star(CARD / 2, CARD / 2, CARD * 0.2), YELLOW, colour.dark(0.3), 6)
    return card


def clearing():
    scene = places.prehistory(WIDTH, HEIGHT, seed=14, floor=0.4)
    # The flat stone that the cards lie on, behind the page's grid of 0.55 x 1.15 of the picture about
    # (0.59, 0.5). The mascot stands left of it, at (0.295, 0.5), its feet about 130 px lower.
    left, right = WIDTH * 0.37, WIDTH * 0.86
    slab = box((left + right) / 2, HEIGHT * 0.5, right - left, HEIGHT * 0.86, 70)
    scene.fill(slab.moved(0, -18), EARTH.dark(0.3).alpha(0.35))
    scene.fill(slab, STONE.mix(SAND, 0.55), EARTH.dark(0.15), 10)
    with scene.inside(slab):
        for x, y, r in ((0.45, 0.2, 60), (0.8, 0.75, 80), (0.62, 0.88, 45), (0.5, 0.62, 35)):
            scene.fill(ellipse(WIDTH * x, HEIGHT * y, r, r * 0.45), STONE.alpha(0.35))
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = clearing()
    with association(pack, "Dinosaurs", key=14, background=BACKGROUND) as game:
        number = 0
        for group, colour, names in ROUNDS:
            pack[f"Memoria_memory_dorso0{group}.png"] = back(colour)
            for name in names:
                number += 1
                file = f"Memoria_anchilosauro_carta{group}_{number:02}.png"
                # A pair is one picture twice: an A card and a B card of one id and one category.
                game.item(file, face(name, colour), cat=number, id=number)
                game.target(file, cat=number, id=number, group=group)
            game.step(nslot=len(names), group=group)
