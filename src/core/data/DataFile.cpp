#include "core/data/DataFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace fennimo {

DataFile::DataFile(const std::string& file) {
  const auto bytes = Files::readAsset(file);
  if (!bytes || document_.load_buffer(bytes->data(), bytes->size())) return;
  // The parser keeps what it read before the fault, and half a game is worse than none.
  document_.reset();
  reportBadAsset(file, "is not well-formed XML");
}

DataFile DataFile::ofWorld(std::string_view kind) {
  return DataFile(fmt::format("{}_{}.xml", kind, GameManager::sharedInstance().getGameName()));
}

std::string DataFile::keyPath(int key) { return fmt::format("data/key[@id='{}']", key); }

pugi::xml_node DataFile::first(const std::string& path) const {
  return document_.select_node(path.c_str()).node();
}

std::vector<pugi::xml_node> DataFile::all(const std::string& path) const {
  pugi::xpath_node_set found = document_.select_nodes(path.c_str());
  found.sort();
  std::vector<pugi::xml_node> elements;
  for (const pugi::xpath_node& match : found) elements.push_back(match.node());
  return elements;
}

int intOf(pugi::xml_node element, const char* attribute, int fallback) {
  return element.attribute(attribute).as_int(fallback);
}

float floatOf(pugi::xml_node element, const char* attribute) {
  return element.attribute(attribute).as_float();
}

bool boolOf(pugi::xml_node element, const char* attribute, bool fallback) {
  return element.attribute(attribute).as_bool(fallback);
}

std::string textOf(pugi::xml_node element, const char* attribute) {
  return element.attribute(attribute).as_string();
}

std::vector<int> intListOf(pugi::xml_node element, const char* attribute) {
  const std::string text = textOf(element, attribute);
  std::vector<int> numbers;
  if (text.empty()) return numbers;
  for (const std::string& item : splitAtCommas(text))
    numbers.push_back(std::clamp<long>(std::strtol(item.c_str(), nullptr, 10), INT_MIN, INT_MAX));
  return numbers;
}

std::vector<int> groupsOf(pugi::xml_node step) {
  const std::vector<int> groups = intListOf(step, "group");
  return groups.empty() ? std::vector{1} : groups;
}

int childInt(pugi::xml_node parent, const char* child) { return parent.child(child).text().as_int(); }

float childFloat(pugi::xml_node parent, const char* child) { return parent.child(child).text().as_float(); }

std::string childText(pugi::xml_node parent, const char* child) { return parent.child(child).text().get(); }

std::vector<std::string> splitAtCommas(std::string_view text) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == ',') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace fennimo
