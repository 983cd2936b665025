/*
 * Slides a strip of world icons in and out at the bottom of the screen and keeps one icon lit.
 * Each icon's tag is its world's key, which links a tap, the callback and the selection. The lit
 * icon is also the locked one, so the lock tells both taps and select that there is nothing to do.
 * Icons live in the strip, so init has to run before select or getIcons is called.
 */
#include "menus/IconBar.h"

#include <algorithm>
#include <cmath>

#include "PLOVA/controls/PLOVA_Button.h"
#include "core/Layout.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

constexpr float kSlideSeconds = 1;
constexpr float kScrollSeconds = 0.15f;

}  // namespace

IconBar::IconBar(MenuButtons worlds, RefPtr<Node> above, std::function<void(int)> onChosen)
    : worlds_(std::move(worlds)), above_(std::move(above)), onChosen_(std::move(onChosen)) {}

bool IconBar::init() {
  const Size size{winSize().width, winSize().height / 4};
  setContentSize(size);
  // Closed means exactly one bar height below the screen's edge; onBtnUpScroll reads the state
  // back from this position.
  setPositionY(-size.height);

  if (Sprite* bar = addChild(create<Sprite>("main_barra_bg.png"))) {
    bar->setPosition(size.middle());
    bar->setScale(size.width / bar->getContentSize().width, size.height / bar->getContentSize().height);
    addToggle(*bar);
  }
  addStrip();
  return true;
}

void IconBar::addStrip() {
  PLOVA_ScrollViewLayer::Items icons;
  for (const auto& world : worlds_) {
    const auto icon = create<Icon>(world.imgIcon);
    if (!icon) continue;
    icon->setTag(world.key);
    icon->setPressEffectEnabled(true);
    icons.push_back(icon);
  }
  strip_ = addChild(create<PLOVA_ScrollViewLayer>(getContentSize(), ScrollDirection::Horizontal));
  strip_->setMargin(0.05f);
  strip_->loadObjects(std::move(icons));
  strip_->setSelectorRelease([this](Icon* icon) {
    if (icon->getLocked()) return;
    // The callback runs before the icon is lit and locked, so during the call the previous choice
    // is still the marked one.
    onChosen_(icon->getTag());
    select(icon->getTag());
  });
}

void IconBar::addToggle(Node& bar) {
  auto* toggle = bar.addChild(create<PLOVA_Button>("main_barra_button_up.png"));
  if (!toggle) return;
  // The bar is stretched, and its tab must not be.
  const float scale = (bar.getScaleX() + bar.getScaleY()) / 2;
  // Undoes the parent's stretch: with bar scales 2 and 1 the mean is 1.5, the tab gets 0.75 and
  // 1.5, and both come out as 1.5 on screen.
  toggle->setScale(scale / bar.getScaleX(), scale / bar.getScaleY());
  // Half the tab's height is added so that it stands on the bar's top edge.
  toggle->setPosition(pointInContent(bar, 0.85f, 1) + toggle->getBoundingBox().size.at(0, 0.5f));
  toggle->setSelectorRelease([this] { onBtnUpScroll(); });

  upArrow_ = toggle;
  downArrow_ = addSprite(*toggle, "main_barra_button_down.png", {0, 0}, 0, {0, 0});
  downArrow_->setOpacity(0);
}

void IconBar::onBtnUpScroll() {
  // Taps during a slide are ignored, so a new slide starts from a resting position.
  if (getNumberOfRunningActions() > 0) return;
  const float height = getContentSize().height;
  // Compares with the halfway point and not for equality: at height 200 the closed bar is at -200,
  // below -100, and the open one at 0.
  const bool opening = getPositionY() < -height / 2;
  runAction(exponentialOut(moveTo(kSlideSeconds, {0, opening ? 0 : -height})));
  // The node above rises by only half the bar's height, and returns to 0 on closing.
  above_->runAction(exponentialOut(moveTo(kSlideSeconds, {0, opening ? height / 2 : 0})));
  upArrow_->setOpacity(opening ? 0 : 255);
  downArrow_->setOpacity(opening ? 255 : 0);
  strip_->setEnableSound(opening);
}

void IconBar::select(int key) {
  const auto chosen = std::ranges::find(getIcons(), key, &Node::getTag);
  // An unknown key or the icon already lit changes nothing, and no scroll starts.
  if (chosen == getIcons().end() || (*chosen)->getLocked()) return;
  for (const auto& icon : getIcons()) {
    const bool lit = icon == *chosen;
    // Relies on getfilename still giving the unlit picture's name after setPicture, as both names
    // are derived from it.
    icon->setPicture(lit ? derivedName(icon->getfilename(), "_on.png") : icon->getfilename());
    icon->setLocked(lit);
  }
  scrollTo(**chosen);
}

void IconBar::scrollTo(const Icon& icon) {
  const float width = getContentSize().width;
  const float centred = std::trunc(width / 2 - icon.getPositionX());
  // Keeps the strip's ends at the bar's edges. With a bar of 1000 and a strip of 3000, an icon at
  // 200 gives 300, cut to 0; one at 2900 gives -2400, raised to -2000. A strip shorter than the
  // bar always ends at 0, as min comes last.
  const float goal = std::min(0.f, std::max(centred, width - strip_->getScrollSize().width));
  // Stops an earlier scroll, so that two tweens don't set the offset against each other; the new
  // one starts from wherever the strip is now.
  strip_->stopAllActions();
  strip_->runAction(
      tween(kScrollSeconds, [this, goal, from = strip_->getContentOffset()](Node&, float progress) {
        strip_->setContentOffset({std::lerp(from.x, goal, progress), from.y});
      }));
}

}  // namespace fennimo
