/*
 * Stacks rows of text, buttons and switches into a card from the bottom up. The content height
 * doubles as the cursor: items of the open row stand on it, and closing the row raises it by the
 * tallest item and a gap. Callers therefore add the lowest row first. The ready-made rows close
 * themselves, while a row put together with addToRow needs its own closeRow.
 */
#include "PLOVA/panels/InfoCell.h"

#include <algorithm>
#include <utility>

#include "PLOVA/controls/PLOVA_CheckBox.h"
#include "PLOVA/panels/Fit.h"

namespace fennimo {

InfoCell::InfoCell(const Metrics& metrics) : NineSliceSprite("info_cella.png"), metrics_(metrics) {
  setAnchorPoint({0, 0});
  // The card starts with one gap, which lies below the first row.
  setContentSize({metrics_.width, metrics_.spacing()});
}

PLOVA_Button* InfoCell::addButton(const BigButton& button) {
  const auto item = create<PLOVA_Button>(button.picture + ".png", button.picture + "_down.png");
  // Without its picture the button takes up no row and no gap.
  if (!item) return nullptr;
  fitWidth(*item, 0.6f * metrics_.width);
  item->setLabelColor(button.color);
  // The content height does not include the scale just set, so the text is sized for the unscaled
  // picture.
  item->setText(button.text, kLuckiestGuy, 0.48f * item->getContentSize().height * button.textScale);
  item->setSelectorRelease(button.action);
  addToRow(item, metrics_.width / 2, 0.5f);
  closeRow();
  return item;
}

void InfoCell::addSwitch(const std::string& text, bool on, std::function<void(bool)> changed) {
  const float margin = metrics_.margin();
  addToRow(makeText(text, metrics_.textSize, metrics_.width - 3 * margin, HAlign::Left), margin);
  // A missing box leaves the text alone in its row. The handler holds the box by plain pointer, as
  // a counted one stored in the box itself would keep it alive.
  if (const auto box = create<PLOVA_CheckBox>("switch_off.png", "switch_on.png", on)) {
    fitWidth(*box, 0.15f * metrics_.width);
    // The box turns over on the press, just after this, wherever the finger lifts.
    box->setSelectorPressed([box = box.get(), changed] { changed(!box->getChecked()); });
    addToRow(box, metrics_.width - margin, 1);
  }
  closeRow();
}

void InfoCell::addLine(const std::string& text, HAlign alignment, float textScale) {
  const float margin = metrics_.margin();
  addToRow(makeText(text, metrics_.textSize * textScale, metrics_.width - 2 * margin, alignment), margin);
  closeRow();
}

void InfoCell::addTitle(const std::string& text, const std::string& icon) {
  const float margin = metrics_.margin();
  const float iconWidth = 0.1f * metrics_.width;
  const auto picture = makeSprite(icon);
  fitWidth(*picture, iconWidth);
  addToRow(picture, margin);
  // At a width of 500 the margin is 10 and the icon 50, so the text gets 420: it runs from 70 to
  // 490 and leaves a margin on the right.
  const Size box{metrics_.width - iconWidth - 3 * margin, 0};
  addToRow(create<PLOVA_LabelTTF>(text, kLuckiestGuy, metrics_.titleSize, true, box, HAlign::Left),
           iconWidth + 2 * margin);
  closeRow();
}

void InfoCell::addToRow(const RefPtr<Node>& item, float x, float anchorX) {
  if (!addChild(item)) return;
  item->setAnchorPoint({anchorX, 0});
  item->setPosition(x, getContentSize().height);
  // The bounding box takes in the scale, so this must follow any fitting of the item.
  rowHeight_ = std::max(rowHeight_, item->getBoundingBox().size.height);
}

void InfoCell::closeRow() {
  // With a title size of 50 the gap is 24: an empty card of 24 becomes 88 high after a row of 40.
  // The row height goes back to 0 for the next row.
  setContentSize(
      {metrics_.width, getContentSize().height + std::exchange(rowHeight_, 0) + metrics_.spacing()});
}

RefPtr<PLOVA_LabelTTF> InfoCell::makeText(const std::string& text, float size, float width,
                                          HAlign alignment) const {
  auto label = create<PLOVA_LabelTTF>(text, kTrebuchet, size, false, Size{width, 0}, alignment);
  if (label) label->setColor(kBlack);
  return label;
}

}  // namespace fennimo
