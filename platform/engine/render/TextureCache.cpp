/*
 * Keeps one texture per name, and counts the scene changes in a row at which nothing but the cache
 * held it. Asking for it sets the count back to 0. The first idle change makes it 1 and the
 * texture stays; the second makes it 2 and drops it.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Immortal.h"
#include "engine/render/PictureFile.h"

namespace engine {

TextureCache& TextureCache::instance() { return immortal<TextureCache>(); }

RefPtr<Texture> TextureCache::get(const std::string& file) {
  if (const auto found = textures_.find(file); found != textures_.end()) {
    found->second.scenesIdle = 0;
    return found->second.texture;
  }
  auto picture = PictureFile::load(file);
  if (!picture) return nullptr;
  auto texture = create<Texture>(std::move(*picture));
  // A failure is not kept, so the next call tries the file again.
  if (texture) textures_[file] = {texture};
  return texture;
}

void TextureCache::removeUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.isUnused(); });
}

void TextureCache::sceneChanged() {
  for (auto& [file, entry] : textures_) entry.scenesIdle = entry.isUnused() ? entry.scenesIdle + 1 : 0;
  std::erase_if(textures_, [](const auto& entry) { return entry.second.scenesIdle > 1; });
}

}  // namespace engine
