/*
 * Fills the model of one association game from the current world's data file. Objects and
 * positions are read type by type, the categories are then gathered from the objects that were
 * kept, and the steps come last. A record with an unusable number is left out by `readAll`, so the
 * lists can be shorter than the file's.
 */
#include "core/data/modelPackConfigAssociation.h"

#include "core/data/DataFile.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

configAssociationStep readStep(pugi::xml_node step) {
  std::vector<int> groups = groupsOf(step);
  // The draw is made once, at loading, so the round keeps its group until the configuration is
  // loaded again.
  if (boolOf(step, "singleGroup")) groups = std::vector{engine::randomOf(groups)};
  return {.id = intOf(step, "id"),
          .nslot = intOf(step, "nslot"),
          .extra = intOf(step, "extra"),
          .posSequencesA = boolOf(step, "posSequencesA"),
          .posFixedB = boolOf(step, "posFixedB"),
          .oneToOne = boolOf(step, "oneToOne"),
          .random = boolOf(step, "random", true),
          .getAll = boolOf(step, "getAll"),
          .freeMove = boolOf(step, "freeMove"),
          .groups = std::move(groups)};
}

}  // namespace

void modelPackConfigAssociation::loadConfiguration(int key) {
  const DataFile file = DataFile::ofWorld("associationData");
  const std::string game = DataFile::keyPath(key);

  *this = {};
  // Of the reads here, only `game` reports a missing key; the others then just find nothing, and
  // the model stays empty.
  img = textOf(file.game(key), "img");
  // A before B gives both lists the order that the header promises.
  for (enObjType type : {enObjType::A, enObjType::B}) {
    const std::string ofType = type == enObjType::A ? "[@type='A']" : "[@type='B']";
    const auto ofThisType =
        file.readAll(game + "/objects" + ofType + "/object", [type](pugi::xml_node object) {
          return configAssociationObject{.id = intOf(object, "id"),
                                         .file = textOf(object, "file"),
                                         .categories = intListOf(object, "cat"),
                                         .type = type,
                                         .group = intOf(object, "group", 1)};
        });
    objects.insert(objects.end(), ofThisType.begin(), ofThisType.end());
    const auto placesOfThisType =
        file.readAll(game + "/positions" + ofType + "/position", [type](pugi::xml_node position) {
          return configAssociationPosition{intOf(position, "posX"), intOf(position, "posY"), type};
        });
    positions.insert(positions.end(), placesOfThisType.begin(), placesOfThisType.end());
  }
  for (const auto& object : objects) {
    for (int category : object.categories) {
      // Objects with categories "2,1" and "1,3" give 2, 1, 3.
      if (!contains(categories, category)) categories.push_back(category);
    }
  }
  steps = file.readAll(game + "/steps/step", readStep);
}

}  // namespace fennimo
