"""Restaurant 11: plates tumble down in the kitchen and bounce off an umbrella."""

from kit.library import art
from kit.palette import BLUE, BROWN, CREAM, INK, MINT, RAINBOW, RED, SKY, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, Picture
from kit.rain import BACKGROUND_SIZE, add_rain
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop
from kit.shapes import arc, circle, ellipse, line, polar, polygon
from kit.sound import effects as fx

WIDTH, HEIGHT = 480, 400  # of the umbrella
BRIM, DOME = 215, 160  # the height at which the canopy begins, and its own
PLATE_RADIUS = 82


def clock(size):
    """A wooden wall clock with a bell on top: nothing like a plate."""
    picture, middle = Picture(size, size * 1.2), size / 2
    picture.solid(circle(middle, size * 1.05, size * 0.12), YELLOW, 3)
    picture.solid(polygon(*(polar(middle, middle, middle - 6, angle) for angle in range(0, 360, 60)), corner=14),
                  WOOD, 4)
    picture.fill(circle(middle, middle, middle * 0.72), CREAM)
    for angle in range(0, 360, 30):
        picture.fill(circle(*polar(middle, middle, middle * 0.58, angle), size * 0.025), INK.light(0.4))
    picture.stroke(line((middle, middle), polar(middle, middle, middle * 0.48, 90)), INK, size * 0.05)
    picture.stroke(line((middle, middle), polar(middle, middle, middle * 0.34, -30)), INK, size * 0.05)
    return picture.fill(circle(middle, middle, size * 0.05), INK)


def plate_stack(scene, x, y, count=5):
    """A pile of clean plates standing on a worktop at y."""
    for index in range(count):
        v = y + 14 + index * 16
        scene.fill(ellipse(x, v, 90, 18), WHITE, (RED, BLUE)[index % 2].light(0.2), 4)


def scullery():
    scene = Backdrop(*BACKGROUND_SIZE, seed=11)
    indoor.wall(scene, YELLOW.light(0.6), "stripes")
    indoor.tiles(scene, 200, 560, size=72)
    indoor.floor(scene, 200, CREAM, MINT)
    scene.put(indoor.window(280), scene.width / 2, 620, BOTTOM)
    for x in (scene.width / 2 - 200, scene.width / 2 + 200):  # pots of herbs on either side of the sill
        scene.put(art("potted-plant", 100), x, 565, BOTTOM)
    for left, things in ((110, "teapot jar honey-pot"), (scene.width - 510, "bread cheese-wedge salt")):
        indoor.shelf(scene, left, left + 400, 700, [art(name, 90) for name in things.split()])
    scene.put(clock(150), 310, 900)
    scene.put(art("framed-picture", 140), scene.width - 310, 900)
    for left, right, pot in ((-20, 480, "pot-of-food"), (scene.width - 480, scene.width + 20, "cooking")):
        indoor.counter(scene, 410, SKY, left=left, right=right, bottom=180, depth=40)
        scene.put(art(pot, 130), (left + right) / 2, 405, BOTTOM)
    plate_stack(scene, 350, 405)
    scene.put(art("bowl-with-spoon", 90), scene.width - 90, 405, BOTTOM)
    scene.put(art("green-salad", 90), 80, 405, BOTTOM)
    return scene


def on_dome(angle):
    x, y = polar(0, 0, 1, angle)
    return WIDTH / 2 + x * (WIDTH / 2 - 6), BRIM + y * DOME


def umbrella():
    picture, middle = Picture(WIDTH, HEIGHT), WIDTH / 2
    picture.stroke(line((middle, HEIGHT - 8), (middle, 36)) + arc(middle - 26, 36, 26, 180, 360), BROWN, 14)
    with picture.inside(polygon(*map(on_dome, range(0, 181, 5)))):
        for share, colour in ((1, RAINBOW[0]), (0.68, YELLOW), (0.26, RAINBOW[4])):
            picture.solid(ellipse(middle, BRIM, share * middle, DOME), colour, 4)
    return picture


def plate(colour):
    picture = Picture(2 * PLATE_RADIUS + 8, 2 * PLATE_RADIUS + 8)
    with picture.frame(*picture.centre, PLATE_RADIUS / 100):
        picture.solid(circle(0, 0, 100), colour, 4).fill(circle(0, 0, 66), WHITE, colour.light(0.6), 6)
        for angle in range(0, 360, 45):
            picture.fill(circle(*polar(0, 0, 84, angle), 7), WHITE)
        picture.stroke(arc(0, 0, 46, 100, 165), colour.light(0.75), 8)
    return picture


def shards():
    picture = Picture(210, 90)
    for index, (x, y, angle) in enumerate(((38, 34, 20), (88, 56, 200), (118, 36, 80), (172, 38, 310))):
        shard = polygon((-28, -16), (26, -20), (16, 14), (-8, 22), corner=3).rotated(angle).moved(x, y)
        picture.fill(shard, WHITE, (RED, BLUE)[index % 2], 5)
    return picture


@recipe
def page(pack):
    # A plate that has bounced grows as it falls, and must be well off the screen before it is taken away.
    add_rain(pack, "Restaurant", "piog_piatti", background=scullery(), ground=0.24,
             mascot=("skin_ESAGONO_Restaurant", "procione"), catcher=umbrella(), grip=(WIDTH / 2, 60),
             outline=[on_dome(angle) for angle in range(0, 181, 30)],
             drops=(plate(RED), plate(BLUE)), radius=PLATE_RADIUS, bounce=0.3,
             splash=shards(), sound=fx.knock() & fx.chime("E7 A6 C7") * 0.5, to_save=16,
             celebration=[f"happy_end_food_0{number}.png" for number in range(1, 7)])
