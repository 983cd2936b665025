"""Restaurant 4: the cook's cupboards of fruit, and the jug that he blends them in."""

from common import mixing
from kit import doors
from kit.association import association
from kit.library import art
from kit.palette import CORAL, CREAM, GREY, ICE, INK, MINT, SKY, WHITE, WOOD
from kit.picture import BOTTOM, TOP, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import arc, circle, line, polygon, rect

BACKGROUND = "col_cuo_bg.jpg"
JUG_SIZE = (420, 350)
JUG = polygon((100, 8), (320, 8), (344, 300), (352, 342), (40, 342), (76, 296), corner=20)

# For each cabinet: its picture's width and left edge, then the closed and open places of its doors.
CABINETS = {
    "sx": (882, -400, [((317, 345), (170, 345)), ((310, 682), (180, 682)), ((303, 1090), (170, 1076))]),
    "dx": (995, 1453, [((1707, 381), (1880, 390)), ((1700, 733), (1895, 740)), ((1686, 1120), (1890, 1105))]),
}
DOOR_SIZE = (270, 270)
FRUIT_SIZE = 0.8 * DOOR_SIZE[0]  # which the game then shows at scale 1

FRUIT = [["strawberry", "cherries"], ["banana", "lemon"], ["blueberries"], ["glass-of-milk"], ["grapes"]]
# The game names the picture of the mixture by its target's id.
MIXTURE_NUMBERS = {9: 18, 10: 26, 11: 27, 12: 45, 13: 51, 14: 52, 15: 64, 16: 76}


def kitchen():
    scene = Backdrop(seed=4)
    indoor.wall(scene, MINT, "dots")
    indoor.tiles(scene, 200, 640)
    indoor.floor(scene, 200, CREAM, CORAL.light(0.4))
    scene.put(indoor.window(300), 1230, 860, BOTTOM)
    return scene.put(indoor.lamp(330, CORAL), 640, 1365, TOP)


def hat(mixture):
    """The game puts its middle a twentieth to the left of the head's top, and a fifth above it."""
    picture = Picture(400, 380)
    with picture.frame(220, 66):
        puffs = circle(-95, 190, 76) + circle(0, 222, 84) + circle(95, 190, 76) + rect(-115, 40, 115, 200)
        picture.solid(puffs, mixture.colour)
    return picture.put(mixing.formula(mixture, 290, 104), 220, 116)


def blender():
    """The game puts its middle above the jug's mouth, so the upper part is empty."""
    picture = Picture(190, 640).solid(rect(83, 40, 107, 200), GREY.light(0.4), 4)
    picture.solid(polygon(*arc(95, 14, 56, 0, 180).points, corner=6), GREY.light(0.4), 4)
    picture.solid(polygon((66, 170), (124, 170), (140, 420), (50, 420), corner=28), CORAL, 5)
    return picture.solid(circle(95, 372, 17), CREAM, 3)


def jug_back():
    picture = Picture(*JUG_SIZE).stroke(arc(330, 190, 72, -95, 85), SKY.dark(0.15), 24)
    return picture.erase(JUG).fill(JUG, ICE.alpha(0.18)).stroke(JUG, SKY.dark(0.15), 12)


def jug_front():
    picture = Picture(*JUG_SIZE).fill(JUG, WHITE.alpha(0.2)).stroke(line((122, 50), (108, 270)), WHITE, 18)
    for y in range(80, 281, 50):
        picture.stroke(line((270, y), (306, y)), INK, 5)
    return picture


def drink(colour):
    """The game puts its middle 0.44 of its height below the jug's, so it ends a little above that."""
    height, middle = 600, JUG_SIZE[1] / 2
    picture = Picture(JUG_SIZE[0], height)
    with picture.frame(0, 0.94 * height - middle), picture.inside(JUG):
        picture.fill(rect(0, 0, JUG_SIZE[0], middle + 0.06 * height), Gradient(colour.light(0.15), colour))
        for x, y, radius in ((160, 170, 12), (230, 120, 16), (180, 60, 10), (270, 185, 9)):
            picture.fill(circle(x, y, radius), colour.light(0.45))
    return picture


@recipe
def page(pack):
    add_background(pack, BACKGROUND, kitchen())
    table = Picture(1100, 230)
    indoor.counter(table, 175, SKY, top=SKY.light(0.4), left=0, right=1100, depth=100)
    pack["col_cuo_tavolo.png"] = table
    pack["col_cuo_minipimer00.png"] = blender()
    pack["col_cuo_minipimer01.png"] = jug_front()
    pack["col_cuo_minipimer02.png"] = jug_back()

    with association(pack, "Restaurant", key=4, background=BACKGROUND) as game:
        for side, (width, left, places) in CABINETS.items():
            cabinet = Picture(width, 1365).solid(rect(8, 60, width - 8, 1330, 22), WOOD.light(0.25))
            with cabinet.frame(-left, 0):
                for number, (closed_at, open_at) in enumerate(places, 1):
                    game.item_places(doors.recess(cabinet, closed_at, DOOR_SIZE, WOOD))
                    name = f"col_cuo_sport{side}{number:02}"
                    pack[f"{name}.png"], pack[f"{name}open.png"] = doors.door(closed_at, open_at, DOOR_SIZE, CORAL)
                    outer = -190 if side == "sx" else 2220
                    crockery = [art(name, 130) for name in pack.random.sample(("teapot", "jar", "amphora", "salt"), 2)]
                    indoor.shelf(cabinet, outer - 170, outer + 170, closed_at[1] - 70, crockery, WOOD.dark(0.1))
            pack[f"col_cuo_mobile{side}.png"] = cabinet

        for cat, (paint, names) in enumerate(zip(mixing.PAINTS, FRUIT), 1):
            for name in names:
                fruit = art(name, 190).greyed() if paint == WHITE else art(name, 190).recoloured(paint)
                game.item(f"col_cuo_{name}.png", fruit.outlined(6).fitted(FRUIT_SIZE, FRUIT_SIZE, BOTTOM), cat=cat)
        for (id, number), mixture in zip(MIXTURE_NUMBERS.items(), mixing.MIXTURES, strict=True):
            game.target(f"col_cuo_cappello{number}.png", hat(mixture), cat=mixture.categories, id=id, group=mixture.group)
            pack[f"col_cuo_mix{number}.png"] = drink(mixture.colour)
        game.target_places((1219, 420))
        mixing.add_steps(game)
