#pragma once

#include "core/AssociationObject.h"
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

}  // namespace fennimo
