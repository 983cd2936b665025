"""Rooms: walls and floors as layers, furniture drawn at a place or as props of a given height."""

from kit.palette import CORAL, CREAM, GRASS, MINT, RAINBOW, SHADOW, SKY, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, Glow, Gradient, drawing
from kit.shapes import arc, box, circle, curve, ellipse, line, polygon, rect, star


def wall(backdrop, colour=MINT, pattern="stripes"):
    """Covers the whole backdrop. The pattern is "stripes", "dots", "stars" or None."""
    backdrop.fill(rect(backdrop.left, 0, backdrop.right, backdrop.height),
                  Gradient(colour, colour.light(0.25)))
    tone = WHITE.alpha(0.28)
    for column, x in enumerate(range(backdrop.left, backdrop.right + 130, 130)):
        if pattern == "stripes":
            backdrop.fill(rect(x, 0, x + 60, backdrop.height), tone)
        elif pattern:
            for y in range(column % 2 * 85, backdrop.height + 85, 170):
                backdrop.fill({"dots": circle(x, y, 16), "stars": star(x, y, 26)}[pattern], tone)


def tiles(backdrop, bottom, top, colour=WHITE.mix(SKY, 0.2), size=90, width=None):
    """A band of tiles; with a `width` beyond `size` they are laid as bricks."""
    band, width = rect(backdrop.left, bottom, backdrop.right, top), width or size
    backdrop.fill(band, colour.dark(0.09))
    with backdrop.inside(band):
        for row, y in enumerate(range(round(top), round(bottom), -size)):
            for x in range(backdrop.left - (row % 2 * width // 2 if width > size else 0), backdrop.right,
                           width):
                tone = colour.light(backdrop.random.choice((0, 0, 0.15, 0.4)))
                backdrop.fill(rect(x + 3, y - size + 3, x + width - 3, y - 3, 8), tone)
    backdrop.fill(rect(backdrop.left, top - 4, backdrop.right, top + 14), colour.dark(0.16))


def floor(backdrop, y, colour=WOOD, chequer=None):
    """Boards in perspective below a skirting board at y; with a second colour, chequered tiles."""
    backdrop.fill(rect(backdrop.left, 0, backdrop.right, y), colour)
    middle, depths = backdrop.width / 2, (0, 0.17, 0.39, 0.66, 1) if chequer else (0, 1)

    def at(x, depth):
        return middle + (x - middle) * (1 + 0.5 * depth), y * (1 - depth)

    for column, x in enumerate(range(backdrop.left, backdrop.right, 150)):
        for row, (far, near) in enumerate(zip(depths, depths[1:])):
            if (column + row) % 2:
                backdrop.fill(polygon(at(x, far), at(x + 150, far), at(x + 150, near), at(x, near)),
                              chequer or colour.light(0.12))
        if not chequer:
            backdrop.stroke(line(at(x, 0), at(x, 1)), colour.dark(0.12), 3)
    backdrop.fill(rect(backdrop.left, y - 70, backdrop.right, y), Gradient(SHADOW, SHADOW.alpha(0)))
    backdrop.fill(rect(backdrop.left, y, backdrop.right, y + 34), CREAM)


def counter(p, y, colour=CORAL, top=WOOD.light(0.3), left=None, right=None, bottom=0, depth=70):
    """Cupboards under a worktop on which things stand at y; from side to side unless told otherwise."""
    left, right = p.left - 30 if left is None else left, p.right + 30 if right is None else right
    front = y - depth / 2
    p.fill(rect(left + 16, bottom, right - 16, front), colour.dark(0.1))
    doors = max(1, round((right - left) / 330))
    width = (right - left - 48) / doors
    for index in range(doors if front - bottom > 130 else 0):
        x = left + 24 + (index + 0.5) * width
        p.fill(rect(x - width / 2 + 10, bottom + 20, x + width / 2 - 10, front - 52, 16), colour)
        p.fill(box(x, front - 88, 80, 14, 7), CREAM)
    p.fill(rect(left, front - 30, right, y, 12), top.dark(0.15))
    p.fill(rect(left, front, right, y + depth / 2, 12), top)


def stool(p, x, y, width=300, bottom=0, colour=WOOD):
    """A step stool from the floor at `bottom` whose seat's top is at y, for somebody to stand on there."""
    for side in (-1, 1):
        leg = x + side * (width / 2 - 40)
        p.fill(polygon((leg - 16, y - 20), (leg + 16, y - 20), (leg + side * 26 + 18, bottom),
                       (leg + side * 26 - 18, bottom), corner=6), colour.dark(0.2))
    p.fill(rect(x - width / 2 + 40, (y + bottom) / 2 - 14, x + width / 2 - 40, (y + bottom) / 2 + 14, 8),
           colour.dark(0.1))
    p.fill(rect(x - width / 2 + 8, y - 46, x + width / 2 - 8, y - 20, 10), SHADOW)
    p.fill(rect(x - width / 2, y - 36, x + width / 2, y, 12), colour)


def shelf(p, left, right, y, things=(), colour=WOOD):
    """A shelf whose top is at y, with pictures standing along it."""
    for x in (left + 50, right - 50):
        p.fill(rect(x - 10, y - 70, x + 10, y - 10, 8), colour.dark(0.2))
    p.fill(rect(left + 8, y - 38, right - 8, y - 10, 10), SHADOW)
    p.fill(rect(left, y - 24, right, y, 10), colour)
    for index, thing in enumerate(things):
        p.put(thing, left + (right - left) * (index + 0.5) / len(things), y - 2, BOTTOM)


def bunting(backdrop, y, span=600):
    """Strings of little flags hung from the level y."""
    for x in range(backdrop.width // 2 % span - 2 * span, backdrop.right, span):
        string = curve((x, y), (x + span * 0.25, y - 52), (x + span / 2, y - 70), (x + span * 0.75, y - 52),
                       (x + span, y))
        backdrop.stroke(string, WHITE, 5)
        for index in range(6):
            u, v, heading = string.along((index + 0.5) / 6)
            flag = polygon((-36, 0), (36, 0), (0, -80), corner=8).rotated(heading).moved(u, v)
            backdrop.fill(flag, RAINBOW[index].light(0.25))


def rug(p, x, y, width, colour=CORAL):
    for ring in range(4):
        radius = width / 2 * (1 - ring * 0.17)
        p.fill(ellipse(x, y, radius, radius * 0.2), colour.light(0.15 + ring % 2 * 0.35))


@drawing(124, 100)
def window(p, curtains=CORAL, view=Gradient(SKY, SKY.light(0.7))):
    glass = rect(-42, 10, 42, 88, 4)
    p.fill(glass, view, WHITE, 4)
    with p.inside(glass):
        p.fill(circle(18, 70, 8), YELLOW.light())
        p.fill(ellipse(-22, 8, 46, 24), GRASS.light())
        p.fill(ellipse(30, 4, 44, 22), GRASS)
    p.stroke(line((0, 10), (0, 88)) + line((-42, 50), (42, 50)), WHITE, 3).fill(rect(-50, 2, 50, 8, 3), WOOD)
    for side in (-1, 1):
        drape = polygon(*curve((24, 94), (33, 62), (47, 42)).points, (42, 14), (57, 14),
                        (57, 94)).scaled(side, 1)
        p.fill(drape, Gradient(curtains, curtains.light(0.25))).fill(box(side * 52, 42, 13, 4, 2), CREAM)
    p.stroke(line((-59, 95), (59, 95)), WOOD.dark(), 4)


@drawing(80, 100)
def lamp(p, colour=YELLOW):
    """Hangs from the top of its picture."""
    p.fill(circle(0, 34, 34), Glow(CREAM))
    p.stroke(line((0, 100), (0, 55)), colour.dark(0.5), 1.6)
    p.fill(circle(0, 35, 7), WHITE)
    p.fill(polygon(*arc(0, 35, 25, 0, 180).points), Gradient(colour.light(), colour))


@drawing(170, 100)
def table(p, cloth=CORAL):
    p.fill(rect(-62, 0, -52, 70, 3) + rect(52, 0, 62, 70, 3), WOOD.dark(0.1))
    cover = polygon((-74, 99), (74, 99), (84, 76), (84, 52), (-84, 52), (-84, 76), corner=5)
    p.fill(cover, WHITE)
    with p.inside(cover):
        for step in range(-84, 100, 24):
            p.fill(rect(step, 0, step + 12, 100), cloth.alpha(0.45))
            p.fill(rect(-90, step, 90, step + 12), cloth.alpha(0.45))
        p.fill(rect(-90, 50, 90, 76), SHADOW)
