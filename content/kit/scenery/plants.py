"""Plants: props of a given height, and layers of them."""

from kit.palette import BROWN, CORAL, EARTH, FOREST, GRASS, LEAF, LILAC, LIME, PINK, WHITE, WOOD, YELLOW
from kit.picture import BOTTOM, Gradient, drawing
from kit.shapes import Shape, blob, circle, curve, ellipse, leaf, line, polar, polygon, rect


def _foliage(p, puffs, colour):
    """Round masses of leaves, lit from the upper left."""
    shape = sum((circle(*puff) for puff in puffs), Shape())
    p.fill(shape, colour.mix(FOREST, 0.45).dark(0.05))
    with p.inside(shape):
        p.fill(shape.moved(-2, 5), Gradient(colour.mix(LIME, 0.45), colour))
    for x, y, radius in puffs:
        for angle in (50, 110):
            p.fill(leaf(x - radius * 0.15, y, radius * 0.36, radius * 0.16, angle + x),
                   colour.mix(LIME, 0.8).light(0.1))


@drawing(90, 100)
def tree(p, colour=LEAF, fruit=None):
    p.fill(blob((-9, 0), (-5, 8), (-4, 45), (4, 45), (5, 8), (9, 0), (0, 0)), Gradient(BROWN.dark(), EARTH))
    p.stroke(line((0, 22), (13, 38)) + line((0, 26), (-12, 40)), BROWN, 4)
    _foliage(p, ((-25, 52, 18), (25, 52, 18), (0, 55, 21), (-18, 73, 18), (19, 73, 17), (1, 82, 17)), colour)
    for x, y in ((-28, 48), (-9, 64), (13, 50), (29, 62), (8, 78), (-20, 78)) if fruit else ():
        p.fill(circle(x, y, 3.6), fruit).fill(circle(x - 1.1, y + 1.2, 1), fruit.light(0.6))


@drawing(66, 100)
def pine(p, colour=FOREST, snowy=False):
    p.fill(rect(-4, 0, 4, 20, 1), BROWN)
    for index, (bottom, half, top) in enumerate(((12, 34, 62), (35, 27, 82), (58, 20, 102))):
        tier = polygon((-half, bottom), (half, bottom), (0, top), corner=6)
        p.fill(tier, Gradient(colour.dark(0.1), colour.mix(GRASS, 0.2 + index * 0.1)))
        with p.inside(tier):
            for x in range(-30, 31, 10) if snowy else ():
                p.fill(ellipse(x, bottom + 33 - index * 2, 7, 20 - index * 2), WHITE)


@drawing(100, 100)
def palm(p, colour=LEAF):
    trunk = curve((-8, 0), (-7, 25), (-3, 50), (3, 70))
    for step in range(9):
        x, y, heading = trunk.along(step / 9)
        ring = polygon((0, -3.4), (10, -4.4), (10, 4.4), (0, 3.4), corner=1.5).scaled(1, 1.1 - step * 0.03)
        p.fill(ring.rotated(heading).moved(x, y), WOOD.mix(EARTH, 0.3 + step % 2 * 0.5))
    for angle, bend, length in ((205, 0.3, 32), (-25, -0.3, 32), (165, 0.4, 43), (15, -0.4, 43),
                                (125, 0.45, 38), (55, -0.45, 38), (92, -0.2, 27)):
        shade = colour.mix(FOREST, 0.1 if 0 < angle < 180 else 0.6)
        tone = colour.mix(LIME, 0.35) if 30 < angle < 150 else shade
        p.fill(leaf(3, 71, length, 12, angle, bend), tone)
    p.fill(circle(-1, 67, 3.6) + circle(6, 66, 3.6), BROWN)


@drawing(140, 100)
def acacia(p, colour=GRASS.mix(FOREST, 0.3).mix(YELLOW, 0.2)):
    p.stroke(curve((0, -2), (2, 25), (-3, 42)), BROWN, 8)
    p.stroke(curve((-2, 38), (-18, 55), (-36, 68)) + curve((1, 30), (20, 50), (36, 68))
             + line((-3, 42), (2, 80)), BROWN, 4.5)
    for x, y, half in ((-36, 66, 32), (36, 68, 32), (0, 80, 44)):
        crown = blob((x - half, y + 2), (x - half * 0.5, y + 14), (x + half * 0.1, y + 18),
                     (x + half * 0.6, y + 13), (x + half, y + 2), (x, y - 2))
        p.fill(crown, Gradient(colour.mix(LIME, 0.5), colour.dark(0.08)))


@drawing(180, 100)
def bush(p, colour=LEAF, berries=None):
    _foliage(p, ((-58, 26, 31), (58, 25, 31), (-24, 56, 38), (26, 50, 36), (-20, 20, 34), (20, 20, 34)),
             colour)
    for x, y in ((-62, 34), (-34, 68), (-8, 40), (22, 68), (46, 30), (-36, 20), (14, 16)) if berries else ():
        p.fill(circle(x, y, 5), berries)


@drawing(130, 100)
def tuft(p, colour=LEAF):
    for angle, length, bend in ((128, 62, 0.25), (52, 62, -0.25), (104, 88, 0.2), (72, 84, -0.2),
                                (88, 98, -0.05)):
        p.fill(leaf((90 - angle) * 0.3, -4, length, 17, angle, bend), colour)


@drawing(64, 100)
def flower(p, colour=PINK):
    p.stroke(curve((0, 0), (-3, 35), (0, 68)), LEAF, 5)
    p.fill(leaf(-1, 10, 34, 15, 40) + leaf(-2, 18, 30, 14, 140), LEAF)
    for angle in range(18, 378, 72):
        p.fill(circle(*polar(0, 70, 16, angle), 13), colour)
    p.fill(circle(0, 70, 10), CORAL if colour == YELLOW else YELLOW)


def big_leaf(p, x, y, length, angle, colour, bend=0.15):
    """Draws a broad veined leaf from its stalk at (x, y)."""
    with p.frame(x, y, length, angle):
        shape = leaf(0, 0, 1, 0.4, 0, bend)
        p.fill(shape, colour)
        with p.inside(shape):
            spine = [(u / 10, bend * (u / 10) ** 2) for u in range(11)]
            p.fill(polygon(*spine, (1, -1), (0, -1)), colour.dark(0.1))
            veins = sum((line((u + 0.14, v + 0.15), (u, v), (u + 0.16, v - 0.12)) for u, v in spine[1:8:2]),
                        line(*spine))
            p.stroke(veins, colour.mix(LIME, 0.4), 0.011)


@drawing(170, 100)
def leafy_plant(p, colour=LEAF):
    for angle, length in ((160, 78), (20, 78), (128, 90), (52, 90), (92, 99)):
        big_leaf(p, 0, 0, length, angle, colour.mix(FOREST, abs(angle - 90) / 110), (angle - 90) / 300)


@drawing(170, 100)
def fern(p, colour=LEAF):
    for dx, top in ((-72, 42), (72, 44), (-44, 78), (42, 80), (3, 92)):
        stalk, tone = curve((0, 0), (dx * 0.35, top * 0.68), (dx, top)), colour.mix(FOREST, abs(dx) / 120)
        p.stroke(stalk, tone, 1.8)
        for step in range(2, 12):
            x, y, heading = stalk.along(step / 11)
            length = 22 - step * 1.3
            p.fill(leaf(x, y, length, 6, heading + 55) + leaf(x, y, length, 6, heading - 55), tone)


def grass(backdrop, bottom, top, colour=GRASS, spacing=120):
    """Tufts on ground of that colour, smaller in the distance."""
    tone = colour.mix(FOREST, 0.25) if colour.g > colour.r else colour.dark(0.13)
    for x, y in backdrop.scatter(spacing, bottom, top):
        backdrop.put(tuft(52 - 28 * (y - bottom) / (top - bottom), tone), x, y, BOTTOM)


def flowers(backdrop, bottom, top, size=70, spacing=260):
    for index, (x, y) in enumerate(backdrop.scatter(spacing, bottom, top)):
        colour = (WHITE, PINK, YELLOW, LILAC)[index % 4]
        backdrop.put(flower(size * backdrop.random.uniform(0.75, 1.1), colour), x, y, BOTTOM)


def hedge(backdrop, y, size=120, colour=LEAF):
    """A line of round tree tops above y, filled down to the bottom."""
    shape = rect(backdrop.left, 0, backdrop.right, y)
    for x in backdrop.across(size * 1.05):
        shape += circle(x, y, size * backdrop.random.uniform(0.65, 1.1))
    backdrop.fill(shape, colour)


def trunks(backdrop, colour, width=70, spacing=380):
    """Forest trunks that rise out of the picture."""
    for x in backdrop.across(spacing):
        lean, height = backdrop.random.uniform(-70, 70), backdrop.height
        backdrop.stroke(curve((x, 0), (x - lean * 0.3, height * 0.55), (x + lean, height)), colour,
                        width * backdrop.random.uniform(0.7, 1.2))
        backdrop.stroke(curve((x - lean * 0.2, height * 0.62), (x - lean * 1.6, height * 0.76),
                              (x - lean * 2.4, height)),
                        colour, width * 0.4)


def canopy(backdrop, depth=260, colour=LEAF):
    """Vines and jungle leaves that hang from the top."""
    top, random = backdrop.height, backdrop.random
    for x in backdrop.across(520):
        sag = depth * random.uniform(1.1, 1.5)
        vine = curve((x - 260, top), (x - 150, top - sag * 0.8), (x + 40, top - sag),
                     (x + 200, top - sag * 0.6), (x + 280, top))
        backdrop.stroke(vine, colour.mix(FOREST), 9)
        for index, (u, v) in enumerate(vine.spaced(70)):
            backdrop.fill(leaf(u, v, 46, 24, -55 - index % 2 * 75), colour)
    for tone, length in ((FOREST, depth * 1.15), (colour, depth * 0.85)):
        for x in backdrop.across(depth * 0.42):
            big_leaf(backdrop, x, top + 40, length * random.uniform(0.8, 1.1), random.uniform(-130, -50),
                     tone.mix(GRASS, random.uniform(0, 0.3)), random.uniform(-0.2, 0.2))
