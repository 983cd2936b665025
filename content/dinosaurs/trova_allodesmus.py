"""Dinosaurs 2: the allodesmus snorkels on the sea floor and shows a fish in its speech balloon. Fish cross the
sea, facing left as the page expects; the child taps the same one. A wrong one darts away as its startled
twin ("_click"). Bubbles rise all the while."""

from kit.find import balloon_find, speech_balloon, thing
from kit.palette import CORAL, DEEP, LILAC, MINT, PEACH, SKY, WHITE, YELLOW
from kit.recipe import recipe
from kit.scenery import places, water
from kit.shapes import line

BACKGROUND = "Trova_snorkeling_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
BALLOON_SIZE = (360, 420)
# The file's word and the library's picture, each facing left.
FISH = [("pesce", "fish"), ("tropicale", "tropical-fish"), ("palla", "blowfish"), ("squalo", "shark"),
        ("delfino", "dolphin"), ("balena", "whale"), ("gambero", "shrimp"), ("calamaro", "squid")]
FISH_SIZE = 230
BUBBLE_TINTS = [WHITE, SKY, MINT, LILAC, PEACH, YELLOW, CORAL, SKY.light(0.4)]


def startled(fish):
    """Pale with fright, with streaks behind it, on a canvas grown evenly so that its middle stays put."""
    margin = 0.3 * fish.width
    twin = fish.washed(WHITE, 0.35).padded(margin)
    for dy in (-0.22, 0, 0.22):
        y = twin.height * (0.5 + dy)
        right = twin.width - margin * (0.15 + abs(dy))
        twin.stroke(line((right - 0.55 * margin, y), (right, y)), WHITE.alpha(0.9), 12)
    return twin


@recipe
def page(pack):
    pack[BACKGROUND] = places.underwater(WIDTH, HEIGHT, seed=82, floor=0.1)
    pack["Trova_snorkeling_balloon.png"] = speech_balloon(BALLOON_SIZE, DEEP)
    for n, tint in enumerate(BUBBLE_TINTS, 1):
        pack[f"Trova_snorkeling_bolla{n}.png"] = water.bubble(128).washed(tint, 0.3)

    fish = []
    for word, name in FISH:
        picture = thing(name, FISH_SIZE)
        pack[f"Trova_snorkeling_{word}_click.png"] = startled(picture)
        fish.append((f"Trova_snorkeling_{word}.png", picture))
    # Out of sight to the left until each fish sets off.
    waiting = [(-WIDTH / 4, HEIGHT * (0.1 + 0.8 * n / 5)) for n in range(6)]
    balloon_find(pack, "Dinosaurs", 2, BACKGROUND, (WIDTH, HEIGHT), fish, waiting, balloon=BALLOON_SIZE)
