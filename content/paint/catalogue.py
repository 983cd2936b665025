"""Which picture each colouring and painting game shows."""

from kit.palette import CREAM
from kit.picture import Picture
from paint import animals, mosaics, sea, things
from paint.scenes import (HEIGHT, WIDTH, Scene, alps, ice_floe, meadow, open_sea, party, polar_night, pond,
                          savanna, sea_bed, snowy_alps, space)


def _keys(world, first, *pictures):
    return {(world, key): picture for key, picture in enumerate(pictures, first)}


# Of each twelve keys of Tasselo, four are in the ocean, four in the wild and four in the countryside.
BUCKET = _keys(
    "PuzzleColors", 37,
    Scene(things.car, meadow, things.tree, things.flower),
    Scene(things.ice_cream, party, things.party_balloon, things.gift),
    Scene(animals.cat, meadow, things.flower, things.toadstool),
    Scene(things.rocket, space),
    Scene(animals.butterfly, meadow, things.toadstool, things.flower),
    Scene(things.hot_air_balloon, open_sea),
    Scene(animals.dinosaur, savanna, things.palm, things.rock),
    Scene(things.aeroplane, savanna, things.palm, things.acacia),
    Scene(things.robot, space),
    Scene(things.cake, party, things.gift, things.party_balloon),
    Scene(things.castle, meadow, things.flower, things.pine),
    Scene(things.train, meadow, things.pine, things.rock),
) | _keys(
    "Tasselo", 13,
    Scene(sea.fish, sea_bed, sea.seaweed, sea.starfish),
    Scene(sea.whale, open_sea),
    Scene(sea.octopus, sea_bed, sea.shell, sea.seaweed),
    Scene(sea.crab, sea_bed, sea.coral, sea.shell),
    Scene(animals.lion, savanna, things.acacia, things.rock),
    Scene(animals.elephant, savanna, things.rock, things.palm),
    Scene(animals.giraffe, savanna, things.acacia, things.acacia),
    Scene(animals.parrot, meadow, things.palm, things.flower),
    Scene(animals.hen, meadow, things.flower, things.tree),
    Scene(animals.pig, meadow, things.tree, things.toadstool),
    Scene(things.tractor, meadow, things.rock, things.tree),
    Scene(animals.snail, meadow, things.toadstool, things.flower),
)

MOSAIC = _keys(
    "Tasselo", 37,
    mosaics.FISH, mosaics.WHALE, mosaics.CRAB, mosaics.BOAT,
    mosaics.LION, mosaics.ELEPHANT, mosaics.GIRAFFE, mosaics.PARROT,
    mosaics.PIG, mosaics.DUCK, mosaics.TULIP, mosaics.COTTAGE,
)

BRUSH = _keys(
    "PuzzleColors", 25,
    Scene(animals.penguin, ice_floe, things.rock),
    Scene(sea.seal, ice_floe, right=things.rock),
    Scene(animals.polar_bear, ice_floe),
    Scene(things.chalet, snowy_alps, things.pine, things.pine),
    Scene(animals.snowman, snowy_alps, things.gift, things.pine),
    Scene(animals.fox, snowy_alps, things.pine, things.rock),
    Scene(things.igloo, polar_night, right=things.pine),
    Scene(animals.husky, polar_night, things.pine, things.rock),
    Scene(sea.narwhal, open_sea),
    Scene(animals.deer, alps, things.pine, things.toadstool),
    Scene(animals.owl, alps, things.toadstool, things.pine),
    Scene(things.cable_car, alps, things.pine, things.flower),
) | _keys(
    "Tasselo", 61,
    Scene(sea.turtle, sea_bed, sea.starfish, sea.seaweed),
    Scene(sea.submarine, sea_bed, sea.seaweed, sea.coral),
    Scene(sea.jellyfish, sea_bed, sea.coral, sea.starfish),
    Scene(sea.sailing_boat, open_sea),
    Scene(animals.zebra, savanna, things.acacia, things.rock),
    Scene(animals.hippo, pond, things.bulrush, things.bulrush),
    Scene(animals.crocodile, savanna, things.bulrush, things.palm),
    Scene(animals.monkey, meadow, things.palm, things.palm),
    Scene(animals.cow, meadow, things.flower, things.tree),
    Scene(animals.duck, pond, things.bulrush, things.rock),
    Scene(animals.sheep, meadow, things.tree, things.flower),
    Scene(things.barn, meadow, things.tree, things.flower),
)

PICTURES = BUCKET | MOSAIC | BRUSH


def picture_of(world, key):
    """A game's picture in its colours: opaque, 1280 x 900."""
    return Picture(WIDTH, HEIGHT, CREAM).put(PICTURES[world, key].page().finished)
