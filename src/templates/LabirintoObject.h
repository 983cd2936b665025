#pragma once

#include <vector>

#include "PLOVA/Prelude.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

/// A block that lies across a path of a maze, or a target for blocks. The two belong together when their tags
/// are equal. `create` gives null when the picture is missing.
class LabirintoObject : public Sprite {
 public:
  using Sprite::Sprite;

  /// The middle of its cell.
  Vec2 getFinalPos() const { return finalPos_; }
  void setFinalPos(Vec2 position) { finalPos_ = position; }
  /// The path ("percorso") that a block was made for.
  int getIdPercorso() const { return idPercorso_; }
  void setIdPercorso(int id) { idPercorso_ = id; }

  /// Where it is just now, in window pixels.
  Vec2 worldPosition() const { return convertToWorldSpace(getContentSize().middle()); }

 private:
  Vec2 finalPos_;
  int idPercorso_ = 0;
};

using LabirintoObjects = std::vector<RefPtr<LabirintoObject>>;

}  // namespace fennimo
