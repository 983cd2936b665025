#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace fennimo {

using engine::Vec2;

/// One layer of sky of the owl's ("civetta") rocket: where its objects are.
struct configStep {
  int id = 0;
  /// The objects' top-left corners, in the pixels of the whole sky, in the order they are used.
  std::vector<Vec2> positions;
};

/// One way of filling the sky, a layer a round.
struct configVariante {
  int id = 0;
  std::vector<configStep> steps;
};

/// Where the owl's objects wait in the sky, from "civettaData.xml". Pages take variants and steps by their
/// place in the file; the ids only tie a variant's steps and a step's positions to it.
struct modelPackConfigCivettaPositions {
  std::vector<configVariante> varianti;

  /// Replaces everything with the file's.
  void loadConfiguration();
  /// The positions of the step at `step` of the variant at `variant`, counting from 0; none for a place that
  /// the file does not have.
  const std::vector<Vec2>& positionsOf(int variant, int step) const;
};

}  // namespace fennimo
