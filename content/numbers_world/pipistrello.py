"""Numbers 10: the bat flies through a moonlit night to the swarm that holds as many bugs as its balloon
shows. The night is one picture cut into three panels, which the game wraps round without end."""

from kit.explore import add_explore, number_balloon
from kit.palette import (CORAL, CREAM, FOREST, INK, LEAF, LILAC, LIME, NIGHT, PURPLE, SKY, WHITE, YELLOW)
from kit.picture import Glow, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import plants, sky, strip
from kit.shapes import arc, below, circle, ellipse, leaf, line, rect, star

PANEL_WIDTH, HEIGHT = 1536, 1024
WIDTH = 3 * PANEL_WIDTH
PANELS = [f"games_pipis_sfondo0{number}.jpg" for number in (1, 2, 3)]
BALLOON = "games_pipis_balloon.png"
# Bright on the night sky, and each unlike the others.
BUG_COLOURS = [YELLOW, LIME, CORAL.light(0.2), SKY.light(0.2)]
BUG_SIZE = (110, 120)  # Every picture of a bug has this size, so that its overlays lie over its body.

# Nine bugs at most; five different numbers asked for, three of them with a second swarm.
GAME = dict(numeri_from=1, numeri_to=9, numeri_gruppi=5, tot_gruppi=8, tot_step=5)


def night(random):
    """Mostly sky, where the swarms fly, over dark hills and trees."""
    scene = Picture(WIDTH, HEIGHT)
    scene.fill(rect(0, 0, WIDTH, HEIGHT), Gradient(NIGHT, NIGHT.mix(PURPLE, 0.4).light(0.2)))
    for _ in range(260):
        x, y, radius = random.uniform(0, WIDTH), random.uniform(200, HEIGHT - 10), random.choice((2, 2, 3, 4, 9))
        for at in strip.wrapped(x, WIDTH):
            scene.fill(star(at, y, radius) if radius > 6 else circle(at, y, radius), YELLOW.light(0.6).alpha(0.7))
    for x, y in ((0.18, 0.8), (0.68, 0.72)):
        for at in strip.wrapped(x * WIDTH, WIDTH):
            scene.put(sky.moon(260) if x < 0.5 else sky.cloud(90, 1, LILAC.alpha(0.5)), at, y * HEIGHT)
    scene.fill(below(strip.periodic_edge(250, 40, 4, random, WIDTH)), NIGHT.mix(LILAC, 0.35))
    for index in range(14):
        x = (index + random.uniform(0.2, 0.8)) * WIDTH / 14
        tree = plants.pine(random.uniform(170, 250), FOREST.dark(0.35)) if index % 2 else \
            plants.tree(random.uniform(160, 220), FOREST.dark(0.3))
        for at in strip.wrapped(x, WIDTH):
            scene.stand(tree, at, random.uniform(120, 190))
    scene.fill(below(strip.periodic_edge(110, 22, 6, random, WIDTH)), LEAF.mix(NIGHT, 0.55))
    return scene


def bug_canvas():
    return Picture(*BUG_SIZE)


def bug(colour):
    """A round beetle that glows softly; its wings and eyes are pictures of their own."""
    width, _ = BUG_SIZE
    body = ellipse(width / 2, 48, 40, 44)
    picture = bug_canvas().fill(circle(width / 2, 48, 54), Glow(colour.alpha(0.6)))
    picture.solid(body, colour, 4).stroke(arc(width / 2, 48, 30, 200, 340), colour.dark(0.3), 5)
    for x in (-1, 1):
        picture.stroke(line((width / 2 + 14 * x, 84), (width / 2 + 26 * x, 110)), INK, 5)
        picture.fill(circle(width / 2 + 26 * x, 110, 6), colour.dark(0.2))
    return picture


def eyes(closed):
    width, _ = BUG_SIZE
    picture = bug_canvas()
    for x in (width / 2 - 14, width / 2 + 14):
        if closed:
            picture.stroke(arc(x, 62, 10, 200, 340), INK, 5)
        else:
            picture.fill(circle(x, 58, 12), WHITE, INK, 3).fill(circle(x + 2, 56, 6), INK)
    return picture


def wings(raised):
    """Two clear wings behind the body, spread sideways or lifted."""
    width, _ = BUG_SIZE
    picture = bug_canvas()
    for side in (-1, 1):
        angle = 90 - side * (25 if raised else 70)
        tip = (width / 2 + side * (28 if raised else 48), 78 if raised else 62)
        picture.fill(leaf(*tip, 54, 30, angle), WHITE.mix(SKY, 0.3).alpha(0.75), WHITE, 3)
    return picture


@recipe
def page(pack):
    scene = night(pack.random)
    for number, colour in enumerate(BUG_COLOURS, 1):
        pack[f"games_pipis_bug_{number}.png"] = bug(colour)
    pack["games_pipis_bug_eyes_1.png"] = eyes(closed=False)
    pack["games_pipis_bug_eyes_2.png"] = eyes(closed=True)
    pack["games_pipis_bug_wings_1.png"] = wings(raised=False)
    pack["games_pipis_bug_wings_2.png"] = wings(raised=True)
    add_explore(pack, "Numbers", scene, PANELS, (BALLOON, number_balloon(CREAM, PURPLE.dark(0.2))),
                "skin_ROMBO_Numbers", "pipistrello", GAME)
