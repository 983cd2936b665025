#pragma once

#include "core/AssociationObject.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "templates/Celebration.h"

/// What the jigsaw and the sticker templates have in common.
namespace fennimo {

/// Balloons that rise from below.
inline Celebration puzzleCelebration() {
  return {.pictures = balloonSet("balloons_", 6),
          .modality = BalloonsModality::Rising,
          .balloonScale = 0.3f,
          .timeSpeed = 0.6f};
}

/// The puzzles' data give a target by its top-left corner.
inline void placeByTopLeft(AssociationObject& target, Vec2 corner) {
  target.placeAt(corner + target.getContentSize().at(0.5f, -0.5f));
}

/// Picks one of `count` puzzles from the key `first` on, and makes it the key of the game from now on, so
/// that the template loads that puzzle and reports its end under it. For a page's `init`, before the
/// template's.
inline void drawPuzzleKey(int first, int count) {
  GameManager::sharedInstance().setKey(first + int(random32() % std::uint32_t(count)));
}

}  // namespace fennimo
