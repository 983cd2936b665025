#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// Decodes each picture once.
class TextureCache {
 public:
  static TextureCache& instance();

  /// The picture of that name or absolute path. A missing or damaged one is reported and gives null.
  RefPtr<Texture> get(const std::string& file);
  /// Has the next `get` read the file again.
  void remove(const std::string& file) { textures_.erase(file); }
  /// Drops the textures that nothing else holds.
  void removeUnused();

 private:
  std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
