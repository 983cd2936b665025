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


def nest_boxes(scene, left, count, y):
    """A plank of straw-lined boxes at y, with a hen sitting in each."""
    width = 150
    scene.fill(rect(left - 20, y - 26, left + count * width + 20, y, 10), WOOD.dark(0.1))
    for index in range(count):
        x = left + (index + 0.5) * width
        scene.fill(rect(x - 66, y, x + 66, y + 150, 12), WOOD.dark(0.35))  # the dark inside of the box
        scene.fill(blob((x - 62, y + 70), (x - 30, y + 96), (x + 20, y + 92), (x + 62, y + 72), (x + 40, y + 58),
                        (x - 40, y + 58)), STRAW)
        hen = art("chicken", 120)
        scene.put(hen.flipped() if index % 2 else hen, x, y + 40, BOTTOM)
        front = rect(x - 72, y, x + 72, y + 62, 10)
        scene.solid(front, WOOD, 4)
        for u in (x - 40, x, x + 40):
            scene.fill(rect(u - 3, y + 8, u + 3, y + 54), WOOD.dark(0.12))


def hen_house():
    scene = Backdrop(*BACKGROUND_SIZE, seed=12)
    boards = TEAL.mix(SKY).light(0.15)
    scene.fill(rect(0, 0, scene.width, scene.height), boards)
    for x in range(0, scene.width, 110):
        scene.fill(rect(x + 4, 0, x + 106, scene.height), boards.light(scene.random.uniform(0.08, 0.25)))
    # The posts at the corners of the house, with their braces up to the beam.
    for x, side in ((0, 1), (scene.width, -1)):
        scene.solid(rect(x - 50, 150, x + 50, scene.height), WOOD.dark(0.1), 4)
        scene.solid(polygon((x, scene.height - 250), (x, scene.height - 190), (x + side * 250, scene.height - 70),
                            (x + side * 190, scene.height - 70)), WOOD.dark(0.1), 4)
    scene.put(indoor.window(300, CORAL), scene.width / 2, 520, BOTTOM)
    for left in (75, scene.width - 75 - 3 * 150):
        nest_boxes(scene, left, 3, 560)
    land.ground(scene, 190, STRAW)
    plants.grass(scene, 10, 160, STRAW, 90)
    for x, height in ((130, 260), (330, 170), (scene.width - 170, 280)):
        scene.stand(land.haystack(height), x, 150)
    # Things on the straw, low enough to leave the falling eggs against the boards.
    scene.stand(art("ladder", 450), 500, 120)
    scene.stand(art("rooster", 150).flipped(), 420, 60)
    for x, flipped in ((250, False), (scene.width - 420, True), (scene.width - 300, False)):
        chick = art("baby-chick", 65)
        scene.stand(chick.flipped() if flipped else chick, x, scene.random.uniform(30, 60))
    scene.stand(art("bucket", 110), scene.width - 520, 70)
    scene.stand(art("broom", 260).flipped(), scene.width - 370, 130)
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
