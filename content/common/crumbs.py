"""The crumbs of the feed effect. They are white, since the game tints them."""

from kit.palette import WHITE
from kit.picture import Picture
from kit.recipe import recipe
from kit.shapes import blob, polar

SIZE = 192  # a splash shows them far larger than a bite does


@recipe(each=range(3))
def crumb(pack, number):
    middle, corners = SIZE / 2, 5 + number
    outline = [polar(middle, middle, middle * pack.random.uniform(0.72, 0.92), 360 * i / corners) for i in range(corners)]
    pack[f"pezzo_{number}_FeedPage.png"] = Picture(SIZE, SIZE).fill(blob(*outline), WHITE)
