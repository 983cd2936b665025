"""Everything the mascot does.

The game blends from one animation to the next only briefly, so each starts and ends in the pose that its
neighbours have: standing, curled up ("close_"), or waiting with its mouth open.
"""

from functools import partial

from kit.rig import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT
from mascot.acting import BACK, BOTH, FRONT, RAISED, Act, cycle, hold, swing

_STILL = (0, 0)


def animate(rig):
    act = partial(Act, rig)
    for group in (_idling, _gestures, _joy, _worry, _eating, _dancing, _running, _sleeping, _overlays):
        group(act)


def _breathe(act, length, breaths=1):
    return act.squash(cycle(length, 0, -0.03, breaths)).tail(cycle(length, 0, 9, breaths))


def _idling(act):
    (_breathe(act("idle_breath"), 3.6, 2).arms(cycle(3.6, 0, 7, 2)).ears(cycle(3.6, 0, -5, 2))
     .face(cycle(3.6, _STILL, (0, 12), 2)).blink(2.3))


def _gestures(act):
    """The four that the mascot makes both standing and curled up."""
    for prefix, curled in (("", 0), ("close_", 1)):
        (act(prefix + "wink").curl({0: curled}).close_eyes(0.12, 0.75, sides=FRONT).say("grin", 0.1, 0.8)
         .lean(hold(0, 0.9, 7)).brows(hold(0, 0.9, 1), sides=BACK).brows(hold(0, 0.9, -0.7), sides=FRONT)
         .squash({0.12: 0.05, 0.3: -0.03, 0.9: 0}).effect("sparkle", 0.2, 0.85, FRONT, (0, -260), (60, 80)))

        high = 108 + 95 * curled
        (act(prefix + "bye").curl({0: curled}).say("grin", 0.1, 1.2).lean(hold(0, 1.3, -6, ramp=0.25))
         .arms(swing(0.05, 1.3, 6, high + 14, high - 26), FRONT).brows(hold(0, 1.3, 0.8)).tail(swing(0, 1.3, 5, 14, -6)))

        (act(prefix + "raspberry").curl({0: curled}).tongue(0.25, 1.1).close_eyes(0.2, 1.1, "tight")
         .squash({0.2: -0.07, 0.32: 0.07, 1: 0.04, 1.2: 0}).cheeks(hold(0.05, 1.2, 1.5, 1))
         .lean(swing(0.25, 1.2, 6, 4, -2)).ears(swing(0.2, 1.2, 6, 16, -10))
         .arms(swing(0.1, 1.2, 6, 100, 70) if not curled else {}))

        (act(prefix + "no").curl({0: curled}).face(swing(0, 1, 4, (-105, -10), (125, -10), _STILL))
         .lean(swing(0, 1, 4, 3.5, -3.5)).mouth({0.06: "frown", 0.94: "smile"}).close_eyes(0.1, 0.85, "shut")
         .brows(hold(0, 1, 0.4), worry=45).ears(hold(0, 1, 18)))


def _joy(act):
    (act("happy_1").hop(0, 0.9, 300).arms({0.16: -15, 0.4: RAISED, 0.62: 100, 0.9: 0}).say("grin", 0.12, 0.85)
     .close_eyes(0.14, 0.8).brows(hold(0, 0.9, 1)).effect("sparkle", 0.3, 0.9))

    (act("happy_2").hop(0, 0.55, 130).hop(0.55, 0.55, 160).arms(swing(0, 1.1, 5, -105, -35)).say("grin", 0.08, 1.05)
     .brows(hold(0, 1.1, 1)).stare(hold(0, 1.1, 0.05), 1.12).tail(swing(0, 1.1, 6, 18, -8)))

    (act("happy_3").lean(swing(0, 1.2, 4, 11, -11)).squash(swing(0, 1.2, 7, 0.06, -0.04)).say("grin", 0.08, 1.12)
     .arms(swing(0, 1.2, 4, 50, RAISED), FRONT).arms(swing(0, 1.2, 4, RAISED, 50), BACK).close_eyes(0.08, 1.1)
     .ears(swing(0, 1.2, 7, 12, -8)).effect("heart", 0.25, 1.15))

    (act("smile_1").close_eyes(0.1, 0.95).jaw(hold(0, 1.1, (1.3, 1.2), 1)).cheeks(hold(0, 1.1, 1.45, 1))
     .lean({0.35: -7, 0.75: -5, 1.1: 0}).arms(hold(0, 1.1, -90, ramp=0.25)).tail(swing(0, 1.1, 4, 16, -6))
     .effect("heart", 0.25, 1.05, FRONT))

    (act("smile_2").close_eyes(0.05, 1.2).mouth({0.08: "grin", 1.22: "smile"}).lean(hold(0, 1.3, -7))
     .jaw(swing(0, 1.3, 9, 1.25, (1.1, 0.8), 1)).squash(swing(0, 1.3, 9, -0.05, 0.05))
     .face(hold(0, 1.3, (10, 45), _STILL)).arms(hold(0, 1.3, -85)).ears(swing(0, 1.3, 9, 9, -5)))

    (act("amazed").squash({0.12: 0.08, 0.3: -0.11, 0.85: -0.07, 1.1: 0}).say("oh", 0.14, 1)
     .stare(hold(0.1, 1.1, 0.17), 1.1).brows(hold(0.1, 1.1, 1.4)).arms(hold(0.1, 1.1, 65)).ears(hold(0.1, 1.1, -14))
     .effect("sparkle", 0.25, 1))


def _fright(act, length):
    return (act.brows(hold(0, length, 1, ramp=0.1), worry=24).ears(hold(0, length, 30, ramp=0.12))
            .effect("drop", 0.2, length - 0.05, BACK, (-110, -200), (90, -170)))


def _worry(act):
    (act("doubtful").lean(hold(0, 1.4, -9, ramp=0.3)).gaze(hold(0, 1.4, (-0.7, 0.7), _STILL))
     .mouth({0.1: "wobble", 1.3: "smile"}).brows(hold(0, 1.4, 1.1), sides=FRONT).brows(hold(0, 1.4, -0.5), sides=BACK)
     .arms(swing(0, 1.4, 5, 165, 148), BACK).effect("thought", 0.25, 1.35, FRONT, (40, 40), (30, 70), 1.15))

    (_fright(act("scared"), 1.1).shift({0.14: (40, 150)}, EASE_OUT).shift({0.3: (50, 0)}, EASE_IN)
     .shift({0.9: (50, 0), 1.1: _STILL}).squash({0.12: -0.13, 0.36: 0.08, 1.1: 0}).lean(swing(0.3, 1.1, 10, -4, 0))
     .stare(hold(0, 1.1, 0.18, ramp=0.1), 0.6).say("gape", 0.04, 1).arms(hold(0, 1.1, 105, ramp=0.12)))

    (_fright(act("scared_2"), 1.2).squash(hold(0, 1.2, 0.13)).shift(swing(0, 1.2, 16, (16, 0), (-16, 0), _STILL))
     .close_eyes(0.05, 1.1, "tight").mouth({0.05: "wobble", 1.12: "smile"}).arms(hold(0, 1.2, -140)))

    glances = {0.15: -1, 0.45: -1, 0.6: 1, 0.9: 1, 1.05: -1, 1.3: 0}
    (_fright(act("scared_3"), 1.3).face({time: (80 * way, 0) for time, way in glances.items()})
     .gaze({time: (way, 0) for time, way in glances.items()}).stare(hold(0, 1.3, 0.12), 0.7)
     .mouth({0.05: "wobble", 1.22: "smile"}).arms(swing(0, 1.3, 10, -105, -90)))


def _appetite(act, keys):
    """From 0 standing to 1 waiting for food, wide-eyed and with its mouth open."""

    def blend(rest, eager):
        return {time: eager if share else rest for time, share in keys.items()}

    return act.face(blend(_STILL, (-10, 40))).brows(keys).arms(blend(0, 35)).stare(blend(0, 0.06), 1.08)


def _snap_shut(act):
    return _appetite(act, {0: 1, 0.18: 0}).mouth({0: "gape"}).jaw({0.11: (0.8, 0.25), 0.12: 1})


def _eating(act):
    _appetite(act("opening_mouth"), {0: 0, 0.25: 1}).mouth({0: "gape"}).jaw({0: (0.6, 0.2), 0.18: 1.08, 0.25: 1})
    (_appetite(act("open_mouth"), {0: 1}).mouth({0: "gape"}).jaw(cycle(0.9, 1, (1.04, 1.1)))
     .squash(cycle(0.9, 0, -0.035)).tail(cycle(0.9, 0, 18, 2)))
    _snap_shut(act("closing_mouth_1")).mouth({0.12: "smile"}).squash({0.14: 0.04, 0.3: 0})
    _snap_shut(act("closing_mouth_chewing")).chew(0.12, 0.95, 3).close_eyes(0.2, 0.9)
    act("closing_mouth_chewing_1").chew(0, 0.6, 3).close_eyes(0, 0.6)
    (act("closing_mouth_chewing_2").chew(0, 0.55, 2).squash({0.68: -0.1, 0.8: 0.07, 0.92: 0})
     .face({0.55: _STILL, 0.68: (0, 45), 0.8: (0, -20), 0.92: _STILL}).close_eyes(0.55, 0.85, "shut"))

    (act("happiness_food_1").close_eyes(0.05, 1.1).arms(swing(0, 1.2, 6, -110, -70), FRONT).tongue(0.15, 0.7)
     .mouth({0.15: "smile"}).lean(swing(0, 1.2, 3, -5, 4)).cheeks(hold(0, 1.2, 1.4, 1)).effect("heart", 0.3, 1.15))
    (act("happiness_food_2").hop(0, 0.55, 120).hop(0.55, 0.6, 220).say("grin", 0.08, 1.05).close_eyes(0.5, 1.05)
     .arms(swing(0, 1.15, 3, RAISED, 40)).effect("heart", 0.5, 1.15))
    (act("burp").squash({0.15: 0.1, 0.25: -0.12, 0.5: -0.04, 0.65: 0.04, 1.2: 0}).mouth({0.02: "pursed"})
     .say("oh", 0.2, 0.6).stare({0.15: 0, 0.25: 0.15, 0.6: 0}, 0.75).close_eyes(0.65, 1.15)
     .cheeks({0.15: 1.6, 0.25: 1, 0.6: 1, 0.8: 1.5, 1.2: 1}).arms(hold(0.55, 1.2, -125), FRONT)
     .effect("puff", 0.22, 0.9, FRONT, (-440, -900), (660, 420), 0.9))

    # Bends down and rummages: the game puts the catch into its hand after 1.166 s.
    (act("pesca").lean({0.3: 15, 0.5: 11, 0.7: 16, 0.9: 11, 1.1: 16, 1.4: -3, 1.6: 0})
     .squash(hold(0, 1.4, 0.1, ramp=0.3))
     .face(hold(0, 1.4, (-45, -55), _STILL, 0.3)).gaze(hold(0, 1.4, (-0.6, -0.8), _STILL))
     .mouth({0.15: "pursed"}).say("grin", 1.17, 1.55))


def _dancing(act):
    """A jump that opens the dance, the dance itself, and a bow."""
    opening = act("balletto_1").hop(0, 1, 360).arms({0.18: -15, 0.45: RAISED, 1: 85}).close_eyes(0.15, 0.9)
    opening.mouth({0.12: "grin"}).effect("sparkle", 0.35, 1)
    opening.keys.rotate("hips", {0.2: 0, 0.74: 360})

    dance = act("balletto_2").mouth({0: "grin"}).close_eyes(0.8, 1.6).jaw(cycle(1.6, 1, 1.15, 4))
    sway = {0.2 * i: (0, 1, 0, -1)[i % 4] for i in range(9)}
    dance.shift({time: (-70 * way, 85 * abs(way)) for time, way in sway.items()})
    dance.keys.rotate("hips", {time: 10 * way for time, way in sway.items()})
    dance.arms({time: 85 - 50 * way for time, way in sway.items()}, FRONT)
    dance.arms({time: 85 + 50 * way for time, way in sway.items()}, BACK)
    dance.face({time: (-45 * way, 0) for time, way in sway.items()})
    dance.squash(cycle(1.6, 0.07, -0.06, 4)).ears(cycle(1.6, 12, -10, 4)).tail(cycle(1.6, -6, 18, 4))
    dance.effect("heart", 0.05, 0.8, FRONT).effect("sparkle", 0.85, 1.6, BACK)

    (act("balletto_3").arms({0: 85, 0.2: RAISED, 0.5: -80, 0.75: -80, 1: 0}, FRONT)
     .arms({0: 85, 0.2: RAISED, 0.5: 60, 0.75: 60, 1: 0}, BACK).mouth({0: "grin", 0.4: "smile"})
     .squash({0: 0.07, 0.2: -0.08, 0.5: 0.14, 0.75: 0.14, 1: 0}).lean(hold(0.25, 1, 10, ramp=0.25))
     .face(hold(0.25, 1, (-20, -70), _STILL, 0.25)).close_eyes(0.3, 0.9))


def _running(act):
    (act("run").stride(0.44, 210, 130).lean({0: 9}).mouth({0: "grin"}).face({0: (-45, 0)}).gaze({0: (-0.8, 0)})
     .shift(cycle(0.44, _STILL, (0, 70), 2)).squash(cycle(0.44, 0.05, -0.04, 2)).ears(cycle(0.44, 2, 16, 2))
     .arms(cycle(0.44, 70, -40), FRONT).arms(cycle(0.44, -30, 70), BACK).tail(cycle(0.44, -8, 14, 2)))
    # The page moves the runner through the air; this is the pose that goes with it.
    (act("jump").lean({0: 9, 0.2: -8, 0.55: 9}).mouth({0: "grin"}).face({0: (-45, 0), 0.2: (-35, 40), 0.55: (-45, 0)})
     .squash({0: 0, 0.1: -0.12, 0.3: 0, 0.45: -0.05, 0.55: 0.08}).arms({0: 20, 0.15: RAISED, 0.4: 100, 0.55: 30})
     .feet(hold(0, 0.55, -35)).ears({0.12: 22, 0.42: -14, 0.55: 2}).gaze({0: (-0.8, 0)}))


def _drowse(act, keys):
    """From 0 awake to 1 with the head sunk and the ears down."""
    return (act.ears({time: 20 * share for time, share in keys.items()})
            .face({time: (0, -45 * share) for time, share in keys.items()})
            .brows({time: -0.9 * share for time, share in keys.items()}))


def _sleeping(act):
    sleep = _drowse(act("close_idle_sleep").curl({0: 1}), {0: 1}).eyes({0: "shut"}).jaw({0: 0.7})
    sleep.squash(cycle(2.8, 0, 0.05)).effect("bubble", 0.2, 2, FRONT, (-220, -1000), (420, 620), 0.9)
    sleep.effect("bubble", 1.2, 2.8, BACK, (-1020, -1000), (-480, 380), 0.55)
    _breathe(act("close_idle_awake").curl({0: 1}), 3.6, 2).ears(cycle(3.6, 0, -5, 2)).blink(1.9)

    (_drowse(act("close_eyes_open").curl({0: 1}), {0: 1, 0.3: 0, 1.3: 0, 1.7: 1})
     .eyes({0: "shut", 0.15: "open", 1.5: "shut"}).jaw(hold(0, 1.7, 1, 0.7))
     .gaze({0.3: _STILL, 0.5: (-1, 0), 0.75: (-1, 0), 0.95: (1, 0), 1.2: (1, 0), 1.4: _STILL}))

    (act("close_open").curl({0: 1, 0.15: 1}).curl({0.4: 0}, EASE_OUT).hop(0, 0.85, 240).eyes({0: "shut", 0.15: "open"})
     .say("grin", 0.15, 0.8).arms({0.15: 0, 0.45: RAISED, 0.85: 0}).effect("sparkle", 0.25, 0.85))

    (_drowse(act("close_open_back").curl({0.6: 0, 1.1: 1}), {0.6: 0, 1.1: 1}).eyes({0.12: "shut"})
     .say("gape", 0.1, 0.7).jaw({1.1: 0.7}).arms({0.35: RAISED, 0.8: 0}).squash({0.35: -0.09, 0.9: 0.06, 1.1: 0}))


def _overlays(act):
    """Played on higher tracks, so each keys only what it has to, and holds its last pose until cleared."""
    looks = [_STILL, (-1, 0.2), (-0.25, 1), (0.8, 0.6), (0.65, -0.75), (-0.7, -0.7)]
    for number, look in enumerate(looks):
        act(f"occhi_{number}").gaze({0: look, 0.1: look})

    act("up_right_arm_1").arms({0.3: RAISED}, FRONT, OVERSHOOT)
    act("up_right_arm_1_back").arms({0: RAISED, 0.25: 0}, FRONT)
    act("throw_1").arms({0: RAISED, 0.07: 150, 0.2: 45, 0.45: RAISED}, FRONT)
    act("down_right_arm").arms({0: 45, 0.3: -15, 0.55: 5, 0.8: -20, 1.1: 0}, FRONT).keys.move(
        "braccio dx", {0.3: (0, -130), 0.55: (0, -70), 0.8: (0, -140), 1.1: (0, -110)})
    act("down_right_arm_back").arms({0: 0, 0.35: 85}, FRONT).keys.move("braccio dx", {0: (0, -110)})
    act("arm_left_on_mixer").arms({0: 85, 0.25: 45}, FRONT).arms({0.25: -110}, BACK)
    act("up_arms").arms({0.25: 110}, ease=OVERSHOOT)
    act("wings_up").arms({0.35: 85}, ease=OVERSHOOT)

    act("wings_down").arms({0: 85, 0.25: 0})

    # These two stay on their track for good, so they lower by the shoulder and leave the arm free to act.
    act("arm_left_leave_mixer").arms({0: 45, 0.25: 85}, FRONT).arms({0: -110, 0.25: 0}, BACK, bone="shoulder")
    act("down_arms").arms({0: 110, 0.25: 0}, BOTH, bone="shoulder")

    act("bite").mouth({0: "gape", 0.14: "pursed", 0.34: "grin"}).jaw({0: 1.1, 0.13: (0.8, 0.3), 0.14: 1, 0.34: 1})

    walk = act("walk").stride(0.6, 130, 90).keys
    walk.rotate("gait", cycle(0.6, 3.5, -3.5)).move("gait", cycle(0.6, _STILL, (0, 35), 2))

    cape = act("mantello_su").keys
    cape.rotate("cape", {0.3: 68, 0.45: 56, 0.6: 62}).scale("cape", {0.3: (0.62, 1.22)}, LINEAR)

    # The cape falls back once the character has landed.
    cape = act("mantello_giu").keys
    cape.rotate("cape", {0: 62, 0.4: 0}).scale("cape", {0: (0.62, 1.22), 0.4: (1, 1)}, LINEAR)
