/*
 * Sends bubbles up a page: one tagged, endless action calls createBolle, which places a bubble
 * below the window, sizes it by the window's width and sets it moving.
 */
#include "pages/common/BubbleStream.h"

#include <fmt/core.h>

#include "engine/base/Random.h"

namespace fennimo {

void startBubbleStream(PLOVA_Layer& page, BubblePictures pictures) {
  const auto bubble = [&page, pictures] { createBolle(page, pictures); };
  page.runAction(repeatForever(sequence(delay(1.5f), call(bubble), delay(0.7f), call(bubble))),
                 kBubbleStreamTag);
}

BubbleObject* createBolle(PLOVA_Layer& page, const BubblePictures& pictures) {
  const std::string image =
      fmt::format("{}{}.png", pictures.stem, random32() % static_cast<unsigned>(pictures.count) + 1);
  const Size screen = page.getScreenSize();
  const auto bubble = create<BubbleObject>(Rect{{0, 0}, screen}, 0.1f * screen.width, image);
  if (!bubble) return nullptr;
  bubble->setSelectorPressed(callback(bubble.get(), &BubbleObject::pop));
  bubble->setPosition(randomUnit() * screen.width, -0.25f * screen.height);
  // The wanted width over the picture's own gives the scale: in a window 1000 wide, a draw of 0.5
  // asks for 70, so a picture 140 wide is scaled by 0.5.
  bubble->setScale((0.04f * screen.width + 0.06f * screen.width * randomUnit()) /
                   bubble->getContentSize().width);
  page.addChild(bubble, kBubbleZ);
  bubble->moveUp();
  return bubble;
}

}  // namespace fennimo
