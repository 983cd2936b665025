"""Letters 1: the child writes the letter while its character flies in to watch, first on a road and then on a
thin line. Also the paths that the police car's game drives along."""

from kit.recipe import recipe
from kit.scenery import places, sky
from kit.tracing import tracing
from letters.letter_strokes import ROUND, STROKES, character_id, finished, outline, road

BACKGROUND = "Scrivi_1_bg.jpg"
# Twice as wide as high, like the other letters pages.
WIDTH, HEIGHT = 2200, 1100


def prize(letter):
    """Also the alphabet board's tile of the letter."""
    return f"Scrivi_1_finito{character_id(letter):02d}.png"


def meadow():
    scene = places.meadow(WIDTH, HEIGHT, seed=103, floor=0.22)
    return scene.put(sky.rainbow(900).faded(0.5), 0.5 * WIDTH, 0.62 * HEIGHT)


def add_paths(game, letters, traces):
    """A path for each letter and trace, numbered like the letter's character, and a round for each trace."""
    for group, trace in enumerate(traces, 1):
        for letter in letters:
            game.strokes(trace(letter), *STROKES[letter], prize=prize(letter), group=group, id=character_id(letter))
        game.step(group)


@recipe
def page(pack):
    pack[BACKGROUND] = meadow()
    for letter in STROKES:
        pack[prize(letter)] = finished(letter)
    with tracing(pack, "ABC", 1, BACKGROUND, "Scrivi_1") as game:
        add_paths(game, STROKES, (road, outline))


@recipe
def police_car_paths(pack):
    """The car's game draws its own street and garage."""
    with tracing(pack, "ABC", 3, "Scrivi_3_bg.jpg", "Scrivi_3") as game:
        add_paths(game, ROUND, (road,))
