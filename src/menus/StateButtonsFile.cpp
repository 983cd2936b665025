/*
 * Keeps one `button` element per game, with its key as `id` and a `state` of 0 or 1. Nothing is
 * cached: loading and updating each parse the file anew, and a change writes the whole document
 * back. The state only ever goes from 0 to 1 here.
 */
#include "menus/StateButtonsFile.h"

#include <pugixml.hpp>
#include <sstream>

#include "PLOVA/host/PLOVA_Bridge.h"
#include "core/data/DataFile.h"
#include "engine/io/Files.h"

namespace fennimo {
namespace {

// Installed games have it under this spelling.
constexpr char kFileName[] = "state_buttons_Tasrelo.xml";

std::string path() { return Files::writableFolder() + kFileName; }

/// Reads the file into `document` and gives its root; a null element if the file is missing or damaged.
pugi::xml_node read(pugi::xml_document& document) {
  const std::string bytes = Files::read(path()).value_or("");
  // The returned node is a handle into `document`, so it is usable only while the caller keeps
  // that document. The parser copies the buffer, which is why `bytes` may end here.
  return document.load_buffer(bytes.data(), bytes.size()) ? document.child("buttons") : pugi::xml_node();
}

void write(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "\t");
  Files::write(path(), text.view());
}

pugi::xml_node appendButton(pugi::xml_node buttons, int key) {
  pugi::xml_node button = buttons.append_child("button");
  button.append_attribute("id") = key;
  button.append_attribute("state") = 0;
  return button;
}

bool isPlayed(pugi::xml_node button) { return textOf(button, "state") == "1"; }

}  // namespace

void createStateButtonsFile(const MenuButtons& buttons) {
  if (PLOVA_Bridge::sharedBridge().existFile(kFileName)) return;
  pugi::xml_document document;
  const pugi::xml_node root = document.append_child("buttons");
  for (const auto& button : buttons) appendButton(root, button.key);
  write(document);
}

std::set<int> loadStateButtonsFile() {
  pugi::xml_document document;
  std::set<int> played;
  for (pugi::xml_node button : read(document).children("button")) {
    if (isPlayed(button)) played.insert(intOf(button, "id"));
  }
  return played;
}

void updateStateButtonsFile(int key) {
  pugi::xml_document document;
  const pugi::xml_node root = read(document);
  // Stopping here keeps a damaged file from being overwritten.
  if (!root) return;
  pugi::xml_node button = root.find_child_by_attribute("button", "id", std::to_string(key).c_str());
  // A game that the file does not list yet is added as unplayed and then marked below like the
  // others.
  if (!button) button = appendButton(root, key);
  if (isPlayed(button)) return;
  // Removing and appending also works for an element that has no `state`, where there would be
  // nothing to change.
  button.remove_attribute("state");
  button.append_attribute("state") = 1;
  write(document);
}

}  // namespace fennimo
