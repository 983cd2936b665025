/*
 * Reads one world's explore game in the constructor, so there is no separate load to call. Single
 * values come from child elements of the first "data" node, while objects and positions are two
 * lists that both carry a type.
 */
#include "core/data/modelPackConfigEsplora.h"

#include "core/data/DataFile.h"

namespace fennimo {

modelPackConfigEsplora::modelPackConfigEsplora() {
  const DataFile file = DataFile::ofWorld("EsploraData");
  // A pugi node is a handle that does not own its document, so `file` stays a local until the last
  // value is read.
  const pugi::xml_node data = file.first("data");

  brum_skel = childText(data, "brum_skel");
  brum_atlas = childText(data, "brum_atlas");
  brum_skin = childText(data, "brum_skin");
  bg_sfondo1 = childText(data, "bg_sfondo1");
  bg_sfondo2 = childText(data, "bg_sfondo2");
  bg_sfondo3 = childText(data, "bg_sfondo3");
  img_balloon = childText(data, "img_balloon");
  scale_bg = childFloat(data, "scale_bg");
  scale_brum = childFloat(data, "scale_brum");
  numeri_gruppi = childInt(data, "numeri_gruppi");
  tot_gruppi = childInt(data, "tot_gruppi");
  tot_step = childInt(data, "tot_step");
  numeri_from = childInt(data, "numeri_from");
  numeri_to = childInt(data, "numeri_to");

  // These two stand beside "data", not inside it.
  objects = file.readAll("objects/object", [](pugi::xml_node object) {
    return configEsploraObj{textOf(object, "id"), intOf(object, "type")};
  });
  positions = file.readAll("positions/position", [](pugi::xml_node position) {
    return configEsploraPosition{intOf(position, "posX"), intOf(position, "posY"), intOf(position, "type")};
  });
}

}  // namespace fennimo
