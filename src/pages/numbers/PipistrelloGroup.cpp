/*
 * Fills a swarm with bugs of one colour, drawn at random once and captured by the factory given to
 * setup().
 */
#include "pages/numbers/PipistrelloGroup.h"

#include "pages/numbers/PipistrelloBug.h"

namespace fennimo {

bool PipistrelloGroup::init() {
  if (!CountingGroup::init()) return false;
  const auto color = static_cast<PipistrelloBug::BugColor>(random32() & 3);
  setup(bugs_, [color] { return RefPtr<CountedThing>(create<PipistrelloBug>(color)); });
  return true;
}

}  // namespace fennimo
