/*
 * Reads variants, their steps and the steps' positions into nested vectors, and finds positions in
 * them by index. Loading goes by id: each level builds a path from the id it has just read and
 * uses it to fetch the level below. The lookup ignores ids and counts places, so the order of the
 * vectors matters to its callers.
 */
#include "core/data/modelPackConfigCivettaPositions.h"

#include "core/data/DataFile.h"

namespace fennimo {

void modelPackConfigCivettaPositions::loadConfiguration() {
  const DataFile file("civettaData.xml");
  varianti = file.readAll("data/variante", [&](pugi::xml_node variant) {
    configVariante record{.id = intOf(variant, "id")};
    // For id 2 this is data/variante[@id='2'], and its step 3 extends it to
    // data/variante[@id='2']/step[@id='3']/position.
    const std::string variantPath = "data/variante[@id='" + std::to_string(record.id) + "']";
    record.steps = file.readAll(variantPath + "/step", [&](pugi::xml_node step) {
      configStep layer{.id = intOf(step, "id")};
      const std::string stepPath = variantPath + "/step[@id='" + std::to_string(layer.id) + "']/position";
      layer.positions = file.readAll(stepPath, [](pugi::xml_node position) {
        return Vec2(intOf(position, "posX"), intOf(position, "posY"));
      });
      return layer;
    });
    return record;
  });
}

const std::vector<Vec2>& modelPackConfigCivettaPositions::positionsOf(int variant, int step) const {
  // The method returns a reference, so the empty answer has to outlive the call.
  static const std::vector<Vec2> kNone;
  if (variant < 0 || variant >= std::ssize(varianti)) return kNone;
  const auto& steps = varianti[variant].steps;
  return step >= 0 && step < std::ssize(steps) ? steps[step].positions : kNone;
}

}  // namespace fennimo
