#pragma once

#include <string>

#include "pages/common/CountedThing.h"

namespace fennimo {

/// One egg of an oviraptor's nest.
class OviraptorEgg : public CountedThing {
 public:
  /// The nine colours of the eggs' pictures.
  enum EggColor { kColor1, kColor2, kColor3, kColor4, kColor5, kColor6, kColor7, kColor8, kColor9 };

  explicit OviraptorEgg(EggColor color) : color_(color) {}
  /// Never fails: without its picture the egg is empty.
  bool init() override;

  /// "Numeri_oviraptor_singolo01.png" to "Numeri_oviraptor_singolo09.png"; the last for a colour out of
  /// range.
  static std::string pictureOf(EggColor color);

 private:
  EggColor color_;
};

}  // namespace fennimo
