"""Letters 9: a bunch of balloons in the park. The page shows only letters, so the balloons are scenery."""

from kit.association import association
from kit.palette import CORAL, INK, LILAC, LIME, MINT, ORANGE, PEACH, PINK, WHITE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import box, circle, curve, ellipse, polygon

BACKGROUND = "Iniziale_4_bg.jpg"
SPOT = "Iniziale_4_pallino.png"
# Twice as wide as high, so that even the widest screen shows the character's feet.
WIDTH, HEIGHT = 2200, 1100
RX, RY = 105, 122
PEG = (1310, 150)
BALLOONS = [(1050, 890), (1310, 910), (1570, 890), (930, 640), (1185, 660), (1435, 660), (1690, 640),
            (1050, 410), (1570, 410)]
COLOURS = [PINK, YELLOW, LIME, ORANGE, MINT, CORAL, YELLOW, LILAC, PEACH]


def park():
    scene = places.meadow(WIDTH, HEIGHT, seed=111, floor=0.24)
    for x, y in BALLOONS:
        scene.stroke(curve((x, y - RY), ((x + 2 * PEG[0]) / 3, (y - RY + PEG[1]) / 2), PEG), INK.light(0.5), 4)
    scene.solid(box(PEG[0], PEG[1] - 20, 36, 80, 10), WOOD, 4)
    for (x, y), colour in zip(BALLOONS, COLOURS):
        pale = colour.light(0.3)
        scene.solid(polygon((x, y - RY + 10), (x - 18, y - RY - 20), (x + 18, y - RY - 20), corner=5), pale, 4)
        scene.solid(ellipse(x, y, RX, RY), pale)
    return scene


def speech_balloon():
    """Round, since the page puts the letter in the picture's very middle."""
    shape = circle(155, 200, 146) + polygon((120, 80), (185, 6), (215, 80), corner=6)
    return Picture(310, 380).fill(shape, WHITE, LILAC.dark(0.2), 6)


@recipe
def page(pack):
    pack[BACKGROUND] = park()
    pack["Iniziale_4_balloon.png"] = speech_balloon()
    pack[SPOT] = Picture(2 * RX + 20, 2 * RY).fill(ellipse(RX + 10, RY, RX, RY), WHITE)

    with association(pack, "ABC", key=9, background=BACKGROUND) as game:
        for n in range(1, len(BALLOONS) + 1):
            game.item(SPOT, cat=n)
            game.target(SPOT, cat=n)
        game.item_places((0.24 * WIDTH, 0.58 * HEIGHT))
        game.target_places(*BALLOONS)
        for letters in (3, 5, 7, 9):
            game.step(nslot=letters)
