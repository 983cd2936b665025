"""Numbers 8: the polar bear's vehicles. Penguins wait at the top of three paths that cross the bear's road and
end on the pavement, where they queue at the stop. The page fixes the paths, the queue and where the bear stops;
the vehicles are drawn so that the bear, whom they cover, sits in them with its head and arms free."""

from kit.library import art
from kit.palette import GREY, ICE, INK, RED, SKY, STONE, WHITE, YELLOW
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.scenery import land, places
from kit.shapes import circle, line, polygon, rect, regular
from kit.sound import effects as fx
from kit.text import text
from kit.xml import tag

BACKGROUND = "cont_orso_bg.jpg"
PATHS = [((1050, 850), (990, 125)), ((1200, 850), (1160, 70)), ((1350, 850), (1325, 125))]
QUEUE_Y = 100
# The bear stops with its feet at 0.55 of the height, and its vehicle's wheels touch down 57 px below that.
ROAD = (470, 600)
VEHICLES = ["bus", "racing-car", "police-car", "delivery-truck", "minibus", "pickup-truck"]
# The vehicle at scale 8 on a bear of 0.12: 288 by 276 pixels of the background. Its body, wheels and all, is
# 88 of them, from 57 up, round the bear's feet; above that the bear shows.
VEHICLE_SIZE = (300, 288)
BODY_HEIGHT = 92
WHEELS = 60  # how far up the picture the wheels touch down
HORNS = [lambda: fx.honk(330), lambda: fx.engine(1.2, 90, 14), lambda: fx.siren(1.6), lambda: fx.honk(220, 3),
         lambda: fx.honk(420, 2), lambda: fx.engine(1, 60, 9) + fx.honk(280, 1)]
ROUNDS = [(1, 2), (2, 3), (3, 5), (4, 6), (5, 9)]  # from 1 to 9: the queue has nine places


def snowfield():
    scene = places.snow(2048, 1152, seed=49, floor=0.8)
    land.road(scene, *ROAD)
    # The pavement of the stop, along the bottom.
    scene.fill(rect(-60, -40, 2108, 190, 16), STONE.light(0.45), STONE, 5)
    for x in range(-20, 2100, 120):
        scene.stroke(line((x, 0), (x, 186)), STONE.light(0.2), 4)
    for (start, arrival) in PATHS:
        track = line((start[0], start[1] - 40), arrival)
        scene.stroke(track, ICE.dark(0.08), 58)
        scene.stroke(track, SKY.light(0.5), 14, (26, 30))
        # A crossing where the path meets the road.
        x = start[0] + (arrival[0] - start[0]) * (start[1] - sum(ROAD) / 2) / (start[1] - arrival[1])
        for y in range(ROAD[0] + 14, ROAD[1] - 10, 34):
            scene.fill(rect(x - 44, y, x + 44, y + 18, 4), WHITE)
    return scene


def vehicle(name):
    """The vehicle's lower part, facing right, with its wheels `WHEELS` above the picture's lower edge."""
    width, height = VEHICLE_SIZE
    drawing = art(name, width=width).flipped()
    body = drawing.cropped(0, 0, drawing.width, min(drawing.height, BODY_HEIGHT))
    picture = Picture(width, height)
    return picture.put(body, width / 2, WHEELS, BOTTOM)


def stop_sign():
    picture = Picture(150, 560)
    picture.fill(rect(67, 0, 83, 470), GREY.light(0.3), GREY.dark(0.3), 3)
    picture.fill(regular(75, 485, 72, 8, 4, 22.5), RED, WHITE, 8)
    return picture.put(text("STOP", 40, WHITE, playful=True), 75, 485)


def arrival_mark():
    picture = Picture(120, 120)
    picture.stroke(circle(60, 60, 48), YELLOW, 14).stroke(circle(60, 60, 20), YELLOW, 10)
    return picture.fill(circle(60, 60, 7), RED)


def arrow():
    shape = polygon((44, 44), (76, 44), (76, 122), (110, 122), (60, 194), (10, 122), (44, 122), corner=8)
    return Picture(120, 200).fill(shape, YELLOW.mix(RED, 0.25), WHITE, 7)


@recipe
def page(pack):
    pack[BACKGROUND] = snowfield()
    pack["cont_orso_pinguino.png"] = art("penguin", height=96).flipped().outlined(3)
    pack["cont_orso_arrivo.png"] = arrival_mark()
    pack["cont_orso_stop.png"] = stop_sign()
    pack["cont_orso_arrow.png"] = arrow()
    for number, (name, horn) in enumerate(zip(VEHICLES, HORNS), 1):
        pack[f"cont_orso_vehicle_{number}.png"] = vehicle(name)
        pack[f"cont_orso_vehicle_{number}.mp3"] = horn()
    pack["car_brake.mp3"] = fx.slide(1400, 600, 0.35).at_volume(0.5) + fx.thud(120)
    pack["car_start.mp3"] = fx.engine(1.6, 70, 12)
    steps = [tag("step", id=id, counter=counter) for id, counter in enumerate(ROUNDS, 1)]
    pack.add_key("counterData_Numbers.xml", tag("key", tag("steps", steps), id=8, img=BACKGROUND))
