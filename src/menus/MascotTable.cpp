/*
 * Searches a table row by row for a key, and builds a mascot's file names from its row: CERCHIO
 * with the set "x" gives "skin_CERCHIO_x.skel" and "skin_CERCHIO_x.atlas".
 */
#include "menus/MascotTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/effects/Mascots.h"

namespace fennimo {

const MascotRow* findMascot(MascotTable table, int key) {
  const auto row = std::ranges::find(table, key, &MascotRow::key);
  // Points into the caller's table, so it lasts as long as that array.
  return row == table.end() ? nullptr : &*row;
}

RefPtr<BruminoObject> makeMascot(const MascotRow& row, std::string_view set) {
  const std::string name = fmt::format("skin_{}_{}", row.shape, set);
  return makeMascot(name + ".skel", name + ".atlas", std::string(row.skin));
}

}  // namespace fennimo
