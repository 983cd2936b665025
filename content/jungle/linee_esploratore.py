"""Jungle 3: the explorer's easel, the finds to trace on it, and the backpack that they go into."""

from kit.library import art
from kit.markers import trail
from kit.outlines import outline_round
from kit.palette import BROWN, CREAM, EARTH, GREY, ORANGE, RED, SAND, SKY, STRAW, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import arc, blob, box, circle, ellipse, line, rect
from kit.tracing import tracing

BACKGROUND = "lin_esp_bg.jpg"
EASEL = (1372, 682)  # the path's middle lies within 21 pixels of this on every screen
SIZE = (700, 700)
MIDDLE = (350, 350)
KHAKI = STRAW.mix(EARTH, 0.45)


def trail_side():
    scene = places.jungle(seed=3, floor=0.58)  # The elephant stands at 0.57 of the height.
    x, y = EASEL
    scene.stand(art("tent", 250), 290, 590)
    scene.stroke(line((x - 300, y), (x - 360, 170)) + line((x + 300, y), (x + 360, 170)), WOOD.dark(0.25), 40)
    return scene.solid(box(x, y, 860, 830, 40), WOOD).fill(box(x, y, 800, 770, 20), CREAM, SAND.dark(0.1), 5)


def backpack():
    """Its back, with the open flap, and its front."""
    back, front = Picture(400, 460), Picture(400, 460)
    back.solid(rect(80, 290, 320, 450, 70), KHAKI.dark(0.15)).solid(box(200, 415, 40, 50, 8), YELLOW, 4)
    back.fill(ellipse(200, 325, 150, 40), BROWN.dark(0.5), KHAKI.dark(0.3), 8)
    for x in (42, 358):
        front.solid(box(x, 190, 70, 130, 26), KHAKI.dark(0.12))
    front.solid(rect(48, 90, 352, 325, 44), KHAKI).solid(rect(44, 290, 356, 328, 18), ORANGE, 5)
    front.solid(rect(110, 125, 290, 255, 26), KHAKI.light(0.2), 5).solid(rect(104, 215, 296, 262, 20), ORANGE, 5)
    return back, front.solid(circle(200, 218, 15), YELLOW, 4)


def banana():
    stroke = arc(350, 520, 290, 195, 345)
    peel = blob((60, 460), (110, 290), (350, 160), (590, 290), (640, 460), (540, 375), (350, 305), (160, 375))
    picture = Picture(*SIZE).stroke(line((630, 440), (645, 510)), BROWN, 34).solid(peel, YELLOW)
    return picture.stroke(arc(350, 520, 290, 215, 325), YELLOW.dark(0.15), 8), stroke


def magnet():
    stroke = line((150, 130), *arc(350, 370, 200, 180, 0).points, (550, 130))
    picture = Picture(*SIZE).stroke(stroke, RED.dark(0.25), 150).stroke(stroke, RED, 134)
    for x in (150, 550):
        picture.solid(box(x, 120, 156, 150, 14), GREY.light(0.4))
    return picture, stroke


def outlined(name):
    """A library picture and a line round it."""
    picture = Picture(*SIZE).put(art(name, 590))
    return picture, outline_round(picture, MIDDLE)


@recipe
def page(pack):
    pack[BACKGROUND] = trail_side()
    pack["lin_esp_zaino_back.png"], pack["lin_esp_zaino_front.png"] = backpack()

    groups = [{"banana": banana(), "magnet": magnet()},
              *({name: outlined(name) for name in names}
                for names in (("egg", "compass"), ("mango", "lemon"), ("pear", "strawberry")))]
    with tracing(pack, "Jungle", 3, BACKGROUND, "lin_esp", RED) as game:
        for group, finds in enumerate(groups, 1):
            for name, (picture, stroke) in finds.items():
                pack[f"lin_esp_{name}.png"] = picture
                trace = picture.faded(0.3).put(trail(SIZE, stroke, SKY, 56))
                game.strokes(trace, stroke, prize=f"lin_esp_{name}.png", group=group)
            game.step(group)
