"""What every explore game writes: its landscape in three panels, the mascot's number balloon and the
`EsploraData_<world>.xml` that names them."""

from kit.palette import LILAC, WHITE
from kit.picture import Picture
from kit.shapes import circle, polygon
from kit.xml import document, fields, tag


def number_balloon(paper=WHITE, rim=LILAC.dark(0.25)):
    """A round balloon with its tail to the bottom left, towards the mascot; the number goes at 0.62 of its
    height, in the middle."""
    width, height = 150, 170
    shape = circle(width / 2, 0.62 * height, 64) + polygon((40, 70), (6, 6), (74, 50), corner=6)
    return Picture(width, height).fill(shape, paper, rim, 5)


def add_explore(pack, world, scene, panels, balloon, skeleton, skin, game, scale_brum=0.28, objects=(),
                places=(), lowest=1):
    """Cuts `scene` into the three `panels`, left to right, and writes the world's data with the `game`'s
    counts (numeri_from, numeri_to, numeri_gruppi, tot_gruppi, tot_step). `balloon` is the file's name and
    its picture; `skeleton` names the mascot's files without their endings. A game that places its groups
    itself gives the kinds of its `objects` as (id, type) and its `places` as (x, y, type), in the pixels
    of `scene`; `lowest` is the least number that it can ask for."""
    # Every step can be asked for, and every number drawn has a group.
    assert game["numeri_to"] - game["numeri_from"] + 1 >= game["numeri_gruppi"] >= game["tot_step"]
    assert game["tot_gruppi"] >= game["numeri_gruppi"] and game["numeri_from"] >= lowest
    width = scene.width / len(panels)
    for index, name in enumerate(panels):
        pack[name] = scene.cropped(index * width, 0, (index + 1) * width, scene.height)
    name, picture = balloon
    pack[name] = picture
    pack[f"EsploraData_{world}.xml"] = document(
        tag("data", fields(brum_skel=f"{skeleton}.skel", brum_atlas=f"{skeleton}.atlas", brum_skin=skin,
                           bg_sfondo1=panels[0], bg_sfondo2=panels[1], bg_sfondo3=panels[2], img_balloon=name,
                           scale_bg=100, scale_brum=scale_brum, **game)),
        tag("objects", [tag("object", id=id, type=type) for id, type in objects]),
        tag("positions", [tag("position", posX=round(x), posY=round(y), type=type) for x, y, type in places]))
