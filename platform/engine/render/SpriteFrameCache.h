#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The pictures of sprite sheets, by name.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  /// Adds the frames that a sheet's property list describes. False, and reported, if it cannot be used.
  bool addFile(const std::string& plist);
  void removeFile(const std::string& plist);
  /// A frame without a texture when there is none of that name.
  SpriteFrame find(const std::string& name) const;

 private:
  struct Entry {
    std::string file;
    SpriteFrame frame;
  };
  std::unordered_map<std::string, Entry> frames_;
};

}  // namespace engine
