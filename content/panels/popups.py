"""The rating popup and the promotion popup."""

from kit.buttons import button, panel
from kit.library import art
from kit.palette import BLUE, PURPLE, RED, YELLOW
from kit.recipe import recipe

WIDTH, HEIGHT = 600, 340


@recipe
def popups(pack):
    # The message is white and lies across the middle; the rate button is below it.
    for n, (colour, token) in enumerate([(BLUE, "star"), (PURPLE, "red-heart")], 1):
        card = panel(WIDTH, HEIGHT, colour.light(0.5), colour, corner=40, border=10)
        for place in range(-2, 3):
            card.put(art(token, 68 - 8 * abs(place)).outlined(3, colour.light(0.8)),
                     WIDTH / 2 + 74 * place, HEIGHT * 0.8 - 4 * place * place, angle=-8 * place)
        pack[f"popup_voto_img{n}.png"] = card
    pack["popup_button.png"] = button(None, 80, YELLOW, width=300)
    pack["X_popup.png"] = pack["X_banner.png"] = button("close", 160, RED)
