#pragma once

#include <string>
#include <vector>

namespace fennimo {

struct configEsploraObj {
  std::string id;
  int type = 0;
};

struct configEsploraPosition {
  int posX = 0;
  int posY = 0;
  int type = 0;
};

/// A world's explore game, from "EsploraData_<world>.xml". The fields are named after its elements.
struct modelPackConfigEsplora {
  /// Reads the current world's file.
  modelPackConfigEsplora();

  std::string brum_skel, brum_atlas, brum_skin;    ///< The mascot.
  std::string bg_sfondo1, bg_sfondo2, bg_sfondo3;  ///< The landscape's panels, left to right.
  std::string img_balloon;                         ///< The bubble that shows the number.
  float scale_bg = 0;                              ///< The panels' height, in percent of the window's.
  float scale_brum = 0;                            ///< The mascot's height, as a fraction of the window's.
  int numeri_gruppi = 0;                           ///< How many different numbers are drawn.
  int tot_gruppi = 0;                              ///< How many groups stand in the landscape.
  int tot_step = 0;                                ///< How many the child has to catch.
  int numeri_from = 0, numeri_to = 0;              ///< The numbers' range, both ends included.
  std::vector<configEsploraObj> objects;
  std::vector<configEsploraPosition> positions;
};

}  // namespace fennimo
