"""Numbers 6: a lift over a gap in the ice. The page fixes where its halves hang, and the pictures' sizes are
chosen so that both floors come level with the ice."""

from kit.library import art
from kit.palette import BLUE, DEEP, GREY, ICE, INK, ORANGE, RED, STONE, TEAL, WATER, WHITE, WOOD, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places, water
from kit.shapes import box, circle, line, polar, polygon, rect
from kit.xml import tag

BACKGROUND = "cont_foca_bg.jpg"
ICE_LEVEL = 435
GAP = (640, 1410)
HALF_SIZE = (376, 676)
ROPE_SPAN = 378
ROPE = WOOD.dark(0.35)
ROUNDS = [(1, 2), (3, 4), (5, 7), (8, 10)]


def ice_shelves():
    scene = places.snow(2048, 1152, seed=46, floor=0.5)
    scene.fill(rect(0, 0, 2048, ICE_LEVEL - 10), Gradient(ICE.mix(WATER, 0.55), DEEP))
    for left, right in ((-60, GAP[0]), (GAP[1], 2108)):
        scene.fill(rect(left, -40, right, ICE_LEVEL, 24), Gradient(ICE, ICE.mix(WATER, 0.5)), WATER.light(0.2), 5)
        for x in range(left + 50, right - 30, 74):
            length = scene.random.uniform(70, 150)
            scene.fill(polygon((x - 30, ICE_LEVEL - 20), (x, ICE_LEVEL - length), (x + 30, ICE_LEVEL - 20), corner=6),
                       WHITE)
        scene.fill(rect(left, ICE_LEVEL - 36, right, ICE_LEVEL + 6, 20), WHITE, ICE.dark(0.1), 3)
    water.sea(scene, 140)
    return scene


def pulley():
    """The lower half of the wheel, and rope enough to meet a half of the lift at its lowest."""
    width, height, radius = ROPE_SPAN + 40, 360, ROPE_SPAN / 2
    picture, hub = Picture(width, height), (width / 2, height)
    for side in (-1, 1):
        picture.stroke(line((hub[0] + side * radius, height), (hub[0] + side * radius, 6)), ROPE, 10)
    for angle in range(210, 360, 40):
        picture.stroke(line(hub, polar(*hub, radius - 20, angle)), RED.dark(0.2), 18)
    return picture.stroke(circle(*hub, radius - 22), RED, 36).solid(circle(*hub, 56), YELLOW)


def lift_half(floor, colour):
    """A tray on three cords, with its upper edge at `floor`."""
    width, height = HALF_SIZE
    picture, knot = Picture(width, height), (width / 2, 270)
    picture.stroke(line((width / 2, height), (width / 2, floor)), ROPE, 10)
    picture.stroke(line((16, floor - 6), knot, (width - 16, floor - 6)), ROPE, 8).solid(circle(*knot, 16), STONE, 4)
    return picture.solid(rect(4, 4, width - 4, floor, 10), colour, 4)


def basket_front():
    picture = Picture(384, 72)
    tub = polygon((6, 66), (378, 66), (356, 4), (28, 4), corner=12)
    picture.solid(tub, ORANGE, 4)
    for x in range(60, 340, 44):
        picture.stroke(line((x, 14), (x, 50)), ORANGE.dark(0.2), 5)
    return picture.solid(rect(3, 50, 381, 69, 9), YELLOW, 3)


def forklift():
    """It faces right. The seal sits at (100, 156) and the number shows at (328, 136)."""
    picture = Picture(400, 260)
    picture.stroke(line((236, 30), (236, 240)), GREY.dark(0.4), 18).stroke(line((236, 64), (390, 64)), GREY.dark(0.4), 12)
    picture.stroke(line((206, 100), (186, 146)), INK, 8).stroke(line((168, 140), (204, 154)), INK, 10)
    picture.solid(rect(6, 30, 226, 108, 22), YELLOW).solid(box(328, 136, 130, 130, 16), BLUE)
    for x in (58, 178):
        picture.solid(circle(x, 36, 33), INK.light(0.15), 4).solid(circle(x, 36, 13), STONE, 2)
    return picture


@recipe
def page(pack):
    pack[BACKGROUND] = ice_shelves()
    pack["cont_foca_carrucola.png"] = pulley()
    pack["cont_foca_lift_1.png"] = lift_half(31, ORANGE.dark(0.2))
    pack["cont_foca_lift_1_front.png"] = basket_front()
    pack["cont_foca_lift_2.png"] = lift_half(40, TEAL)
    pack["cont_foca_muletto.png"] = forklift()
    penguin = art("penguin", 128).flipped().outlined(3)
    pack["cont_foca_pinguino.png"] = penguin
    pack["cont_foca_pinguino_cade.png"] = penguin.rotated(200).trimmed()
    steps = [tag("step", id=id, counter=counter) for id, counter in enumerate(ROUNDS, 1)]
    pack.add_key("counterData_Numbers.xml", tag("key", tag("steps", steps), id=6, img=BACKGROUND))
