/*
 * Reads a counting game's picture from the game's own node and its rounds from the steps below it.
 */
#include "core/data/modelPackConfigCounter.h"

#include "core/data/DataFile.h"

namespace fennimo {
namespace {

configCounterStep readStep(pugi::xml_node element) {
  configCounterStep step{.id = intOf(element, "id")};
  // The first number fills counterFrom and later ones counterTo: 3 and 7 give a round from 3 to 7,
  // while a lone 3 leaves counterTo at -1.
  for (int number : intListOf(element, "counter"))
    (step.counterFrom == -1 ? step.counterFrom : step.counterTo) = number;
  return step;
}

}  // namespace

void modelPackConfigCounter::loadConfiguration(int key) {
  const DataFile file = DataFile::ofWorld("counterData");
  const std::string game = DataFile::keyPath(key);
  img = textOf(file.game(key), "img");
  steps = file.readAll(game + "/steps/step", readStep);
}

}  // namespace fennimo
