"""Farm 1: coloured toys and their shadows on a sheet on the washing line."""

from kit.association import association, row
from kit.library import art
from kit.palette import CREAM, INK, PINK, RAINBOW, WHITE, WOOD
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places, plants
from kit.scenery.backdrop import add_background
from kit.shapes import box, line, rect

BACKGROUND = "col_cani_bg.jpg"
TOY_SIZE = 220
SHADOW_PLACES = row(760, 1630, 880, 4)
TOY_PLACES = row(860, 1630, 390, 4)

# A group for each kind of round, one toy a colour. In the last only the colour tells the toys apart.
TOYS = {
    1: ["automobile", "teddy-bear", "duck", "t-rex", "spouting-whale", "kite"],
    2: ["rocket", "tropical-fish", "bell", "turtle", "gloves", "umbrella"],
    3: ["bone"] * 6,
}


def garden():
    scene = places.meadow(seed=1)
    (left, y), (right, _) = SHADOW_PLACES[0], SHADOW_PLACES[-1]
    left, right, top = left - 180, right + 180, y + 190
    for x in (left - 50, right + 50):
        scene.solid(rect(x - 14, 540, x + 14, top + 40, 12), WOOD)
    scene.stroke(line((left - 50, top), (right + 50, top)), INK.light(0.4), 6)
    scene.fill(rect(left, y - 190, right, top, 24), Gradient(WHITE, CREAM), CREAM.dark(0.2), 4)
    for x, _ in row(left + 40, right - 40, top, 5):
        scene.solid(box(x, top, 18, 60, 6), WOOD, 3)
    return scene


def rim(toy, colour):
    """A line around the toy's shape. It is hollow, since the page shows a matched toy behind it."""
    pixels = toy.silhouette(colour).outlined(9, colour).pixels
    hole = Picture(pixels.shape[1], pixels.shape[0]).put(toy).alpha
    pixels[..., 3] = pixels[..., 3] * (1 - hole / 255)
    return Picture.from_pixels(pixels)


@recipe
def page(pack):
    add_background(pack, BACKGROUND, garden())
    pack["col_cani_cespuglio.png"] = plants.bush(250, berries=PINK)

    with association(pack, "Farm", key=1, background=BACKGROUND) as game:
        for group, names in TOYS.items():
            for index, (name, colour) in enumerate(zip(names, RAINBOW), 1):
                cat = 10 * group + index
                toy = art(name, TOY_SIZE).recoloured(colour).outlined(4, colour.dark(0.4))
                game.item(f"col_cani_gioco{cat}.png", toy, cat=cat)
                game.target(f"col_cani_posto{cat}.png", rim(toy, colour), cat=cat, group=group)
                pack[f"col_cani_posto{cat}_ombra.png"] = toy.silhouette(colour.light(0.55))
        game.item_places(*TOY_PLACES)
        game.target_places(*SHADOW_PLACES)
        game.step(nslot=2, group=1)
        game.step(nslot=3, group=2)
        game.step(nslot=3, group=3)
        game.step(nslot=4, group=[1, 2], singleGroup=True)
