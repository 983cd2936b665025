#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

class b2Body;
class b2World;

namespace rube {

struct ImageDef;
struct Scene;

/// Holds the physics world of a scene file and shows its pictures. The node's own space is the world's, so
/// its scale is in pixels to the unit. A subclass names the file and steps the world.
class SceneNode : public engine::Node {
 public:
  struct ImageInfo {
    std::string name;
    engine::RefPtr<engine::Sprite> sprite;
    b2Body* body = nullptr;  ///< Null for a picture that stands by itself.
  };

  SceneNode();
  ~SceneNode() override;

  /// Puts the world's origin at `offset` and loads the file; call it once. False when the file cannot be
  /// used.
  bool loadWorld(engine::Vec2 offset, float scale);

  /// Null until a file has been loaded.
  b2World* getWorld() const { return world_.get(); }
  const std::vector<ImageInfo>& getImageInfos() const { return imageInfos_; }
  /// The sprite of the first image of that name; null if there is none.
  engine::Sprite* getSpriteWithImageName(const std::string& name) const;

  /// Screen points are pixels from the window's top-left corner, with y down.
  engine::Vec2 screenToWorld(engine::Vec2 screen) const;
  engine::Vec2 worldToScreen(engine::Vec2 world) const;

 protected:
  virtual std::string getFilename() const = 0;
  /// Makes the sprites. An override calls it first, and may then look up what it needs.
  virtual void afterLoadProcessing(const Scene& scene);

 private:
  void addImage(const ImageDef& image);

  std::unique_ptr<b2World> world_;
  std::vector<ImageInfo> imageInfos_;
};

}  // namespace rube
