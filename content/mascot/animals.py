"""Every skin: its body's shape, the colour of its fur, and its features. The names are the game's, in Italian."""

from dataclasses import dataclass, replace

from mascot.features import (
    AMBER, CREAM, IVORY, PINK, beak, beard, belly, bobtail, coat, collar, crest, ears, eye_patches, face_patch,
    fangs, floppy_ears, fluffy_ears, hair, hero, hooves, horns, limbs, marking, muzzle, nose, nose_horn, nostrils,
    paws, pig_nose, pouch, ruff, shell, snout, tail, tail_feathers, teeth, trunk, tusks, wattle, whiskers, wings)

WHITE, SILVER, GREY, SLATE, BLACK = "#ffffff", "#d5d8e3", "#aab0c0", "#7f869c", "#565468"
SAND, TAN, BROWN, COCOA = "#f3d29b", "#dfa565", "#b47a4b", "#7f5440"
YELLOW, GOLD, ORANGE, RUST, RED = "#ffe05c", "#ffc552", "#ff9a3c", "#e2703a", "#f0483e"
LIME, GREEN, PINE, TEAL = "#b2e05e", "#74c95c", "#479b58", "#4fcdb9"
SKY, BLUE, LILAC, PURPLE, ROSE = "#86c9f5", "#4a90e8", "#c3a3ef", "#8d6fc9", "#ff8fb0"
CIRCLE, SQUARE, TRIANGLE, RHOMBUS, HEXAGON = "CERCHIO", "QUADRATO", "TRIANGOLO", "ROMBO", "ESAGONO"


@dataclass(frozen=True)
class Animal:
    shape: str
    fur: str
    pieces: tuple


def _row(shape, fur, *features):
    pieces = [piece for feature in features for piece in feature]
    if not any(piece.layer == "arm" for piece in pieces):
        pieces += limbs()
    return Animal(shape, fur, tuple(pieces))


def _cattle(muzzle_colour, horn, size, colour=None):
    return [*ears("leaf", colour, size=0.9, side=True), *horns(horn, size=size, edge=24), *snout(muzzle_colour),
            *hooves(), *tail("thin tail", tip=COCOA)]


def _equine(mane, muzzle_colour, ear="leaf"):
    return [*ears(ear, size=0.95), *hair("fringe", mane, 0.62), *crest("tuft", mane), *snout(muzzle_colour, 0.9),
            *hooves(), *tail("bushy tail", mane, size=0.8)]


def _feline(ear, nose_colour=ROSE, hairs=COCOA, tip=None):
    return [*ears(ear, size=0.9), *muzzle(), *nose(nose_colour, 0.8), *whiskers(hairs), *tail("thin tail", tip=tip)]


def _canine(muzzle_colour):
    return [*muzzle(muzzle_colour), *nose(size=1.15), *tail("bushy tail", size=0.7)]


def _bear(muzzle_colour):
    return [*ears("round", lining=muzzle_colour, size=0.9), *muzzle(muzzle_colour), *nose(size=1.15)]


def _rodent(ear_size):
    return [*ears("round", size=ear_size), *muzzle(), *nose(ROSE, 0.7), *teeth(), *whiskers()]


def _owl(rings, chest):
    return [*eye_patches(rings, 1.15), *belly(chest), *beak(size=0.8), *wings(), *tail_feathers()]


def _reptile(chest):
    return [*belly(chest), *tail("thick tail")]


def _sheep(wool, skin):
    return [*ruff("puff", None, 145, 13), *ears("leaf", skin, size=1.1, side=True), *face_patch(skin),
            *hair("wool", wool, 1.15), *nose(ROSE, 0.7), *hooves(skin)]


ANIMALS = {
    # Farm and home.
    "anatra": _row(SQUARE, YELLOW, crest("tuft"), beak("bill", ORANGE), belly(), wings(feet=ORANGE), tail_feathers()),
    "asino": _row(TRIANGLE, GREY, _equine(BLACK, CREAM, "long")),
    "border collie": _row(CIRCLE, BLACK, floppy_ears(BLACK, 0.8), marking("blaze", WHITE), belly(WHITE),
                          _canine(WHITE), paws(WHITE)),
    "bufala": _row(TRIANGLE, SLATE, _cattle(SILVER, "curved horn", 1.15), hair("fringe", BLACK, 0.55)),
    "bulldog": _row(RHOMBUS, SAND, floppy_ears(BROWN, 0.65), marking("blaze", WHITE), muzzle(WHITE, 1.7),
                    nose(size=1.3), tusks(0.35, up=True), bobtail()),
    "cane fattoria": _row(SQUARE, TAN, floppy_ears(COCOA), marking("blaze", CREAM), belly(), _canine(CREAM)),
    "cane variant": _row(SQUARE, WHITE, coat("spots", BLACK), floppy_ears(BLACK), _canine(WHITE)),
    "capra": _row(RHOMBUS, CREAM, horns("ringed horn", TAN, 0.9), ears("leaf", side=True), muzzle(WHITE),
                  nose(ROSE, 0.75), beard(SAND), hooves(), bobtail()),
    "cavallo variant": _row(SQUARE, BROWN, marking("blaze", CREAM), _equine(COCOA, SAND)),
    "coniglio bianco": _row(CIRCLE, WHITE, ears("long"), nose(ROSE, 0.7), teeth(), whiskers(GREY), belly("#ffe6ea"),
                            bobtail()),
    "criceto": _row(SQUARE, GOLD, coat("bib", CREAM), _rodent(0.75)),
    "gallina bianca": _row(CIRCLE, WHITE, crest("comb", RED, 0.9), beak(), wattle(), wings(), tail_feathers()),
    "gallo": _row(RHOMBUS, RUST, crest("comb", RED, 1.25), beak(colour=YELLOW), wattle(), belly(GOLD), wings(PINE),
                  tail_feathers(TEAL, BLUE, PINE)),
    "gatto nero": _row(TRIANGLE, BLACK, belly(WHITE), _feline("pointy", hairs=WHITE)),
    "gatto tigrato": _row(TRIANGLE, GREY, coat("stripes", SLATE), _feline("pointy")),
    "lama": _row(TRIANGLE, CREAM, ears("long", size=(0.7, 0.85)), hair("wool", WHITE, 0.85), muzzle(SAND, 1.1),
                 nose(COCOA, 0.7), teeth(0.8), hooves(), bobtail(WHITE)),
    "maiale variant": _row(SQUARE, "#ffbcc6", ears("pointy", lining=ROSE, size=(1, 0.75)), pig_nose("#ff9db0"),
                           belly("#ffd9dd"), hooves(), tail("curly tail")),
    "mucca": _row(CIRCLE, WHITE, coat("patches", BLACK), _cattle(PINK, "spike", (0.6, 0.9), BLACK)),
    "mucca variant fattoria": _row(CIRCLE, WHITE, coat("patches", BROWN), _cattle(PINK, "spike", (0.6, 0.9), BROWN)),
    "pastore belga": _row(TRIANGLE, BROWN, ears("pointy", COCOA, TAN, 1.05), belly(SAND), _canine(TAN)),
    "pecora fattoria": _row(SQUARE, WHITE, _sheep(WHITE, "#ffdcc0")),
    "pecora nera": _row(SQUARE, BLACK, _sheep(BLACK, "#d9c9cc")),
    "renna": _row(CIRCLE, BROWN, horns("antler", SAND, 1.05), ears("leaf", lining=SAND, size=0.85, side=True),
                  muzzle(), nose(RED, 1.2), belly(), hooves(), bobtail(CREAM)),
    "scozzese": _row(SQUARE, RUST, _cattle(SAND, "curved horn", 1.15), hair("fringe", ORANGE, (1.35, 1))),
    "tacchino": _row(TRIANGLE, BROWN, ruff("feather", ORANGE, 90, 8, 1.05), ruff("petal", RED, 77, 7, 0.65),
                     beak(colour=YELLOW), wattle(), belly(SAND), wings(COCOA)),
    "topo": _row(TRIANGLE, SILVER, _rodent(1.35), belly(WHITE), tail("thin tail", PINK)),
    "toro": _row(RHOMBUS, COCOA, _cattle(TAN, "curved horn", 1.1), hair("fringe", BLACK, 0.5)),

    # Woods, rivers and town.
    "barbagianni": _row(SQUARE, TAN, marking("heart face", WHITE), beak(colour=SAND, size=0.8), wings(BROWN),
                        tail_feathers()),
    "castoro": _row(HEXAGON, BROWN, ears("round", lining=COCOA, size=0.6), muzzle(SAND), nose(), teeth(1.5),
                    belly(SAND), tail("paddle", COCOA)),
    "civetta": _row(CIRCLE, LILAC, ears("pointy", lining=None, size=0.6), _owl(WHITE, CREAM)),
    "corvo": _row(SQUARE, BLACK, crest("tuft"), beak("long beak", GOLD, 0.9), belly(SLATE), wings(), tail_feathers()),
    "gufo": _row(HEXAGON, BROWN, ears("pointy", COCOA, None, 0.75), coat("cap", COCOA), _owl(CREAM, SAND)),
    "lontra": _row(CIRCLE, BROWN, ears("round", lining=COCOA, size=0.55, side=True), coat("bib", CREAM), nose(),
                   whiskers(), tail("thick tail")),
    "lucertola": _row(CIRCLE, LIME, coat("spots", GREEN), nostrils(), _reptile(YELLOW)),
    "orso": _row(HEXAGON, BROWN, _bear(SAND), belly(SAND)),
    "piccione": _row(CIRCLE, "#a9b6d6", belly(TEAL), beak(colour=SAND, size=0.85), wings(SLATE, ROSE),
                     tail_feathers(SLATE, SLATE)),
    "pipistrello": _row(RHOMBUS, PURPLE, ears("pointy", size=1.15), muzzle(LILAC), nose(size=0.6), fangs(),
                        limbs("webbed wing", colour=BLACK)),
    "procione": _row(HEXAGON, GREY, ears("pointy", lining=BLACK, size=0.75), marking("mask", BLACK), muzzle(WHITE),
                     nose(), paws(SLATE), tail("ringed tail")),
    "puzzola": _row(HEXAGON, BLACK, ears("round", size=0.65), marking("blaze", WHITE), crest("tuft", WHITE),
                    muzzle(WHITE), nose(ROSE, 0.8), tail("bushy tail", tip=WHITE)),
    "ratto": _row(TRIANGLE, "#a39aa8", _rodent(1), crest("tuft", size=0.7), tail("thin tail", PINK)),
    "riccio": _row(TRIANGLE, SAND, ruff("spike", COCOA, 115, 15, 1.1), hair("fringe", COCOA, 0.75), muzzle(),
                   nose(size=0.85), belly()),
    "scoiattolo": _row(HEXAGON, RUST, ears("leaf", size=0.85), muzzle(), nose(size=0.7), teeth(), belly(),
                       tail("bushy tail", size=(1.1, 1.6))),
    "tartaruga": _row(CIRCLE, LIME, ruff("petal", PINE, 130, 10, (1.05, 0.6)), shell(GOLD), nostrils(0.55)),
    "volpe": _row(HEXAGON, ORANGE, ears("pointy", lining=COCOA, size=1.05), coat("bib", WHITE), nose(),
                  paws(COCOA), tail("bushy tail", tip=WHITE)),

    # Ice and sea.
    "foca": _row(RHOMBUS, "#bfd0e4", muzzle(WHITE), nose(), whiskers(), belly(WHITE), limbs("flipper")),
    "gabbiano": _row(RHOMBUS, WHITE, crest("tuft", size=0.7), beak("long beak", YELLOW, 0.8), wings(GREY),
                     tail_feathers(GREY, SLATE)),
    "orso polare": _row(SQUARE, WHITE, _bear("#dfecf8"), belly("#dfecf8")),
    "pinguino": _row(CIRCLE, "#4b5578", belly(WHITE), marking("heart face", WHITE), beak(size=0.85),
                     wings(kind="flipper")),

    # Jungle.
    "aquila": _row(SQUARE, WHITE, belly(BROWN), crest("tuft"), beak("hooked beak", GOLD), wings(COCOA),
                   tail_feathers(BROWN, COCOA)),
    "bradipo": _row(CIRCLE, "#b99b7c", marking("heart face", CREAM), eye_patches(COCOA, (1.15, 0.9), -25), nose(),
                    crest("tuft", size=0.7)),
    "camaleonte": _row(RHOMBUS, TEAL, ruff("spike", ORANGE, 24, 3, 0.7), coat("stripes", LIME), eye_patches(LIME),
                       nostrils(0.55), tail("curly tail", size=1.3)),
    "elefante": _row(HEXAGON, "#a9b9dc", ears("fan", size=1.1, side=True), trunk(), crest("tuft", size=0.55),
                     tail("thin tail", tip=SLATE)),
    "fenicottero": _row(CIRCLE, "#ffa6c1", crest("tuft", ROSE), beak("hooked beak", CREAM), belly("#ffd3df"),
                        wings(ROSE, ROSE), tail_feathers(ROSE, ROSE)),
    "kanguro": _row(CIRCLE, TAN, ears("leaf", size=1.25), muzzle(), nose(), pouch(SAND), tail("thick tail")),
    "koala": _row(TRIANGLE, GREY, fluffy_ears(WHITE), nose(size=(1.15, 2)), belly(WHITE)),
    "ornitorinco": _row(SQUARE, BROWN, beak("bill", GOLD, 1.15), belly(SAND), limbs(foot="bird foot", feet=GOLD),
                        tail("paddle", COCOA)),
    "panda": _row(SQUARE, WHITE, ears("round", BLACK, None), eye_patches(BLACK, (0.95, 1.15), 22), nose(),
                  paws(BLACK)),
    "panda rosso": _row(HEXAGON, RUST, ears("pointy", WHITE, COCOA, (1.1, 0.8)), eye_patches(CREAM, 0.95),
                        muzzle(WHITE), nose(), paws(COCOA), tail("ringed tail")),
    "pantera": _row(RHOMBUS, "#5b5380", _feline("round", hairs=WHITE)),
    "pappagallo": _row(RHOMBUS, RED, ruff("feather", YELLOW, 14, 3, (0.55, 0.8)), eye_patches(WHITE),
                       beak("hooked beak", IVORY), belly(YELLOW), wings(BLUE), tail_feathers(BLUE, GREEN, YELLOW)),
    "rinnoceronte": _row(RHOMBUS, GREY, ears("leaf", size=0.8), snout(SILVER, 1.1), nose_horn(1.15), hooves(),
                         tail("thin tail", tip=SLATE)),
    "scimmia": _row(TRIANGLE, BROWN, ears("round", lining=SAND, side=True), marking("heart face", SAND),
                    crest("tuft", size=0.7), nostrils(0.45), tail("curly tail", size=1.25)),
    "tigre": _row(CIRCLE, ORANGE, coat("stripes", BLACK), _feline("round")),

    # Savanna.
    "avvoltoio": _row(RHOMBUS, "#f6bcb4", belly(COCOA), collar(WHITE), beak("hooked beak", SAND),
                      wings(COCOA), tail_feathers(COCOA, BLACK)),
    "babbuino": _row(RHOMBUS, "#a8977c", ruff("petal", SAND, 110, 9, 0.75), marking("heart face", "#f7d7c4"),
                     muzzle(SKY), nose(RED, (1, 1.4)), tail("curly tail", size=1.2)),
    "caracal": _row(TRIANGLE, TAN, _feline("pointy", COCOA), ears("leaf", BLACK, SAND, (0.7, 1.45)), belly()),
    "coccodrillo": _row(HEXAGON, GREEN, ruff("spike", PINE, 40, 5, 0.6), snout(LIME, 1.35), fangs(), _reptile(YELLOW)),
    "facocero": _row(RHOMBUS, "#b08a78", ears("leaf", size=0.8), crest("tuft", COCOA, 1.2), pig_nose(PINK),
                     tusks(0.75, up=True), hooves(), tail("thin tail", tip=COCOA)),
    "gazzella": _row(CIRCLE, TAN, horns("ringed horn", COCOA, edge=15), ears("leaf", side=True),
                     marking("blaze", CREAM), muzzle(), nose(size=0.8), belly(), hooves(), bobtail(CREAM)),
    "ghepardo": _row(SQUARE, GOLD, coat("spots", COCOA), _feline("round", COCOA, tip=COCOA)),
    "giraffa": _row(SQUARE, YELLOW, coat("blotches", RUST), horns("knob", YELLOW, edge=16), ears("leaf", side=True),
                    snout(SAND, 0.9), hooves(), tail("thin tail", tip=RUST)),
    "gnu": _row(SQUARE, "#8d8699", _cattle(GREY, "curved horn", 0.95), hair("fringe", BLACK, 0.75), beard(BLACK)),
    "iena": _row(RHOMBUS, "#cbb188", coat("spots", COCOA), ears("round", lining=COCOA), crest("tuft", COCOA),
                 _canine(BROWN), fangs(0.8)),
    "ippopotamo": _row(SQUARE, "#b5a3d6", ears("round", size=0.55), snout("#dcc4e6", 1.4), teeth(1.1), bobtail()),
    "leone": _row(HEXAGON, GOLD, ruff("petal", RUST, 140, 13, 1.05), _feline("round", COCOA, tip=RUST), belly()),
    "struzzo": _row(CIRCLE, "#ffd9cf", belly(BLACK), crest("tuft", SLATE), beak("bill", ORANGE, 0.8),
                    wings(BLACK, PINK), tail_feathers(WHITE, WHITE, WHITE)),
    "upupa": _row(RHOMBUS, "#ffb877", ruff("feather", ORANGE, 26, 5, (0.55, 0.95)), beak("long beak", SLATE),
                  wings(BLACK, SLATE), tail_feathers(BLACK, WHITE)),
    "zebra": _row(TRIANGLE, WHITE, coat("stripes", BLACK), _equine(BLACK, GREY)),

    # Long ago.
    "allodesmus": _row(RHOMBUS, "#a9927e", muzzle(SAND, 1.55), nose(), whiskers(), fangs(), belly(SAND),
                       limbs("flipper")),
    "anchilosauro": _row(SQUARE, TAN, ruff("spike", IVORY, 95, 8, 0.7), coat("cap", BROWN), nostrils(), belly(),
                         tail("thin tail", tip=BROWN)),
    "cucciolo dinosauro": _row(CIRCLE, "#9fe6c4", hair("eggshell", IVORY, 1.1), nostrils(0.5), teeth(0.7),
                               _reptile(CREAM)),
    "difolosauro": _row(HEXAGON, LIME, ruff("petal", ORANGE, 110, 9), horns("round ear", RED, (0.6, 1.1), 12),
                        nostrils(), fangs(), _reptile(YELLOW)),
    "dracorex": _row(TRIANGLE, "#ef7f78", ruff("spike", IVORY, 55, 6, (0.6, 1)), snout("#f9b3a0", 0.9), _reptile(SAND)),
    "mammut": _row(HEXAGON, BROWN, ears("fan", lining=TAN, size=0.75, side=True), hair("fringe", COCOA, 0.9),
                   tusks(1.1), trunk(), tail("thin tail", tip=COCOA)),
    "olorotitan": _row(RHOMBUS, SKY, ruff("feather", ROSE, 18, 3, 0.85), beak("bill", SAND), _reptile(CREAM)),
    "oviraptor": _row(RHOMBUS, LILAC, crest("round ear", RED, (0.8, 1.15)), beak("hooked beak", YELLOW, 0.9),
                      wings(PURPLE), _reptile(CREAM)),
    "pachycephalosauro": _row(CIRCLE, "#7fb4ea", ruff("spike", IVORY, 48, 6, 0.5), hair("dome", SAND), nostrils(),
                              _reptile(CREAM)),
    "parasauro": _row(TRIANGLE, GOLD, crest("swept crest", RUST), snout(SAND, 0.9), _reptile(CREAM)),
    "pterodattilo": _row(RHOMBUS, ORANGE, crest("swept crest", RED, 0.85), beak("long beak", YELLOW), belly(SAND),
                         wings(RUST, kind="webbed wing")),
    "smilodonte": _row(SQUARE, TAN, coat("stripes", BROWN), _feline("round", COCOA), fangs(2.6)),
    "stegosauro": _row(HEXAGON, TEAL, ruff("petal", ORANGE, 75, 5, (0.85, 1.2)), nostrils(), _reptile(YELLOW)),
    "t-rex": _row(SQUARE, GREEN, ruff("spike", ORANGE, 30, 4, 0.7), snout(LIME, 1.25), fangs(1.2), _reptile(YELLOW)),
    "triceratopo": _row(HEXAGON, SKY, ruff("petal", BLUE, 85, 8, 1.1), horns("spike", size=(0.65, 1.45), edge=22),
                        snout("#bfe3fa", 0.9), nose_horn(0.7), _reptile(CREAM)),
    "velociraptor": _row(CIRCLE, RUST, coat("stripes", COCOA), crest("tuft", BLUE), snout(SAND), fangs(),
                         tail("thick tail")),
}

# The heroes of the letters, from A to Z, with the colour of their cape and mask.
HEROES = {
    "riccio": RED, "orso polare": BLUE, "panda rosso": TEAL, "tartaruga": PURPLE, "criceto": BLUE, "volpe": PINE,
    "tigre": BLUE, "cavallo variant": RED, "pipistrello": AMBER, "bufala": RED, "gallo": BLUE, "scimmia": GREEN,
    "coccodrillo": RED, "pecora nera": ROSE, "pinguino": RED, "bulldog": BLUE, "civetta": TEAL, "scozzese": PINE,
    "fenicottero": PURPLE, "toro": RED, "kanguro": TEAL, "koala": ORANGE, "elefante": RED, "panda": GREEN,
    "procione": PURPLE, "zebra": ROSE,
}
ANIMALS.update({f"{name} supereroe": replace(ANIMALS[name], pieces=(*ANIMALS[name].pieces, *hero(colour)))
                for name, colour in HEROES.items()})
