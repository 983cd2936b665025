/*
 * Gives an egg the picture that its colour's number names.
 */
#include "pages/dinosaurs/OviraptorEgg.h"

#include <fmt/core.h>

namespace fennimo {

std::string OviraptorEgg::pictureOf(EggColor color) {
  // Enumerators start at 0, so kColor3 (2) gives 03.
  const int number = color >= kColor1 && color <= kColor9 ? color + 1 : kColor9 + 1;
  return fmt::format("Numeri_oviraptor_singolo{:02}.png", number);
}

bool OviraptorEgg::init() {
  setPicture(pictureOf(color_));
  return true;
}

}  // namespace fennimo
