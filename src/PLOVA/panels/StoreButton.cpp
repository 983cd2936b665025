#include "PLOVA/panels/StoreButton.h"

#include <algorithm>

#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/promo/PictureCache.h"

namespace fennimo {
namespace {

constexpr std::string_view kEllipsis = "...";

bool startsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

size_t countCharacters(std::string_view utf8) { return std::ranges::count_if(utf8, startsCharacter); }

/// `utf8` cut down to `length` characters, of which the last three are dots.
std::string abridged(std::string_view utf8, size_t length) {
  size_t wanted = length - kEllipsis.size();
  const auto end =
      std::ranges::find_if(utf8, [&](char byte) { return startsCharacter(byte) && wanted-- == 0; });
  return std::string(utf8.begin(), end).append(kEllipsis);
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
  const std::string& title = item_.dataTitle;
  const size_t characters = countCharacters(title);
  size_t shown = std::min(characters, style.maxCharacters);
  auto* label = addChild(create<PLOVA_LabelTTF>(shown < characters ? abridged(title, shown) : title,
                                                kTrebuchet, style.fontSize, true));
  if (!label) return;
  label->setColor(kBlack);
  label->setAnchorPoint({0.5f, 1});
  label->setPosition(getContentSize().width / 2, -style.gap);
  label->setScale(style.scale);
  while (label->getBoundingBox().size.width > style.maxWidth && shown > kEllipsis.size())
    label->setString(abridged(title, --shown));
}

}  // namespace fennimo
