"""The find games in which a mascot shows, in a speech balloon, the picture that it wants. The page stands
the balloon on the middle of its lower edge, the tip of its tail, at a share of the background.

    pack["bal.png"] = speech_balloon(BALLOON_SIZE, EARTH)
    balloon_find(pack, "Dinosaurs", 1, "bg.jpg", (1920, 1080), THINGS, PLACES, balloon=BALLOON_SIZE)
"""

from kit.association import association
from kit.library import art
from kit.palette import SHADOW, WHITE
from kit.picture import Picture
from kit.shapes import ellipse, polygon

TAIL = 96  # the tail's height: the body is above it
TIP = (0.24, 0.41)  # where the pages stand the balloon, unless they say otherwise
ROUNDS = (3, 4, 5, 6, 6)


def speech_balloon(size, outline):
    """An oval body on a tail that points down from the middle."""
    width, height = size
    middle = width / 2
    body = ellipse(middle, TAIL + (height - TAIL) / 2, middle - 8, (height - TAIL) / 2 - 8)
    tail = polygon((middle - 60, TAIL + 30), (middle, 4), (middle + 40, TAIL + 20), corner=8)
    return Picture(width, height).fill(body + tail, WHITE, outline, 7)


def in_balloon(tip, background, size):
    """The middle of the body of a balloon of `size` whose tip stands at the share `tip` of `background`."""
    (tip_x, tip_y), (width, height) = tip, background
    return tip_x * width, tip_y * height + TAIL + (size[1] - TAIL) / 2


def thing(name, size):
    """A library picture, outlined and lifted off the ground so that it stands out on any scene."""
    return art(name, size).outlined(7).shadowed(6)


def landing(scene, shape, colour, edge, dents):
    """A patch of ground for the things to stand on, with a shadow and dents (x, y, radius) of `edge`."""
    scene.fill(shape.moved(0, -12), SHADOW)
    scene.fill(shape, colour, edge, 8)
    for x, y, r in dents:
        scene.fill(ellipse(x, y, r, r * 0.35), colour.mix(edge, 0.25))
    return scene


def balloon_find(pack, world, key, background, size, things, places, rounds=ROUNDS, *, balloon, tip=TIP):
    """Writes the game: `things` are (file, picture) pairs, each one A object, in the balloon, and one B object,
    at `places`; `rounds` gives the B objects of each round. `size` is the background's, `balloon` the
    balloon's."""
    with association(pack, world, key=key, background=background) as game:
        for n, (file, picture) in enumerate(things, 1):
            game.item(file, picture, cat=n)
            game.target(file, cat=n)
        game.item_places(in_balloon(tip, size, balloon))
        game.target_places(*places)
        for count in rounds:
            game.step(nslot=count)
