"""Which picture each jigsaw, sticker and tangram game shows, by world and key."""

import zlib

from kit.scenery.places import (beach, farm, forest, jungle, lake, meadow, night, playroom, prehistory, savanna, snow,
                                street, underwater)
from puzzles import figures
from puzzles.compositions import Jigsaw, Stickers
from puzzles.figures import Tangram
from puzzles.settings import (avenue, breakfast, deep_sea, desert, funfair, garden, market, moon, open_sea, orchard,
                              pack_ice, party, pizzeria, pond, rainbow, reef, river, waterhole)


def _numbered(world, first, *games):
    return {(world, first + index): game for index, game in enumerate(games)}


# Each twelve keys of Tasselo are three sub-menus of four: ocean, wild, countryside. Each four start easy.
JIGSAWS = _numbered(
    "PuzzleColors", 1,
    Jigsaw(2, 2, garden, "dog", "soccer-ball snail", "butterfly bird"),
    Jigsaw(2, 2, party, "teddy-bear", "wrapped-gift cupcake", ""),
    Jigsaw(2, 2, street, "fire-engine", "cat poodle", "helicopter bird"),
    Jigsaw(3, 2, meadow, "locomotive", "ewe rabbit", "kite balloon"),
    Jigsaw(3, 2, snow, "snowman", "sled penguin", "bird snowflake"),
    Jigsaw(3, 2, playroom, "cat", "yarn mouse", ""),
    Jigsaw(4, 2, prehistory, "sauropod", "t-rex turtle", "butterfly parrot"),
    Jigsaw(3, 3, moon, "rocket", "flying-saucer alien-monster", "ringed-planet globe-showing-europe-africa"),
    Jigsaw(3, 3, funfair, "carousel-horse", "popcorn drum", "balloon dove"),
    Jigsaw(3, 3, lake, "sailboat", "swan canoe", "small-airplane bird"),
    Jigsaw(4, 3, rainbow, "castle", "dragon horse", "dove kite"),
    Jigsaw(4, 3, night, "tent", "raccoon hedgehog", "bat glowing-star"),
) | _numbered(
    "Tasselo", 1,
    Jigsaw(2, 2, open_sea, "spouting-whale", "ring-buoy dolphin", "dove"),
    Jigsaw(3, 2, underwater, "octopus", "crab spiral-shell", "fish blowfish"),
    Jigsaw(3, 3, reef, "tropical-fish", "lobster turtle", "jellyfish shrimp"),
    Jigsaw(4, 3, pack_ice, "seal", "penguin penguin", "dove small-airplane"),
    Jigsaw(2, 2, savanna, "elephant", "turtle flamingo", "bird"),
    Jigsaw(3, 2, jungle, "tiger", "snake monkey", "butterfly parrot"),
    Jigsaw(3, 3, waterhole, "giraffe", "zebra hippopotamus", "eagle butterfly"),
    Jigsaw(4, 3, river, "orangutan", "crocodile peacock", "parrot sloth"),
    Jigsaw(2, 2, farm, "cow", "baby-chick rooster", "honeybee"),
    Jigsaw(3, 2, orchard, "horse", "basket rabbit", "bird butterfly"),
    Jigsaw(3, 3, pond, "duck", "baby-chick turtle", "butterfly honeybee"),
    Jigsaw(4, 3, farm, "tractor", "pig goose", "dove bird"),
)

STICKERS = _numbered(
    "Farm", 13,
    Stickers(farm, "pig rooster", "cow ewe"),
    Stickers(orchard, "dog basket goat", "horse llama"),
    Stickers(pond, "duck baby-chick turtle", "goose swan", "butterfly"),
    Stickers(garden, "rabbit hatching-chick cat", "turkey tractor ram", "bird honeybee"),
) | _numbered(
    "Jungle", 13,
    Stickers(jungle, "tiger snake", "monkey elephant"),
    Stickers(river, "crocodile turtle", "hippopotamus flamingo", "parrot"),
    Stickers(jungle, "leopard lizard peacock", "gorilla orangutan", "sloth"),
    Stickers(river, "snail crocodile bug", "rhinoceros monkey tiger", "butterfly parrot"),
) | _numbered(
    "Restaurant", 13,
    Stickers(breakfast, "croissant pancakes", "teapot hot-beverage"),
    Stickers(pizzeria, "pizza spaghetti hamburger", "green-salad cup-with-straw"),
    Stickers(market, "banana strawberry carrot", "pineapple watermelon grapes"),
    Stickers(party, "doughnut shortcake lollipop cherries", "cupcake birthday-cake ice-cream", "balloon"),
) | _numbered(
    "PuzzleColors", 13,
    Stickers(playroom, "locomotive soccer-ball", "teddy-bear drum"),
    Stickers(meadow, "kick-scooter dog", "playground-slide", "kite"),
    Stickers(avenue, "automobile motor-scooter", "bus fire-engine", "helicopter"),
    Stickers(beach, "bucket crab spiral-shell", "umbrella-on-ground", "kite"),
    Stickers(snow, "sled penguin rabbit", "snowman deer", "bird"),
    Stickers(prehistory, "turtle crocodile nest-with-eggs", "sauropod t-rex mammoth"),
    Stickers(moon, "alien-monster telescope", "rocket flying-saucer", "ringed-planet satellite"),
    Stickers(party, "trumpet drum guitar", "violin saxophone maracas", "musical-notes"),
    Stickers(night, "hedgehog fire raccoon", "tent owl", "bat glowing-star"),
    Stickers(funfair, "popcorn seal poodle", "carousel-horse elephant", "balloon parachute dove"),
    Stickers(rainbow, "crown mushroom swan", "dragon castle horse", "butterfly magic-wand"),
    Stickers(avenue, "racing-car bicycle police-car", "ambulance tractor delivery-truck",
             "small-airplane parachute helicopter"),
) | _numbered(
    "Tasselo", 49,
    Stickers(underwater, "crab octopus", "tropical-fish dolphin"),
    Stickers(open_sea, "dolphin ring-buoy speedboat", "sailboat spouting-whale"),
    Stickers(reef, "lobster spiral-shell turtle", "blowfish shrimp", "fish jellyfish"),
    Stickers(deep_sea, "anchor oyster crab", "squid shark octopus", "whale tropical-fish"),
    Stickers(savanna, "zebra leopard", "giraffe elephant"),
    Stickers(desert, "snake lizard turtle", "camel kangaroo"),
    Stickers(jungle, "monkey tiger peacock", "gorilla elephant", "parrot sloth"),
    Stickers(waterhole, "flamingo hippopotamus crocodile", "rhinoceros giraffe bison", "eagle butterfly"),
    Stickers(meadow, "ewe dog", "horse cow"),
    Stickers(garden, "snail bug mushroom", "tulip", "honeybee"),
    Stickers(forest, "hedgehog chipmunk badger", "beaver deer skunk", "bird"),
    Stickers(farm, "goose pig rooster", "goat tractor turkey", "dove butterfly"),
)

TANGRAMS = _numbered(
    "Tasselo", 25,
    Tangram(figures.fish, underwater, (906, 527)),
    Tangram(figures.sailing_boat, open_sea, (945, 466)),
    Tangram(figures.whale, deep_sea, (879, 479)),
    Tangram(figures.turtle, reef, (898, 504)),
    Tangram(figures.palm, desert, (904, 482)),
    Tangram(figures.elephant, jungle, (927, 489)),
    Tangram(figures.giraffe, savanna, (889, 509)),
    Tangram(figures.fox, forest, (923, 489)),
    Tangram(figures.house, meadow, (924, 498)),
    Tangram(figures.tulip, garden, (843, 477)),
    Tangram(figures.cat, farm, (887, 499)),
    Tangram(figures.rabbit, orchard, (872, 496)),
)


def seed_of(world, key):
    """Makes two games in one setting differ in their scenery."""
    return zlib.crc32(f"{world}{key}".encode())


def picture_of(world, key):
    """A game's finished picture: opaque, 4:3, at least 720 wide."""
    return (JIGSAWS | STICKERS | TANGRAMS)[world, key].picture(seed_of(world, key))
