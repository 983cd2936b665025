"""The four backgrounds of the puzzles-and-colours jigsaws, and the toys on them."""

from kit.library import art
from kit.palette import (CORAL, CREAM, EARTH, GREY, LEAF, LILAC, LIME, MINT, PEACH, PINK, SAND, SKY,
                         TEAL, WATER, WHITE, WOOD, YELLOW)
from kit.picture import BOTTOM, Picture
from kit.recipe import recipe
from kit.rig import EASE_IN, EASE_OUT, LINEAR, Rig
from kit.scenery import indoor, land, places, plants, sky, water
from kit.scenery.backdrop import Backdrop, add_background
from kit.shapes import circle, curve, ellipse, line, polygon, rect
from puzzles import toys
from puzzles.tricks import BACKGROUND_SIZE, add_prop, dart, hop, perform, place, prop, rock, spin, swell, twirl


@recipe
def nursery(pack):
    b = Backdrop(*BACKGROUND_SIZE, seed=1)
    indoor.wall(b, YELLOW.light(0.6))
    indoor.floor(b, 290, CREAM, MINT)
    indoor.bunting(b, 1060)
    b.put(indoor.window(340, TEAL), 1790, 520, BOTTOM)
    indoor.shelf(b, 440, 670, place(0.3, 0.75)[1] - 95)
    indoor.shelf(b, 40, 340, 620, [art(name, 115) for name in ("books", "abacus")])
    indoor.counter(b, place(0.236, 0.425)[1] - 80, CORAL.light(0.2), left=60, right=650, bottom=250, depth=36)
    b.stand(art("potted-plant", 260), 2040, 230)
    add_background(pack, "puzzle_asilo_bg.jpg", b)

    add_prop(pack, "unicorno", prop(art("unicorn", 190).flipped(), (-90, 0)), rock(10, 5), hop(40))
    add_prop(pack, "bicchiere", prop(toys.pencil_cup(180), (0, 8)), rock(14))
    add_prop(pack, "trottola", prop(toys.spinning_top(180)), twirl(), rock(9, 4, 0.34))
    add_prop(pack, "coniglietto", prop(art("rabbit", 200).flipped()), hop(80, 3, 0.32))
    add_prop(pack, "robottino", prop(toys.robot(220), (0, 20)), rock(7, 6), dart(-70))
    paint = prop(toys.paint_pot(180))
    splash = paint.animation("animation")
    for name, colour, reach in (("left", PINK, -90), ("middle", YELLOW, -15), ("right", TEAL, 70)):
        paint.part(name, Picture(44, 44).fill(circle(22, 22, 20), colour), (0, 40), tint=WHITE.alpha(0))
        splash.move(name, {0.5: (reach, 150 - abs(reach) / 2)}, EASE_OUT).fade(name, {0.05: 1, 0.5: 1, 0.8: 0})
    add_prop(pack, "colore", paint, hop(25))


def _toy_car():
    car = prop(art("racing-car", width=270), (0, 62), pivot=(85, 20))
    car.animation("animation").rotate("body", {0.5: -28, 0.9: -24})
    car.animation("back").rotate("body", {0: -24, 0.3: 0, 0.42: -4, 0.55: 0}, EASE_IN)
    perform(car, "animation_drive", rock(2, 18, 0.1))
    return car


@recipe
def bedroom(pack):
    b = Backdrop(*BACKGROUND_SIZE, seed=2)
    indoor.wall(b, LILAC, "stars")
    indoor.floor(b, 320)
    indoor.rug(b, 1080, 140, 1300, SKY)
    b.put(indoor.window(330, PINK), 1790, 600, BOTTOM)
    b.stand(art("bed", width=480), 2010, 230)
    indoor.counter(b, place(0.225, 0.5)[1] - 95, TEAL.light(0.3), left=220, right=650, bottom=270, depth=36)
    b.put(art("framed-picture", 170), 190, 720).put(art("alarm-clock", 100), 290, 440, BOTTOM)
    add_background(pack, "puzzle_cameretta_bg.jpg", b)

    pack["puzzle_cameretta_ogg05.png"] = toys.star_garland(110)
    pack["puzzle_cameretta_ogg06.png"] = toys.piano(150)
    for index in range(len(toys.PIANO_KEYS)):
        pack[f"puzzle_cameretta_ogg06_{index + 1}.png"] = toys.lit_piano_key(150, index)
    add_prop(pack, "orsetto", prop(art("teddy-bear", 200)), rock(10, 3, 0.3), swell(1.12, 0.9))
    add_prop(pack, "dinosauro", prop(art("t-rex", 200).flipped()), swell(1.25, 1), rock(5, 8, 0.12))
    add_prop(pack, "tamburello", prop(toys.tambourine(180)), rock(16, 8, 0.1))
    ball = prop(art("basketball", 150), pivot=(0, 0))
    perform(ball, "palla_arancione", hop(170, 2, 0.5), spin())
    ball.save(pack, "palla")
    _toy_car().save(pack, "macchinina")


def _parachuting_squirrel():
    """Leaps up and opens its parachute; then floats back down."""
    rig = Rig()
    rig.bone("flier", (0, 0))
    rig.part("parachute", toys.parachute(200), (0, 130), pivot=(0, 30), parent="flier", tint=WHITE.alpha(0))
    rig.part("body", art("chipmunk", 150).flipped(), parent="flier")
    leap = rig.animation("animation").move("flier", {0.7: (60, 430)}, EASE_OUT)
    leap.fade("parachute", {0.45: 0, 0.55: 1}).scale("parachute", {0: 0.2, 0.45: 0.2, 0.7: 1})
    fall = rig.animation("animation_back").move("flier", {0: (60, 430), 1.8: (0, 0)}, LINEAR)
    fall.rotate("flier", {0.4: 12, 0.9: -12, 1.4: 8, 1.8: 0}).fade("parachute", {0: 1, 1.8: 1, 2.1: 0})
    return rig


def _showering_squirrel():
    rig = Rig()
    shower = Picture(150, 270).stroke(line((135, 10), (135, 255), (60, 255), (50, 240)), GREY, 12)
    rig.part("shower", shower.solid(polygon((20, 215), (80, 215), (50, 245), corner=5), GREY.light(), 3), (20, 55))
    rig.part("body", art("chipmunk", 130), (-5, 25), pivot=(0, -40))
    drops = Picture(70, 40)
    for x in (10, 35, 60):
        drops.stroke(line((x, 8), (x, 32)), WATER, 7)
    rig.part("drops", drops, (-5, 115))
    rig.part("tub", toys.bath_tub(110), (0, -45))
    rig.animation("loop").move("drops", {0.5: (0, -55)}, LINEAR).fade("drops", {0.3: 1, 0.5: 0})
    perform(rig, "animation", rock(12, 7), hop(35, 3))
    return rig


@recipe
def tree_house(pack):
    b = Backdrop(*BACKGROUND_SIZE, seed=3)
    sky.sky(b, sky.DAY, 300)
    sky.clouds(b, 620, 820, 110)
    plants.hedge(b, 400, 100, LIME.mix(MINT))
    land.ground(b, 310)
    plants.grass(b, 10, 280)
    plants.flowers(b, 0, 80)
    for x in (290, 1870):
        b.fill(polygon((x - 120, 240), (x - 75, 380), (x - 70, 1080), (x + 70, 1080), (x + 75, 380), (x + 120, 240),
                       corner=30), EARTH)
    plants.canopy(b, 190)
    b.put(land.house(330, PEACH), 250, 460, BOTTOM)
    indoor.shelf(b, 40, 600, 464)
    indoor.shelf(b, 1500, 2040, place(0.75, 0.64)[1] - 98)
    for x in (1930, 2010):
        b.stroke(line((x, 570), (x, 250)), SAND, 8)
    for y in range(290, 570, 60):
        b.stroke(line((1922, y), (2018, y)), WOOD, 14)
    add_background(pack, "puzzle_casetta_bg.jpg", b)

    pack["puzzle_casetta_ogg04a.png"] = Picture(60, 230).stroke(line((10, 8), (50, 222)), CREAM, 10)
    pack["puzzle_casetta_ogg04b.png"] = toys.pinwheel(180)
    pack["puzzle_cameretta_ogg07.png"] = toys.rocket(230)
    pack["puzzle_cameretta_ogg08.png"] = toys.aeroplane(130)
    _parachuting_squirrel().save(pack, "scoiattolo_paracadute")
    _showering_squirrel().save(pack, "scoiattolo_doccia")


def _balloon():
    picture = Picture(150, 330).stroke(curve((75, 4), (66, 60), (82, 120), (75, 170)), WHITE, 4)
    picture.solid(ellipse(75, 240, 68, 82) + polygon((75, 165), (63, 148), (87, 148)), CORAL, 3)
    rig = prop(picture.fill(ellipse(48, 275, 11, 20), WHITE.alpha(0.6)), (0, 30))
    perform(rig, "palloncino_01", swell(1.45, 1.3))
    perform(rig, "palloncino_02", swell(0.6, 1.3), rock(22, 6))
    return rig


@recipe
def park(pack):
    b = places.meadow(*BACKGROUND_SIZE, seed=6, floor=0.34)
    land.fence(b, 290, 110, WHITE, left=330, right=1830)
    water.pond(b, 400, 100, 520, 170)
    b.fill(ellipse(place(0.213, 0.132)[0], 85, 105, 28), LEAF, LEAF.dark(), 3)
    b.fill(ellipse(1400, 60, 380, 80), SAND, WOOD, 10)
    b.stroke(curve((2080, 600), (1850, 680), (1650, 694), (1510, 690)), EARTH, 26)
    for x, angle in ((1720, 55), (1830, 110), (1780, -70)):
        plants.big_leaf(b, x, 688, 95, angle, LEAF)
    b.stand(plants.tree(800), 2090, 250)
    add_background(pack, "puzzle_giardinetti_bg.jpg", b)

    pack["puzzle_giardinetti_ogg01.png"] = art("kite", 220)
    pack["puzzle_giardinetti_ogg07.png"] = art("delivery-truck", height=150)
    _balloon().save(pack, "palloncino")
    add_prop(pack, "rana", prop(toys.frog(135)), hop(120, 2, 0.5))
    add_prop(pack, "uccellino", prop(art("bird", 130), (0, 62)), hop(35, 3, 0.3), rock(8, 3, 0.3))
    digger = prop(toys.digger(150), (40, 75))
    digger.part("arm", toys.digger_arm(140), (-80, 75), pivot=(-16, 60), parent="body")
    digger.animation("animation").rotate("arm", {0.4: 4, 0.9: -38, 1.2: -38, 1.6: 0})
    add_prop(pack, "ruspa", digger, dart(-70, 0, 1.6))
