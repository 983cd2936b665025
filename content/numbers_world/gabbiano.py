"""Numbers 15: the seagull ("gabbiano") rides its skateboard as hard as the volume bar says. The child lights
as many of the bar's nine segments as the number that drops in, then presses play.

The page fixes where the segments stand on the panel and puts the panel and the seagull at the middle of
the background's foot; the seagull's skeleton stands its board above the panel, so that a touch on the bar
never starts a ride."""

import copy

from kit.buttons import button, panel
from kit.palette import BLUE, GREEN, GREY, INK, ORANGE, PURPLE, RED, STONE, WHITE, WOOD, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.rig import EASE_IN, EASE_OUT, LINEAR
from kit.scenery import places
from kit.shapes import circle, rect
from kit.text import title
from kit.xml import tag
from mascot.acting import BACK, FRONT, RAISED, Act, hold, swing
from mascot.figure import GROUND, build

BACKGROUND = "cont_gabb_bg.jpg"
# The segments' middles and feet on the panel, left to right, as the page has them.
SEGMENTS = [(273, 55), (394, 55), (519, 55), (642, 55), (759, 55), (874, 55), (993, 54), (1114, 53), (1226, 52)]
SEGMENT_WIDTH = 100
PANEL_SIZE = (1500, 340)
CURSOR_Y = 40  # The cursor's middle on the panel.
ROUNDS = [(1, 3), (3, 6), (5, 9)]  # Exactly three, from 1 to 9: the bar has nine segments.
COLOURS = [GREEN, GREEN.mix(YELLOW, 0.3), GREEN.mix(YELLOW, 0.65), YELLOW, YELLOW.mix(ORANGE, 0.5), ORANGE,
           ORANGE.mix(RED, 0.4), RED, RED.mix(PURPLE, 0.3)]

# The seagull's skeleton: the mascot shrunk to this share and turned to face right, standing with its
# board's wheels this high above the skeleton's origin, and this far left of it, in the skeleton's units.
SHRINK = 0.4
WHEELS = 560
LEFT = -260
BOARD_Y = GROUND - 135  # The board's middle, under the mascot's feet, before the skeleton is shrunk.
BOARD_HEIGHT = 330  # Its wheels reach the bottom of it.


def segment_height(number):
    return 110 + 16 * number


def seaside(seed):
    scene = places.beach(2048, 1152, seed=seed, floor=0.36)
    # A boardwalk across the beach, on which the panel stands.
    scene.fill(rect(-200, 0, 2248, 300), Gradient(WOOD.light(0.2), WOOD.dark(0.1)))
    for x in range(-200, 2248, 90):
        scene.fill(rect(x, 0, x + 6, 300), WOOD.dark(0.3))
    return scene


def volume_panel():
    """A console with the nine places of the bar, dim, and a groove for the cursor."""
    width, height = PANEL_SIZE
    picture = panel(width, height, BLUE.dark(0.2), BLUE.dark(0.5), corner=40, border=14)
    picture.fill(rect(SEGMENTS[0][0] - 60, CURSOR_Y - 8, SEGMENTS[-1][0] + 60, CURSOR_Y + 8, 8), INK)
    for number, (x, y) in enumerate(SEGMENTS, 1):
        picture.fill(rect(x - SEGMENT_WIDTH / 2, y, x + SEGMENT_WIDTH / 2, y + segment_height(number), 14),
                     WHITE.alpha(0.14), WHITE.alpha(0.35), 4)
    return picture


def segment(number):
    picture = Picture(SEGMENT_WIDTH, segment_height(number))
    colour = COLOURS[number - 1]
    return picture.solid(rect(2, 2, SEGMENT_WIDTH - 2, picture.height - 2, 14), colour, 3)


def cursor():
    """A lever whose middle stands in the groove and whose knob rises beside the segments."""
    picture = Picture(60, 300)
    picture.solid(rect(24, 150, 36, 270, 6), STONE, 2)
    picture.solid(circle(30, 150, 22), GREY.dark(0.3), 3)
    return picture.solid(circle(30, 266, 28), ORANGE, 4).fill(circle(22, 274, 8), WHITE.alpha(0.6))


def number_sign(number):
    return title(str(number), 240, RED.mix(ORANGE, 0.3))


def _reshape(rig):
    """Shrinks the rig, mirrors it and lifts it, with its pictures, boxes and moves."""
    kx, ky = -SHRINK, SHRINK
    rig.origin = (0, 0)  # WHEELS and LEFT measure from the reshaped rig's own (0, 0).
    for bone in rig.bones.values():
        bone.at = (kx * bone.at[0] + LEFT, ky * bone.at[1] + WHEELS - ky * (BOARD_Y - BOARD_HEIGHT / 2))
    for slots in rig.skins.values():
        for attachments in slots.values():
            for attachment in attachments.values():
                if hasattr(attachment, "centre"):
                    attachment.centre = (kx * attachment.centre[0], ky * attachment.centre[1])
                    attachment.scale = (kx * attachment.scale[0], ky * attachment.scale[1])
                    attachment.angle = -attachment.angle
                else:
                    attachment.points = [(kx * x, ky * y) for x, y in attachment.points]
    for animation in rig.animations.values():
        for (kind, _), timeline in animation.timelines.items():
            for time, (value, ease) in timeline.items():
                if kind == "move":
                    timeline[time] = ((kx * value[0], ky * value[1]), ease)
                elif kind == "rotate":
                    timeline[time] = (-value, ease)


def _board(rig):
    board = Picture(760, 150)
    board.solid(rect(10, 70, 750, 120, 24), RED, 5).fill(rect(40, 106, 720, 114, 4), WHITE.alpha(0.5))
    for x in (160, 600):
        board.solid(circle(x, 40, 34), YELLOW, 5).fill(circle(x, 40, 12), INK)
    rig.part("skateboard", board.resized(BOARD_HEIGHT * board.width / board.height, BOARD_HEIGHT), at=(0, BOARD_Y),
             parent="root")


def _ride(rig):
    """The rides, written as the mascot faces (left, in its big units) and turned with the rest."""
    forward = -1  # The mascot faces left until the rig is turned.

    def roll(name):
        """Moves the root, which carries the board too."""
        return rig.animation(name).move

    start = Act(rig, "skateboard_start").squash(hold(0, 0.8, 0.12)).arms(swing(0, 0.8, 2, -30, 40)).say("grin", 0.2, 0.7)
    start.keys.move("root", {0.3: (0, 0), 0.8: (forward * 250, 0)}, EASE_IN)

    for name, turns in (("skateboard_ok1", 0), ("skateboard_ok2", 360)):
        act = Act(rig, name).arms({0.2: 40, 0.45: RAISED, 1.3: RAISED, 1.6: 0}).close_eyes(0.4, 1.4)
        act.mouth({0.1: "grin"}).effect("sparkle", 0.5, 1.5)
        roll(name)("root", {0: (forward * 250, 0), 0.25: (forward * 300, 0)})
        roll(name)("root", {0.7: (forward * 150, 1100)}, EASE_OUT)
        roll(name)("root", {1.15: (0, 0)}, EASE_IN)
        act.keys.rotate("skateboard", {0.3: 0, 1.0: turns})
        act.squash({1.15: 0, 1.25: 0.12, 1.6: 0})

    happy = Act(rig, "skateboard_happy").hop(0, 0.9, 300).arms(swing(0, 1.6, 4, RAISED, 60)).close_eyes(0.1, 1.5)
    happy.mouth({0: "grin", 1.5: "smile"}).effect("heart", 0.2, 1.4)

    over = Act(rig, "skateboard_over1").say("gape", 0.1, 1.4).arms(hold(0, 1.4, 150)).stare(hold(0, 1.4, 0.15), 0.6)
    roll("skateboard_over1")("root", {0: (forward * 250, 0), 0.5: (forward * 900, 500), 1.4: (forward * 3600, 1000)},
                             LINEAR)
    over.keys.rotate("root", {0.5: 0, 1.4: 200})

    for index, name in enumerate(("skateboard_less1", "skateboard_less2")):
        act = Act(rig, name).brows(hold(0, 1.8, 1), worry=24).mouth({0.2: "wobble", 1.7: "frown"})
        act.arms(swing(0.4, 1.2, 3, 120, 60))
        reach = 500 + 200 * index
        roll(name)("root", {0: (forward * 250, 0), 0.5: (forward * reach, 0)}, EASE_OUT)
        roll(name)("root", {0.9: (forward * reach, 0)})
        roll(name)("root", {1.8: (-forward * 3600, 0)}, EASE_IN)
        act.keys.rotate("root", {0.9: 0, 1.05: 10, 1.2: -8, 1.3: 0})

    Act(rig, "skateboard_out").arms({0.3: RAISED, 1.2: RAISED}, FRONT).say("grin", 0.1, 1.1)
    roll("skateboard_out")("root", {0.2: (0, 0), 1.2: (forward * 3600, 0)}, EASE_IN)
    inwards = Act(rig, "skateboard_in").arms({0: 60, 0.8: 0}, BACK).mouth({0: "grin", 0.8: "smile"})
    roll("skateboard_in")("root", {0: (-forward * 3600, 0), 0.8: (0, 0)}, EASE_OUT)
    inwards.squash({0.8: 0, 0.9: 0.08, 1.0: 0})

    # A second doubtful face, glancing the other way.
    (Act(rig, "doubtful_2").lean(hold(0, 1.4, 9, ramp=0.3)).gaze(hold(0, 1.4, (0.7, 0.7), (0, 0)))
     .mouth({0.1: "wobble", 1.3: "smile"}).brows(hold(0, 1.4, 1.1), sides=BACK).arms(swing(0, 1.4, 5, 165, 148), FRONT)
     .effect("thought", 0.25, 1.35, BACK, (40, 40), (30, 70), 1.15))
    for name in ("skateboard_balletto_1", "skateboard_balletto_2", "skateboard_balletto_3"):
        rig.animations[name] = copy.deepcopy(rig.animations[name.removeprefix("skateboard_")])


@recipe
def skeleton(pack):
    rig = build("gabbiano")
    _board(rig)
    _ride(rig)
    _reshape(rig)
    rig.save(pack, "skin_SKATE")


@recipe
def page(pack):
    pack[BACKGROUND] = seaside(15)
    pack["cont_gabb_pannello.png"] = volume_panel()
    for number in range(1, len(SEGMENTS) + 1):
        pack[f"cont_gabb_volume_{number}.png"] = segment(number)
        pack[f"cont_gabb_{number}.png"] = number_sign(number)
    pack["cont_gabb_cursore.png"] = cursor()
    pack["cont_gabb_btn_play.png"] = button("play", size=190, colour=GREEN)
    steps = [tag("step", id=id, counter=counter) for id, counter in enumerate(ROUNDS, 1)]
    pack.add_key("counterData_Numbers.xml", tag("key", tag("steps", steps), id=15, img=BACKGROUND))
