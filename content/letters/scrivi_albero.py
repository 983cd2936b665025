"""Letters 4: a little animal is stuck in a tree. The child joins the dots of a letter of straight strokes,
and the character jumps up to bring the animal down."""

from kit.library import art
from kit.palette import BROWN, EARTH, FOREST, LEAF, LIME, PINK, SKY
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import circle, curve, heart, polygon
from kit.markers import trail
from kit.tracing import dot_to_dot, tracing
from letters.letter_strokes import SIZE, STRAIGHT, STROKES, character_id, dot_chains
from letters.scrivi_lettera import HEIGHT, WIDTH, prize

BACKGROUND = "Scrivi_4_bg.jpg"
# The game puts the animal, standing, at (0.68, 0.65) of the background: on the branch's tip.
BRANCH_TIP = (0.68 * WIDTH, 0.65 * HEIGHT)
ANIMALS = ("cat", "chipmunk", "koala")


def tree_with_a_branch():
    scene = places.meadow(WIDTH, HEIGHT, seed=106, floor=0.25)
    tip_x, tip_y = BRANCH_TIP
    trunk = polygon((1730, 180), (1890, 180), (1860, 620), (1880, 900), (1790, 900), (1760, 620), corner=30)
    scene.fill(trunk, Gradient(BROWN.dark(0.15), EARTH), BROWN.dark(0.35), 8)
    # The branch reaches out over the letter; the animal stands where it ends.
    branch = curve((1800, 640), (1680, 675), (1560, 690), (tip_x - 70, tip_y - 10))
    scene.stroke(branch, BROWN.dark(0.35), 58).stroke(branch, EARTH, 44)
    scene.fill(circle(tip_x - 70, tip_y - 10, 22), EARTH, BROWN.dark(0.35), 7)
    crown = [(1830, 960, 230), (1640, 900, 150), (2010, 880, 170), (1740, 1050, 170), (1940, 1040, 170)]
    for x, y, r in crown:
        scene.fill(circle(x, y, r), LEAF.mix(FOREST, 0.45), None)
    for x, y, r in crown:
        scene.fill(circle(x - 10, y + 12, r * 0.9), Gradient(LEAF.mix(LIME, 0.45), LEAF), None)
    return scene


def stuck(animal):
    """The animal hugging its branch, a little scared."""
    picture = Picture(230, 220).put(art(animal, 190), 115, 10, BOTTOM)
    for x, y in ((22, 190), (208, 176)):
        picture.fill(polygon((x, y), (x + 6, y + 26), (x - 6, y + 26), corner=3), SKY.dark(0.1))
    return picture


def rescued(animal):
    """The animal as it falls into the character's arms, glad."""
    picture = Picture(260, 260).put(art(animal, 190).rotated(-18), 130, 20, BOTTOM)
    for x, y, r in ((30, 220, 22), (226, 200, 18)):
        picture.solid(heart(x, y, r), PINK, 3)
    return picture


def roads(letter):
    """The first round: the dots on a wide pale road of the letter."""
    picture = Picture(*SIZE)
    for stroke in STROKES[letter]:
        picture.put(trail(SIZE, stroke, SKY.light(0.5), 64, None))
    return picture.put(dots(letter))


def dots(letter):
    """The second round: only the dots."""
    picture = Picture(*SIZE)
    for chain in dot_chains(letter):
        picture.put(dot_to_dot(SIZE, chain))
    return picture


@recipe
def page(pack):
    pack[BACKGROUND] = tree_with_a_branch()
    for number, animal in enumerate(ANIMALS, 1):
        pack[f"Scrivi_4_albero_animaletto0{number}.png"] = stuck(animal)
        pack[f"Scrivi_4_albero_animaletto_down0{number}.png"] = rescued(animal)
    with tracing(pack, "ABC", 4, BACKGROUND, "Scrivi_4", LEAF) as game:
        for group, trace in enumerate((roads, dots), 1):
            for letter in STRAIGHT:
                game.dots(trace(letter), *dot_chains(letter), prize=prize(letter), group=group,
                          id=character_id(letter))
            game.step(group)
