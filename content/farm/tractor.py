"""The tractor and the wheels of the farm's trains, drawn for the axles and the seat that the game gives them."""

from kit.palette import CREAM, GREY, INK, YELLOW
from kit.picture import Picture
from kit.shapes import circle, line, polar, polygon, rect

WIDTH, HEIGHT = 560, 300
GROUND = -30  # where every wheel touches the road, from the foot of the tractor's picture


def wheel(radius, colour):
    """A tyre with spokes, so that it is seen to turn."""
    picture = Picture(2 * radius, 2 * radius)
    with picture.frame(radius, radius, radius / 100):
        picture.fill(circle(0, 0, 94), INK)
        for angle in range(0, 360, 24):
            picture.fill(circle(*polar(0, 0, 88, angle), 11), INK)
        picture.solid(circle(0, 0, 58), colour, 4)
        for angle in range(0, 360, 72):
            picture.stroke(line((0, 0), polar(0, 0, 48, angle)), colour.dark(0.3), 9)
        picture.solid(circle(0, 0, 16), CREAM, 3)
    return picture


def add_tractor(pack, name, colour):
    """Adds `name`.png, which faces right with room for a driver at 0.65 of its width, and its two wheels."""
    body = Picture(WIDTH, HEIGHT)
    body.stroke(line((6, 90), (200, 90)), INK.light(0.25), 14)
    body.solid(rect(505, 150, 527, 285, 8), GREY, 4)
    body.solid(polygon((130, 40), (548, 20), (548, 178), (270, 178), (250, 250), (130, 250), corner=26), colour)
    for x in (440, 465, 490):
        body.stroke(line((x, 95), (x, 145)), colour.dark(0.3), 9)
    body.solid(circle(532, 135, 17), YELLOW, 4)
    # The driver's tub, over the bonnet: it stands in it with its feet at 0.9 of the height, behind the rim.
    body.solid(rect(292, 170, 440, HEIGHT - 6, 20), colour.dark(0.12), 4)
    pack[f"{name}.png"] = body
    pack[f"{name}_ruota01.png"] = wheel(0.3 * HEIGHT - GROUND, YELLOW)
    pack[f"{name}_ruota02.png"] = wheel(0.05 * HEIGHT - GROUND, YELLOW)
