"""Letters 3: a thief runs along the letter and hides; once the child has written it, the character drives
the police car along it and the thief comes out arrested. The paths are in scrivi_lettera.py."""

from kit.library import art
from kit.palette import BLUE, CREAM, GREY, NIGHT, RED, SKY, STONE, WHITE, YELLOW
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import land, plants, sky
from kit.scenery.backdrop import Backdrop
from kit.shapes import circle, curve, polygon, rect, star
from letters.scrivi_lettera import HEIGHT

BACKGROUND = "Scrivi_3_bg.jpg"
# Narrower than the other letters pages', so that a 4:3 screen still shows the garage, and not so narrow that
# an extra-wide one loses the car at the refuge's door.
WIDTH = 2000
# The game puts the garage at (400, 770) and the refuge at (1600, 154), centred; the car waits at (500, 687)
# and the road ends at (1160, 165), beside the refuge.
GARAGE = (460, 360)
REFUGE = (680, 440)
HORIZON = 620


def town():
    b = Backdrop(WIDTH, HEIGHT, seed=105)
    sky.sky(b, sky.DAY, HORIZON)
    sky.clouds(b, 0.74 * HEIGHT, 0.92 * HEIGHT, 110)
    b.put(sky.sun(260), 0.62 * WIDTH, 0.86 * HEIGHT)
    land.town(b, HORIZON - 10, 250)
    land.ground(b, HORIZON)
    # The garage's street, and the road down from it to the hiding place.
    b.fill(rect(b.left, HORIZON - 60, 0.4 * WIDTH, HORIZON - 4), STONE.light(0.3))
    road = curve((0.29 * WIDTH, HORIZON - 30), (0.34 * WIDTH, 420), (0.39 * WIDTH, 250), (0.49 * WIDTH, 160),
                 (0.64 * WIDTH, 130), (b.right, 120))
    b.stroke(road, GREY.dark(0.25).light(0.45), 130).stroke(road, GREY.dark(0.25), 106)
    b.stroke(road, WHITE, 12, (60, 60))
    plants.flowers(b, 10, 0.3 * HORIZON, 60)
    for x, size in ((b.left + 150, 420), (0.06 * WIDTH, 360), (0.94 * WIDTH, 400), (b.right - 140, 440)):
        b.stand(plants.tree(size), x, HORIZON - 40)
    return b


def garage(front):
    """A police station's garage, its door open. The front is all but the doorway, so that the car waits
    inside and comes out under the lintel."""
    width, height = GARAGE
    picture = Picture(width, height)
    picture.fill(rect(0, 0, width, 290, 8), SKY.light(0.45), NIGHT.light(0.3), 6)
    picture.fill(polygon((-4, 280), (width + 4, 280), (width - 40, 350), (40, 350), corner=8), BLUE.dark(0.1))
    picture.fill(star(width / 2, 250, 24), YELLOW, NIGHT.light(0.3), 4)
    picture.fill(circle(width - 70, 330, 14), RED, NIGHT.light(0.3), 3)
    doorway = rect(50, 0, width, 218, 6)
    if front:
        return picture.erase(doorway)
    return picture.fill(doorway, NIGHT.dark(0.35))


def refuge(front):
    """The thief's hut behind a row of bushes, which the thief hides behind."""
    width, height = REFUGE
    picture = Picture(width, height)
    if front:
        for x, size in ((260, 170), (370, 200), (480, 190), (590, 170)):
            picture.put(plants.bush(size), x, 0, BOTTOM)
        return picture
    picture.put(art("rock", 230), 190, 40, BOTTOM)
    return picture.put(art("hut", 380), 430, 40, BOTTOM)


def thief():
    """A raccoon, masked by nature, with the swag on its back. It faces left, as it runs."""
    picture = Picture(270, 190)
    picture.put(art("money-bag", 96), 215, 70, BOTTOM)
    return picture.put(art("raccoon", 230), 125, 10, BOTTOM)


def arrested():
    """The raccoon in a small cage."""
    picture = Picture(270, 190).put(art("raccoon", 210), 135, 20, BOTTOM)
    bars = STONE.dark(0.45)
    picture.fill(rect(10, 6, 260, 22, 6), bars).fill(rect(10, 166, 260, 182, 6), bars)
    for x in range(22, 260, 40):
        picture.fill(rect(x - 5, 10, x + 5, 178, 4), bars)
    return picture


def cloud(kind):
    picture = Picture(100, 70)
    puffs = ((30, 30, 22), (58, 38, 26), (78, 28, 18)) if kind == 1 else ((28, 34, 20), (52, 30, 24), (74, 40, 20))
    for x, y, r in puffs:
        picture.fill(circle(x, y, r), CREAM.mix(GREY, 0.3).alpha(0.85))
    return picture


@recipe
def page(pack):
    pack[BACKGROUND] = town()
    pack["Scrivi_3_garage.png"] = garage(front=False)
    pack["Scrivi_3_garage_front.png"] = garage(front=True)
    pack["Scrivi_3_rifugio.png"] = refuge(front=False)
    pack["Scrivi_3_rifugio_front.png"] = refuge(front=True)
    pack["Scrivi_3_macchina.png"] = art("police-car", width=340)
    pack["Scrivi_3_ladro.png"] = thief()
    pack["Scrivi_3_ladro_arrestato.png"] = arrested()
    for kind in (1, 2):
        pack[f"scrivi_3_nuvola_{kind}.png"] = cloud(kind)
