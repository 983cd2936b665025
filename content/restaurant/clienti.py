"""Restaurant 5: customers of four shapes behind a table, and a tray of dishes in the same shapes."""

from kit.association import association, row
from kit.palette import BROWN, CORAL, CREAM, GREEN, PINK, RED, SHADOW, SKY, STRAW, TEAL, WHITE, WOOD, YELLOW
from kit.picture import Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.scenery.backdrop import add_background
from kit.shapes import circle, figure, leaf, line, polar, rect

BACKGROUND = "for_cli_bg.jpg"
SHAPES = {1: "square", 2: "triangle", 3: "hexagon", 4: "circle"}  # by the categories that the page knows
DISH_SIZE = 250
# A customer stands on its seat's middle, just below the table's top at 683: its whole outline shows above the
# table, and sinks out of sight by its seat's height.
SEAT_PLACES, SEAT_HEIGHT = row(400, 1648, 630, 4), 440
DISH_PLACES = row(520, 1528, 340, 4)


def table():
    """Hangs from the middle of the background down to its foot."""
    p = Picture(1900, 683)
    cloth = rect(0, -60, p.width, p.height, 40)
    p.fill(cloth, WHITE)
    with p.inside(cloth):
        for step in range(0, p.width, 152):
            p.fill(rect(step, 0, step + 76, p.height), CORAL.alpha(0.4))
            p.fill(rect(0, step, p.width, step + 76), CORAL.alpha(0.4))
        p.fill(rect(0, p.height - 16, p.width, p.height), SHADOW)
    return p


def tray():
    p = Picture(1480, 530)
    p.solid(rect(8, -80, p.width - 8, p.height - 8, 110), TEAL.light(0.45))
    return p.fill(rect(44, -80, p.width - 44, p.height - 44, 80), CREAM, SKY.light(0.3), 4)


def pizza(p, shape):
    p.solid(shape, WOOD).fill(shape.scaled(0.8), YELLOW.light(0.2), RED, 5)
    for angle in (90, 210, 330):
        p.fill(circle(*polar(0, -8, 38, angle), 15), RED)
    p.fill(leaf(-12, -14, 28, 14, 30), GREEN)


def waffle(p, shape):
    p.solid(shape, STRAW)
    with p.inside(shape):
        for step in range(-100, 101, 40):
            p.stroke(line((step, -125), (step, 125)) + line((-125, step), (125, step)), WOOD.dark(0.1), 8)


def cake(p, shape):
    p.solid(shape, BROWN).fill(shape.scaled(0.78), PINK, WHITE, 4).solid(circle(0, -6, 18), RED, 3)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, places.restaurant(seed=5))
    pack["for_cli_tavolo.png"] = table()
    pack["for_cli_piatto.png"] = tray()
    pack["for_cli_posto.png"] = Picture(8, SEAT_HEIGHT)

    with association(pack, "Restaurant", key=5, background=BACKGROUND) as game:
        for cat, name in SHAPES.items():
            game.target("for_cli_posto.png", cat=cat, group=1 if name in ("square", "triangle") else 2)
            for cook in (pizza, waffle, cake):
                dish = Picture(DISH_SIZE, DISH_SIZE)
                with dish.frame(*dish.centre):
                    cook(dish, figure(name, 0, 0, 0.43 * DISH_SIZE))
                game.item(f"for_cli_{cook.__name__}_{name}.png", dish, cat=cat)
        game.item_places(*DISH_PLACES)
        game.target_places(*SEAT_PLACES)
        game.step(nslot=2, group=1)
        for customers in (2, 3, 4):
            game.step(nslot=customers, group=[1, 2])
