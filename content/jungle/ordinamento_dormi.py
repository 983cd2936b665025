"""Jungle 6: a rope bridge over a gorge, four planks that an earthquake shakes out, and a sloth that waits to cross."""

from kit.association import association
from kit.palette import CORAL, EARTH, FOREST, GRASS, INK, LEAF, LIME, MINT, SAND, STONE, STRAW, TEAL, WATER, WOOD
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import plants, sky
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import circle, curve, line, polygon, rect, wave

BACKGROUND = "Ord_dor_bg.jpg"
HEIGHT = 1060
SLOTH_FEET = round(0.68 * HEIGHT)  # on a bough above the left end of the bridge
CLIFF_TOP = 562
# The bridge's picture and the planks that fall out of it, where the game fixes them.
BRIDGE_AT, BRIDGE_SIZE = (1024, 500), (1110, 400)
HOLES = [(678, 505), (835, 481), (1054, 486), (1342, 505)]
WIDTHS = [84, 130, 208, 266]  # from the narrowest hole to the widest
THICKNESS = 96
POSTS = (490, 1558)
DECK = [(470, 520), *HOLES, (1580, 520)]  # the middle of the deck along the bridge
PLANK_PLACES = [(610, 170), (870, 170), (1130, 170), (1390, 170)]
ROUNDS = [WOOD.light(0.12), LIME.mix(STRAW, 0.4), CORAL]  # the planks of each round


def deck_y(x):
    for (x0, y0), (x1, y1) in zip(DECK, DECK[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return DECK[-1][1]


def plank(width, colour, bamboo=False, seams=True):
    """A board seen a little from above: its top, then its front edge."""
    picture = Picture(width, THICKNESS)
    picture.solid(rect(3, 3, width - 3, THICKNESS - 3, 12), colour)
    picture.fill(rect(8, 34, width - 8, THICKNESS - 10, 8), colour.light(0.18))
    if bamboo:
        for x in range(44, width - 20, 48):
            picture.stroke(line((x, 8), (x, THICKNESS - 8)), colour.dark(0.25), 6)
    elif seams:
        for y in (52, 74):
            picture.stroke(wave(16, width - 16, y, 4, 60), colour.dark(0.18), 4)
        picture.solid(circle(width * 0.3, 62, 6), colour.dark(0.3), 2)
    return picture


def hole_box(x, width):
    y = deck_y(x)
    return rect(x - width / 2, y - THICKNESS / 2, x + width / 2, y + THICKNESS / 2, 12)


def bridge():
    """Posts, ropes and a deck of boards with four holes, in the picture's own pixels."""
    left = BRIDGE_AT[0] - BRIDGE_SIZE[0] / 2
    bottom = BRIDGE_AT[1] - BRIDGE_SIZE[1] / 2
    picture = Picture(*BRIDGE_SIZE)
    with picture.frame(-left, -bottom):
        rope = WOOD.dark(0.45)
        rail = curve((POSTS[0], 680), (1024, 610), (POSTS[1], 680))
        picture.stroke(rail.moved(0, 14), rope.dark(0.2), 7)
        boards = range(POSTS[0] + 30, POSTS[1] - 20, 46)
        for x in boards:
            picture.put(plank(42, WOOD, seams=False), x, deck_y(x))
        for (x, _), width in zip(HOLES, WIDTHS):
            picture.erase(hole_box(x, width + 8))
        for x in boards:
            if not any(abs(x - hole) < width / 2 + 30 for (hole, _), width in zip(HOLES, WIDTHS)):
                top = min(rail.points, key=lambda point: abs(point[0] - x))[1]
                picture.stroke(line((x, deck_y(x) + THICKNESS / 2 - 6), (x, top)), rope, 4)
        beam = curve(*((x, deck_y(x) - THICKNESS / 2 - 8) for x in range(POSTS[0], POSTS[1] + 1, 40)))
        picture.stroke(beam, rope, 12)
        for (x, _), width in zip(HOLES, WIDTHS):
            picture.stroke(hole_box(x, width + 10), INK.alpha(0.35), 4, dash=(14, 10))
        for post in POSTS:
            picture.solid(rect(post - 20, 330, post + 20, 690, 10), WOOD.dark(0.3))
            picture.solid(circle(post, 690, 24), WOOD.dark(0.2))
        picture.stroke(rail, rope, 9)
    return picture


def gorge():
    scene = Backdrop(2048, HEIGHT, seed=6)
    sky.sky(scene, Gradient(MINT.mix(TEAL, 0.2), MINT.mix(LIME, 0.3)), 600)
    plants.trunks(scene, MINT.mix(FOREST, 0.2), 60, 340)
    plants.hedge(scene, 720, 110, MINT.mix(LEAF, 0.35))
    # The valley below the bridge, deep and misty, so that a hole shows as a gap.
    plants.hedge(scene, 560, 95, MINT.mix(LEAF, 0.55))
    plants.hedge(scene, 420, 80, LEAF.mix(FOREST, 0.3).mix(MINT, 0.3))
    scene.fill(rect(scene.left, 230, scene.right, 320), Gradient(WATER.light(0.2), WATER))
    for y in (255, 290):
        scene.stroke(wave(scene.left, scene.right, y, 6, 90), WATER.light(0.45), 5)
    scene.fill(rect(scene.left, 0, scene.right, 250), SAND)
    plants.grass(scene, 10, 220, SAND.dark(0.1))
    rock = Gradient(STONE.mix(EARTH, 0.45), STONE.mix(EARTH, 0.7).dark(0.12))
    for side in (-1, 1):
        edge = 525 if side < 0 else 2048 - 490
        far = scene.left if side < 0 else scene.right
        cliff = polygon((far, 0), (far, CLIFF_TOP), (edge, CLIFF_TOP), (edge - side * 12, 430),
                        (edge + side * 25, 260), (edge - side * 40, 0))
        scene.fill(cliff, rock, EARTH.dark(0.3), 6)
        for y in (150, 330, 460):
            scene.stroke(line((far, y + 20), (edge - side * 60, y)), EARTH.dark(0.15).alpha(0.5), 5)
        scene.fill(rect(far, CLIFF_TOP - 18, edge + side * 8, CLIFF_TOP + 14, 14), GRASS, LEAF, 5)
        for x in (edge + side * 230, edge + side * 430):
            scene.stand(plants.fern(190), x, CLIFF_TOP - 8)
    for x in (scene.left + 150, scene.right - 150):
        scene.stand(plants.palm(620), x, CLIFF_TOP - 10)
    bough = curve((scene.left + 150, SLOTH_FEET - 60), (300, SLOTH_FEET - 28), (640, SLOTH_FEET - 34))
    scene.stroke(bough, WOOD.dark(0.45), 60).stroke(bough, WOOD.dark(0.15), 42)
    plants.canopy(scene, 200)
    return scene


@recipe
def page(pack):
    add_background(pack, BACKGROUND, gorge())
    pack["Ord_dor_pontebucato.png"] = bridge()
    for number, width in enumerate(WIDTHS, 1):
        pack[f"Ord_dor_pontebuchi{number:02}.png"] = plank(width, WOOD)

    with association(pack, "Jungle", key=6, background=BACKGROUND) as game:
        for round, colour in enumerate(ROUNDS, 1):
            for number, width in enumerate(WIDTHS, 1):
                cat = 4 * (round - 1) + number
                game.item(f"Ord_dor_asse{cat:02}.png", plank(width, colour, bamboo=round == 2), cat=cat)
                # Never seen: the holes are in the bridge.
                patch = Picture(width, THICKNESS).fill(rect(0, 0, width, THICKNESS), INK) if round == 1 else None
                game.target(f"Ord_dor_buco{number:02}.png", patch, cat=cat, group=round)
            game.target_places(*HOLES)
        game.item_places(*PLANK_PLACES)
        # In the first round the planks lie in the order of their holes.
        game.step(nslot=4, group=1, random=False, posSequencesA=True, posFixedB=True)
        game.step(nslot=4, group=2, posFixedB=True)
        game.step(nslot=4, group=3, posFixedB=True)
