#pragma once

#include <string>
#include <vector>

#include "core/data/Steps.h"
#include "engine/base/Geometry.h"

namespace fennimo {

/// The child drags (or looks for) an A object; a B object is its target.
enum class enObjType { A, B };

struct configAssociationObject {
  int id = 0;
  std::string file;
  /// An A and a B object belong together when they share one.
  std::vector<int> categories;
  enObjType type = enObjType::A;
  int group = 1;

  bool containsCategory(int category) const { return contains(categories, category); }
};

struct configAssociationPosition {
  int posX = 0;
  int posY = 0;
  enObjType type = enObjType::A;

  engine::Vec2 point() const { return {posX, posY}; }
};

/// One round.
struct configAssociationStep {
  int id = 0;
  int nslot = 0;               ///< How many targets.
  int extra = 0;               ///< How many distractors.
  bool posSequencesA = false;  ///< A objects take their positions in file order, not at random.
  bool posFixedB = false;      ///< The target of id n stands on the n-th B position.
  bool oneToOne = false;       ///< A target gets an A object for each of its categories.
  bool random = true;          ///< False takes the first category and object that fit.
  bool getAll = false;         ///< Offers every A object of the key, without a position.
  bool freeMove = false;       ///< A released object stays where it was dropped.
  std::vector<int> groups;     ///< The targets come from these.

  bool containsGroup(int group) const { return contains(groups, group); }
};

/// A drag-and-match, find or memory game, from "associationData_<world>.xml".
struct modelPackConfigAssociation {
  std::string img;                                   ///< The background.
  std::vector<configAssociationObject> objects;      ///< The A objects, then the B objects.
  std::vector<configAssociationPosition> positions;  ///< The A positions, then the B positions.
  std::vector<configAssociationStep> steps;
  std::vector<int> categories;  ///< Each once, in order of first appearance.

  /// Replaces everything with the current world's game of `key`.
  void loadConfiguration(int key);
};

}  // namespace fennimo
