"""Farm 3: the cow's barn, with a cupboard of coloured milk churns and the vat that she mixes them in."""

from common import mixing
from farm.tub import tub_front, tub_inside
from kit import doors
from kit.association import association
from kit.library import art
from kit.palette import CREAM, GREY, PEACH, STRAW, TEAL, WOOD
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import indoor, land
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import arc, box, circle, drop, ellipse, line, polygon, rect

BACKGROUND = "col_mucche_bg.jpg"
VAT_PLACE = (850, 400)
VAT_SIZE = (686, 380)
VAT_RIM = dict(x=343, top=305, radius=280, depth=55)

# The closed and the open picture's places in the cupboard, which the game fixes.
DOORS = [((256, 1045), (143, 1045)), ((576, 1042), (576, 1230)), ((283, 626), (218, 800)),
         ((563, 738), (713, 738)), ((283, 272), (253, 410)), ((591, 288), (591, 440))]
DOOR_SIZE = (264, 276)


def barn():
    scene = Backdrop(seed=3)
    indoor.wall(scene, PEACH, None)
    for x in range(scene.left, scene.right, 170):
        scene.stroke(line((x, 0), (x, scene.height)), PEACH.dark(0.1), 5)
    scene.fill(rect(scene.left, 1180, scene.right, 1250), WOOD.dark(0.1))
    indoor.floor(scene, 580, STRAW)  # The cow stands at 0.4 of the height.
    scene.put(indoor.window(340), 930, 800, BOTTOM)
    scene.stand(land.haystack(300), -130, 330)
    return scene.stand(art("sheaf-of-rice", 200), 30, 260)


def churn(colour):
    picture = Picture(176, 226)
    picture.stroke(arc(88, 150, 74, 0, 180), GREY, 8)
    body = polygon((14, 8), (162, 8), (162, 130), (124, 168), (124, 196), (52, 196), (52, 168), (14, 130), corner=14)
    picture.fill(body, colour, CREAM, 5).solid(box(88, 200, 96, 22, 10), GREY.light(0.3), 4)
    return picture.fill(drop(88, 80, 40), colour.light(0.3), colour.dark(0.3), 4)


def hat(mixture):
    """The game puts its middle just below the top of the head, so the lower half is empty."""
    picture = Picture(400, 500)
    with picture.frame(200, 272):
        picture.solid(ellipse(0, 0, 192, 38), mixture.colour)
        picture.solid(polygon((-135, 0), (135, 0), (118, 215), (-118, 215), corner=44), mixture.colour)
    return picture.put(mixing.formula(mixture, 280, 96), 200, 340)


def ladle():
    picture = Picture(150, 310).solid(rect(68, 70, 92, 302, 12), WOOD.dark(0.15), 5)
    return picture.solid(ellipse(80, 56, 46, 48), WOOD.dark(0.15), 5).fill(ellipse(80, 54, 32, 34), WOOD.dark(0.35))


def soup(colour):
    picture = Picture(*VAT_SIZE).fill(ellipse(343, 301, 260, 42), colour)
    for x, y, radius in ((200, 300, 13), (300, 318, 18), (420, 292, 15), (490, 312, 11)):
        picture.fill(circle(x, y, radius), colour.light(0.4))
    return picture


@recipe
def page(pack):
    add_background(pack, BACKGROUND, barn())
    pack["col_mucche_mestolo.png"] = ladle()
    pack["col_mucche_tinello_back.png"] = tub_inside(Picture(*VAT_SIZE), **VAT_RIM, filling=WOOD.dark(0.45))
    pack["col_mucche_tinello.png"] = tub_front(Picture(*VAT_SIZE), bottom=20, **VAT_RIM)

    with association(pack, "Farm", key=3, background=BACKGROUND) as game:
        cupboard = Picture(860, 1365).solid(rect(92, 110, 850, 1260, 20), WOOD)
        cupboard.solid(rect(66, 1250, 854, 1300, 16), WOOD.dark(0.1)).solid(rect(76, 76, 854, 116, 14), WOOD.dark(0.1))
        for number, (closed_at, open_at) in enumerate(DOORS, 1):
            game.item_places(doors.recess(cupboard, closed_at, DOOR_SIZE, WOOD))
            pack[f"col_mucche_sportello_chiuso{number:02}.png"], pack[f"col_mucche_sportello{number:02}.png"] = (
                doors.door(closed_at, open_at, DOOR_SIZE, TEAL.light(0.25)))
        pack["col_mucche_mobile.png"] = cupboard

        for cat, paint in enumerate(mixing.PAINTS, 1):
            game.item(f"col_mucche_bidone{cat}.png", churn(paint), cat=cat)
        for number, mixture in enumerate(mixing.MIXTURES, 1):
            game.target(f"col_mucche_cappello{number:02}.png", hat(mixture), cat=mixture.categories, group=mixture.group)
            stripe = Picture(440, 130).solid(box(220, 65, 428, 118, 30), mixture.colour, 5)
            pack[f"col_mucche_fascia{number:02}.png"] = stripe.put(mixing.formula(mixture, 300, 100))
            pack[f"col_mucche_zuppa_{number}.png"] = soup(mixture.colour)
        game.target_places(VAT_PLACE)
        mixing.add_steps(game)
