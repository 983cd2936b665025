"""Restaurant 1 and 7, the mazes: guests eat the food of their bibs' colour; biscuits go into their tins."""

from kit.library import art, sticker
from kit.maze import (BLOCK, HORIZON, PRIZE, SIDES, Level, add_maze, add_pairs, add_prize, add_shape_maze,
                      hollow)
from kit.palette import (BLUE, BROWN, CORAL, CREAM, GREEN, GREY, INK, LILAC, MINT, ORANGE, PEACH, PINK, PURPLE,
                         RED, SKY, TEAL, WHITE, WOOD, YELLOW)
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import box, circle, curve, ellipse, heart, line, polar, polygon, rect

FOODS = {"strawberry": RED, "tangerine": ORANGE, "banana": YELLOW, "broccoli": GREEN, "blueberries": BLUE,
         "grapes": PURPLE}
COLOUR_LEVELS = [
    Level(0, [(2, 2, "RRR")]),
    Level(1, [(1, 2, "RRRR"), (5, 0, "LLLL")]),
    Level(1, [(1, 3, "DDRD"), (5, 0, "UULU")]),
    Level(2, [(0, 2, "RURRD"), (6, 1, "LDLLL")]),
    Level(2, [(1, 1, "RRRUR"), (2, 3, "RDDDR")]),
    Level(3, [(0, 3, "DDRD"), (2, 3, "RDDD"), (6, 0, "LUUR")]),
    Level(3, [(0, 2, "RURR"), (6, 3, "LDLL"), (1, 0, "RRRUR")]),
]

ICINGS = {"circle": PINK, "star": YELLOW, "heart": RED, "square": BROWN, "triangle": MINT, "hexagon": LILAC}
BAKERS = [("topo", PINK.light(0.2), "birthday-cake"), ("maiale variant", SKY, "shortcake"),
          ("volpe", YELLOW.light(0.2), "pie")]


def carpet(scene, near, far, colour):
    """A carpet on the floor, in its perspective: `near` and `far` are its edges' shares of the way from the
    wall to the bottom."""
    middle = scene.width / 2

    def at(x, depth):
        return middle + (x - middle) * (1 + 0.5 * depth), HORIZON * (1 - depth)

    def inside(inset):
        left, right = 420 + inset, scene.width - 420 - inset
        front, back = near - inset / HORIZON, far + inset / HORIZON
        return polygon(at(left, front), at(right, front), at(right, back), at(left, back), corner=24)

    for x in range(440, scene.width - 420, 34):
        scene.stroke(line(at(x, near), at(x, near + 0.035)), colour.dark(0.05), 5)
    for inset, lightness in ((0, 0), (40, 0.5), (70, 0.25), (95, 0.6)):
        scene.fill(inside(inset), colour.light(lightness))
    with scene.inside(inside(95)):
        for row, depth in enumerate((far + 0.2, (far + near) / 2, near - 0.2)):
            for column in range(5 + row % 2):
                x, y = at(620 + (column + 0.5 * (1 - row % 2)) * 160, depth)
                for angle in range(0, 360, 72):
                    scene.fill(circle(*polar(x, y, 16, angle), 11), colour.light(0.2).alpha(0.6))
                scene.fill(circle(x, y, 8), YELLOW.light(0.5).alpha(0.7))


def dining_room():
    """Pale, so that only the paths, the food and the bibs have colour."""
    scene = Backdrop(seed=1)
    indoor.wall(scene, PEACH)
    indoor.tiles(scene, HORIZON, HORIZON + 60, CORAL.light(0.45), 40, 90)
    for x in (560, 1490):
        scene.put(indoor.window(135, TEAL), x, HORIZON + 18, BOTTOM)
    indoor.shelf(scene, 840, 1210, HORIZON + 70, [art(name, 62) for name in ("teapot", "cupcake", "jar")])
    indoor.bunting(scene, scene.height - 10)
    indoor.floor(scene, HORIZON, CREAM, CREAM.mix(PEACH, 0.35))
    carpet(scene, 0.93, 0.12, CORAL.mix(PEACH, 0.6).light(0.5))
    for y in (700, 250):
        for x in SIDES:
            scene.stand(indoor.table(210), x, y).put(art("teapot", 100), x, y + 235)
    for x in (330, 1720):
        scene.stand(art("potted-plant", 120), x, HORIZON - 20)
    return scene


def bib(colour):
    """The game shows it 5 skeleton units to the pixel, with its middle on the chest."""
    p = Picture(200, 150)
    with p.frame(*p.centre):
        p.stroke(curve((-94, 30), (-50, 10), (0, 4), (50, 10), (94, 30)), colour, 9)
        p.solid(polygon((-74, 12), (0, 2), (74, 12), (58, -70), (-58, -70), corner=16), colour, 4)
        p.fill(heart(0, -34, 17), WHITE)
    return p


def dots(p, paint):
    p.fill(circle(0, -24, 3) + circle(0, 24, 3), paint)


@recipe
def colours(pack):
    background = "lab_colore_bg.jpg"
    add_background(pack, background, dining_room())
    meals = []
    for name, colour in FOODS.items():
        meal = dict(imgA=f"lab_colore_{name}.png", imgB=f"lab_colore_{name}_bavaglio.png",
                    imgPremio=f"lab_colore_{name}_premio.png", colorPercorso=colour.light(0.35).hex)
        pack[meal["imgA"]] = sticker(name, BLOCK + 20)
        pack[meal["imgB"]] = bib(colour)
        pack[meal["imgPremio"]] = sticker("wrapped-gift", PRIZE, colour)
        meals.append(meal)

    def objects(level):
        """Neighbours in the rainbow meet only in the last level."""
        return meals if level.diff == 3 else meals[pack.random.randrange(2)::2]

    add_maze(pack, "Restaurant", 1, background, mode="colore", levels=COLOUR_LEVELS, objects=objects,
             cast=[dict(skin=skin) for skin in ("coniglio bianco", "cane variant", "topo")],
             first_path_id=10, decorate=dots)


def baking_table():
    scene = Backdrop(seed=7)
    indoor.wall(scene, MINT)
    indoor.tiles(scene, HORIZON, scene.height, size=70)
    scene.put(indoor.window(135, CORAL), scene.width / 2, HORIZON + 25, BOTTOM)
    for left, names in ((380, ("honey-pot", "jar", "cookie")), (1290, ("teapot", "cupcake", "jar"))):
        indoor.shelf(scene, left, left + 380, HORIZON + 85, [art(name, 62) for name in names])
    scene.fill(rect(scene.left, 0, scene.right, HORIZON + 20), WOOD.light(0.5))
    scene.fill(rect(scene.left, HORIZON + 8, scene.right, HORIZON + 20), WOOD.light(0.3))
    for y in range(110, HORIZON, 212):
        scene.stroke(line((scene.left, y), (scene.right, y)), WOOD.light(0.3), 5)
    for x, y in scene.scatter(40, 20, HORIZON - 40):
        scene.fill(circle(x, y, scene.random.uniform(4, 11)), WHITE.alpha(0.55))
    cloth = rect(330, 70, scene.width - 330, HORIZON - 110, 30)
    scene.fill(cloth.moved(8, -12), INK.alpha(0.08)).fill(cloth, CREAM.light(0.4), CORAL.light(0.3), 8)
    with scene.inside(cloth):
        for x in range(330, scene.width - 330, 90):
            scene.fill(rect(x, 0, x + 45, HORIZON), CORAL.alpha(0.11))
        for y in range(70, HORIZON, 90):
            scene.fill(rect(scene.left, y, scene.right, y + 45), CORAL.alpha(0.11))
    # Flour spilt on the worktop
    for x, y in ((60, 120), (1990, 980), (2000, 150)):
        scene.fill(ellipse(x, y, 120, 40) + ellipse(x + 30, y + 8, 60, 18), WHITE.alpha(0.5))
    larder = "butter glass-of-milk bowl-with-spoon".split()
    for x, name in zip((700, 1840, 1380), larder):
        scene.stand(art(name, 80), x, HORIZON - 15)
    for x, name in zip(SIDES, ("teapot", "bread")):
        scene.stand(art(name, 260), x, 620)
    return scene


def biscuit(p, shape, icing):
    p.solid(shape, WOOD).fill(shape.scaled(0.76), icing)
    for angle in range(18, 360, 72):
        p.fill(circle(*polar(0, 0, 24, angle), 5), WHITE)


def tin(p, shape):
    p.solid(box(0, 0, 226, 226, 30), GREY.light(0.4), 5).stroke(box(0, 0, 206, 206, 22), CORAL, 4)
    hollow(p, shape, GREY)


def stitches(p, paint):
    for y in (-26, 26):
        p.stroke(line((-5, y), (5, y)), paint, 3)


@recipe
def shapes(pack):
    background = "lab_forma_bg.jpg"
    add_background(pack, background, baking_table())
    add_shape_maze(pack, "Restaurant", 7, background, mirrored=True, upside_down=True, first_path_id=13,
                   decorate=stitches, pairs=add_pairs(pack, "lab_forma", ICINGS, biscuit, tin),
                   cast=[dict(skin=skin, colour=colour, prize=add_prize(pack, "lab_forma", prize))
                         for skin, colour, prize in BAKERS])
