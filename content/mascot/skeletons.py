"""The mascot's files: one skeleton for each shape in each world, all drawn from one texture."""

from kit.recipe import recipe
from kit.rig import Sheet
from mascot.animals import ANIMALS, HEROES
from mascot.figure import build

_CASTS = {
    "Farm": "border collie, pecora fattoria, mucca variant fattoria, tacchino, bulldog, capra, bufala, "
            "gallina bianca, cane fattoria, renna, toro, gallo, pastore belga, lama, scozzese, anatra",
    "Jungle": "aquila, ornitorinco, elefante, fenicottero, orso, bradipo, kanguro, panda, tigre, panda rosso, "
              "rinnoceronte, koala, pantera, pappagallo, scimmia, camaleonte",
    "Restaurant": "tartaruga, coniglio bianco, lontra, mucca, cane variant, pecora nera, cavallo variant, "
                  "maiale variant, gatto nero, topo, asino, riccio, scoiattolo, volpe, procione, castoro",
    "Numbers": "coccodrillo, criceto, gatto tigrato, puzzola, barbagianni, foca, gufo, orso polare, corvo, "
               "pipistrello, pinguino, lucertola, ratto, piccione, gabbiano, civetta",
    "Savana": "ippopotamo, struzzo, leone, zebra, upupa, gnu, facocero, coccodrillo, caracal, ghepardo, "
              "elefante, giraffa, gazzella, iena, babbuino, avvoltoio",
    "Dinosaurs": "t-rex, allodesmus, triceratopo, smilodonte, dracorex, difolosauro, pachycephalosauro, "
                 "oviraptor, stegosauro, pterodattilo, velociraptor, parasauro, mammut, anchilosauro, "
                 "cucciolo dinosauro, olorotitan",
    "ABC": ", ".join([f"{name} supereroe" for name in HEROES] + ["gufo"]),
    "PuzzleColors_1": "bulldog, piccione, gallo, criceto, cavallo variant, tartaruga, anatra, scimmia, iena, "
                      "zebra, gatto nero, tigre, camaleonte",
    "PuzzleColors_2": "pastore belga, leone, panda, maiale variant, ippopotamo, topo, scoiattolo, bufala, "
                      "coccodrillo, coniglio bianco, fenicottero, lucertola",
    "PuzzleColors_3": "foca, civetta, orso polare, renna, orso, volpe, pinguino, scozzese, barbagianni, gufo, "
                      "procione, border collie",
    "PuzzleColors_4": "cane variant, asino, ornitorinco, castoro, elefante, pecora nera, camaleonte, gabbiano, "
                      "koala, tacchino, pipistrello, puzzola",
    "Tasselo": "pinguino, giraffa, anatra",
}


@recipe
def mascots(pack):
    files = {}
    for world, cast in _CASTS.items():
        for skin in cast.split(", "):
            files.setdefault(f"skin_{ANIMALS[skin].shape}_{world}", []).append(skin)
    rigs = {name: build(*skins) for name, skins in files.items()}

    sheet = Sheet("mascot", rigs.values())
    sheet.save(pack)
    for name, rig in rigs.items():
        rig.save(pack, name, sheet)
        if name.endswith("_ABC"):  # The letters' menu reads a skeleton of its own with the pages' atlas.
            pack[name + "_Main.skel"] = rig.skel(sheet)
