#pragma once

#include <string>
#include <vector>

namespace fennimo {

struct configCoccodrillo {
  std::string img;
  bool flip = false;  ///< Upside down.
  int posX = 0;       ///< On the background.
  int posY = 0;
};

/// The crocodiles ("coccodrilli") beside one tracing path, from "coccodrilliData.xml".
struct modelPackConfigCoccodrilli {
  std::vector<configCoccodrillo> coccodrilli;

  /// Replaces them with those of the path `idPercorso`.
  void loadConfiguration(int idPercorso);
};

}  // namespace fennimo
