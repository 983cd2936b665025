/*
 * Replaces the crocodile list with the entries filed under one path's id, in a single assignment.
 */
#include "core/data/modelPackConfigCoccodrilli.h"

#include "core/data/DataFile.h"

namespace fennimo {

void modelPackConfigCoccodrilli::loadConfiguration(int idPercorso) {
  // For path 3 this is data/coccodrilli[@id='3']/coccodrillo.
  const std::string path = "data/coccodrilli[@id='" + std::to_string(idPercorso) + "']/coccodrillo";
  coccodrilli = DataFile("coccodrilliData.xml").readAll(path, [](pugi::xml_node element) {
    return configCoccodrillo{textOf(element, "img"), boolOf(element, "flip"), intOf(element, "posX"),
                             intOf(element, "posY")};
  });
}

}  // namespace fennimo
