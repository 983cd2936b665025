"""The sky and what is in it. Layers draw on a backdrop; props are pictures of a given height."""

from kit.palette import CORAL, CREAM, ICE, NIGHT, ORANGE, PEACH, PURPLE, RAINBOW, SKY, WHITE, YELLOW, rgb
from kit.picture import Glow, Gradient, Picture, drawing
from kit.shapes import arc, circle, ellipse, line, polar, rect, star

DAY = Gradient(SKY, rgb(0xE6F8FB))
WARM = Gradient(rgb(0x8FD6EC), rgb(0xFFF3C9))
SUNSET = Gradient(rgb(0xF99C8B), rgb(0xFFEDB0))
DARK = Gradient(NIGHT, NIGHT.mix(PURPLE, 0.45).light(0.15))


def sky(backdrop, paint=DAY, horizon=0):
    """Covers the whole backdrop; the gradient ends at `horizon`."""
    backdrop.fill(rect(backdrop.left, 0, backdrop.right, backdrop.height), paint.bottom)
    backdrop.fill(rect(backdrop.left, horizon, backdrop.right, backdrop.height), paint)


@drawing(100, 100)
def sun(p, face=True):
    p.fill(circle(0, 50, 50), Glow(CREAM))
    for angle in range(0, 360, 30):
        p.stroke(line(polar(0, 50, 33, angle), polar(0, 50, 39 + angle % 60 / 8, angle)), YELLOW.light(0.15),
                 4.5)
    p.fill(circle(0, 50, 27), Gradient(YELLOW.light(0.45), YELLOW))
    if face:
        p.stroke(arc(-10, 52, 4, 20, 160) + arc(10, 52, 4, 20, 160) + arc(0, 49, 9, 215, 325),
                 ORANGE.dark(0.3), 1.8)
        p.fill(ellipse(-16, 45, 4.5, 3) + ellipse(16, 45, 4.5, 3), CORAL.alpha(0.45))


@drawing(100, 100)
def moon(p):
    p.fill(circle(0, 50, 50), Glow(CREAM.alpha(0.6))).fill(circle(0, 50, 27), CREAM)
    p.fill(circle(-10, 58, 5.5) + circle(11, 48, 7) + circle(-6, 36, 3.5) + circle(7, 66, 2.5),
           PEACH.alpha(0.5))


_PUFFS = (((-52, 32, 26), (-10, 54, 42), (42, 40, 32)),
          ((-58, 28, 22), (-24, 46, 30), (22, 54, 38), (62, 28, 24)),
          ((-44, 38, 32), (4, 42, 34), (48, 28, 22)))


@drawing(200, 100)
def cloud(p, kind=0, colour=WHITE):
    shape = rect(-94, 3, 94, 41, 19)
    for puff in _PUFFS[kind % len(_PUFFS)]:
        shape += circle(*puff)
    p.fill(shape, colour.mix(ICE.dark(0.05), 0.6))
    with p.inside(shape):
        p.fill(shape.moved(-3, 9), colour)


@drawing(200, 100)
def rainbow(p):
    for index, colour in enumerate(RAINBOW):
        p.stroke(arc(0, 0, 95 - 7 * index, 0, 180), colour.light(0.3), 7.4)


def clouds(backdrop, bottom, top, size=130, colour=WHITE, clear_of=None):
    """Scattered clouds; none near the x `clear_of`."""
    for kind, (x, y) in enumerate(backdrop.scatter(size * 4.2, bottom, top)):
        scale = backdrop.random.uniform(0.65, 1.2)
        if clear_of is None or abs(x - clear_of) > size * 2:
            backdrop.put(cloud(size * scale, kind, colour), x, y, opacity=min(1, 0.1 + scale * 0.85))


def stars(backdrop, bottom):
    for x, y in backdrop.scatter(26, bottom, backdrop.height):
        radius = backdrop.random.choice((2, 3, 3, 4, 5, 13, 18))
        backdrop.fill(star(x, y, radius) if radius > 6 else circle(x, y, radius),
                      YELLOW.light(0.6).alpha(0.85))


def snowfall(backdrop):
    for x, y in backdrop.scatter(22, 0, backdrop.height):
        backdrop.fill(circle(x, y, backdrop.random.uniform(4, 10)), WHITE.alpha(0.8))


def rays(size, colour=YELLOW, count=12):
    """A burst of light that fades to its rim, to turn behind a prize."""
    picture, half = Picture(size, size), size / 2
    for index in range(count):
        angle = 360 * index / count
        with picture.inside(line((half, half), *arc(half, half, half, angle, angle + 180 / count).points)):
            picture.fill(circle(half, half, half), Glow(colour))
    return picture
