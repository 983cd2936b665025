"""Farm 11: the bull's cart brings tools, clothes and flowers to put away on the rack, in the wardrobe and in
the flower box."""

from kit.association import sorting_game
from kit.library import art, signs
from kit.palette import CORAL, EARTH, GREY, INK, LEAF, PEACH, SKY, STRAW, WOOD
from kit.picture import BOTTOM, Gradient, Picture, placed
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import arc, circle, ellipse, line, polygon, rect

BACKGROUND = "log_mucche_bg.jpg"
SIZE = 190
FLOOR = 570  # above the feet of the bull, who stands 1.5 of the cart's height above its wheels

# The game fixes the furniture's middles (the rack by its top-right corner) and the places, by category.
RACK_CORNER, RACK_SIZE, RACK_PLACE = (2048, 1365), (720, 600), (1560, 1020)
WARDROBE, WARDROBE_SIZE, WARDROBE_PLACE = (870, 770), (500, 660), (880, 850)
FLOWER_BOX, FLOWER_BOX_SIZE, FLOWER_BOX_PLACE = (500, 280), (520, 340), (470, 250)

# A place's categories, and what belongs there. The first two of each are painted on it as a sign.
THINGS = {
    range(1, 6): "hammer carpentry-saw wrench screwdriver axe",
    range(6, 11): "t-shirt dress jeans socks scarf",
    range(11, 16): "sunflower tulip rose bouquet potted-plant",
}

# The cart is pushed from its right; the game puts the bull at (1.1, 1.5) of its size, behind it.
CART_SIZE = (640, 240)
CART_SLOTS = [(120, 245), (285, 245), (450, 245)]


def barn():
    scene = Backdrop(seed=11)
    indoor.wall(scene, PEACH.light(0.1), None)
    for x in range(scene.left, scene.right, 160):
        scene.stroke(line((x, FLOOR), (x, scene.height)), PEACH.dark(0.12), 5)
    scene.fill(rect(scene.left, 1250, scene.right, 1300), WOOD.dark(0.15))
    indoor.floor(scene, FLOOR, STRAW)
    scene.put(indoor.window(300), 240, 760, BOTTOM)
    return scene


def rack(p):
    x, y = RACK_PLACE
    p.solid(rect(x - 250, y - 200, x + 250, y + 210, 18), WOOD.light(0.2), 6)
    for hx in range(x - 210, x + 211, 60):
        for hy in range(y - 160, y + 171, 60):
            p.fill(circle(hx, hy, 7), WOOD.dark(0.3))
    p.stroke(line((x - 12, y + 120), (x, y + 140), (x + 12, y + 120)), GREY.dark(0.2), 10)
    signs(p, THINGS[range(1, 6)], [(x - 190, y + 150), (x + 190, y + 150)], 80)


def wardrobe(p):
    x, y = WARDROBE
    left, bottom, right, top = x - 200, y - 320, x + 200, y + 300
    p.solid(rect(left, bottom, right, top, 20), WOOD, 6)
    p.fill(rect(left + 24, bottom + 90, right - 24, top - 24, 12), Gradient(WOOD.dark(0.5), WOOD.dark(0.3)))
    p.solid(rect(left - 16, top - 14, right + 16, top + 20, 10), WOOD.dark(0.1))
    p.solid(rect(left + 24, bottom + 20, right - 24, bottom + 76, 10), WOOD.dark(0.1))
    p.fill(circle(x, bottom + 48, 10), STRAW)
    rail = top - 70
    p.stroke(line((left + 30, rail), (right - 30, rail)), GREY.light(0.3), 12)
    px, py = WARDROBE_PLACE
    p.stroke(arc(px, rail - 6, 16, 0, 200), GREY.light(0.4), 6)
    for side in (-1, 1):
        door = polygon((x + side * 200, bottom + 4), (x + side * 262, bottom + 40), (x + side * 262, top - 24),
                       (x + side * 200, top - 4))
        p.solid(door, WOOD.light(0.12), 5)
    signs(p, THINGS[range(6, 11)], [(left + 80, bottom + 140), (right - 80, bottom + 140)], 84)


def flower_box(p):
    x, y = FLOWER_BOX
    px, py = FLOWER_BOX_PLACE
    soil = py - SIZE / 2 + 10
    p.stroke(arc(x, soil, 230, 0, 180).scaled(1, 0.75, (x, soil)), LEAF.dark(0.2), 12)
    p.fill(ellipse(x, soil, 236, 26), EARTH)
    for side in (-1, 1):
        p.put(art(THINGS[range(11, 16)].split()[(side + 1) // 2], 120), x + side * 170, soil - 4, BOTTOM)
    p.solid(rect(x - 250, y - 170, x + 250, soil, 14), CORAL.mix(WOOD, 0.5), 6)
    for bx in (x - 125, x, x + 125):
        p.stroke(line((bx, y - 160), (bx, soil - 10)), CORAL.mix(WOOD, 0.5).dark(0.15), 5)


def cart():
    picture = Picture(*CART_SIZE)
    picture.stroke(line((548, 150), (634, 214)), WOOD.dark(0.35), 16)
    picture.solid(circle(634, 214, 12), INK.light(0.3))
    tub = polygon((10, 200), (575, 200), (540, 70), (50, 70), corner=18)
    picture.fill(tub, Gradient(SKY.light(0.1), SKY.dark(0.15)), SKY.dark(0.45), 7)
    picture.solid(rect(0, 186, 585, 214, 12), SKY.dark(0.3))
    for x in (150, 440):
        picture.solid(circle(x, 56, 56), INK.light(0.25)).solid(circle(x, 56, 24), GREY.light(0.3))
    return picture


@recipe
def page(pack):
    add_background(pack, BACKGROUND, barn())
    pack["log_mucche_attrezzi.png"] = placed(RACK_CORNER, RACK_SIZE, rack, (1, 1))
    pack["log_mucche_armadio.png"] = placed(WARDROBE, WARDROBE_SIZE, wardrobe)
    pack["log_mucche_fioriera.png"] = placed(FLOWER_BOX, FLOWER_BOX_SIZE, flower_box)
    pack["log_mucche_carretto.png"] = cart()
    pack["log_mucche_posto.png"] = Picture(8, 8)

    sorting_game(pack, "Farm", 11, BACKGROUND, THINGS,
                 lambda cat, name: (f"log_mucche_oggetto{cat:02}.png", art(name, SIZE)), "log_mucche_posto.png",
                 CART_SLOTS, [RACK_PLACE, WARDROBE_PLACE, FLOWER_BOX_PLACE])
