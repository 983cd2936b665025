"""The tray that the mascot holds up in four games. The places of their items are in its picture's pixels."""

from kit.association import row
from kit.palette import GREY, WHITE
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.shapes import ellipse, rect

TRAY_SIZE = (640, 90)  # any wider, and its left end leaves a 4:3 screen
SURFACE = 46


def tray_places(count, item_height):
    """The middles of `count` items that stand side by side on the tray."""
    margin = TRAY_SIZE[0] / count / 2 + 8
    return row(margin, TRAY_SIZE[0] - margin, SURFACE + item_height / 2, count)


@recipe
def silver_tray(pack):
    width = TRAY_SIZE[0]
    silver = GREY.light(0.45)
    picture = Picture(*TRAY_SIZE).solid(rect(30, 4, width - 30, 50, 22), GREY.light(0.15), 4)
    picture.solid(rect(3, 24, width - 3, 87, 31), silver, 4)
    picture.fill(rect(20, 38, width - 20, 77, 20), Gradient(silver.dark(0.08), silver.light(0.5)))
    pack["col_cam_00vassoio.png"] = picture.fill(ellipse(width * 0.7, 31, 90, 3), WHITE)
