"""A runner game: its two panels of scenery, the things on its track, and its data."""

from kit.palette import CREAM, INK, RAINBOW, WHITE, YELLOW
from kit.picture import Picture
from kit.scenery import land
from kit.scenery.backdrop import WIDEST_SCREEN
from kit.shapes import circle, line, polygon, rect, star
from kit.xml import fields, tag

# The two panels take turns, so each must fill the widest screen alone.
HEIGHT = 900
WIDTH = round(WIDEST_SCREEN * HEIGHT)
HORIZON = 0.55  # of the height
LANES = ((0.025, 0.245), (0.295, 0.515))  # the near and the far strip on which the character is seen to stand

# Along the track, in screen heights.
PANELS = 8
LENGTH = PANELS * WIDEST_SCREEN
SPEED = 0.5  # a second
FIRST_COIN, COIN_SPACING = 1.25, 0.75
FINISH_BEYOND_END = 0.95  # the scenery stops with the finish in sight, and the character dashes through it


def lanes(scene, colour):
    """Draws the two lanes from side to side."""
    for bottom, top in LANES:
        strip = rect(scene.left, bottom * HEIGHT, scene.right, top * HEIGHT)
        scene.fill(strip, colour, colour.light(0.4), 10)


def dirt_lanes(scene, colour):
    """Lanes with pebbles, which show the speed."""
    lanes(scene, colour)
    for bottom, top in LANES:
        land.pebbles(scene, bottom * HEIGHT + 20, top * HEIGHT - 15, colour, 170)


def panel_pair(scene):
    """Two pictures that join without a seam either way round. Stand different things on each."""
    first = scene.cropped(0, 0, WIDTH, HEIGHT)
    return first, first.flipped()


def finish_gate(colour):
    """A chequered line across both lanes, under a string of flags."""
    gate, near, far = Picture(380, HEIGHT), (300, 14), (80, HORIZON * HEIGHT - 20)

    def on_ground(column, row):
        share = row / 10
        return near[0] + (far[0] - near[0]) * share + 36 * column, near[1] + (far[1] - near[1]) * share

    for row in range(10):
        for column in (-1, 0):
            corners = (on_ground(column + dx, row + dy) for dx, dy in ((0, 0), (1, 0), (1, 1), (0, 1)))
            gate.fill(polygon(*corners), INK if (row + column) % 2 else WHITE)
    tops = (far[0], 860), (near[0], 740)
    for (x, y), (_, top) in zip((far, near), tops):
        gate.solid(rect(x - 11, y - 8, x + 11, top, 10), colour, 3).solid(circle(x, top + 10, 22), YELLOW, 3)
    string = line(*tops).moved(0, -25)
    gate.stroke(string, CREAM, 6)
    for index in range(4):
        x, y, heading = string.along(0.17 + 0.22 * index)
        gate.fill(polygon((-26, 0), (26, 0), (0, -75), corner=6).rotated(heading).moved(x, y), RAINBOW[index])
    return gate


def startled(flier):
    """A creature that has been bumped into: it turns tail and sees stars."""
    picture = flier.flipped()
    for place in ((0.12, 0.85), (0.88, 0.88), (0.5, 0.9), (0.12, 0.2)):
        picture.solid(star(*picture.at(*place), picture.height * 0.1), YELLOW, 2)
    return picture


def add_runner(pack, world, stem, *, panels, coin, obstacle, finish, celebration, levels=(0.225, 0.495),
               hit_obstacle=None, mascot=None, crumbs=(), reach=0.0):
    """Adds RunnerData_`world`.xml and its pictures, whose names begin with `stem`.

    The coin and the obstacle keep the size that they have beside the panels. `levels` are the heights of the
    character's position in the two lanes, as fractions of the screen; the default suits the mascot.
    `mascot` is (skeleton, skin), and `reach` how far behind its position, in its widths, it takes a coin.
    """

    def add(name, picture):
        pack[f"{stem}_{name}"] = picture
        return f"{stem}_{name}"

    pack[f"RunnerData_{world}.xml"] = tag(
        "data",
        fields(bg_sfondo1=add("bg1.jpg", panels[0]), bg_sfondo2=add("bg2.jpg", panels[1]),
               n_tot_sfondi=PANELS, vel_game=SPEED * HEIGHT),
        mascot and fields(brum_skel=f"{mascot[0]}.skel", brum_atlas=f"{mascot[0]}.atlas",
                          brum_skin=mascot[1]),
        [tag(f"pos_lev{number}", x=0.29, y=y) for number, y in enumerate(levels, 1)],
        fields(spr_coin=add("coin.png", coin), coin_scale=100 * coin.height / HEIGHT,
               begin_contact_coin_posx=reach, coins_start_pos_x=FIRST_COIN / LENGTH, coins_end_pos_x=0.0,
               coins_distance_x=COIN_SPACING / LENGTH),
        [tag(f"color{number}_coin", r=colour.r, g=colour.g, b=colour.b)
         for number, colour in enumerate(crumbs)],
        fields(use_obstacle=True, spr_obstacle=add("ostacolo.png", obstacle),
               obstacle_scale=100 * obstacle.height / HEIGHT, n_lastobstacle=3, percentage_obstacle=50),
        hit_obstacle and tag("spr_obstacle_colpito", add("ostacolo_colpito.png", hit_obstacle)),
        fields(spr_traguardo=add("traguardo.png", finish), traguardo_sup=0,
               traguardo_pos_x=-FINISH_BEYOND_END / LENGTH, finalAnimationFiles=celebration))
