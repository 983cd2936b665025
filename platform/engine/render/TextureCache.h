#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// Loads each picture once.
class TextureCache {
 public:
  static TextureCache& instance();

  /// The picture of that name or absolute path. A missing or damaged one is reported and gives null.
  RefPtr<Texture> get(const std::string& file);
  /// Has the next `get` read the file again.
  void remove(const std::string& file) { textures_.erase(file); }
  /// Drops the textures that nothing else holds.
  void removeUnused();
  /// Drops the textures that neither this scene nor the last has used: the way back is the likeliest.
  void sceneChanged();

 private:
  struct Entry {
    RefPtr<Texture> texture;
    int scenesIdle = 0;

    bool isUnused() const { return texture->owners() == 1; }
  };

  std::unordered_map<std::string, Entry> textures_;
};

}  // namespace engine
