/*
 * Reads a tracing game: its pictures from the game's node, then the shapes to trace and the
 * rounds. Rounds refer to shapes only through group numbers.
 */
#include "core/data/modelPackConfigLinee.h"

#include "core/data/DataFile.h"

namespace fennimo {
namespace {

configLineePercorso readPath(pugi::xml_node element) {
  configLineePercorso path;
  path.id = intOf(element, "id");
  // Group 1 and a continuous stroke are also the defaults in the struct; keep the two in step.
  path.group = intOf(element, "group", 1);
  path.premio = textOf(element, "premio");
  path.continui = boolOf(element, "continui", true);
  for (pugi::xml_node segment : element.children()) {
    // Comments and stray text are children too, and would otherwise add entries that are no
    // segments.
    if (segment.type() != pugi::node_element) continue;
    // Both lists grow together, so the same index means the same segment in each.
    path.filePoints.push_back(textOf(segment, "filePoints"));
    path.fileTratt.push_back(textOf(segment, "fileTratt"));
  }
  return path;
}

}  // namespace

void modelPackConfigLinee::loadConfiguration(int key) {
  const DataFile file = DataFile::ofWorld("lineeData");
  const std::string game = DataFile::keyPath(key);

  const pugi::xml_node pictures = file.game(key);
  img = textOf(pictures, "img");
  arrow = textOf(pictures, "arrow");
  startPoint = textOf(pictures, "startPoint");
  percorsi = file.readAll(game + "/percorsi/percorso", readPath);
  steps = file.readAll(game + "/steps/step", [](pugi::xml_node step) {
    return configLineeStep{intOf(step, "id"), groupsOf(step)};
  });
}

}  // namespace fennimo
