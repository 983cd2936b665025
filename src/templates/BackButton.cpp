/*
 * Creates, scales and places a page's back button; the position needs the size after scaling.
 */
#include "templates/BackButton.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "core/Layout.h"
#include "engine/scene/Director.h"

namespace fennimo {

PLOVA_Button* addBackButton(Node& page, std::function<void()> onRelease) {
  const auto button = create<PLOVA_Button>("btn_back.png");
  if (!button) return nullptr;
  scaleToHeightPercent(*button, page, 14);
  const Size size = button->getBoundingBox().size;
  // For a button anchored at its middle, 0.55 of the size leaves a small gap to the window's
  // edges.
  button->setPosition(0.55f * size.width, winSize().height - 0.55f * size.height);
  button->setSelectorRelease(std::move(onRelease));
  return page.addChild(button, kBackButtonZ);
}

}  // namespace fennimo
