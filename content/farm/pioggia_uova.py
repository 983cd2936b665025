"""Farm 12: eggs fall from the hens' loft into a basket on a pole."""

from kit.library import art
from kit.palette import BROWN, CORAL, CREAM, PEACH, SKY, STRAW, TEAL, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, Picture
from kit.rain import BACKGROUND_SIZE, UNIT, add_rain
from kit.recipe import recipe
from kit.scenery import indoor, land, plants
from kit.scenery.backdrop import Backdrop
from kit.shapes import blob, circle, ellipse, polygon, rect, wave
from kit.sound import effects as fx

WIDTH, HEIGHT = 440, 490  # of the basket with its pole
EGG_RADIUS = 60
# An egg stops with its middle at the rim, where it is then drawn. The page lets it through below 1.5 units.
CATCH_LEVEL = HEIGHT - 8
assert (CATCH_LEVEL - HEIGHT / 2) / UNIT > 1.65


def hen_house():
    scene = Backdrop(*BACKGROUND_SIZE, seed=12)
    boards = TEAL.mix(SKY).light(0.15)
    scene.fill(rect(0, 0, scene.width, scene.height), boards)
    for x in range(0, scene.width, 110):
        scene.fill(rect(x + 4, 0, x + 106, scene.height), boards.light(scene.random.uniform(0.08, 0.25)))
    scene.put(indoor.window(300, CORAL), scene.width / 2, 520, BOTTOM)
    for left, flipped in ((90, True), (scene.width - 470, False)):
        hens = [art("rooster", 130).flipped() if flipped else art("rooster", 130), art("baby-chick", 70)]
        indoor.shelf(scene, left, left + 380, 560, hens)
    land.ground(scene, 190, STRAW)
    plants.grass(scene, 10, 160, STRAW, 90)
    for x, height in ((130, 260), (330, 170), (scene.width - 170, 280)):
        scene.stand(land.haystack(height), x, 150)
    # The eggs first show at the very top, and stand out against a dark beam.
    scene.solid(rect(-20, scene.height - 85, scene.width + 20, scene.height + 20), BROWN.dark(0.25))
    for x in range(110, scene.width, 330):
        scene.fill(circle(x, scene.height - 50, 7), BROWN.dark(0.55))
    return scene


def basket():
    picture = Picture(WIDTH, HEIGHT)
    picture.solid(rect(WIDTH / 2 - 12, 4, WIDTH / 2 + 12, 340, 10), BROWN, 4)
    bowl = polygon((14, HEIGHT - 20), (70, 310), (WIDTH - 70, 310), (WIDTH - 14, HEIGHT - 20), corner=36)
    picture.solid(bowl, WOOD, 5)
    with picture.inside(bowl):
        for row, y in enumerate(range(330, HEIGHT - 30, 30)):
            picture.stroke(wave(row % 2 * -35, WIDTH, y, 6, 70), WOOD.dark(0.25), 6)
    return picture.solid(rect(3, HEIGHT - 42, WIDTH - 3, HEIGHT - 3, 19), WOOD.dark(0.12), 5)


def egg(colour):
    picture = Picture(116, 148)
    shell = blob((58, 5), (101, 24), (110, 68), (90, 122), (58, 143), (26, 122), (6, 68), (15, 24))
    shine = ellipse(40, 102, 9, 16).rotated(-25, about=(40, 102))
    return picture.solid(shell, colour, 0).fill(shine, WHITE.alpha(0.7)).outlined(4, BROWN)


def broken_egg():
    white = blob((6, 30), (40, 8), (110, 6), (186, 16), (190, 46), (140, 62), (56, 64))
    return Picture(200, 80).fill(white, WHITE, CREAM.dark(), 3).solid(circle(100, 42, 27), YELLOW, 3)


@recipe
def page(pack):
    top = CATCH_LEVEL - EGG_RADIUS
    add_rain(pack, "Farm", "piog_uova", background=hen_house(),
             mascot=("skin_CERCHIO_Farm", "gallina bianca"), catcher=basket(), grip=(WIDTH / 2, 50),
             outline=((0, top), (70, 310), (WIDTH - 70, 310), (WIDTH, top)),
             drops=(egg(WHITE), egg(PEACH.dark(0.08))), radius=EGG_RADIUS, bounce=0,
             splash=broken_egg(), sound=fx.click() & fx.squish(), to_save=14,
             celebration=[f"happy_end_uova0{number}.png" for number in range(1, 7)])
