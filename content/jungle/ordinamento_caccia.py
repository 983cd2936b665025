"""Jungle 5: the bear's jetty, a rod with three lines, and buckets that show which fish they take."""

from kit.association import association, row
from kit.library import art
from kit.palette import CORAL, CREAM, GREY, INK, LEAF, LIME, MINT, SAND, SKY, TEAL, WHITE, WOOD
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import plants, places, water
from kit.scenery.backdrop import add_background
from kit.shapes import arc, blob, circle, curve, ellipse, line, polygon, rect

BACKGROUND = "Ord_cac_bg.jpg"
JETTY = 860  # the bear's feet, at 0.63 of the height
ROD_SIZE = (900, 940)  # fish wait this far below the rod's picture, which must be off the screen
HOOKS = [(120, 240), (360, 240), (600, 240)]
GRIP = 200  # a small fish is as easy to take as one of this size
BUCKET_PLACES = row(1090, 1730, 370, 3)

# (fish, length, the bucket's scale). The first two groups sort by kind, the last two by size.
CATCHES = [
    [("fish", 250, 0.9), ("blowfish", 220, 0.9)],
    [("tropical-fish", 240, 0.9), ("shrimp", 220, 0.9), ("squid", 230, 0.9)],
    [("fish", 150, 0.62), ("fish", 320, 1)],
    [("tropical-fish", 130, 0.56), ("tropical-fish", 205, 0.78), ("tropical-fish", 290, 1)],
]


def river():
    scene = places.jungle(seed=5, floor=0.6)
    water.sea(scene, 740)
    bank = blob((900, -200), (820, 120), (880, 420), (1130, 600), (1330, 770), (2000, 800), (3000, 780), (3000, -200))
    scene.fill(bank, Gradient(LIME, LIME.mix(LEAF, 0.35)), SAND, 26)
    for x in (960, 1180):
        scene.solid(rect(x - 16, 580, x + 16, JETTY, 8), WOOD.dark(0.15), 4)
    scene.solid(rect(900, JETTY - 34, 1440, JETTY + 6, 12), WOOD, 5)
    for x, y, height in ((1720, 660, 240), (1960, 560, 300), (2330, 300, 340)):
        scene.stand(plants.fern(height), x, y)
    for x, y in ((210, 230), (560, 170), (-220, 420)):
        scene.fill(ellipse(x, y, 90, 24), LEAF).put(art("lotus", 90), x, y - 6, BOTTOM)
    return scene


def rod():
    """The game holds it by the middle of its right edge, a little above the paw."""
    picture = Picture(*ROD_SIZE)
    pole = curve((890, 422), (600, 570), (340, 655), (90, 680))
    for x, y in HOOKS:
        top = min(pole.points, key=lambda point: abs(point[0] - x))
        picture.stroke(line(top, (top[0], y + 60)), WHITE, 4).stroke(arc(top[0] - 16, y + 60, 16, 180, 360), GREY.dark(), 6)
        picture.solid(circle(top[0], y + 230, 15), CORAL, 3)
    return picture.stroke(pole, WOOD.dark(0.45), 20).stroke(pole, WOOD.dark(0.1), 12)


def bucket(fish, scale):
    """Its back and its front, which shows the fish that it takes."""
    back, front = (Picture(310 * scale, 340 * scale) for _ in range(2))
    with back.frame(155 * scale, 6, scale), front.frame(155 * scale, 6, scale):
        back.stroke(arc(0, 250, 144, 0, 180).scaled(1, 0.55, (0, 250)), INK.light(0.35), 8)
        back.solid(ellipse(0, 250, 146, 34), GREY).fill(ellipse(0, 246, 132, 24), SKY)
        rim = arc(0, 250, 146, 180, 360).scaled(1, 34 / 146, (0, 250))
        foot = arc(0, 26, 118, 180, 360).scaled(1, 22 / 118, (0, 26))
        front.fill(polygon(*rim.points, *reversed(foot.points)), Gradient(CREAM, MINT), TEAL.dark(0.2), 5)
        front.put(fish.fitted(210, 170), 0, 112)
    return back, front


@recipe
def page(pack):
    add_background(pack, BACKGROUND, river())
    pack["Ord_cac_canna.png"] = rod()

    with association(pack, "Jungle", key=5, background=BACKGROUND) as game:
        for group, catch in enumerate(CATCHES, 1):
            for index, (name, length, scale) in enumerate(catch):
                cat, fish = 10 * group + index, art(name, length).rotated(-90).outlined(5)
                fish = Picture(max(fish.width, GRIP), max(fish.height, GRIP)).put(fish)
                back, pack[f"Ord_cac_secchio{cat}_front.png"] = bucket(art(name, 300), scale)
                game.item(f"Ord_cac_pesce{cat}.png", fish, cat=cat)
                game.target(f"Ord_cac_secchio{cat}.png", back, cat=cat, group=group)
            game.step(nslot=len(catch), group=group)
        game.item_places(*HOOKS)
        game.target_places(*BUCKET_PLACES)
