/*
 * Maps a world's name and a game key to the scene to open. A fixed table, built on the first call
 * of `worlds`, holds each world's menu and its games written as runs, which `byKey` spreads into
 * one entry per key. A caller finds the world by name and then asks it for the scene of a key; a
 * key off the end of the list still gets a scene, so `sceneOf` has no failure to handle.
 */
#include "core/World.h"

#include <algorithm>

namespace fennimo {
namespace {

using namespace scenes;

/// A game and how many keys in a row lead to it.
struct Run {
  SceneTypes game;
  int keys = 1;
};

// Repeats each game once per key, in order, so a game's position in the result is its key less 1.
// A run of 4 after twelve single games fills keys 13 to 16.
std::vector<SceneTypes> byKey(std::initializer_list<Run> runs) {
  std::vector<SceneTypes> games;
  for (const Run& run : runs) games.insert(games.end(), run.keys, run.game);
  return games;
}

}  // namespace

SceneTypes World::sceneOf(int key) const {
  // Keys count from 1 and the vector from 0. Zero, negative keys and keys past the end fall to
  // `otherKeys`, so the index stays in range.
  return key >= 1 && key <= std::ssize(games) ? games[key - 1] : otherKeys;
}

// Order is meaning here: adding or removing an entry shifts the keys of every game after it in
// that world. Runs of `kHub` hold gaps open: among the dinosaurs the first fourteen games are
// followed by hubs on keys 15 to 19, which puts `kPuzzleCucciolo` on 20 and, after nine more,
// `kPuzzleOlorititan` on 30. Tasselo alone sets `otherKeys`, so a key past its 72 leads to its own
// menu and not to the hub.
const std::vector<World>& worlds() {
  // clang-format off
  static const std::vector<World> all = {
      {"Restaurant", kRestaurantMenu, byKey({
        {kLabirintoColoreRestaurant}, {kAssociationTavoli}, {kAssociationLavandino}, {kAssociationCuoco},
        {kAssociationClienti}, {kAssociationForme}, {kLabirintoFormaRestaurant}, {kAssociationForno},
        {kRunnerRestaurant}, {kAssociationFrigo}, {kPioggiaPiatti}, {kAssociationLogicaCuoco},
        {kStickerPuzzle, 4}})},
      {"Farm", kFarmMenu, byKey({
        {kAssociationCaneColore}, {kAssociationCapraColore}, {kAssociationMuccaColore},
        {kAssociationPolliColore}, {kLabirintoCaneForma}, {kLabirintoCapraForma},
        {kAssociationMuccaForma}, {kAssociationPolliForma}, {kAssociationCaneLogica}, {kRunnerFarm},
        {kAssociationMuccaLogica}, {kPioggiaUova}, {kStickerPuzzle, 4}})},
      {"Jungle", kJungleMenu, byKey({
        {kLineeCaccia}, {kLineeDormi}, {kLineeEsploratore}, {kLineeScappa}, {kOrdinamentoCaccia},
        {kOrdinamentoDormi}, {kLabirintoFormaJungle}, {kOrdinamentoScappa}, {kAssociationTigreLogica},
        {kAssociationLogicaDormi}, {kFindLogicaEsplora}, {kRunnerJungle}, {kStickerPuzzle, 4}})},
      {"Numbers", kNumbersMenu, byKey({
        {kScriviCocco}, {kScriviCriceto}, {kScriviRandagio}, {kAssociationPuzzola},
        {kAssociationBarbagianni}, {kContaFoca}, {kContaGufo}, {kContaOrso}, {kGamesCorvo},
        {kGamesPipistrello}, {kScriviPinguino}, {kGamesLucertola}, {kAssociationRatto},
        {kAssociationPiccione}, {kContaGabbiano}, {kGamesCivetta}})},
      {"PuzzleColors", kPuzzleColorsMenu, byKey({
        {kPuzzleColorsJigsaw, 12}, {kPuzzleColorsSticker, 12}, {kPuzzleColorsPaint, 12},
        {kPuzzleColorsBucket, 12}})},
      {"Savana", kSavanaMenu, byKey({
        {kGamesIppopotamo}, {kRunnerSavana}, {kLogicaLeone}, {kPuzzleZebra}, {kPuzzleUpupa}, {kPuzzleGnu},
        {kLogicaFacocero}, {kLineeCocco}, {kLineeCaracal}, {kLineeGhepardo}, {kGamesElefante},
        {kLogicaGiraffa}, {kMusicaAntilope}, {kLogicaIena}, {kMusicaBabbuino}, {kPuzzleAvvoltoio}})},
      {"Dinosaurs", kDinosaursMenu, byKey({
        {kTrovaTrex}, {kTrovaAllodesmus}, {kLineeTriceratopo}, {kLineeSimilodonte}, {kLineeDracorex},
        {kLineeDilofosauro}, {kGamesPachycephalosaurus}, {kGamesOviraptor}, {kAssociationStegosauro},
        {kAssociationPterodattilo}, {kAssociationVelociraptor}, {kGamesParasauro}, {kMemoriaMammut},
        {kMemoriaAnchilosauro}, {kHub, 5}, {kPuzzleCucciolo}, {kHub, 9}, {kPuzzleOlorititan}})},
      {"ABC", kABCMenu, byKey({
        {kScrivi1}, {kScrivi2}, {kScrivi3}, {kScrivi4}, {kScrivi5}, {kIniziale1}, {kIniziale2},
        {kIniziale3}, {kIniziale4}, {kIniziale5}, {kIniziale6}, {kParole1}, {kParole2}, {kParole3},
        {kParole4}, {kHub, 11}, {kSpecial1}, {kSpecial2}, {kSpecial3}, {kSpecial4}, {kSpecial5}})},
      {"Tasselo", kTasseloMenu, byKey({
        {kTasseloJigsaw, 12}, {kTasseloBucket, 12}, {kTasseloTangram, 12}, {kTasseloSecondBucket, 12},
        {kTasseloSticker, 12}, {kTasseloPaint, 12}}), kTasseloMenu},
  };
  // clang-format on
  return all;
}

// The pointer goes into the static table, which doesn't change once built, so callers may keep it.
// The match is exact, case included.
const World* findWorld(std::string_view name) {
  const auto world = std::ranges::find(worlds(), name, &World::name);
  return world == worlds().end() ? nullptr : &*world;
}

}  // namespace fennimo
