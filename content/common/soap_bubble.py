"""The soap bubble ("bolla")."""

from kit.palette import SKY, WHITE
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.shapes import arc, circle


@recipe
def bubble(pack):
    picture = Picture(192, 192).fill(circle(96, 96, 88), Gradient(WHITE.alpha(0.55), SKY.alpha(0.55)))
    picture.stroke(circle(96, 96, 88), SKY.dark(0.1), 10).stroke(circle(96, 96, 84), WHITE, 6)
    pack["bolla.png"] = picture.stroke(arc(96, 96, 60, 105, 160), WHITE, 14)
