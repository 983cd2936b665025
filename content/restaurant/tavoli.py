"""Restaurant 2: tables with coloured cloths, and a plate, cutlery, a bottle and a glass of each colour."""

from kit.association import association
from kit.palette import INK, PINK, RAINBOW, WHITE, WOOD
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import box, circle, ellipse, polygon, rect
from restaurant.tray import tray_places

BACKGROUND = "col_cam_BG.jpg"
COLOURS = [*RAINBOW, PINK]  # seven: the game tells a piece's kind by its id, in runs of seven
TABLE_SIZE = (580, 560)
HEIGHT = 170  # of every piece's picture, at whose foot it stands


def table(colour):
    picture = Picture(*TABLE_SIZE)
    for x in (70, 510):
        picture.solid(rect(x - 20, 70, x + 20, 200, 10), WOOD, 4)
    hem = rect(6, 150, 574, 230)
    for index in range(8):
        hem += circle(41.5 + index * 71, 150, 35.5)
    picture.fill(hem, colour.dark(0.12))
    top = polygon((6, 205), (574, 205), (540, 554), (40, 554), corner=24)
    picture.solid(top, colour, 5)
    return picture.fill(polygon((36, 228), (544, 228), (516, 532), (64, 532), corner=16), colour.light(0.62))


def glass(colour):
    p = Picture(110, HEIGHT).solid(polygon((8, 124), (102, 124), (88, 5), (22, 5), corner=10), colour, 5)
    return p.fill(ellipse(55, 116, 40, 9), colour.light(0.6)).fill(box(34, 62, 9, 64, 4), WHITE.alpha(0.6))


def bottle(colour):
    p = Picture(100, HEIGHT).solid(box(50, 156, 26, 22, 5), WOOD, 3)
    p.solid(polygon((14, 5), (86, 5), (86, 94), (64, 116), (64, 152), (36, 152), (36, 116), (14, 94), corner=10),
            colour, 5)
    return p.fill(box(50, 52, 48, 38, 8), WHITE).fill(circle(50, 52, 11), colour)


def plate(colour):
    p = Picture(150, HEIGHT).solid(circle(75, 75, 70), colour, 5)
    return p.fill(circle(75, 75, 44), colour.light(0.35), colour.dark(0.12), 4)


def cutlery(colour):
    p = Picture(124, HEIGHT)
    fork = polygon((25, 5), (43, 5), (41, 84), (60, 100), (60, 150), (50, 150), (47, 114), (40, 114), (39, 150),
                   (29, 150), (28, 114), (21, 114), (18, 150), (8, 150), (8, 100), (27, 84), corner=4)
    p.solid(fork, colour, 4).solid(box(94, 50, 18, 90, 8), colour, 4)
    return p.solid(ellipse(94, 116, 24, 35), colour, 4)


#: In the order of their ids, each with the name of its silhouette.
KINDS = {"11bicchiere": glass, "10bottiglia": bottle, "09piatto": plate, "07posate": cutlery}


@recipe
def page(pack):
    add_background(pack, BACKGROUND, places.restaurant(seed=2))
    with association(pack, "Restaurant", key=2, background=BACKGROUND) as game:
        for name, draw in KINDS.items():
            pack[f"col_cam_{name}Sagoma.png"] = draw(WHITE).silhouette(INK).faded(0.35)
            for cat, colour in enumerate(COLOURS, 1):
                game.item(f"col_cam_{name}{cat}.png", draw(colour), cat=cat)
        for cat, colour in enumerate(COLOURS, 1):
            game.target(f"col_cam_tavolo{cat}.png", table(colour), cat=cat)
        game.item_places(*tray_places(4, HEIGHT))
        # On a table: the plate, the cutlery, the bottle and the glass.
        game.target_places((250, 330), (395, 330), (120, 450), (470, 490))
        for count in (1, 2, 2):
            game.step(nslot=count, getAll=True, posFixedB=True)
