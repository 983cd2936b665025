/*
 * Replaces the list of stones with those filed under one tracing path's id.
 */
#include "core/data/modelPackConfigLava.h"

#include "core/data/DataFile.h"

namespace fennimo {

void modelPackConfigLava::loadConfiguration(int idPercorso) {
  const std::string path = "data/lave[@id='" + std::to_string(idPercorso) + "']/lava";
  // The file object is a temporary that lasts until this statement ends, so the records must keep
  // no nodes.
  lave = DataFile("lavaData.xml").readAll(path, [](pugi::xml_node element) {
    return configLava{textOf(element, "img"), boolOf(element, "flip"), intOf(element, "posX"),
                      intOf(element, "posY")};
  });
}

}  // namespace fennimo
