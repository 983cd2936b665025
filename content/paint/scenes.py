"""A colouring page is a subject in a setting, between two props."""

from typing import Callable, NamedTuple

from kit.palette import BLUE, GREY, LIME, PEACH, PURPLE, SKY
from kit.shapes import below, polygon, rect, wave
from paint import sea, things
from paint.pen import SNOW, Pen

WIDTH, HEIGHT = 1280, 900


def _band(p, colour, y, swing=22, length=1100, phase=0.1):
    p.part(colour, below(wave(0, WIDTH, y, swing, length, phase)))


def _sky(p, colour, left=things.sun, right=things.cloud):
    p.part(colour, rect(0, 0, WIDTH, HEIGHT))
    for thing, x, y in ((left, 155, 745), (right, 1115, 775)):
        with p.at(x, y, 3):
            thing(p)


def meadow(p):
    _sky(p, SKY)
    _band(p, LIME, 270)


def savanna(p):
    _sky(p, SKY)
    _band(p, PEACH, 260, 12, 1500)


def pond(p):
    meadow(p)
    _band(p, BLUE, 150, 10, 260)


def party(p):
    _sky(p, SKY, things.big_star, things.big_star)
    _band(p, LIME, 240, 0)


def space(p):
    _sky(p, BLUE, things.planet, things.big_star)
    _band(p, GREY, 130, 30, 2560, 0)


def sea_bed(p):
    _sky(p, SKY, sea.little_fish, sea.bubbles)
    _band(p, PEACH, 170, 20, 700)


def open_sea(p):
    _sky(p, SKY)
    _band(p, BLUE, 310, 14, 256)


def ice_floe(p):
    open_sea(p)
    p.part(SNOW, polygon((-20, -20), (1300, -20), (1300, 190), (1000, 230), (300, 220), (-20, 180),
                         corner=30))


def polar_night(p):
    _sky(p, PURPLE, things.moon, things.big_star)
    _band(p, SNOW, 270)


def _peaks(p, ground):
    _sky(p, SKY)
    for x, y in ((330, 660), (960, 690)):
        peak = p.part(GREY, polygon((x - 480, 200), (x + 480, 200), (x, y), corner=24))
        p.marks(peak, SNOW, below(wave(0, WIDTH, y - 130, 14, 110), HEIGHT))
    _band(p, ground, 270)


def alps(p):
    _peaks(p, LIME)


def snowy_alps(p):
    _peaks(p, SNOW)


class Scene(NamedTuple):
    subject: Callable
    setting: Callable
    left: Callable = None
    right: Callable = None

    def page(self):
        p = Pen(WIDTH, HEIGHT)
        frame = p.part(SKY, rect(9, 9, WIDTH - 9, HEIGHT - 9, 44))
        with p.on(frame):
            self.setting(p)
            for prop, x in ((self.left, 140), (self.right, WIDTH - 140)):
                if prop:
                    with p.at(x, 75, 2.9):
                        prop(p)
            with p.at(WIDTH / 2, 100, 6.2):
                self.subject(p)
        return p.page()
