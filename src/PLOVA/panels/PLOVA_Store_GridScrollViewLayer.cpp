/*
 * Lays out a store list as rows of icons under section bands and scrolls them vertically.
 * `loadObjects` replaces the contents and works downwards from zero, adding up the heights that
 * `addHeader` and `addIcons` return, then lifts everything into the scroll area. The touch methods
 * narrow the base class's scrolling to one finger and cancel icon presses once a drag has begun.
 */
#include "PLOVA/panels/PLOVA_Store_GridScrollViewLayer.h"

#include <cmath>

#include "PLOVA/ScreenClass.h"
#include "PLOVA/panels/Fit.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSliceSprite.h"

namespace fennimo {
namespace {

int columnCount() {
  if (winSize().width > winSize().height) return 5;
  return screenClass() == ScreenClass::Ratio4x3 ? 4 : 3;
}

}  // namespace

void PLOVA_Store_GridScrollViewLayer::loadObjects(const PLOVA_Store_Config& list, bool shipped) {
  getContainer()->removeAllChildren();
  float height = border();
  for (const Section& section : list.sections) {
    // Only a first section without a title goes without a band. Later ones get one even when
    // untitled, so that sections stay apart.
    if (!section.dataTitle.empty() || &section != &list.sections.front())
      height += addHeader(section.dataTitle, -height);
    height += addIcons(section.icons, shipped, -height);
  }

  // Until here the items lie below zero, because the total height was not known. With a height of
  // 500, an item at -30 moves to 470.
  for (const auto& item : getContainer()->getChildren()) item->setPositionY(item->getPositionY() + height);
  setScrollSize({getContentSize().width, height});
  setContentOffset({0, getContentSize().height - height});
}

float PLOVA_Store_GridScrollViewLayer::addHeader(const std::string& title, float top) {
  auto* band = getContainer()->addChild(create<NineSliceSprite>("store_sfondo_section.jpg"));
  // Without its picture the band takes no height, and the icons move up into its place.
  if (!band) return 0;
  const Size picture = band->getContentSize();
  const float height = 0.1f * getContentSize().height;
  fitHeight(*band, height);
  // The width is set before scaling, hence the division: at a scale of 0.5, a usable width of 900
  // needs 1800.
  band->setContentSize({usableWidth() / band->getScale(), picture.height});
  band->setAnchorPoint({0, 1});
  band->setPosition(border(), top);

  if (auto* label = band->addChild(create<PLOVA_LabelTTF>(title, kTrebuchet, 0.9f * picture.height, true))) {
    label->setColor(kBlack);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(picture.at(0.2f, 0.5f));
  }
  return height + border();
}

float PLOVA_Store_GridScrollViewLayer::addIcons(const std::vector<Icon>& icons, bool shipped, float top) {
  const int columns = columnCount();
  const float cell = usableWidth() / columns;
  const float gap = 0.2f * cell;
  float closedRows = 0;
  float openRow = 0;
  int column = 0;
  for (const Icon& icon : icons) {
    auto* button = getContainer()->addChild(create<StoreButton>(icon, shipped));
    // An icon that cannot be made uses up no column, so the row closes up.
    if (!button) continue;
    button->setDiscardTouchOnAlphaChannel(true);
    fitWidth(*button, cell - gap);
    button->addTitle({.fontSize = 35,
                      .maxCharacters = 16,
                      .maxWidth = cell / button->getScale(),
                      .gap = 0.025f * button->getContentSize().height});

    const float height = button->getBoundingBox().size.height;
    button->setPosition(border() + (column + 0.5f) * cell, top - closedRows - height / 2);
    openRow = height + gap;
    column = (column + 1) % columns;
    // A full row is added to `closedRows` and `openRow` is cleared, so the return value counts a
    // last row once, whether it is full or not. Seven icons in five columns give one closed and
    // one open row.
    if (column == 0) closedRows += std::exchange(openRow, 0);
  }
  return closedRows + openRow;
}

bool PLOVA_Store_GridScrollViewLayer::onTouchBegan(const Touch& touch) {
  return touch.id == 0 && ScrollView::onTouchBegan(touch);
}

void PLOVA_Store_GridScrollViewLayer::onTouchMoved(const Touch& touch) {
  ScrollView::onTouchMoved(touch);
  // Up to a tenth of the view's height still counts as a tap: 60 in a view of 600. Beyond that
  // every icon loses its press, which the store panel checks on release.
  if (std::abs(touch.location.y - touch.startLocation.y) <= 0.1f * getContentSize().height) return;
  for (StoreButton* icon : getImages()) icon->setIsPressed(false);
}

}  // namespace fennimo
