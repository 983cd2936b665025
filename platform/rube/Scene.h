#pragma once

#include <box2d/b2_world.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace rube {

/// A picture of a scene. Lengths are world units, angles anticlockwise radians.
struct ImageDef {
  std::string name;
  std::string file;
  b2Body* body = nullptr;  ///< What carries it, if anything.
  engine::Vec2 center;     ///< In the body's space, or else the world's.
  float angle = 0;
  float height = 1;
  float aspect = 1;  ///< Stretches the width.
  float opacity = 1;
  bool flipped = false;
  int order = 0;  ///< Higher ones are drawn later.
};

/// What a scene file describes: a physics world, the names of its bodies, and its pictures.
struct Scene {
  /// Reads the JSON asset `file`. One that is missing, damaged, or holds anything that the physics could not
  /// take is reported and gives none.
  static std::optional<Scene> load(const std::string& file);

  /// The first body of that name; null if there is none.
  b2Body* getBodyByName(const std::string& name) const;

  std::unique_ptr<b2World> world;
  std::map<std::string, b2Body*> namedBodies;
  std::vector<ImageDef> images;
};

}  // namespace rube
