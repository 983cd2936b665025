/*
 * Adds a swipe carousel as large as its menu, with a spacing worked out from the first slot's
 * width.
 */
#include "menus/Carousel.h"

#include <algorithm>

namespace fennimo {

PLOVA_SwipeScroll* addCarousel(Node& menu, PLOVA_SwipeScroll::Slots slots, int current) {
  const Size screen = menu.getContentSize();
  // Measured before the slots are moved away; an empty list or a null first slot counts as width
  // 0.
  const float slotWidth = slots.empty() || !slots.front() ? 0 : slots.front()->getBoundingBox().size.width;
  // A screen 1000 wide with slots of 300 gives 560; slots wider than the screen give 0, not a
  // negative spacing.
  const float spacing = std::max(0.f, 0.8f * (screen.width - slotWidth));
  auto* carousel = menu.addChild(create<PLOVA_SwipeScroll>(screen, spacing, std::move(slots), true));
  carousel->setCurrentSlot(current);
  return carousel;
}

}  // namespace fennimo
