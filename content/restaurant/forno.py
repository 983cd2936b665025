"""Restaurant 8: cakes on a baking tin, and their glowing silhouettes in a brick oven with two mouths."""

from kit.association import association
from kit.library import art
from kit.palette import BROWN, CORAL, CREAM, GREY, INK, ORANGE, PEACH, RED, SKY, STONE, YELLOW
from kit.picture import BOTTOM, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import indoor
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import box, polygon, rect
from restaurant.tray import TRAY_SIZE, tray_places

BACKGROUND = "for_cuo_BG.jpg"
OVEN_SIZE = (1100, 1250)  # it hangs from the background's top-right corner
MOUTHS = [OVEN_SIZE[1] * share for share in (0.6, 0.22)]  # the levels at which the game puts a lone cake
CAKE_SIZE = (230, 200)
CAKES = ("cupcake", "pie", "birthday-cake", "shortcake", "doughnut", "croissant", "pretzel", "custard")


def bakery():
    scene = Backdrop(seed=8)
    indoor.wall(scene, YELLOW.light(0.6), None)
    indoor.tiles(scene, 430, 880)
    indoor.floor(scene, 430, CREAM, SKY.light(0.2))  # The waiter stands at 0.3 of the height.
    for left, things in ((-420, "honey-pot butter jar"), (330, "bread sheaf-of-rice baguette-bread"),
                         (2100, "glass-of-milk egg salt")):
        indoor.shelf(scene, left, left + 520, 1010, [art(name, 130) for name in things.split()])
    scene.put(indoor.window(380, CORAL), 1480, 640, BOTTOM)
    return scene


def oven(chance):
    width, height = OVEN_SIZE
    picture = Picture(width, height)
    body = polygon((40, 4), (width - 40, 4), (width - 40, 1010), (800, 1120), (800, height + 40),
                   (300, height + 40), (300, 1120), (40, 1010), corner=30)
    picture.fill(body, PEACH)
    with picture.inside(body):
        for course, y in enumerate(range(0, height, 62)):
            for x in range(-(course % 2) * 65, width, 130):
                picture.fill(rect(x + 4, y + 4, x + 126, y + 58, 8), CORAL.dark(chance.uniform(0, 0.18)))
    picture.stroke(body, CORAL.dark(0.4), 7)
    for y in MOUTHS:
        hearth = y - CAKE_SIZE[1] / 2
        mouth = rect(140, hearth - 100, width - 140, y + 170, 90)
        with picture.inside(rect(0, hearth, width, height)):
            picture.fill(mouth, Gradient(INK, BROWN.mix(RED, 0.35).dark(0.3)), STONE.light(0.4), 30)
        picture.solid(rect(100, hearth - 44, width - 100, hearth + 4, 14), STONE.light(0.3), 5)
    picture.solid(box(width / 2, 1040, 150, 130, 40), INK.light(0.1), 5)
    return picture.put(art("fire", 96), width / 2, 1040)


def baking_tin():
    """Fills its picture, which has no transparency."""
    width, height = TRAY_SIZE
    picture = Picture(width, height, GREY.dark(0.45))
    picture.fill(rect(6, 36, width - 6, height - 6), Gradient(CREAM.dark(0.12), CREAM))
    picture.fill(rect(6, 6, width - 6, 32), Gradient(GREY.light(0.3), GREY.dark(0.1)))
    return picture.fill(box(width / 2, 19, 130, 10, 5), GREY.dark(0.45))


@recipe
def page(pack):
    add_background(pack, BACKGROUND, bakery())
    pack["for_cuo_muratura.png"] = oven(pack.random)
    pack["for_cuo_vassoio.jpg"] = baking_tin()
    with association(pack, "Restaurant", key=8, background=BACKGROUND) as game:
        for cat, name in enumerate(CAKES, 1):
            cake = Picture(*CAKE_SIZE).put(art(name, width=CAKE_SIZE[0], height=CAKE_SIZE[1]),
                                           CAKE_SIZE[0] / 2, 0, BOTTOM)
            game.item(f"for_cuo_{name}.png", cake, cat=cat)
            game.target(f"for_cuo_{name}Sagoma.png", cake.silhouette(ORANGE.light(0.45)), cat=cat)
        game.item_places(*tray_places(2, CAKE_SIZE[1]))
        game.target_places(*((x, y) for x in (295, 550, 805) for y in MOUTHS))
        for count in (2, 3, 4, 5):
            game.step(nslot=count, posSequencesA=True)  # in turn, so that a trayful never shares a place
