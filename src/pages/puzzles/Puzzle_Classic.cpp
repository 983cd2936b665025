#include "pages/puzzles/Puzzle_Classic.h"

#include "pages/puzzles/JigsawProps.h"

namespace fennimo {
namespace {

JigsawProp creature(const std::string& name, Vec2 at) {
  return skeletonProp("puzzle_TZ1_" + name, at, "puzzle_sound_TZ1_" + name + ".mp3");
}

std::vector<JigsawScenery> seas() {
  return {
      // The deep blue: squid, shell, blowfish, little fish.
      {"Puzzle_1_pezzi_bg.jpg",
       {creature("calamaro", {0.75f, 0.75f}), creature("conchiglia_profondoblu", {0.25f, 0.08f}),
        creature("pesce_palla", {0.75f, 0.12f}), creature("pesciolino_profondoblu", {0.35f, 0.8f})}},
      // The reef: coral, crab, clownfish, little fish.
      {"Puzzle_2_pezzi_bg.jpg",
       {creature("corallo", {0.25f, 0.12f}), creature("granchio", {0.75f, 0.12f}),
        creature("pesce_nemo", {0.25f, 0.7f}), creature("pesciolino_coralli", {0.75f, 0.8f})}},
      // The sea bed: shell, snail, a boot on a fishing line, sole.
      {"Puzzle_3_pezzi_bg.jpg",
       {creature("conchiglia_fondale", {0.68f, 0.1f}), creature("lumaca", {0.25f, 0.65f}),
        creature("scarpone", {0.75f, 1}), creature("sogliola", {0.28f, 0.06f})}},
      // The ice: seal, ship, little fish, penguin.
      {"Puzzle_4_pezzi_bg.jpg",
       {creature("foca", {0.25f, 0.12f}), creature("nave", {0.75f, 0.7f}),
        creature("pesciolino_ghiacci", {0.73f, 0.08f}), creature("pinguino", {0.23f, 0.62f})}},
  };
}

}  // namespace

bool Puzzle_Classic::init() {
  if (!AssociationPuzzleClassicPage::init()) return false;
  addJigsawProps(*getSfondo(), seas());
  return true;
}

}  // namespace fennimo
