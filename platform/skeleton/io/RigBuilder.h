#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "skeleton/Rig.h"
#include "skeleton/io/Atlas.h"
#include "skeleton/io/Parsed.h"

namespace skeleton {

/// What the readers of both file formats share. They fill `rig` with whatever the file says, unchecked, and
/// may read on after a failure: the first problem sticks, and `finish` checks the whole.
class RigBuilder {
 public:
  struct Mesh {
    std::vector<engine::Vec2> points;
    std::vector<engine::Vec2> uvs;  ///< Fractions of the untrimmed picture, from its top-left corner.
    std::vector<std::uint16_t> triangles;
    int hull = 0;
  };

  explicit RigBuilder(const Atlas& atlas) : atlas_(atlas) {}

  Rig rig;

  bool ok() const { return problem_.empty(); }
  void fail(std::string problem);
  /// Fails over a feature of the format that we do not have.
  void refuse(std::string_view feature);

  /// Fails on a number that no skeleton would hold, so that no arithmetic on it can overflow.
  float number(double value);
  /// The peg of `slot` that is called `name`; `kNone` for no name.
  int peg(int slot, std::string_view name);
  /// The atlas's picture `region`, stretched to `size` and placed by its middle.
  Attachment picture(std::string_view region, const Placement& placement, engine::Vec2 size);
  Attachment mesh(std::string_view region, const Mesh& mesh);
  static Attachment boundingBox(const std::vector<engine::Vec2>& points);

  Parsed<Rig> finish();

 private:
  const Atlas::Region* findRegion(std::string_view name);
  void check(bool sound, std::string_view what);
  void check(const Skin& skin);
  void checkAndMeasure(Animation& animation);

  const Atlas& atlas_;
  std::map<std::pair<int, std::string>, int> pegs_;
  std::string problem_;
};

}  // namespace skeleton
