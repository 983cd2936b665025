"""The hub: its sky, its buttons, and for each world a window onto its scenery, a title and an icon."""

from typing import Callable, NamedTuple

from kit.buttons import button, panel, symbol
from kit.library import art
from kit.palette import (BLUE, BROWN, CORAL, CREAM, FOREST, GRASS, GREEN, INK, LEAF, LILAC, LIME, MINT, ORANGE, PEACH,
                         PINK, PURPLE, RAINBOW, RED, SKY, TEAL, WHITE, YELLOW, Colour)
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import indoor, land, places, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import circle, ellipse, line, polygon, rect
from kit.text import text, title
from kit.xml import fields, tag

# A slot. The game puts the character, the title and the play mark at 0.52, 0.33 and 0.25 of its height.
WIDTH, HEIGHT = 780, 720
WINDOW = rect(18, 178, WIDTH - 18, 642, 120)
FEET = 335
TITLE_LIFT = 44  # Clear of the play mark.


def _room(wall, pattern, rug, *pictures):
    """A playroom with two pictures on its wall."""

    def draw(width, height, seed, floor):
        b = Backdrop(width, height, seed)
        indoor.wall(b, wall, pattern)
        indoor.floor(b, height * floor)
        indoor.rug(b, width / 2, height * 0.31, width * 0.62, rug)
        indoor.bunting(b, height - 20)
        for x, name in zip((0.15, 0.85), pictures):
            b.put(panel(190, 170, rug, corner=24, border=12).put(art(name, 110)), *b.at(x, 0.71))
        return b

    return draw


def _under_a_rainbow(width, height, seed, floor):
    b = Backdrop(width, height, seed)
    sky.sky(b, sky.DAY, height * floor)
    b.put(sky.rainbow(height * 0.5), width / 2, height * floor, BOTTOM)
    land.hills(b, height * floor + 30, LIME, 30)
    land.ground(b, height * floor)
    plants.flowers(b, 40, height * floor * 0.85, 80, 130)
    return b


class World(NamedTuple):
    name: str  # In its files' names.
    app: str
    heading: str
    colour: Colour
    emblem: str  # A library picture, or in capitals and digits a word.
    place: Callable


WORLDS = (
    World("jungle", "Jungle", "Jungle", FOREST, "palm-tree", places.jungle),
    World("restaurant", "Restaurant", "Restaurant", CORAL, "pizza", places.restaurant),
    World("farm", "Farm", "Farm", RED, "tractor", places.farm),
    World("numbers", "Numbers", "Numbers", BLUE, "123", places.snow),
    World("stickers", "PuzzleColors", "Stickers", PINK, "glowing-star",
          _room(PINK.light(0.5), "stars", PURPLE, "unicorn", "rocket")),
    World("puzzles", "PuzzleColors", "Puzzles", GREEN, "puzzle-piece",
          _room(MINT, "dots", ORANGE, "sailboat", "locomotive")),
    World("secchiello", "PuzzleColors", "Colouring", PURPLE, "bucket", _under_a_rainbow),
    World("pennello", "PuzzleColors", "Painting", ORANGE, "artist-palette",
          _room(LILAC, "stripes", TEAL, "sunflower", "tropical-fish")),
    World("savanna", "Savana", "Savanna", ORANGE, "lion", places.savanna),
    World("dinosaurs", "Dinosaurs", "Dinosaurs", LEAF, "sauropod", places.prehistory),
    World("abc", "ABC", "Letters", RED, "ABC", places.street),
    World("ocean", "Tasselo", "Ocean", BLUE, "spouting-whale", places.underwater),
    World("wild", "Tasselo", "Wild", BROWN, "giraffe", places.forest),
    World("countryside", "Tasselo", "Countryside", TEAL, "sunflower", places.meadow),
)


def _slot(world, seed):
    left, bottom, right, top = WINDOW.bounds
    view = world.place(2 * round(right - left), 2 * round(top - bottom), seed, 0.47).scaled(0.5)
    p = Picture(WIDTH, HEIGHT)
    p.fill(WINDOW.moved(0, -8), INK.alpha(0.14), INK.alpha(0.14), 14).fill(WINDOW, WHITE, WHITE, 14)
    with p.inside(WINDOW):
        p.put(view, (left + right) / 2, (bottom + top) / 2)
        p.fill(ellipse(WIDTH / 2, FEET + 3, 105, 17), INK.alpha(0.16))
    return p.stroke(WINDOW, world.colour.light(0.15), 7)


def _ribbon(world):
    words = text(world.heading, 58, WHITE, playful=True).outlined(4, world.colour.dark(0.5))
    half = max(words.width, 190) / 2 + 34
    p = Picture(round(2 * half) + 124, 2 * (TITLE_LIFT + 44))
    with p.frame(p.width / 2, p.height / 2 + TITLE_LIFT):
        for side in (-1, 1):
            tail = polygon((half - 30, 20), (half + 58, 20), (half + 36, -14), (half + 58, -48), (half - 30, -48),
                           corner=5)
            p.fill(tail.scaled(side, 1), world.colour.dark(0.25))
        p.solid(rect(-half, -36, half, 36, 14), world.colour, 4)
        p.put(words, 0, 0)
    return p


def _icon(world, lit):
    p = Picture(150, 150)
    if lit:
        p.fill(circle(75, 75, 66), Gradient(world.colour.light(0.6), world.colour.light(0.2)), YELLOW, 8)
    else:
        p.fill(circle(75, 75, 58), WHITE, world.colour.light(0.35), 5)
    size = 96 if lit else 78
    if world.emblem.islower():
        return p.put(art(world.emblem, size))
    return p.put(title(world.emblem, size * 0.66, world.colour))


@recipe(each=range(len(WORLDS)))
def slot(pack, index):
    world = WORLDS[index]
    pack[f"main_slot_{world.name}.png"] = _slot(world, 100 + index)
    pack[f"main_title_{world.name}.png"] = _ribbon(world)
    pack[f"main_icon_{world.name}.png"] = _icon(world, False)
    pack[f"main_icon_{world.name}_on.png"] = _icon(world, True)


@recipe
def button_file(pack):
    pack["MenuButtonsPos.xml"] = tag("menuButtonsPos", [
        tag("key", fields(appName=world.app, image=f"main_slot_{world.name}.png",
                          imgTitle=f"main_title_{world.name}.png", imgIcon=f"main_icon_{world.name}.png",
                          downloadOnDemand=False), id=key) for key, world in enumerate(WORLDS, 1)])


@recipe
def background(pack):
    b = Backdrop(1280, 800, seed=7)
    sky.sky(b, Gradient(SKY.mix(BLUE, 0.15), SKY.light(0.7)), 120)
    b.put(sky.rays(1700, WHITE, 14), 640, 400, opacity=0.55)
    clouds = ((190, 520, 75), (1110, 590, 85), (420, 745, 60), (900, 760, 52), (1190, 380, 50))
    for kind, (x, y, size) in enumerate(clouds):
        b.put(sky.cloud(size, kind % 3), x, y)
    for colour, (x, y) in zip(RAINBOW[::2], ((150, 370), (1120, 455), (85, 430))):
        b.put(art("balloon", 70).recoloured(colour), x, y)
    level = land.hills(b, 215, MINT, 30, 700)
    for x in (70, 175, 1090, 1215):
        b.put(plants.tree(b.random.uniform(85, 120)), x, level(x), BOTTOM)
    land.hills(b, 165, LIME, 22, 900)
    land.ground(b, 115, GRASS)
    plants.flowers(b, 20, 125, 46, 110)
    pack["main_bg.jpg"] = b


def _tab(direction):
    p = Picture(132, 78).fill(rect(5, -40, 127, 73, 34), Gradient(ORANGE.light(0.25), ORANGE), WHITE, 5)
    return p.put(symbol(direction, 62), 66, 36)


@recipe
def controls(pack):
    pack["main_btn_settings.png"] = button("settings", 84, BLUE)
    pack["main_btn_othergames.png"] = panel(130, 140, PURPLE, corner=28, border=8)
    pack["main_btn_TZ1_othergames.png"] = panel(220, 120, PURPLE, corner=28, border=8)
    pack["main_barra_button_up.png"] = _tab("up")
    pack["main_barra_button_down.png"] = _tab("down")
    bar = Picture(1280, 200, Gradient(CREAM, PEACH.light(0.4)))
    pack["main_barra_bg.png"] = bar.stroke(line((0, 195), (1280, 195)), ORANGE, 10)

    pack["main_btn_play.png"] = button("play", 120, GREEN)
    pack["main_btn_download.png"] = button("download", 120, BLUE)
    # While a world downloads, the bar fills this box from the top, behind its frame.
    tank = rect(8, 8, 112, 112, 10)
    pack["main_btn_downloading.png"] = Picture(120, 120).stroke(tank, WHITE, 12).put(symbol("download", 80))
    pack["main_btn_downloading_back.png"] = Picture(120, 120).fill(tank, BLUE.light(0.55))
    pack["main_btn_downloading_progress.png"] = Picture(120, 120).fill(tank, BLUE)
