#pragma once

#include <string>
#include <vector>

#include "core/data/Steps.h"

namespace fennimo {

/// One round and the numbers it starts from and ends at; -1 where the file gives none.
struct configCounterStep {
  int id = 0;
  int counterFrom = -1;
  int counterTo = -1;
};

/// A counting game, from "counterData_<world>.xml".
struct modelPackConfigCounter {
  std::string img;  ///< The background.
  std::vector<configCounterStep> steps;

  /// Replaces everything with the current world's game of `key`.
  void loadConfiguration(int key);
};

}  // namespace fennimo
