#pragma once

#include <string>
#include <vector>

namespace fennimo {

struct configMainObject {
  int id = 0;
  std::string file;
  int cat = 0;
};

/// A place on the map for an object of category `cat`.
struct configMainObjectPosition {
  int posX = 0;
  int posY = 0;
  int cat = 0;
  int zorder = 0;
};

/// What stands about on a world menu's map, from "mainObjectsData_<world>.xml".
struct modelPackConfigMainObjects {
  std::vector<configMainObject> objects;
  std::vector<configMainObjectPosition> positions;

  /// Replaces everything with the current world's file.
  void loadConfiguration();
};

}  // namespace fennimo
