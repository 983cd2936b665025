/*
 * Builds a scrolling column of tinted swatches and keeps track of the chosen one. A press and
 * `chooseLast` are both meant to end in `choose`, which marks the swatch, stores its colour and
 * tells the page. Position alone says whether the strip is in use, and running actions say whether
 * it is sliding.
 */
#include "pages/paint/SwatchStrip.h"

#include "PLOVA/ScreenClass.h"
#include "core/GameManager.h"
#include "core/Sounds.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

constexpr char kSwatchPicture[] = "bucket_btn_colors.png";

/// The widest screens may have a notch, which the strip keeps clear of.
Size viewSize(float barWidth) {
  return {barWidth * (screenClass() == ScreenClass::Ratio18x9 ? 0.75f : 1), winSize().height};
}

Vec2 awayPosition() { return winSize().at(1, 0); }

ActionPtr slideTo(Vec2 position) { return easeInOut(moveTo(0.5f, position), 2); }

}  // namespace

SwatchStrip::SwatchStrip(const Palette& palette, float barWidth, std::function<void(Color)> onChosen)
    : PLOVA_ScrollViewLayer(viewSize(barWidth), ScrollDirection::Vertical),
      onChosen_(std::move(onChosen)),
      barWidth_(barWidth) {
  Items swatches;
  for (const PaletteColor& entry : palette) {
    const auto swatch = create<Item>(kSwatchPicture);
    // The swatches share one picture, so if it is missing the strip stays empty.
    if (!swatch) break;
    swatch->setColor(entry.color);
    swatch->setTag(entry.tag);
    swatches.push_back(swatch);
  }
  setPercBordo(0.45f);
  setDistanza(0.055f * winSize().height);
  setSelectorRelease([this](Item* swatch) { choose(swatch); });
  loadObjects(swatches);
  // Read after `loadObjects`, so that any scaling done there counts. `choose` multiplies this
  // value and not the current scale, so repeated presses do not make a swatch grow.
  if (!swatches.empty()) swatchScale_ = swatches.front()->getScale();
  setPosition(awayPosition());
}

// The full bar width is used even where the view is narrower. On a widest screen of 1000 with a
// bar of 140, the view covers 860 to 965 and leaves 35 free at the edge.
Vec2 SwatchStrip::restingPosition() const { return awayPosition() - Vec2{barWidth_, 0}; }

// One pixel of tolerance absorbs rounding at the end of a slide.
bool SwatchStrip::isAway() const { return getPositionX() > awayPosition().x - 1; }

void SwatchStrip::slideAway() { runAction(slideTo(awayPosition())); }

void SwatchStrip::takeOverFrom(SwatchStrip& other) {
  other.slideAway();
  // The quarter second lets the other strip clear the bar first.
  runAction(sequence(delay(0.25f), slideTo(restingPosition())));
  chooseLast();
  setContentOffset({0, getContentSize().height - getScrollSize().height});
}

void SwatchStrip::choose(Item* swatch) {
  for (const auto& other : getImages()) {
    other->setPicture(kSwatchPicture);
    other->setScale(swatchScale_);
    other->setIsPressed(false);
  }
  // One number from 1 to 4 picks both the sound and the splat picture, so they match.
  const int splat = 1 + randomBelow(4);
  if (getEnableSound()) playSound(fmt::format("squish_{}.mp3", splat));
  swatch->setPicture(
      fmt::format("colore_selected_{}_{}.png", GameManager::sharedInstance().getGameName(), splat));
  swatch->setScale(1.2f * swatchScale_);
  // Stored before the callback, so the page already gets the new colour from `getChosenColor`.
  chosen_ = swatch->getColor();
  onChosen_(*chosen_);
}

}  // namespace fennimo
