"""The pictures that the framework itself asks for: curtain, veil, message box, panels, buttons, gate and rays."""

from kit.buttons import button, panel, symbol
from kit.palette import BLACK, BLUE, CREAM, DEEP, GREEN, NIGHT, ORANGE, PURPLE, RED, TEAL, WHITE, YELLOW
from kit.picture import Gradient, Picture
from kit.recipe import recipe
from kit.scenery.sky import rays
from kit.shapes import box, circle, ellipse, rect, star
from kit.text import text

GATE_WIDTH, GATE_HEIGHT = 800, 900
# Keys stand 0.18 of the panel's height apart, and in the simplified gate 1.5 times as big 0.24 apart.
KEY_SIZE = 142
KEY_COLOURS = [ORANGE, GREEN, BLUE, PURPLE, TEAL]


@recipe
def curtain(pack):
    """A theatre's. It is opaque, and a little higher than the 1536 x 850 that cover the screen."""
    width, height, fold = 1536, 856, 128
    picture = Picture(width, height, Gradient(RED.dark(0.3), RED.dark(0.15)))
    for index in range(width // fold):
        x = (index + 0.5) * fold
        picture.fill(box(x, height / 2, fold * 0.84, height), Gradient(RED.dark(0.1), RED))
        picture.fill(box(x - fold * 0.14, height / 2, fold * 0.24, height), WHITE.alpha(0.1))
        for row in range(3):
            y = 170 + 190 * row + 95 * (index % 2)
            picture.fill(star(x, y, 26).rotated(pack.random.uniform(-25, 25), (x, y)), YELLOW)
    picture.fill(rect(0, 0, width, 58), Gradient(YELLOW, ORANGE))
    for x in range(16, width, 32):
        picture.fill(circle(x, 58, 16), YELLOW)
    for x in range(fold, width, 2 * fold):
        picture.fill(ellipse(x, height - 14, fold * 1.08, 112), NIGHT.alpha(0.2))
    for x in range(fold, width, 2 * fold):
        picture.fill(ellipse(x, height, fold * 1.06, 104), RED.dark(0.2), YELLOW, 10)
    pack["transizione.png"] = picture


@recipe
def message_box(pack):
    pack["ui_bckgrayalpha.png"] = Picture(16, 16, BLACK.alpha(0.55))
    # The text is white. Half the height, less 36, is left above it and below the buttons.
    pack["popupmessage.png"] = panel(560, 168, ORANGE, DEEP, corner=42, border=12)
    pack["btnok.png"] = button("ok", 130, GREEN)
    pack["btncancel.png"] = button("close", 130, RED)


@recipe
def pause_panel(pack):
    pack["pause_background.png"] = panel(720, 300, BLUE, CREAM, corner=56, border=14)
    pack["pause_btnBack.png"] = button("back", 160)
    pack["pause_btnPlay.png"] = button("play", 210, GREEN)
    pack["pause_btnReplay.png"] = button("again", 160, BLUE)


@recipe
def gate(pack):
    card = panel(GATE_WIDTH, GATE_HEIGHT, BLUE, CREAM, corner=56, border=14)
    pack["kidscontrol_panel.png"] = card.put(symbol("lock", 120, BLUE), *card.at(0.12, 0.885))
    pack["kidscontrol_sfondo_somma.png"] = Picture(600, 160).fill(box(300, 80, 590, 150, 44), WHITE, BLUE.light(0.5), 6)
    pack["kidscontrol_btn_close.png"] = button("close", 140, RED)
    for number in range(1, 10):
        colour = KEY_COLOURS[(number - 1) % len(KEY_COLOURS)]
        digit = text(str(number), 110, WHITE, playful=True).trimmed().padded(6)
        pack[f"kidscontrol_btn_{number}.png"] = button(digit, KEY_SIZE, colour, corner=0.28)


@recipe
def odds_and_ends(pack):
    pack["btn_back.png"] = button("back", 200)
    pack["Win_raggi.png"] = rays(1024)
    pack["empty.png"] = Picture(88, 64)  # An invisible place to touch, shaped to cover a letter beside its hero.
