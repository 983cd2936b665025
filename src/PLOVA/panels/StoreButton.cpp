/*
 * Loads its picture from the assets or the cache and can hang a shortened title below it. A
 * picture that fails to load resets the stored list version, so that the next store answer is
 * saved again.
 */
#include "PLOVA/panels/StoreButton.h"

#include <algorithm>

#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/promo/PictureCache.h"
#include "engine/base/Utf8.h"

namespace fennimo {
namespace {

constexpr std::string_view kEllipsis = "...";

/// `text` in at most `length` characters; if it is longer, the last three are dots.
std::string abridged(std::u32string_view text, size_t length) {
  // With a length of 10, a title of 13 characters keeps its first 7 and gets three dots. A longer
  // text needs a `length` of at least 3.
  if (text.size() <= length) return encodeUtf8(text);
  return encodeUtf8(text.substr(0, length - kEllipsis.size())).append(kEllipsis);
}

}  // namespace

StoreButton::StoreButton(StoreItem item, bool shipped)
    : PLOVA_KidsControlButton2(shipped ? item.dataImageUrl : cachedPicturePath(item.fileName)),
      item_(std::move(item)) {}

bool StoreButton::init() {
  if (!PLOVA_KidsControlButton2::init()) {
    store().set(keys::kDatacheckFileStore, 0);
    store().flush();
    return false;
  }
  setEnableSemplifiedKidsControl(true);
  setEffect(enumPressEffect::None);
  setNotPassThrough(false);
  return true;
}

void StoreButton::addTitle(const Title& style) {
  const std::u32string title = decodeUtf8(item_.dataTitle);
  size_t shown = std::min(title.size(), style.maxCharacters);
  auto* label = addChild(create<PLOVA_LabelTTF>(abridged(title, shown), kTrebuchet, style.fontSize, true));
  if (!label) return;
  label->setColor(kBlack);
  label->setAnchorPoint({0.5f, 1});
  label->setPosition(getContentSize().width / 2, -style.gap);
  label->setScale(style.scale);
  // The measured width includes the scale. One character goes each round, until the title fits or
  // only the dots are left.
  while (label->getBoundingBox().size.width > style.maxWidth && shown > kEllipsis.size())
    label->setString(abridged(title, --shown));
}

}  // namespace fennimo
