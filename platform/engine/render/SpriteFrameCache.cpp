/*
 * Turns a sheet's property list into frames that share one texture, and keeps them by name
 * together with the list they came from. Adding a file gets its picture from the texture cache
 * first, so a sheet without a usable picture adds nothing. Removal goes by the remembered list,
 * and lookups hand out copies.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Immortal.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// What a sheet's format calls the properties of a frame.
struct Keys {
  const char *region, *rotated, *size, *offset;
};
constexpr Keys kFormat2{"frame", "rotated", "sourceSize", "offset"};
constexpr Keys kFormat3{"textureRect", "textureRotated", "spriteSourceSize", "spriteOffset"};

Vec2 pointIn(const Plist& value) { return {value.number(0), value.number(1)}; }
// `first` is where the width stands: 2 in a region, whose first two numbers are its corner.
Size sizeIn(const Plist& value, int first) { return {value.number(first), value.number(first + 1)}; }

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() { return immortal<SpriteFrameCache>(); }

bool SpriteFrameCache::addFile(const std::string& plist) {
  const auto sheet = Plist::load(plist);
  if (!sheet) return false;
  const Plist& metadata = (*sheet)["metadata"];
  std::string picture = metadata["textureFileName"].text;
  // A list that names no picture lends its own path: `ui/a.plist` gives `ui/a.png`.
  if (picture.empty()) picture = plist.substr(0, plist.rfind('.')) + ".png";
  const auto texture = TextureCache::instance().get(picture);
  if (!texture) return false;

  // Any format number but 3 is read with the keys of format 2.
  const Keys& keys = metadata["format"].number() == 3 ? kFormat3 : kFormat2;
  for (const Plist& item : (*sheet)["frames"].items) {
    SpriteFrame frame{.texture = texture,
                      .region = {pointIn(item[keys.region]), sizeIn(item[keys.region], 2)},
                      .rotated = item[keys.rotated].number() != 0,
                      .size = sizeIn(item[keys.size], 0),
                      .offset = pointIn(item[keys.offset])};
    if (frame.size == Size{}) frame.size = frame.region.size;
    // A name already taken passes to the newer sheet, so removing the older one no longer drops
    // it.
    frames_[item.key] = {plist, std::move(frame)};
  }
  return true;
}

void SpriteFrameCache::removeFile(const std::string& plist) {
  std::erase_if(frames_, [&](const auto& entry) { return entry.second.file == plist; });
}

SpriteFrame SpriteFrameCache::find(const std::string& name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? SpriteFrame{} : found->second.frame;
}

}  // namespace engine
