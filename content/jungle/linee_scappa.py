"""Jungle 4: a river full of crocodiles, and lily pads from the flamingo's sandbank to its supper."""

from kit.library import art
from kit.palette import BLACK, CORAL, CREAM, FOREST, INK, LEAF, LIME, PINK, RED, SAND, WATER, WHITE, YELLOW
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import land, plants
from kit.scenery.backdrop import Backdrop
from kit.shapes import blob, circle, curve, ellipse, leaf, line, polygon, rect, wave
from kit.tracing import dot_to_dot, tracing
from kit.xml import document, tag

BACKGROUND = "lin_sca_bg.jpg"
SIZE = (1520, 660)
CORNER = (1024 - SIZE[0] / 2, 682 - SIZE[1] / 2)  # of the path's picture, on the background
START, GOAL = (420, 682), (1720, 682)
HIGH, LOW = 880, 485  # a crocodile lurks across from each pad at these levels

# (group, supper, the pads between the sandbanks)
ROUTES = [
    (1, "shrimp", [(850, HIGH), (1290, LOW)]),
    (1, "fish", [(850, LOW), (1290, HIGH)]),
    (2, "tropical-fish", [(740, HIGH), (1070, LOW), (1400, HIGH)]),
    (2, "crab", [(740, LOW), (1070, HIGH), (1400, LOW)]),
    (3, "squid", [(680, HIGH), (940, LOW), (1200, HIGH), (1460, LOW)]),
    (3, "blowfish", [(680, LOW), (940, HIGH), (1200, LOW), (1460, HIGH)]),
    (4, "lobster", [(640, HIGH), (855, LOW), (1070, HIGH), (1285, LOW), (1500, HIGH)]),
    (4, "oyster", [(640, LOW), (855, HIGH), (1070, LOW), (1285, HIGH), (1500, LOW)]),
]


def river():
    scene = Backdrop(seed=4)
    scene.fill(rect(scene.left, 0, scene.right, scene.height), Gradient(WATER.light(0.35), WATER))
    for x, y in scene.scatter(70, 260, 1100):
        scene.stroke(wave(x, x + 100, y, 5, 66), WHITE.alpha(0.3), 6)
    shore = wave(scene.left, scene.right, 1115, 16, 700).points
    scene.fill(polygon(*shore, (scene.right, 1400), (scene.left, 1400)), LIME.mix(LEAF, 0.3), SAND, 30)
    for x, y in scene.scatter(170, 1140, 1200):
        scene.stand(scene.random.choice((plants.fern, plants.leafy_plant))(190), x, y)
    plants.canopy(scene, 110)
    land.hills(scene, 250, SAND, 18, 800)
    land.ground(scene, 215)
    plants.grass(scene, 10, 190)
    plants.flowers(scene, 40, 170)
    for x, side in ((230, -1), (1830, 1)):
        scene.fill(ellipse(x, 640, 290, 150), Gradient(CREAM.mix(SAND), SAND), WHITE.alpha(0.55), 16)
        scene.stand(plants.tuft(130), x + side * 110, 700)
    return scene


def crocodile(gaping):
    """Seen from above, snout up."""
    picture, skin = Picture(200, 400), LEAF.mix(FOREST, 0.35)
    with picture.frame(100, 0):
        picture.fill(ellipse(0, 200, 96, 190), WHITE.alpha(0.18))
        for side in (-1, 1):
            for y in (120, 205):
                picture.solid(ellipse(side * 60, y, 30, 15).rotated(side * 30, (side * 60, y)), skin, 4)
        picture.solid(blob((22, 8), (24, 70), (50, 140), (48, 230), (-48, 230), (-50, 140), (-18, 70)), skin, 5)
        for y in range(70, 220, 30):
            picture.fill(polygon((-13, y), (13, y), (0, y - 22), corner=3), skin.dark(0.3))
        if gaping:
            picture.solid(ellipse(0, 322, 66, 72), skin, 5).fill(ellipse(0, 326, 52, 58), RED.dark(0.25))
            picture.fill(ellipse(0, 312, 24, 30), CORAL)
            for angle in range(-110, 111, 36):
                picture.fill(polygon((-9, 380), (9, 380), (0, 357)).rotated(angle, (0, 326)), WHITE)
        else:
            for side in (-1, 1):
                for y in (300, 326, 352):
                    picture.fill(polygon((side * 30, y - 10), (side * 30, y + 10), (side * 52, y)), WHITE)
            picture.solid(rect(-37, 240, 37, 385, 34), skin, 5)
            picture.fill(circle(-13, 364, 5) + circle(13, 364, 5), skin.dark(0.55))
        picture.solid(ellipse(0, 245, 54, 36), skin, 5)
        for side in (-1, 1):
            picture.fill(circle(side * 27, 254, 19), WHITE, skin.dark(0.4), 4).fill(circle(side * 26, 259, 9), BLACK)
    return picture


def flying_flamingo():
    picture, rose = Picture(330, 210), PINK.mix(CORAL, 0.3)
    picture.stroke(line((110, 70), (10, 52)) + line((110, 62), (18, 32)), rose.dark(0.15), 7)
    picture.solid(leaf(160, 85, 120, 40, 95, -0.1), rose, 4)
    picture.stroke(curve((185, 75), (225, 78), (245, 105), (272, 118)), PINK, 22)
    picture.solid(ellipse(145, 72, 62, 36), PINK, 4).solid(leaf(160, 78, 135, 48, 122, 0.1), rose, 4)
    picture.fill(polygon((288, 132), (320, 118), (318, 90), (286, 108), corner=6), CREAM, INK, 3)
    return picture.solid(circle(274, 122, 24), PINK, 4).fill(circle(279, 128, 5), BLACK)


def lily_pads(points):
    picture = Picture(*SIZE)
    for x, y in points[1:-1]:
        picture.solid(ellipse(x, y, 72, 54), LIME, 5).put(art("lotus", 60), x + 52, y + 14, BOTTOM)
    return picture.put(dot_to_dot(SIZE, points, INK, YELLOW))


@recipe
def page(pack):
    pack[BACKGROUND] = river()
    pack["lin_sca_coccodrillo.png"] = crocodile(gaping=False)
    pack["lin_sca_coccodrillo_aperto.png"] = crocodile(gaping=True)
    pack["lin_sca_fenicottero.png"] = flying_flamingo()

    lurking = []
    with tracing(pack, "Jungle", 4, BACKGROUND, "lin_sca") as game:
        for group, supper, pads in ROUTES:
            pack[f"lin_sca_{supper}.png"] = art(supper, 150).outlined(6)
            points = [(x - CORNER[0], y - CORNER[1]) for x, y in (START, *pads, GOAL)]
            path = game.dots(lily_pads(points), points, prize=f"lin_sca_{supper}.png", group=group)
            lurking.append(tag("coccodrilli", [
                tag("coccodrillo", img="lin_sca_coccodrillo.png", posX=x, posY=420 if y == HIGH else 945, flip=y == LOW)
                for x, y in pads], id=path))
        for group in (1, 2, 3, 4):
            game.step(group)
    pack["coccodrilliData.xml"] = document(tag("data", lurking))
