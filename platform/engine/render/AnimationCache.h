#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// Pictures shown one after the other. Play it with `animate`.
struct Animation {
  struct Frame {
    SpriteFrame picture;
    float seconds = 0;
  };
  std::vector<Frame> frames;
};

/// Frame animations, by name.
class AnimationCache {
 public:
  static AnimationCache& instance();

  /// Adds the animations of a property list, and the sheets it names. False, and reported, if it cannot be
  /// used.
  bool addFile(const std::string& plist);
  /// Removes what `addFile` added.
  void removeFile(const std::string& plist);
  /// Null when there is none of that name.
  const Animation* find(const std::string& name) const;

 private:
  struct File {
    std::vector<std::string> sheets;
    std::unordered_map<std::string, Animation> animations;
  };
  std::unordered_map<std::string, File> files_;
};

}  // namespace engine
