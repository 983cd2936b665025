"""Numbers 3: the stray cat's airfield. The cat flies its aeroplane out of a hangar on the hill along each number
that the child writes, 0 to 5 in turn, and as many penguins as the number pop up in the meadow below.

The page puts the hangar at (0.25, 0.73) of the background, the aeroplane's place at (0.3, 0.62), and the
penguins at fixed points between (511, 131) and (753, 381); each round's group holds only its number."""

from kit.library import art
from kit.markers import oval, roads, written
from kit.palette import (CORAL, CREAM, GRASS, GREY, INK, LIME, MINT, NIGHT, ORANGE, RAINBOW, RED, SKY, STONE,
                         WHITE, WOOD, YELLOW)
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import blob, box, circle, curve, ellipse, line, polygon, rect
from kit.tracing import tracing

BACKGROUND = "scrivi_randagio_bg.jpg"
WIDTH, HEIGHT = 2048, 1152
HANGAR = (512, 841)  # its middle
HILL = 660  # the hangar stands on it
SIZE = (560, 640)  # of a number's pictures


# Each number is written in strokes of its own, in a child's order and direction; 0 is left open at its top.
NUMBERS = {
    0: [line(*oval(280, 320, 170, 250, 100, 430))],
    1: [line((170, 470), (300, 590)), line((300, 590), (300, 60))],
    2: [curve((120, 460), (190, 570), (310, 600), (420, 530), (410, 400), (130, 70)), line((130, 70), (450, 70))],
    3: [curve((120, 520), (240, 600), (380, 560), (390, 430), (250, 350)),
        curve((250, 350), (400, 290), (420, 150), (300, 60), (120, 110))],
    4: [line((360, 600), (90, 230)), line((90, 230), (470, 230)), line((370, 420), (370, 60))],
    5: [line((430, 590), (170, 590)), line((170, 590), (150, 370)),
        curve((150, 370), (290, 420), (410, 340), (430, 200), (330, 80), (190, 60), (110, 110))],
}
COLOURS = {n: RAINBOW[n % len(RAINBOW)] for n in NUMBERS}


def finished(number):
    return written(SIZE, NUMBERS[number], COLOURS[number], 90)


def sky_trail(number):
    """A pale road in the sky for each stroke."""
    return roads(SIZE, NUMBERS[number], CREAM.mix(SKY, 0.25), 72)


def cloud(number, variant):
    """A puff of the aeroplane's trail, tinged with the number's colour."""
    picture = Picture(150, 110)
    lumps = ((45, 45, 36), (80, 60, 42), (112, 44, 32)) if variant == 1 else ((40, 50, 30), (75, 48, 40),
                                                                             (108, 62, 34), (128, 40, 20))
    for x, y, r in lumps:
        picture.fill(circle(x, y, r), WHITE.mix(COLOURS[number], 0.12))
    return picture.fill(ellipse(78, 30, 58, 16), WHITE.mix(COLOURS[number], 0.3).alpha(0.6))


def aeroplane():
    """A little open-cockpit aeroplane that faces right. The cat sits at 55 % of its width, in the cockpit."""
    picture = Picture(420, 200)
    picture.stroke(line((150, 40), (120, 8)) + line((250, 40), (280, 8)), GREY.dark(0.3), 8)
    for x in (120, 280):
        picture.solid(circle(x, 16, 16), INK.light(0.2), 4)
    body = blob((20, 110), (60, 150), (200, 150), (330, 140), (395, 110), (380, 60), (250, 40), (80, 70))
    picture.solid(polygon((20, 110), (0, 185), (45, 180), (80, 120), corner=10), RED.dark(0.1))
    picture.solid(body, RED)
    picture.solid(rect(120, 85, 330, 105, 10), CREAM, 3)  # the wing
    picture.fill(rect(205, 140, 270, 152, 5), NIGHT)  # the cockpit's rim
    picture.solid(box(402, 100, 20, 30, 8), GREY)
    picture.solid(ellipse(410, 100, 8, 70), STONE.light(0.3).alpha(0.8), 2)  # the spinning propeller
    return picture


def hangar(front):
    """A round-roofed hangar with a dark doorway. Its front is only the door's frame and the roof's rim, which the
    aeroplane passes behind."""
    picture = Picture(560, 420)
    roof = blob((20, 40), (40, 250), (160, 380), (280, 405), (400, 380), (520, 250), (540, 40))
    door = rect(110, 40, 450, 260, 30)
    if not front:
        picture.solid(roof, CORAL.light(0.1), 6)
        for x in range(80, 520, 60):
            picture.stroke(line((x, 60), (x, 330 - abs(x - 280) * 0.6)), CORAL.dark(0.15).alpha(0.5), 5)
        picture.fill(door, NIGHT.light(0.15))
        picture.fill(rect(0, 20, 560, 44, 6), STONE)
        return picture
    picture.stroke(door, WOOD.dark(0.2), 22)
    picture.fill(rect(90, 20, 130, 270, 8), WOOD.dark(0.2)).fill(rect(430, 20, 470, 270, 8), WOOD.dark(0.2))
    picture.fill(rect(0, 20, 560, 44, 6), STONE.dark(0.1))
    return picture.fill(circle(280, 320, 30), YELLOW, WOOD.dark(0.3), 6)


def airfield():
    scene = Backdrop(WIDTH, HEIGHT, seed=57)
    sky.sky(scene, sky.DAY, 500)
    sky.clouds(scene, 900, 1100, 110)
    scene.put(sky.sun(260), 1850, 1000)
    land.hills(scene, 560, MINT.mix(SKY, 0.3), 50, 1200)
    # The hill with the hangar and its runway, on the left.
    hill = blob((scene.left - 40, 0), (scene.left - 40, HILL), (300, HILL + 20), (780, HILL), (1060, 520),
                (1280, 380), (1500, 300), (2100, 240), (2100, 0))
    scene.solid(hill, GRASS.light(0.15), 0)
    scene.fill(polygon((150, HILL - 10), (960, HILL - 20), (1010, HILL - 60), (120, HILL - 50)), STONE.light(0.2))
    scene.stroke(line((200, HILL - 35), (950, HILL - 40)), WHITE, 8, (40, 40))
    land.ground(scene, 440, LIME.mix(GRASS, 0.4))
    plants.flowers(scene, 60, 420)
    for x, y, height in ((1650, 430, 300), (1920, 410, 360), (120, 420, 320)):
        scene.stand(plants.tree(height), x, y)
    scene.stand(plants.bush(150), 940, 420)
    scene.put(art("fuel-pump", 120), 880, HILL + 40, BOTTOM)
    return scene


@recipe
def page(pack):
    pack[BACKGROUND] = airfield()
    pack["scrivi_randagio_hangar.png"] = hangar(front=False)
    pack["scrivi_randagio_hangar_front.png"] = hangar(front=True)
    pack["scrivi_randagio_aereo.png"] = aeroplane()
    pack["scrivi_randagio_obj_pinguino.png"] = art("penguin", 120)
    with tracing(pack, "Numbers", 3, BACKGROUND, "scrivi_randagio", ORANGE) as game:
        for number, strokes in NUMBERS.items():
            prize = f"scrivi_randagio_numero{number}.png"
            pack[prize] = finished(number)
            for variant in (1, 2):
                pack[f"scrivi_randagio_nuvola_{number}_{variant}.png"] = cloud(number, variant)
            game.strokes(sky_trail(number), *strokes, prize=prize, group=number + 1)
            game.step(number + 1)
