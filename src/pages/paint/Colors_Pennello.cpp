/*
 * Picks the brush page's files by game key.
 */
#include "pages/paint/Colors_Pennello.h"

namespace fennimo {

BrushPage::Files Colors_Pennello::filesOf(int key) const {
  // Keys 65 to 68 give background 2, 69 to 72 give 3, and others 1.
  const int background = key >= 65 && key <= 72 ? 2 + (key - 65) / 4 : 1;
  return {fmt::format("brush_TZ1_bg_{}.jpg", background), fmt::format("brush_TZ1_{}.png", key),
          "imageData_Tasselo_pennello.xml"};
}

}  // namespace fennimo
