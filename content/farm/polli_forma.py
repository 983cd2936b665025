"""Farm 8: chicks of four shapes hop into the hen house, and each goes to the bird of its own shape, who
comes up behind the trough: the hen is round, the cock a rhombus, the turkey a triangle, the duck a square."""

from farm.hen_house import hen_house
from kit.association import association, row
from kit.palette import CREAM, GRASS, LILAC, ORANGE, SAND, STRAW, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM_LEFT, Picture
from kit.recipe import recipe
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import circle, ellipse, figure, line, polygon, rect

BACKGROUND = "for_polli_bg.jpg"
FRONT = "for_polli_bg_front.png"  # the page lays it over the background, from its bottom left corner

# The page makes a bird of each category, and puts it on its target.
SHAPES = {1: "circle", 2: "rhombus", 3: "triangle", 4: "square"}
FLUFF = [YELLOW.light(0.2), CREAM, SAND.light(0.25)]
RADIUS = 74

TROUGH_TOP = 520  # the birds stand behind it with their feet hidden
BIRD_PLACES = row(360, 1650, 700, 4)
CHICK_PLACES = row(420, 1620, 240, 4)
# The targets are invisible, and their size is the page's measure: a bird rises from as far below the
# background as its target is high, and its chick is put five target widths to its right.
TARGET_SIZE = (28, 400)


def chick(shape, fluff):
    """A chick whose whole body has the shape, on orange feet, looking left."""
    picture = Picture(2 * RADIUS + 40, 2 * RADIUS + 60)
    with picture.frame(picture.width / 2, RADIUS + 40):
        for x in (-22, 22):
            picture.stroke(line((x, -RADIUS + 10), (x, -RADIUS - 26)), ORANGE, 9)
            picture.stroke(line((x - 14, -RADIUS - 30), (x, -RADIUS - 26), (x + 14, -RADIUS - 30)), ORANGE, 8)
        picture.solid(shape, fluff)
        with picture.inside(shape):
            picture.fill(ellipse(24, -14, 30, 20), fluff.dark(0.1))
        picture.fill(circle(-20, 20, 10), WOOD.dark(0.6)).fill(circle(-23, 24, 3.5), WHITE)
        picture.solid(polygon((-34, 6), (-66, -2), (-36, -14), corner=3), ORANGE, 3)
    return picture


def trough(scene):
    """A long feeding trough on a strip of floor, in front of the place where the birds stand."""
    front = Backdrop(seed=8)
    front.put(scene.cropped(scene.left, 0, scene.right, 340), scene.left, 0, BOTTOM_LEFT)
    front.fill(rect(front.left, 320, front.right, 348), WOOD.dark(0.35).alpha(0.35))
    front.solid(rect(front.left - 20, 340, front.right + 20, TROUGH_TOP - 22), WOOD, 6)
    for y in (380, 430):
        front.stroke(line((front.left, y), (front.right, y)), WOOD.dark(0.15), 4)
    front.fill(rect(front.left, TROUGH_TOP - 40, front.right, TROUGH_TOP), STRAW.dark(0.1))
    for x in range(front.left, front.right, 26):
        front.fill(ellipse(x + front.random.uniform(-6, 6), TROUGH_TOP - 8, 15, 10), STRAW.light(0.2))
    front.solid(rect(front.left - 20, TROUGH_TOP - 34, front.right + 20, TROUGH_TOP - 14, 8), WOOD.light(0.3), 4)
    for x, _ in line((front.left, 0), (front.right, 0)).spaced(360):
        front.fill(ellipse(x + 180, 345, 40, 10), WOOD.dark(0.4).alpha(0.4))
        front.solid(rect(x + 160, 300, x + 200, 360, 6), WOOD.dark(0.1), 4)
    for x, y in front.scatter(170, 40, 290):
        front.stroke(line((x - 30, y), (x, y + 18), (x + 26, y + 4)), STRAW.dark(0.1), 6)
    for x, y in front.scatter(520, 60, 280):
        front.fill(ellipse(x, y, 16, 7), LILAC.light(0.5)).fill(ellipse(x + 30, y - 6, 5, 3), GRASS)
    return front


@recipe
def page(pack):
    scene = hen_house(seed=8, pattern="dots", window=1700, haystack=300)
    front = trough(scene)
    scene.put(front.cropped(front.left, 0, front.right, front.height), scene.left, 0, BOTTOM_LEFT)
    add_background(pack, BACKGROUND, scene)
    pack[FRONT] = front.cropped(0, 0, front.width, TROUGH_TOP + 10)
    pack["for_polli_posto.png"] = Picture(*TARGET_SIZE)

    with association(pack, "Farm", key=8, background=BACKGROUND) as game:
        for cat, name in SHAPES.items():
            game.target("for_polli_posto.png", cat=cat)
            for index, fluff in enumerate(FLUFF, 1):
                game.item(f"for_polli_pulcino_{name}{index}.png", chick(figure(name, 0, 0, RADIUS), fluff), cat=cat)
        game.item_places(*CHICK_PLACES)
        game.target_places(*BIRD_PLACES)
        game.step(nslot=2)
        game.step(nslot=3)
        game.step(nslot=4)
