/*
 * Reads a maze game in two passes over the same file: the game's own node gives the picture, mode
 * and grid size, and paths below it give the rounds and levels. Each level then fetches its
 * walking paths and its objects through a path of its own, with one helper for each kind of
 * record. The helpers share the colour parser.
 */
#include "core/data/modelPackConfigLabirinto.h"

#include <fmt/core.h>

#include <cstdlib>

#include "core/data/DataFile.h"

namespace fennimo {
namespace {

/// Hexadecimal RRGGBB; white when there is none.
engine::Color pathColorOf(pugi::xml_node element) {
  const std::string text = textOf(element, "colorPercorso");
  if (text.empty()) return engine::kWhite;
  // The text is read in base 16 and cut to its low 24 bits. "FF8000" becomes 255, 128, 0, and
  // "80FF8000" gives the same colour because the mask drops the leading 80. Text without
  // hexadecimal digits reads as 0, which is black, not white.
  const auto number = static_cast<int>(std::strtoul(text.c_str(), nullptr, 16) & 0xFFFFFF);
  return {number >> 16, (number >> 8) & 255, number & 255};
}

configLabirintoPercorso readPath(pugi::xml_node path) {
  std::vector<configLabirintoCasella> cells;
  // The cells are kept in document order, which is the order in which the character walks them.
  for (pugi::xml_node cell : path.children("casella")) cells.push_back({intOf(cell, "r"), intOf(cell, "c")});
  return {.id = intOf(path, "id"),
          .atlas = textOf(path, "atlas"),
          .skinPersonaggio = textOf(path, "skinPersonaggio"),
          .colorPercorso = pathColorOf(path),
          .imgPremio = textOf(path, "imgPremio"),
          .caselle = std::move(cells)};
}

configLabirintoOggetto readObject(pugi::xml_node object) {
  return {.imgA = textOf(object, "imgA"),
          .imgB = textOf(object, "imgB"),
          .colorPercorso = pathColorOf(object),
          .imgPremio = textOf(object, "imgPremio"),
          .c = intOf(object, "c"),
          .r = intOf(object, "r"),
          .cat = intOf(object, "cat")};
}

}  // namespace

void modelPackConfigLabirinto::loadConfiguration(int key) {
  const DataFile file = DataFile::ofWorld("LabirintoData");
  const std::string game = DataFile::keyPath(key);

  const pugi::xml_node maze = file.game(key);
  img = textOf(maze, "img");
  // Only the exact text "forma" selects matching by shape; other text, or none, means colour.
  mode = textOf(maze, "mode") == "forma" ? Mode::Forma : Mode::Colore;
  columns = intOf(maze, "c");
  rows = intOf(maze, "r");
  steps = file.readAll(game + "/steps/step", [](pugi::xml_node step) {
    return configLabirintoStep{intOf(step, "id"), intOf(step, "diff")};
  });
  levels = file.readAll(game + "/livello", [&](pugi::xml_node level) {
    const int id = intOf(level, "id");
    const int diff = intOf(level, "diff");
    // A level is addressed by id and difficulty together, so levels that share an id but differ in
    // difficulty keep their contents apart. Level 2 of difficulty 1 adds
    // /livello[@id='2'][@diff='1'] to the game's path.
    const std::string path = fmt::format("{}/livello[@id='{}'][@diff='{}']", game, id, diff);
    return configLabirintoLivello{.id = id,
                                  .diff = diff,
                                  .nCat = intOf(level, "nCat"),
                                  .percorsi = file.readAll(path + "/percorsi/percorso", readPath),
                                  .oggetti = file.readAll(path + "/oggetti/oggetto", readObject)};
  });
}

}  // namespace fennimo
