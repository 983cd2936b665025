/*
 * Builds animations from property lists and keeps them by the file they came from, so that
 * `removeFile` can drop a file's animations and sheets together. `addFile` loads the sprite sheets
 * first, because `readAnimation` looks its pictures up in `SpriteFrameCache`.
 */
#include "engine/render/AnimationCache.h"

#include "engine/base/Immortal.h"
#include "engine/io/Plist.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

/// Format 1 lists frame names and one "delay"; format 2 gives each frame its number of "delayUnits".
Animation readAnimation(const Plist& source) {
  Animation animation;
  for (const Plist& item : source["frames"].items) {
    const bool justName = item.items.empty();
    SpriteFrame picture = SpriteFrameCache::instance().find(justName ? item.text : item["spriteframe"].text);
    // In format 2, a "delayPerUnit" of 0.1 and "delayUnits" of 2 give the frame 0.2 seconds.
    const float seconds =
        justName ? source["delay"].number() : source["delayPerUnit"].number() * item["delayUnits"].number();
    // A frame without a texture is left out, and `addFile` does not store an animation that has
    // none left.
    if (picture.texture) animation.frames.push_back({std::move(picture), seconds});
  }
  return animation;
}

}  // namespace

AnimationCache& AnimationCache::instance() { return immortal<AnimationCache>(); }

bool AnimationCache::addFile(const std::string& plist) {
  const auto source = Plist::load(plist);
  if (!source) return false;
  File& file = files_[plist] = {};
  for (const Plist& sheet : (*source)["properties"]["spritesheets"].items) {
    if (SpriteFrameCache::instance().addFile(sheet.text)) file.sheets.push_back(sheet.text);
  }
  for (const Plist& item : (*source)["animations"].items) {
    Animation animation = readAnimation(item);
    if (!animation.frames.empty()) file.animations[item.key] = std::move(animation);
  }
  return true;
}

void AnimationCache::removeFile(const std::string& plist) {
  // Taken out whole, so that the sheet names are still there for the loop below.
  const auto file = files_.extract(plist);
  if (!file) return;
  for (const auto& sheet : file.mapped().sheets) SpriteFrameCache::instance().removeFile(sheet);
}

const Animation* AnimationCache::find(const std::string& name) const {
  for (const auto& [plist, file] : files_) {
    // Points into the cache, so it holds only until that file is removed or added again.
    if (const auto found = file.animations.find(name); found != file.animations.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace engine
