"""The information panel with its newsletter form."""

from kit.buttons import button, panel, symbol
from kit.library import art
from kit.palette import BLUE, CREAM, GREEN, GREY, ORANGE, PURPLE, RED, SHADOW, SKY, TEAL, WHITE
from kit.picture import Picture
from kit.recipe import recipe
from kit.shapes import box, circle, rect

WIDTH, HEIGHT = 1200, 1000
# Where the panel shows its scrolling cells.
LEFT, BOTTOM, RIGHT, TOP = 0.095 * WIDTH, 0.07 * HEIGHT, 0.905 * WIDTH, 0.69 * HEIGHT


@recipe
def frame(pack):
    board = panel(WIDTH, HEIGHT, TEAL, TEAL.light(0.55), corner=90, border=26)
    board.fill(rect(LEFT - 14, BOTTOM - 6, RIGHT + 14, TOP + 6, 20), CREAM)
    for n, picture in enumerate(["musical-notes", "globe-showing-europe-africa", "gear", "envelope", "glowing-star"]):
        board.put(art(picture, 190 if n == 2 else 130).outlined(6, WHITE), WIDTH / 2 + 185 * (n - 2), 0.84 * HEIGHT)
    pack["info_bg.png"] = board

    bars = Picture(WIDTH, HEIGHT)
    for y in (BOTTOM - 6, TOP + 6):
        bars.solid(box(WIDTH / 2, y, RIGHT - LEFT + 70, 28, 14), TEAL, 3)
    pack["info_barre.png"] = bars
    pack["info_close_btn.png"] = button("close", 200, RED)
    pack["info_cella.png"] = Picture(72, 72).fill(rect(2, 2, 70, 70, 18), SKY.mix(BLUE, 0.25), BLUE, 3)


@recipe
def controls(pack):
    for name, colour in {"big": ORANGE.dark(0.15), "instagram": PURPLE, "facebook": BLUE}.items():
        pack[f"info_button{name}.png"] = button(None, 110, colour, width=640)
        pack[f"info_button{name}_down.png"] = button(None, 110, colour.dark(0.2), width=640)

    for name, colour, knob in (("off", GREY, 44), ("on", GREEN, 136)):
        switch = Picture(180, 88).fill(box(90, 44, 172, 80, 40), colour, WHITE, 6)
        pack[f"switch_{name}.png"] = switch.fill(circle(knob, 41, 32), SHADOW).fill(circle(knob, 44, 32), WHITE)

    for name, face in {"gear": "settings", "send": "star", "news": "mail", "language": "sound"}.items():
        pack[f"icon_{name}.png"] = Picture(140, 84).put(symbol(face, 76).outlined(4, BLUE.dark(0.2)))


@recipe
def form(pack):
    pack["info_mail_bg.png"] = panel(1400, 200, ORANGE)
    pack["editBox.png"] = Picture(60, 60).fill(rect(2, 2, 58, 58, 14), WHITE, GREY, 3)
    pack["ok.png"] = button("ok", 160, GREEN)
    pack["error.png"] = button(symbol("info", 100).rotated(180), 160, RED)
