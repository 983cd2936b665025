/*
 * Shows one tangram, with the current key from GameManager choosing its base picture, its figure
 * picture and the point where it stands.
 */
#include "pages/puzzles/Puzzle_Tangram.h"

#include "core/GameManager.h"

namespace fennimo {
namespace {

constexpr int kFirstKey = 25;
// One point for each key in rising order from kFirstKey, so twelve entries reach key 36.
constexpr Vec2 kBasePoints[] = {{906, 527}, {945, 466}, {879, 479}, {898, 504}, {904, 482}, {927, 489},
                                {889, 509}, {923, 489}, {924, 498}, {843, 477}, {887, 499}, {872, 496}};

}  // namespace

bool Puzzle_Tangram::init() {
  if (!AssociationPuzzleStickerPage::init()) return false;
  const int key = GameManager::sharedInstance().getKey();
  addTangram({.bar = "tangram_TZ1_barra.png",
              .base = fmt::format("tangram_TZ1_base_{}.png", key),
              .figure = fmt::format("tangram_TZ1_fig_{}.png", key),
              .position = basePoint(kBasePoints, kFirstKey, key)});
  return true;
}

}  // namespace fennimo
