#pragma once

#include <vector>

#include "core/AssociationObject.h"

namespace fennimo {

/// The objects of one round, placed but not yet in any scene.
struct StepObjects {
  AssociationObjects listA;      ///< To drag or to find.
  AssociationObjects listB;      ///< The targets.
  AssociationObjects listExtra;  ///< Distractors: A objects without a target.
  /// The positions that no object took.
  std::vector<Vec2> positionsA, positionsB;
};

/// Chooses and places the objects of `step`. What the data cannot supply is left out, and a target is left
/// out with its partners. For a round without distractors, pass the step with `extra` 0.
StepObjects buildStep(const modelPackConfigAssociation& model, const configAssociationStep& step);

}  // namespace fennimo
