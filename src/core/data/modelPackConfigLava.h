#pragma once

#include <string>
#include <vector>

namespace fennimo {

/// One stone in the lava.
struct configLava {
  std::string img;    ///< Its picture's name, whose last four characters the page replaces.
  bool flip = false;  ///< Mirrored from left to right.
  int posX = 0;       ///< Its middle, on the background.
  int posY = 0;
};

/// The stones ("lave") that float beside one tracing path, from "lavaData.xml".
struct modelPackConfigLava {
  std::vector<configLava> lave;

  /// Replaces them with those of the path `idPercorso`, in the file's order.
  void loadConfiguration(int idPercorso);
};

}  // namespace fennimo
