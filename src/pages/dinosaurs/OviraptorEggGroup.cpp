/*
 * Fills a nest with eggs of one random colour.
 */
#include "pages/dinosaurs/OviraptorEggGroup.h"

#include "pages/dinosaurs/OviraptorEgg.h"

namespace fennimo {

constexpr int kColours = OviraptorEgg::kColor9 + 1;

bool OviraptorEggGroup::init() {
  if (!CountingGroup::init()) return false;
  // Drawn once, outside the lambda, so that the eggs all match.
  const auto color = static_cast<OviraptorEgg::EggColor>(random32() % kColours);
  setup(eggs_, [color] { return RefPtr<CountedThing>(create<OviraptorEgg>(color)); });
  return true;
}

}  // namespace fennimo
