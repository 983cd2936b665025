"""The four backgrounds of the ocean world's jigsaws, and the creatures on them."""

from kit.library import art
from kit.palette import CORAL, GREY, LILAC, ORANGE, PINK, PURPLE, RED, STONE, TEAL, WHITE, YELLOW
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.rig import Rig
from kit.scenery import land, places, sky, water
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import arc, circle, ellipse, line, polygon
from puzzles import settings, toys
from puzzles.tricks import BACKGROUND_SIZE, add_prop, dart, hop, place, prop, rock, spin, stroll, swell


def _creature(pack, name, rig, *tricks):
    add_prop(pack, f"puzzle_TZ1_{name}", rig, *tricks)


def _swimmer(picture, at=(0, 0)):
    return prop(picture, at, pivot=at)


def _shell(colour):
    """Opens on its pearl."""
    rig = Rig()
    rig.bone("body", (0, -50))
    cup = Picture(190, 130).solid(ellipse(95, 34, 85, 28), colour.light(0.45), 3).solid(circle(95, 62, 28), WHITE, 2)
    rig.part("cup", cup, (0, 5), parent="body")
    rig.part("lid", toys.scallop(130, colour), (0, 15), pivot=(-80, -25), parent="body")
    rig.animation("animation").rotate("lid", {0.4: 70, 1.2: 70, 1.5: 0})
    return rig


@recipe
def deep_blue(pack):
    add_background(pack, "Puzzle_1_pezzi_bg.jpg", settings.deep_sea(*BACKGROUND_SIZE, 1, 0.2))
    _creature(pack, "calamaro", _swimmer(art("squid", 230)), dart(60, 110), rock(10, 6))
    _creature(pack, "conchiglia_profondoblu", _shell(PINK))
    _creature(pack, "pesce_palla", _swimmer(art("blowfish", 160)), swell(1.6))
    _creature(pack, "pesciolino_profondoblu", _swimmer(toys.little_fish(95, YELLOW), (0, 30)), stroll(-200))


@recipe
def reef(pack):
    add_background(pack, "Puzzle_2_pezzi_bg.jpg", settings.reef(*BACKGROUND_SIZE, 2, 0.26))
    _creature(pack, "corallo", prop(art("coral", 210)), rock(8, 4, 0.3), swell(1.15))
    _creature(pack, "granchio", prop(art("crab", 180)), dart(-130), rock(6, 10, 0.12))
    _creature(pack, "pesce_nemo", _swimmer(toys.little_fish(130, ORANGE, WHITE).flipped()), spin(), dart(0, 70, 1))
    _creature(pack, "pesciolino_coralli", _swimmer(toys.little_fish(100, PURPLE, YELLOW), (0, 30)), stroll(-220))


@recipe
def sea_bed(pack):
    b = places.underwater(*BACKGROUND_SIZE, seed=3, floor=0.22)
    x, y = place(0.25, 0.65)
    crag = LILAC.mix(STONE)
    b.solid(polygon((x - 330, 190), (x - 210, y - 200), (x - 170, y - 62), (x + 120, y - 62), (x + 90, y - 250),
                    (x + 150, 190), corner=45), crag, 4)
    b.put(water.coral(130, CORAL), x - 120, 330, BOTTOM).stand(land.rock(110, crag), x + 60, 175)
    b.put(art("anchor", 280).washed(TEAL, 0.3), 1790, 320, angle=-18)
    add_background(pack, "Puzzle_3_pezzi_bg.jpg", b)

    _creature(pack, "conchiglia_fondale", _shell(PURPLE.light(0.3)))
    _creature(pack, "lumaca", prop(art("snail", 140).flipped()), stroll(60, 2))
    _creature(pack, "sogliola", _swimmer(toys.sole(100)), dart(0, 60, 0.9), rock(9, 5, 0.16))
    boot = Picture(200, 420).stroke(line((100, 420), (100, 215)), WHITE, 4)
    boot.put(art("hiking-boot", 180), 80, 100).stroke(line((100, 220), (100, 185)) + arc(114, 185, 14, 180, 360), GREY, 7)
    _creature(pack, "scarpone", prop(boot, (0, -190), pivot=(0, 20)), rock(13, 4, 0.4))


@recipe
def ice(pack):
    b = Backdrop(*BACKGROUND_SIZE, seed=4)
    sky.sky(b, sky.DAY, 700)
    sky.clouds(b, 880, 1020, 90)
    for x, width, height in ((-80, 380, 200), (230, 460, 260), (1000, 520, 230), (2020, 440, 280), (2330, 300, 150)):
        settings.iceberg(b, x, 690, width, height)
    water.sea(b, 710)
    for x, y, width in ((place(0.23, 0.62)[0], 585, 340), (place(0.25, 0.12)[0], 70, 420), (1900, 400, 300),
                        (150, 330, 240)):
        settings.floe(b, x, y, width, width * 0.26)
    add_background(pack, "Puzzle_4_pezzi_bg.jpg", b)

    _creature(pack, "foca", prop(art("seal", 190).flipped(), (0, 20)), hop(35, 3, 0.3))
    _creature(pack, "nave", prop(art("ship", 240), (0, 20)), rock(6, 4, 0.36))
    _creature(pack, "pesciolino_ghiacci", _swimmer(toys.little_fish(90, RED)), dart(0, 170, 0.9), spin(-1, 0.9))
    _creature(pack, "pinguino", prop(art("penguin", 190).flipped()), rock(11, 6), dart(50))
