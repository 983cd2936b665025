"""Dinosaurs 6: a lava field, the dilophosaurus on one bank and what it goes for on the other, and the stones
that slide in and bob beside each route.

The page lays the route's picture at the screen's middle, which is the background's, and puts each stone of
"lavaData.xml" at its point of the background with one of the eighteen pictures of its name."""

from kit.library import art
from kit.palette import EARTH, INK, LAVA, LEAF, LIME, ORANGE, RED, SAND, STONE, STRAW, WHITE, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import land, plants
from kit.scenery.backdrop import Backdrop
from kit.shapes import circle, ellipse, rect, wave
from kit.tracing import dot_to_dot, tracing
from kit.xml import document, tag

BACKGROUND = "Linee_lava_bg.jpg"
WIDTH, HEIGHT = 1920, 1080
SIZE = (1200, 560)
CORNER = (WIDTH / 2 - SIZE[0] / 2, HEIGHT / 2 - SIZE[1] / 2)  # of the route's picture, on the background
START, GOAL = (470, 540), (1450, 540)
HIGH, LOW = 650, 430
STONE_NAME = "Linee_lava_sasso.png"
STONE_KINDS = 18
BASALT = STONE.mix(INK, 0.45)

# (group, the goal, the stepping stones between the banks)
ROUTES = [
    (1, "nest-with-eggs", [(800, HIGH), (1120, LOW)]),
    (1, "egg", [(800, LOW), (1120, HIGH)]),
    (2, "leafy-green", [(720, HIGH), (960, LOW), (1200, HIGH)]),
    (2, "shamrock", [(720, LOW), (960, HIGH), (1200, LOW)]),
    (3, "spiral-shell", [(670, HIGH), (860, LOW), (1050, HIGH), (1240, LOW)]),
    (3, "meat-on-bone", [(670, LOW), (860, HIGH), (1050, LOW), (1240, HIGH)]),
]


def lava_field():
    scene = Backdrop(WIDTH, HEIGHT, seed=6)
    scene.fill(rect(scene.left, 0, scene.right, HEIGHT), Gradient(ORANGE, LAVA))
    for x, y in scene.scatter(80, 120, 960):
        scene.stroke(wave(x, x + 90, y, 5, 60), YELLOW.alpha(0.45), 6)
    for x, y in scene.scatter(150, 120, 960):
        scene.fill(circle(x, y, scene.random.uniform(8, 18)), YELLOW.light(0.3).alpha(0.7))
    for x, side in ((150, -1), (1770, 1)):
        bank = ellipse(x, 540, 420, 620)
        scene.fill(bank, Gradient(STRAW.mix(SAND), EARTH), EARTH.dark(0.3), 18)
        scene.stand(plants.fern(180, LEAF), x + side * 120, 760)
        scene.stand(land.rock(90, STONE.mix(EARTH, 0.3)), x - side * 40, 260)
    return scene


def lava_stone(kind, random):
    """Seen from the side; upside down in the lower half of the screen, where it hangs under the route."""
    height = random.uniform(70, 110)
    colour = (BASALT, STONE.mix(EARTH, 0.4), STONE.dark(0.2))[kind % 3]
    picture = Picture(round(1.9 * height), round(1.3 * height))
    with picture.frame(picture.width / 2, 0.15 * height):
        picture.put(land.rock(height, colour), 0, 0, (0.5, 0))
    glow = ellipse(picture.width / 2, 0.15 * height, 0.85 * height, 0.13 * height)
    return picture.fill(glow, YELLOW.alpha(0.55))


def stepping_stones(points):
    picture = Picture(*SIZE)
    for x, y in points[1:-1]:
        picture.fill(ellipse(x, y - 6, 62, 46), BASALT.dark(0.2)).fill(ellipse(x, y, 58, 42), BASALT)
    return picture.put(dot_to_dot(SIZE, points, INK, YELLOW))


def start_mark():
    picture = Picture(170, 170)
    picture.fill(circle(85, 85, 80), SAND.light(0.2), EARTH, 8)
    return picture.stroke(circle(85, 85, 52), RED.alpha(0.6), 10, (20, 16))


@recipe
def page(pack):
    pack[BACKGROUND] = lava_field()
    for kind in range(1, STONE_KINDS + 1):
        pack[STONE_NAME[:-4] + f"{kind}.png"] = lava_stone(kind, pack.random)
    pack["Linee_lava_inizio_fine.png"] = start_mark()
    pack["Linee_lava_move.png"] = art("sauropod", 220).flipped().washed(LIME, 0.25)

    stones = []
    with tracing(pack, "Dinosaurs", 6, BACKGROUND, "Linee_lava", WHITE) as game:
        for group, goal, pads in ROUTES:
            pack[f"Linee_lava_{goal}.png"] = art(goal, 150).outlined(6)
            points = [(x - CORNER[0], y - CORNER[1]) for x, y in (START, *pads, GOAL)]
            path = game.dots(stepping_stones(points), points, prize=f"Linee_lava_{goal}.png", group=group)
            stones.append(tag("lave", [
                tag("lava", img=STONE_NAME, posX=x + dx, posY=y, flip=dx < 0)
                for x, _ in pads for dx, y in ((-40, 860), (40, 225))], id=path))
        for group in (1, 2, 3):
            game.step(group)
    pack["lavaData.xml"] = document(tag("data", stones))
