"""The pictures that the animals are put together from.

A part's origin is where it joins the body. Ears, horns and crests point up, arms hang down, and a part that
comes in pairs is the one on the picture's right.
"""

from functools import cache

from mascot.brush import INK, both, cloud, draw, flat, glow, inside, line, oval, polygon, solid, star, tube
from mascot.shapes import SHAPES

_DARK = "#7d6c72"  # Hooves and stripes: a much darker tone of whatever the tint is.
_THROAT = "#7c2743"
_TONGUE = "#ff8296"

_EARS = {
    "round": oval(0, 80, 170),
    "pointy": "M-175,-110 Q-175,160 -28,325 Q0,352 28,325 Q175,160 175,-110 Z",
    "long": "M-70,-90 C-175,150 -135,470 0,470 C135,470 175,150 70,-90 Z",
    "leaf": "M-55,-80 C-175,70 -115,240 -18,312 Q0,324 18,312 C115,240 175,70 55,-80 Z",
    "fan": "M-230,-90 C-400,120 -290,350 -60,340 C150,335 380,230 350,40 C330,-60 200,-120 100,-120 Z",
}
_ARM = "M-72,0 C-72,95 72,95 72,0 C75,-120 112,-220 112,-310 C112,-460 -112,-460 -112,-310 C-112,-220 -75,-120 -72,0 Z"
_FOOT = "M-105,230 L-115,60 C-150,-40 -110,-70 20,-70 C150,-70 195,-40 180,25 C170,70 125,85 105,100 L105,230 Z"
_BUSH = "M-80,-70 C200,-190 470,0 430,300 C415,430 340,540 250,590 C250,470 130,420 110,280 C95,170 40,110 -80,100 Z"
_GRIN = "M-150,30 Q0,-25 150,30 C160,-210 -160,-210 -150,30 Z"
_GAPE = "M0,25 C120,25 190,10 190,-100 C190,-330 -190,-330 -190,-100 C-190,10 -120,25 0,25 Z"
_BLOTCH = [(-1, -0.3), (-0.4, -0.9), (0.6, -0.8), (1, 0.1), (0.4, 0.9), (-0.7, 0.7)]
_HEART = "M0,-105 C-190,20 -90,170 0,65 C90,170 190,20 0,-105 Z"


def _open_mouth(path, tongue_y):
    return [flat(path, _THROAT), inside(path, flat(oval(0, tongue_y, 115, 80), _TONGUE)), line(path, 20, INK)]


# Painted finer than the rest: this is where the child looks.
_FACE = {
    "eye": [flat(oval(0, 0, 146, 166), INK), flat(oval(0, -5, 133, 149)),
            inside(oval(0, -5, 133, 149), glow(0, 190, 230, 130, "#b9b4d8", 0.7))],
    "pupil": [flat(oval(0, 0, 98, 114), "#2c1f2e"),
              inside(oval(0, 0, 88, 104), glow(0, -85, 105, 85, "#a2633f"), flat(oval(0, 8, 62, 72), "#2c1f2e")),
              flat(oval(-34, 48, 36, 39)), flat(oval(40, -42, 17))],
    "eye happy": [line("M-115,-35 C-85,105 85,105 115,-35", 40, "white")],
    "eye shut": [line("M-118,-10 C-75,-105 75,-105 118,-10 L148,6", 34, "white")],
    "eye tight": [line("M105,85 L-85,0 L105,-75", 38, "white")],
    "brow": [line("M-62,-4 Q0,32 62,-4", 28, "white")],
    "smile": [line("M-128,22 Q0,-88 128,22", 24, INK), line(both("M112,38 Q136,34 146,12"), 16, INK)],
    "grin": _open_mouth(_GRIN, -140),
    "gape": _open_mouth(_GAPE, -240),
    "oh": _open_mouth(oval(0, -60, 68, 80), -160),
    "frown": [line("M-100,-62 Q0,22 100,-62", 24, INK)],
    "wobble": [line("M-130,-40 Q-98,10 -65,-30 Q-32,-70 0,-30 Q32,10 65,-30 Q98,-70 130,-25", 22, INK)],
    "pursed": [line("M-70,-18 Q0,-50 70,-18", 24, INK), line(both("M105,25 Q62,-15 100,-62"), 18, INK)],
    "tongue": [solid("M-78,0 L-82,-100 C-82,-215 82,-215 82,-100 L78,0 Q0,-30 -78,0 Z", colour=_TONGUE, outline=13),
               line("M0,-30 L0,-110", 13, "#d95c78")],
    "button nose": [solid("M0,48 C110,48 95,-10 22,-48 Q0,-60 -22,-48 C-95,-10 -110,48 0,48 Z", outline=9)],
    "shine": [flat(oval(-20, 20, 30, 13), alpha=0.65)],
}

_PARTS = {
    **{f"{name} ear": [solid(path)] for name, path in _EARS.items()},
    **{f"{name} lining": [flat(path)] for name, path in _EARS.items()},
    "floppy ear": [solid("M-100,50 C-10,125 150,90 215,-90 C280,-280 235,-430 135,-425 "
                         "C20,-420 10,-190 -90,-60 Q-135,5 -100,50 Z")],
    "puff": [solid(*cloud(105, 105, 7, 72))],
    "wool": [solid(*cloud(215, 75, 9, 88))],
    "petal": [solid("M-150,-110 C-235,60 -120,190 0,235 C120,190 235,60 150,-110 Z")],
    "spike": [solid("M-125,-80 Q-85,90 -18,205 Q0,230 18,205 Q85,90 125,-80 Z")],
    "feather": [solid("M-60,-90 C-190,200 -110,340 0,340 C110,340 190,200 60,-90 Z",
                      marks=[flat(oval(0, 350, 170, 115), _DARK, 0.45)])],
    "curved horn": [solid("M-85,-70 C-90,60 60,90 90,170 Q110,240 95,320 C220,250 260,70 95,-70 Z")],
    "ringed horn": [solid("M-68,-70 C-85,120 -40,290 70,410 C50,250 70,100 68,-70 Z",
                          marks=[line(f"M-90,{y} Q0,{y - 35} 90,{y}", 16, _DARK, 0.6) for y in (70, 150, 230)])],
    "antler": [tube("M0,-50 C0,120 60,220 150,330 M22,130 Q130,120 205,175 M70,225 Q10,280 5,360", 62)],
    "knob": [solid("M-38,-60 L-32,200 L32,200 L38,-60 Z"), solid(oval(0, 220, 68), colour="#b98a6a")],
    "tusk": [solid("M-48,20 C-60,-130 0,-260 130,-290 C60,-200 45,-100 48,20 Q0,50 -48,20 Z", outline=14)],
    "tuft": [solid("M-75,-50 Q-90,60 -165,115 Q-70,130 -35,70 Q-40,160 20,215 Q65,140 50,70 "
                   "Q95,125 165,110 Q95,50 75,-50 Z")],
    "comb": [solid(oval(0, 120, 80, 135), oval(-125, 65, 72, 105), oval(125, 55, 72, 100), oval(0, 0, 160, 70))],
    "fringe": [solid("M0,75 C190,75 290,-40 300,-205 Q230,-190 190,-130 Q175,-215 115,-250 Q75,-200 60,-150 "
                     "Q30,-230 -30,-265 Q-75,-210 -85,-145 Q-125,-215 -180,-230 Q-200,-180 -200,-125 "
                     "Q-240,-180 -300,-195 C-290,-40 -190,75 0,75 Z")],
    "swept crest": [solid("M-150,-80 C-160,220 130,400 400,370 C500,355 500,230 400,215 C240,195 150,90 150,-80 Z")],
    "dome": [solid("M-290,-110 C-290,240 290,240 290,-110 Q0,-190 -290,-110 Z")],
    "beard": [solid("M-85,20 Q0,-10 85,20 Q90,-110 -10,-190 Q-10,-140 -40,-120 Q-95,-70 -85,20 Z", outline=13)],
    "pouch": [solid("M-270,20 Q0,-40 270,20 C290,-260 -290,-260 -270,20 Z", outline=14)],
    "eggshell": [solid("M-330,-130 C-300,230 300,230 330,-130 L235,-50 L150,-160 L70,-60 L-15,-170 L-95,-60 "
                       "L-180,-160 L-245,-55 Z", outline=15)],
    "patch": [flat(oval(0, 0, 200))],
    "blaze": [flat("M0,480 C75,480 60,250 75,120 C90,0 200,-60 200,-140 L-200,-140 "
                   "C-200,-60 -90,0 -75,120 C-60,250 -75,480 0,480 Z")],
    "heart face": [flat("M0,250 C110,430 440,400 440,90 C440,-200 230,-380 0,-400 "
                        "C-230,-380 -440,-200 -440,90 C-440,400 -110,430 0,250 Z")],
    "mask": [flat("M0,105 C120,215 350,240 440,90 L490,-10 C400,-200 170,-240 0,-85 "
                  "C-170,-240 -400,-200 -490,-10 L-440,90 C-350,240 -120,215 0,105 Z")],
    "snout": [solid("M0,165 C190,165 320,110 320,-30 C320,-260 -320,-260 -320,-30 C-320,110 -190,165 0,165 Z",
                    outline=14)],
    "nostrils": [flat(both(oval(100, 0, 27, 34)), INK, 0.75)],
    "pig nose": [solid(oval(0, 0, 150, 105), outline=16), flat(both(oval(55, 0, 25, 42)), _DARK)],
    "trunk": [solid("M-88,50 C-95,-50 -110,-130 -210,-140 C-280,-145 -320,-110 -345,-50 Q-420,-40 -470,-95 "
                    "C-430,-230 -330,-295 -200,-285 C10,-265 100,-110 88,50 Q0,130 -88,50 Z", outline=15),
              line("M-50,5 Q0,-20 50,5 M-65,-65 Q-15,-100 35,-80", 13)],
    "beak": [solid("M0,85 C90,85 150,10 160,-35 Q70,-65 18,-140 Q0,-160 -18,-140 Q-70,-65 -160,-35 "
                   "C-150,10 -90,85 0,85 Z", outline=15), flat(both(oval(40, 28, 11, 15)), _DARK)],
    "hooked beak": [solid("M0,85 C130,85 185,-10 135,-85 C95,-145 0,-205 -75,-225 Q-65,-160 -115,-105 "
                          "C-190,-10 -130,85 0,85 Z", outline=15,
                          marks=[flat(oval(-30, -235, 150, 105), _DARK, 0.75)])],
    "long beak": [solid("M20,85 C110,85 160,10 150,-50 C40,-130 -250,-190 -480,-190 C-330,-60 -150,85 20,85 Z",
                        outline=15), flat(oval(-20, 15, 20, 11), _DARK)],
    "bill": [solid("M0,75 C110,75 120,10 210,-15 C290,-45 250,-135 0,-135 C-250,-135 -290,-45 -210,-15 "
                   "C-120,10 -110,75 0,75 Z", outline=15), flat(both(oval(45, 15, 13, 18)), _DARK)],
    "jaw": [solid("M-125,70 C-120,-120 120,-120 125,70 Z", outline=15)],
    "open jaw": [solid("M-150,80 C-175,-270 175,-270 150,80 Z", outline=15),
                 flat("M-115,80 C-130,-205 130,-205 115,80 Z", _THROAT), flat(oval(0, -92, 58, 38), _TONGUE)],
    "teeth": [solid("M-48,-30 L-46,-105 Q0,-118 46,-105 L48,-30 Q0,-42 -48,-30 Z", outline=10),
              line("M0,-40 L0,-108", 9)],
    "fang": [solid("M-28,5 Q-20,-45 0,-72 Q24,-35 28,18 Z", outline=9)],
    "whiskers": [line("M0,20 Q100,65 200,60 M5,-15 Q110,-5 215,-25 M0,-50 Q90,-70 175,-110", 12, "white")],
    "cheek": [glow(0, 0, 120, 88, "#ff6f8e", 0.6, core=0.3)],
    "shell": [solid("M-400,-20 C-250,70 250,70 400,-20 C370,-290 -370,-290 -400,-20 Z", outline=14,
                    marks=[line("M-400,-90 Q0,-40 400,-90 " + both("M125,60 L105,-250"), 14)])],
    "arm": [solid(_ARM), line(both("M36,-412 L32,-360"), 14)],
    "hoofed arm": [solid(_ARM, marks=[flat(oval(0, -420, 190, 95), _DARK)])],
    "wing": [solid("M-75,0 C-75,95 75,95 85,0 C150,-130 150,-330 50,-450 Q-5,-450 -15,-385 Q-75,-400 -80,-320 "
                   "Q-140,-310 -125,-230 Q-110,-100 -75,0 Z")],
    "flipper": [solid("M-75,0 C-75,95 75,95 80,0 C140,-150 120,-350 20,-450 C-110,-400 -130,-170 -75,0 Z")],
    "webbed wing": [solid("M-50,20 C-20,90 70,70 110,0 C230,-170 200,-400 90,-560 Q40,-420 -70,-430 "
                          "Q-60,-310 -170,-270 Q-100,-180 -150,-90 Z"),
                    line("M40,0 Q40,-240 -60,-415 M40,0 Q-20,-170 -155,-262", 13)],
    "foot": [solid(_FOOT), line("M60,-68 L58,-20 M125,-55 L118,-10", 14)],
    "hoof": [solid(_FOOT, marks=[flat(oval(30, -70, 260, 95), _DARK)])],
    "bird foot": [solid("M-38,230 L-38,55 C-110,30 -170,-50 -95,-62 Q-60,-66 -35,-45 C0,-90 60,-85 80,-48 "
                        "C150,-80 215,-40 150,10 Q100,45 38,62 L38,230 Z")],
    "thin tail": [tube("M-80,0 C150,-60 290,40 270,200 C260,300 290,370 350,380", 74)],
    "curly tail": [tube("M-80,0 C120,-50 290,20 280,130 C270,240 130,230 140,130 C150,50 270,50 350,110", 46)],
    "bushy tail": [solid(_BUSH)],
    "tail tip": [inside(_BUSH, flat("M100,400 L220,360 L270,410 L330,340 L380,380 L480,320 L400,650 L150,650 Z"))],
    "ringed tail": [solid(_BUSH, marks=[line("M90,160 L300,-80 M80,270 L480,150 M130,430 L470,380", 80, _DARK)])],
    "thick tail": [solid("M-120,170 C80,90 250,110 400,300 Q430,320 432,280 C420,-20 200,-170 -120,-150 Z")],
    "paddle": [solid("M-80,-50 C150,-150 420,30 400,220 C380,380 120,330 -80,70 Z",
                     marks=[line("M60,200 L260,-60 M160,300 L370,20 M60,20 L380,280 M180,-50 L440,150", 12)])],
    "hero star": [solid(star(5, 105, 52), outline=14)],
    "heart": [solid(_HEART, outline=11), flat(oval(-52, 50, 20, 15), alpha=0.8)],
    "sparkle": [solid("M0,130 Q20,20 115,0 Q20,-20 0,-130 Q-20,-20 -115,0 Q-20,20 0,130 Z", outline=9)],
    "drop": [solid("M0,110 C40,40 75,0 75,-40 C75,-135 -75,-135 -75,-40 C-75,0 -40,40 0,110 Z", outline=10)],
    "bubble": [flat(oval(0, 0, 120), "#cfeeff", 0.7), line(oval(0, 0, 120), 14, "#6db9e8"),
               line("M-75,25 Q-65,65 -25,78", 20, "white")],
    "thought": [solid(*cloud(120, 55, 8, 58), outline=12), flat(both(oval(80, 0, 22)) + oval(0, 0, 22), INK)],
}

# Large and plain, so painted coarser.
_BROAD = {
    "cape": [solid("M-330,60 C-560,-150 -720,-500 -780,-860 Q-560,-960 -370,-880 Q-150,-980 30,-890 "
                   "Q250,-980 430,-870 Q640,-930 800,-800 C720,-450 560,-150 330,60 Z")],
}

# Markings that run up to the body's outline, and so are cut to each shape.
_COATS = {
    "belly": oval(-35, -720, 420, 290),
    "bib": "M-800,-40 C-500,-10 -260,-40 -50,-110 C160,-40 400,-10 800,-40 L800,-800 L-800,-800 Z",
    "cap": "M-800,150 C-500,420 -200,420 -50,270 C100,420 500,420 800,150 L800,800 L-800,800 Z",
    "stripes": both("M800,260 Q560,260 430,150 Q600,120 800,110 Z M800,10 Q600,10 450,-70 Q620,-120 800,-130 Z "
                    "M800,-420 Q520,-390 330,-480 Q540,-560 800,-570 Z M110,700 Q120,470 165,370 Q250,480 270,700 Z")
               + "M-95,700 Q-90,430 -30,310 Q45,430 55,700 Z",
    "patches": oval(400, 370, 290, 250) + oval(-600, -420, 230, 200) + oval(470, -600, 220, 170)
               + oval(-330, 520, 150, 120),
    "blotches": "".join(polygon((x + size * dx, y + size * dy) for dx, dy in _BLOTCH) for x, y, size in [
        (-430, 440, 105), (-60, 490, 90), (300, 450, 120), (540, 190, 105), (-600, 150, 80), (590, -90, 70),
        (-420, -560, 110), (-70, -620, 100), (300, -550, 125)]),
    "spots": "".join(oval(x, y, radius, radius * 0.85) for x, y, radius in [
        (-60, 450, 62), (150, 400, 48), (-260, 430, 44), (340, 420, 60), (480, 170, 58), (570, -30, 44),
        (-540, 160, 50), (380, -420, 62), (-400, -470, 56), (200, -590, 48), (-160, -620, 54), (500, -590, 44)]),
}


@cache
def part(name):
    for strokes, density in ((_FACE, 0.36), (_PARTS, 0.22), (_BROAD, 0.14)):
        if name in strokes:
            return draw(*strokes[name], density=density)
    raise KeyError(f"the mascot has no part {name!r}")


@cache
def body(shape):
    path = SHAPES[shape].path
    return draw(solid(path, outline=22, marks=[
        flat(path, "#eae3e8"), glow(-70, 70, 850, 850, "white", core=0.55), line(path, 70, "#8f7a85", 0.08)]))


@cache
def coat(shape, name):
    return draw(inside(SHAPES[shape].path, flat(_COATS[name])), density=0.15)
