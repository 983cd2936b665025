#pragma once

#include <string>
#include <vector>

#include "core/data/Steps.h"

namespace fennimo {

/// One shape to trace. Both lists have an entry for each of its segments.
struct configLineePercorso {
  int id = 0;
  int group = 1;
  std::string premio;                   ///< The prize's picture.
  bool continui = true;                 ///< The segments make one stroke.
  std::vector<std::string> filePoints;  ///< Pictures whose coloured pixels mark the points to trace.
  std::vector<std::string> fileTratt;   ///< Pictures of the segments themselves.
};

/// One round.
struct configLineeStep {
  int id = 0;
  std::vector<int> groups;  ///< Its shapes come from these.

  bool containsGroup(int group) const { return contains(groups, group); }
};

/// A tracing game, from "lineeData_<world>.xml".
struct modelPackConfigLinee {
  std::string img;  ///< The background.
  std::string arrow;
  std::string startPoint;
  std::vector<configLineePercorso> percorsi;
  std::vector<configLineeStep> steps;

  /// Replaces everything with the current world's game of `key`.
  void loadConfiguration(int key);
};

}  // namespace fennimo
