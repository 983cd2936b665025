"""Restaurant 10: cold food for the fridge, dry food for the cupboard, and scraps for the bin."""

from kit.association import association
from kit.library import art
from kit.palette import BLUE, BROWN, CREAM, GREEN, GREY, ICE, INK, PEACH, RED, SKY, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, Gradient, Picture, placed
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import blob, box, circle, curve, ellipse, line, polygon, rect
from restaurant.tray import tray_places

BACKGROUND = "log_cam_BG.jpg"
SIZE = 146
# The game fixes these places, and the middles of the furniture.
FRIDGE_SHELVES = [(469, 892), (469, 622), (469, 321)]
CUPBOARD_SHELVES = [(1614, 981), (1614, 720)]
BIN = (1614, 473)

COLD = "glass-of-milk cheese-wedge cut-of-meat fish butter poultry-leg ice-cream soft-ice-cream bacon"
DRY = "canned-food honey-pot bread cookie salt baguette-bread pretzel popcorn"


def pantry():
    scene = Backdrop(seed=10)
    indoor.wall(scene, PEACH.light(0.2), "dots")
    indoor.floor(scene, 430, CREAM, GREEN.light(0.55))  # The mouse stands at 0.3 of the height.
    for x in (-260, 1040, 2300):
        scene.put(indoor.window(300, GREEN.light(0.2)), x, 880, BOTTOM)
    return scene


def stock(p, shelves, colour, things):
    """Boards under the places, with small things at their ends that show what belongs here."""
    things = iter(things.split())
    for x, y in shelves:
        board = y - SIZE / 2
        p.solid(rect(x - 190, board - 20, x + 190, board + 2, 6), colour, 3)
        for side in (-1, 1):
            p.put(art(next(things), 88), x + side * 136, board, BOTTOM)


def fridge(p):
    p.solid(polygon((262, 180), (140, 140), (140, 1040), (262, 1080), corner=16), WHITE.mix(SKY, 0.3), 5)
    for y in (380, 640, 880):
        p.put(art("baby-bottle" if y == 640 else "beverage-box", 96), 200, y, BOTTOM)
        p.solid(rect(152, y - 24, 250, y + 22, 8), ICE, 3)
    p.solid(rect(252, 160, 686, 1130, 40), WHITE.mix(SKY, 0.2))
    p.fill(rect(279, 200, 659, 1030, 20), Gradient(ICE.light(0.4), SKY), SKY.dark(0.15), 4)
    p.put(art("snowflake", 76).recoloured(BLUE), 469, 1080)
    stock(p, FRIDGE_SHELVES, WHITE, "ice ice-cream cheese-wedge glass-of-milk fish cut-of-meat")


def cupboard(p):
    p.solid(rect(1400, 180, 1828, 1130, 16), WOOD)
    p.fill(rect(1424, 186, 1804, 1105, 10), Gradient(WOOD.dark(0.35), WOOD.dark(0.2)))
    p.solid(rect(1384, 1112, 1844, 1160, 16), WOOD.light(0.15))
    stock(p, CUPBOARD_SHELVES, WOOD.light(0.3), "jar canned-food bread cookie")


def waste_bin(p):
    x, y = BIN
    p.solid(polygon((x - 140, y), (x + 140, y), (x + 112, 170), (x - 112, 170), corner=18), GREEN.dark(0.1))
    p.fill(ellipse(x, y, 142, 36), INK, GREEN.light(0.3), 14)
    p.put(fish_bones().fitted(170, 110).silhouette(WHITE), x, 310)


def fish_bones():
    bones = line((30, 50), (130, 50))
    for x, reach in ((60, 22), (82, 30), (104, 34)):
        bones += curve((x - 10, 50 + reach), (x, 50), (x - 10, 50 - reach))
    p = Picture(190, 100).stroke(bones, GREY.dark(0.3), 14).stroke(bones, WHITE, 7)
    p.solid(polygon((42, 50), (6, 82), (6, 18), corner=6), SKY.mix(GREY, 0.5), 4)
    p.solid(polygon((124, 92), (186, 50), (124, 8), corner=16), SKY.mix(GREY, 0.5), 4)
    return p.stroke(line((138, 52), (150, 64)) + line((138, 64), (150, 52)), INK, 4)


def apple_core():
    p = Picture(110, 160).stroke(curve((55, 125), (57, 142), (66, 154)), BROWN, 8)
    waist = polygon(*curve((14, 108), (40, 70), (14, 32)).points, *curve((96, 32), (70, 70), (96, 108)).points)
    p.solid(waist, CREAM.mix(YELLOW, 0.2), 4)
    for y in (114, 24):
        p.solid(ellipse(55, y, 49, 19), RED, 4)
    return p.fill(ellipse(50, 76, 4, 8) + ellipse(61, 62, 4, 8), BROWN.dark())


def banana_peel():
    p = Picture(170, 130)
    for flap in (((76, 84), (50, 44), (8, 26), (46, 12), (88, 50)),
                 ((94, 84), (120, 44), (162, 26), (124, 12), (82, 50)),
                 ((85, 112), (66, 60), (85, 8), (104, 60))):
        p.solid(blob(*flap), YELLOW, 4)
    p.fill(circle(80, 52, 5) + circle(92, 70, 4) + circle(44, 28, 5) + circle(128, 30, 4), BROWN)
    return p.fill(box(85, 116, 16, 22, 4), BROWN)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, pantry())
    pack["log_cam_frigo00.png"] = placed((450, 635), (640, 1010), fridge)
    pack["log_cam_armadio00.png"] = placed((1600, 675), (500, 1004), cupboard)
    pack["log_cam_trash00.png"] = placed((1600, 350), (340, 372), waste_bin)
    pack["log_cam_posto.png"] = Picture(8, 8)

    scraps = {"fish-bones": fish_bones(), "apple-core": apple_core(), "banana-peel": banana_peel()}
    foods = [{name: art(name, SIZE) for name in names.split()} for names in (COLD, DRY)]
    with association(pack, "Restaurant", key=10, background=BACKGROUND) as game:
        # Each place has a category, and a food has those of all the places of its container. A round uses
        # all of a container's places or none, so that no free shelf refuses a food that belongs there.
        for group, (cats, pictures) in enumerate(zip(([1, 2, 3], [4, 5], [6]), [*foods, scraps]), 1):
            for cat in cats:
                game.target("log_cam_posto.png", cat=cat, group=group)
            for name, picture in pictures.items():
                game.item(f"log_cam_{name}.png", picture.fitted(SIZE, SIZE, BOTTOM), cat=cats)
        game.item_places(*tray_places(4, SIZE))
        game.target_places(*FRIDGE_SHELVES, *CUPBOARD_SHELVES, BIN)
        for count, groups in ((3, [2, 3]), (4, [1, 3]), (6, [1, 2, 3])):
            game.step(nslot=count, group=groups, posFixedB=True, posSequencesA=True)
