#pragma once

#include <vector>

#include "PLOVA/Prelude.h"
#include "core/data/modelPackConfigAssociation.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

/// A picture to drag or to find, or its target: a sprite that knows the record it was made from.
class AssociationObject : public Sprite {
 public:
  /// An invisible target that nothing belongs to.
  AssociationObject() = default;
  /// `create` gives null when the record's picture is missing.
  explicit AssociationObject(const configAssociationObject& record) : Sprite(record.file), record_(record) {}

  int getIdObj() const { return record_.id; }
  /// The record's picture, whatever the sprite shows now.
  const std::string& getFileName() const { return record_.file; }
  enObjType getObjType() const { return record_.type; }

  const std::vector<int>& getCategoryList() const { return record_.categories; }
  /// 0 when it has none.
  int firstCategory() const { return record_.categories.empty() ? 0 : record_.categories.front(); }
  bool containsCategory(int category) const { return record_.containsCategory(category); }
  /// Whether the two share a category.
  bool belongsWith(const AssociationObject& other) const;

  /// Its place in the round, in its parent's space. For a target, where a drop on it counts.
  Vec2 getFinalPos() const { return finalPos_; }
  void setFinalPos(Vec2 position) { finalPos_ = position; }
  /// Makes `position` its final one and puts it there.
  void placeAt(Vec2 position);
  /// The final position in window pixels.
  Vec2 finalWorldPos() const;

 private:
  configAssociationObject record_;
  Vec2 finalPos_;
};

using AssociationObjects = std::vector<RefPtr<AssociationObject>>;

/// The first of `objects` that has a parent and whose box covers a point of the window; null if none.
AssociationObject* objectAt(const AssociationObjects& objects, Vec2 world);
/// The first of `objects` that has a parent and the id; null if none.
AssociationObject* objectWithId(const AssociationObjects& objects, int id);

}  // namespace fennimo
