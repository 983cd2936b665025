"""Savanna 14: the hyena watches little animals scurry behind the bushes of the plain. The child taps the bushes
that hide one; one or two stay empty."""

from kit.association import association
from kit.library import art
from kit.palette import CORAL, GRASS, LEAF, PINK, STRAW, YELLOW
from kit.recipe import recipe
from kit.scenery import places, plants
from kit.sound import effects as fx

BACKGROUND = "Logica_iena_bg.jpg"
# Wider than 16:9, so that a 21:9 window, which shows the picture's whole width, still shows the hyena's head.
WIDTH, HEIGHT = 2400, 1080
BUSH_HEIGHT = 180
# An animal is a little smaller than a bush, so that it hides whole: the child remembers where it went.
CREATURE_HEIGHT = 150
# Each bush's colour and its berries, so that bushes are told apart; each animal hides behind its own.
BUSHES = [(LEAF, None), (GRASS, CORAL), (LEAF.mix(STRAW, 0.3), YELLOW), (GRASS.mix(LEAF, 0.5), PINK),
          (LEAF.dark(0.1), None), (GRASS.mix(STRAW, 0.2), CORAL)]
CREATURES = ["mouse", "rabbit", "hedgehog", "chipmunk", "lizard", "badger"]
# Two rows on the plain, clear of the hyena at the top right and of the back button; all of them stay on
# screen at 4:3 (x 480 to 1920) and at 21:9 (y 34 to 1046).
PLACES = [(670, 230), (1040, 250), (1410, 230), (1720, 260), (850, 520), (1230, 540), (1600, 500)]


@recipe
def page(pack):
    scene = places.savanna(WIDTH, HEIGHT, seed=14, floor=0.8)
    pack[BACKGROUND] = scene
    # The bush that the hyena peeps from behind.
    pack["Logica_iena_cespuglio.png"] = plants.bush(110, STRAW.mix(LEAF, 0.5))
    pack["Cespuglio.mp3"] = (fx.rustle(0.35, 1400) & fx.pop(520) * 0.4).at_volume(0.7)

    with association(pack, "Savana", key=14, background=BACKGROUND) as game:
        for n, ((colour, berries), animal) in enumerate(zip(BUSHES, CREATURES), 1):
            game.item(f"Logica_iena_animale0{n}.png", art(animal, CREATURE_HEIGHT).flipped(), cat=n, id=n)
            game.target(f"Logica_iena_cespuglio0{n}.png", plants.bush(BUSH_HEIGHT, colour, berries), cat=n, id=n)
        game.item_places(*PLACES)
        game.target_places(*PLACES)
        for bushes in (3, 4, 5, 6):
            game.step(nslot=bushes)
