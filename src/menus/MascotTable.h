#pragma once

#include <span>
#include <string_view>

#include "core/mascot/BruminoObject.h"

namespace fennimo {

/// The animal that stands for a game in its world's menu.
struct MascotRow {
  int key;
  std::string_view shape;  ///< CERCHIO, QUADRATO, TRIANGOLO, ROMBO or ESAGONO: circle to hexagon.
  std::string_view skin;
};

using MascotTable = std::span<const MascotRow>;

/// Null when `key` has no row.
const MascotRow* findMascot(MascotTable table, int key);

/// The mascot of `row` from the files "skin_<shape>_<set>".
RefPtr<BruminoObject> makeMascot(const MascotRow& row, std::string_view set);

}  // namespace fennimo
