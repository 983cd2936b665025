#include "core/Layout.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace fennimo {

Sprite* addSprite(Node& parent, const std::string& file, Vec2 position, int z, Vec2 anchor) {
  // No name is no picture, not a missing file: the data that left it out is named where it is read.
  const auto sprite = file.empty() ? create<Sprite>() : makeSprite(file);
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  return parent.addChild(sprite, z);
}

void scaleToHeightPercent(Node& node, const Node& reference, float percent) {
  const float height = node.getContentSize().height;
  if (height > 0) node.setScale(percent / 100 * reference.getContentSize().height / height);
}

float coverScale(Size picture) {
  if (picture.isEmpty()) return 1;
  const Size screen = winSize();
  const float screenShape = std::min(screen.width, screen.height) / std::max(screen.width, screen.height);
  return picture.height / picture.width > screenShape ? screen.width / picture.width
                                                      : screen.height / picture.height;
}

bool isExtraWideScreen() {
  // Not by `screenClass`, whose rounding puts a ratio of exactly 1.92 below the limit.
  const Size screen = winSize();
  return 100 * std::max(screen.width, screen.height) >= 192 * std::min(screen.width, screen.height);
}

namespace {

/// ".png", ".jpg".
constexpr std::size_t kExtension = 4;

}  // namespace

std::string derivedName(std::string_view file, std::string_view ending) {
  file.remove_suffix(std::min(file.size(), kExtension));
  return std::string(file).append(ending);
}

std::optional<std::string> cutName(std::string_view file, std::size_t cut, std::string_view ending) {
  if (file.size() < cut) return std::nullopt;
  file.remove_suffix(cut);
  return std::string(file).append(ending);
}

std::optional<std::string> tryDerivedName(std::string_view file, std::string_view ending) {
  return cutName(file, kExtension, ending);
}

std::optional<std::string> twinName(std::string_view file, std::size_t cut, std::string_view ending) {
  if (file.size() <= cut) return std::nullopt;
  return cutName(file, cut, ending);
}

}  // namespace fennimo
