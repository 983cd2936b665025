/*
 * Reads the objects of a world's map and the places for them as two independent lists. Nothing is
 * paired here: an object and a place are related only by an equal `cat`, so whoever places the
 * objects has to match them.
 */
#include "core/data/modelPackConfigMainObjects.h"

#include "core/data/DataFile.h"

namespace fennimo {

void modelPackConfigMainObjects::loadConfiguration() {
  const DataFile file = DataFile::ofWorld("mainObjectsData");
  objects = file.readAll("data/objects/object", [](pugi::xml_node object) {
    return configMainObject{intOf(object, "id"), textOf(object, "file"), intOf(object, "cat")};
  });
  positions = file.readAll("data/positions/position", [](pugi::xml_node position) {
    return configMainObjectPosition{intOf(position, "posX"), intOf(position, "posY"), intOf(position, "cat"),
                                    intOf(position, "zorder")};
  });
}

}  // namespace fennimo
