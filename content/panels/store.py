"""The store panel, its shipped list of made-up apps, and the advert that stands in for a missing one."""

from kit.buttons import button
from kit.library import art
from kit.palette import BLUE, CREAM, GREEN, ICE, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, YELLOW
from kit.picture import LEFT, Gradient, Picture
from kit.recipe import recipe
from kit.scenery import places
from kit.shapes import box, rect
from kit.text import text
from kit.xml import fields, tag

BANNERS = [  # title, place, actors
    ("Deep Sea Friends", places.underwater, ["tropical-fish", "octopus", "spouting-whale"]),
    ("Off to the Moon", places.night, ["flying-saucer", "rocket", "ringed-planet"]),
    ("Little Builders", places.street, ["tractor", "fire-engine", "delivery-truck"]),
]
SECTIONS = {  # title, picture, colour
    "Games": [("Rocket Ride", "rocket", PURPLE), ("Deep Sea", "tropical-fish", BLUE), ("Little Train", "locomotive", GREEN),
              ("Fire Station", "fire-engine", YELLOW), ("Cake Shop", "birthday-cake", PINK)],
    "Learning": [("First Notes", "drum", ORANGE), ("Count with Me", "abacus", TEAL), ("Paint Box", "artist-palette", BLUE),
                 ("Pet Doctor", "dog-face", GREEN), ("Tell the Time", "alarm-clock", PURPLE)],
}


def app_icon(picture, colour):
    tile = Picture(256, 256).solid(box(128, 128, 244, 244, 56), colour.light(0.3), 5)
    return tile.put(art(picture, 176))


def add_item(pack, element, title_element, name, file, picture):
    package = "example." + name.lower().replace(" ", "")
    pack[file] = picture
    return tag(element, fields(name=package, img=file, link_Android=f"https://store.example/{package}", isLink=0),
               tag(title_element, name))


def banner(place, actors, seed):
    scene = place(2048, 1000, seed=seed)
    for n, actor in enumerate(actors):
        scene.put(art(actor, 520 if n == 1 else 400), *scene.at(0.2 + 0.3 * n, 0.5 if n == 1 else 0.42))
    return scene.cropped(0, 0, 2048, 1000).resized(820, 400).masked(rect(0, 0, 820, 400, 32))


@recipe
def default_list(pack):
    banners = [add_item(pack, "bannerItem", "bannerTitle", name, f"store_banner_{n}.png", banner(place, actors, n))
               for n, (name, place, actors) in enumerate(BANNERS, 1)]
    sections = [
        tag("sectionItem", tag("sectionTitle", heading), tag("section_Icons", [
            add_item(pack, "iconItem", "iconTitle", name, f"store_icon_{picture}.png", app_icon(picture, colour))
            for name, picture, colour in apps]))
        for heading, apps in SECTIONS.items()]
    pack["list_store_default.xml"] = tag(
        "listStoreDataRoot", tag("check", 1), tag("arrayBanners", banners), tag("arraySections", sections))
    pack["advplaceholder.png"] = app_icon("wrapped-gift", ORANGE)


@recipe
def frame(pack):
    pack["store_sfondo_header.jpg"] = Picture(64, 128, Gradient(BLUE.light(0.2), BLUE))
    pack["store_sfondo_banners.jpg"] = Picture(64, 256, Gradient(SKY.light(0.4), ICE.light(0.5)))
    pack["store_sfondo_icons.jpg"] = Picture(64, 256, Gradient(CREAM, WHITE))
    pack["store_sfondo_section.jpg"] = Picture(60, 48, YELLOW.light(0.45))

    gift, words = art("wrapped-gift", 100), text("More games", 84, WHITE, playful=True).outlined(4, BLUE.dark(0.4))
    pack["store_logo_header_small.png"] = Picture(160, 128).put(gift)
    pack["store_logo_header_standard.png"] = (
        Picture(words.width + 170, 128).put(gift, 80, 64).put(words, 150, 64, anchor=LEFT))
    pack["store_btn_close_landscape.png"] = button("close", 128, RED, width=180)
    pack["store_btn_close_portrait.png"] = button("close", 128, RED)
