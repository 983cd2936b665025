"""The numbers 1 to 9 as round signs on a post, which drop or grow in where a counting game shows its number."""

from kit.palette import BLUE, GREY, WHITE
from kit.picture import Picture
from kit.recipe import recipe
from kit.shapes import circle, rect
from kit.text import text


def number_sign(number):
    picture = Picture(240, 330)
    picture.fill(rect(108, 0, 132, 120, 6), GREY.light(0.2), GREY.dark(0.3), 3)
    picture.fill(circle(120, 210, 112), BLUE, WHITE, 12)
    return picture.put(text(str(number), 170, WHITE, playful=True).outlined(6, BLUE.dark(0.4)), 120, 210)


@recipe
def signs(pack):
    for number in range(1, 10):
        pack[f"cont_gabb_{number}.png"] = number_sign(number)
