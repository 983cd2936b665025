/*
 * Turns an XML property list into a tree of `Plist` values, which `operator[]` and `number` then
 * read without ever failing.
 */
#include "engine/io/Plist.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

Plist parse(pugi::xml_node node, std::string key) {
  Plist value{std::move(key), node.name() == std::string_view("true") ? "1" : node.child_value()};
  std::string nextKey;
  for (const pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    if (child.name() == std::string_view("key")) {
      // A key names the element that follows it. An array has no keys, so its items get empty
      // names.
      nextKey = child.child_value();
    } else {
      value.items.push_back(parse(child, nextKey));
    }
  }
  return value;
}

}  // namespace

std::optional<Plist> Plist::load(const std::string& file) {
  const auto bytes = Files::readText(file);
  if (!bytes) return {};
  pugi::xml_document document;
  if (document.load_buffer(bytes->data(), bytes->size())) {
    if (const auto top = document.child("plist").child("dict")) return parse(top, "");
  }
  reportBadAsset(file, "is not a property list");
  return {};
}

const Plist& Plist::operator[](std::string_view name) const {
  // Shared by all misses, so look-ups can be chained through names that do not exist.
  static const Plist absent;
  const auto found = std::ranges::find(items, name, &Plist::key);
  return found == items.end() ? absent : *found;
}

float Plist::number(int index) const {
  std::size_t start = 0;
  // For index 2 in "{{0,0},{64,32}}", `start` goes from 0 to 4 to 7, and the search below stops at
  // the 6 of 64. With too few commas it passes the end, and the result is 0.
  for (; index > 0 && start < text.size(); --index) start = std::min(text.find(',', start), text.size()) + 1;
  start = text.find_first_of("-.0123456789", start);
  float value = 0;
  if (start != std::string::npos) std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

}  // namespace engine
