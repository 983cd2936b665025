/*
 * Matches draggable pictures with targets by shared category, and finds them by window point or by
 * id among those that are in the scene.
 */
#include "core/AssociationObject.h"

#include <algorithm>

namespace fennimo {

bool AssociationObject::belongsWith(const AssociationObject& other) const {
  // Categories {1, 3} and {3, 5} match through 3. An object without categories matches nothing,
  // itself included.
  return std::ranges::any_of(getCategoryList(),
                             [&](int category) { return other.containsCategory(category); });
}

void AssociationObject::placeAt(Vec2 position) {
  finalPos_ = position;
  setPosition(position);
}

Vec2 AssociationObject::finalWorldPos() const {
  // The final position is in the parent's space; without a parent there is nothing to convert by,
  // and it is returned as it is.
  return getParent() ? getParent()->convertToWorldSpace(finalPos_) : finalPos_;
}

AssociationObject* objectAt(const AssociationObjects& objects, Vec2 world) {
  for (const auto& object : objects) {
    const Node* parent = object->getParent();
    // The bounding box is in the space of the object's own parent, so the point is converted anew
    // for each object, as parents may differ.
    if (parent && object->getBoundingBox().contains(parent->convertToNodeSpace(world))) return object;
  }
  return nullptr;
}

AssociationObject* objectWithId(const AssociationObjects& objects, int id) {
  for (const auto& object : objects) {
    if (object->getParent() && object->getIdObj() == id) return object;
  }
  return nullptr;
}

}  // namespace fennimo
