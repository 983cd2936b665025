"""The things that float up to be popped when a game is won."""

from kit.library import sticker
from kit.palette import PINK, RAINBOW, TEAL, WHITE
from kit.picture import Gradient, drawing
from kit.recipe import recipe
from kit.shapes import blob, curve, ellipse, regular, star
from kit.text import text

SIZE = 320
COLOURS = (*RAINBOW, PINK, TEAL, RAINBOW[0])


@drawing(64, 100)
def balloon(p, colour):
    p.stroke(curve((0, 26), (3, 17), (-3, 9), (1, 2)), WHITE, 1.3)
    p.fill(regular(0, 24.5, 4.5, 3, 1), colour.dark())
    body = blob((0, 27), (20, 42), (29, 68), (20, 91), (0, 98), (-20, 91), (-29, 68), (-20, 42))
    p.fill(body, Gradient(colour.light(0.3), colour), colour.dark(), 1)
    p.fill(ellipse(-13, 81, 5, 9).rotated(-32, about=(-13, 81)), WHITE.alpha(0.65))


@drawing(100, 100)
def bright_star(p, colour):
    p.fill(star(0, 46, 50), WHITE, WHITE, 3).solid(star(0, 46, 47), colour, 1.5)
    p.fill(star(0, 46, 26), colour.light(0.55))


def lettered(character, colour):
    picture = balloon(SIZE * 1.25, colour)
    letter = text(character, SIZE * 0.55, WHITE, playful=True).outlined(6, colour.dark())
    return picture.put(letter, *picture.at(0.5, 0.64))


def drawn(draw, count):
    return lambda: [draw(SIZE, colour) for colour in COLOURS[:count]]


def spelt(characters):
    return lambda: [lettered(character, colour) for character, colour in zip(characters, COLOURS)]


def library(names):
    return lambda: [sticker(name, SIZE) for name in names.split()]


def dyed(name):
    return lambda: [sticker(name, SIZE, colour.light(0.2)) for colour in RAINBOW]


# A set's word as it stands between "happy_end_" and the number.
SETS = {
    "balloons_": drawn(balloon, 6),
    "stelle": drawn(bright_star, 5),
    "abc_": spelt("ABCDEFGH"),
    "numbers": spelt("123456789"),
    "uova": dyed("egg"),
    "ossa": dyed("bone"),
    "ball_": library("soccer-ball basketball tennis volleyball baseball softball"),
    "cake_": library("birthday-cake shortcake cupcake pie pancakes custard"),
    "cookies_": library("cookie doughnut pretzel waffle croissant moon-cake"),
    "dolci": library("lollipop candy cupcake doughnut soft-ice-cream"),
    "drink_": library("beverage-box cup-with-straw glass-of-milk bubble-tea tropical-drink baby-bottle"),
    "fiori": library("sunflower tulip hibiscus blossom cherry-blossom"),
    "food_": library("pizza hamburger spaghetti sandwich taco french-fries"),
    "fossile": library("spiral-shell bone t-rex sauropod tooth"),
    "fruit_": library("cherries peach lemon kiwi-fruit watermelon pineapple"),
    "frutta": library("red-apple banana strawberry pear grapes tangerine"),
    "ice_": lambda: [*library("soft-ice-cream ice-cream shaved-ice")(), *dyed("soft-ice-cream")()[1::2]],
    "insetti": library("lady-beetle butterfly honeybee bug beetle snail"),
    "mare": library("tropical-fish octopus crab blowfish spouting-whale fish"),
    "salato": library("pizza cheese-wedge pretzel hot-dog popcorn"),
    "sweet_": library("candy lollipop chocolate-bar dango doughnut cookie"),
    "tesoro": library("gem-stone crown coin ring trophy key"),
    "verdura": library("carrot tomato broccoli ear-of-corn eggplant"),
}


@recipe
def sets(pack):
    for word, pictures in SETS.items():
        for number, picture in enumerate(pictures(), 1):
            pack[f"happy_end_{word}{number:02}.png"] = picture
