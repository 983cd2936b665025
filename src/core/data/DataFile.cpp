/*
 * Loads XML assets and reads typed values out of them, replacing and reporting numbers that cannot
 * be used. The readers are free functions that receive only an element, so each open `DataFile`
 * registers its name in a shared, mutex-guarded table under its document's root, and a reader gets
 * back to the name from there. The same table counts the bad numbers of each file; `readAll`
 * compares that count before and after a record to decide whether to keep it. Elements are valid
 * only while their `DataFile` lives.
 */
#include "core/data/DataFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "core/GameManager.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace fennimo {
namespace {

struct OpenFile {
  std::string name;
  int badNumbers = 0;
};

/// Each open data file, by its document.
struct OpenFiles {
  std::mutex mutex;
  std::unordered_map<const void*, OpenFile> files;
};

// Any element of a document leads to the same root, so this one key serves the constructor, the
// readers and the destructor.
const void* documentOf(pugi::xml_node node) { return node.root().internal_object(); }

/// Says which file holds `element`, whose number `name` reads `text` and cannot be used.
void reportNumber(pugi::xml_node element, const char* name, const char* text) {
  auto& open = engine::immortal<OpenFiles>();
  std::string file;
  {
    const std::lock_guard lock(open.mutex);
    const auto found = open.files.find(documentOf(element));
    // An element whose document is not registered goes unreported; its reader still returns the
    // replacement value.
    if (found == open.files.end()) return;
    ++found->second.badNumbers;
    // Copied under the lock, so that the report itself runs after the lock is released.
    file = found->second.name;
  }
  reportBadAsset(
      file, fmt::format("holds \"{}\" as the number \"{}\", which is not finite or too large", text, name));
}

/// Whether `text` spells a number that an int cannot hold: one that is not finite or lies outside its range.
bool beyondInt(const char* text) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  // Text that doesn't start with a number, such as "" or "abc", is not beyond an int and is left
  // to the XML library. The range test is negated because comparisons with NaN are false: "nan"
  // thus counts as beyond, as does "3000000000".
  return end != text && !(value >= INT_MIN && value <= INT_MAX);
}

/// What the XML library reads, as `read` gives it, unless `text` is beyond an int: then `fallback`.
template <class Read>
int intFrom(pugi::xml_node element, const char* name, const char* text, int fallback, Read read) {
  if (!beyondInt(text)) return read();
  reportNumber(element, name, text);
  return fallback;
}

/// `value` when it is finite, else 0.
float finiteFrom(pugi::xml_node element, const char* name, const char* text, float value) {
  // The test is on the float, so "1e39", finite as a double, is caught here too.
  if (std::isfinite(value)) return value;
  reportNumber(element, name, text);
  return 0;
}

}  // namespace

DataFile::DataFile(const std::string& file) : file_(file) {
  {
    auto& open = engine::immortal<OpenFiles>();
    const std::lock_guard lock(open.mutex);
    // Registered under the root's address, which loading and `reset` leave unchanged because
    // pugixml keeps the root inside the document object.
    open.files[document_.internal_object()] = {file};
  }
  const auto bytes = Files::readText(file);
  if (!bytes || document_.load_buffer(bytes->data(), bytes->size())) return;
  // The parser keeps what it read before the fault, and half a game is worse than none.
  document_.reset();
  reportBadAsset(file, "is not well-formed XML");
}

DataFile::~DataFile() {
  auto& open = engine::immortal<OpenFiles>();
  const std::lock_guard lock(open.mutex);
  // Without this, a later document at the same address could be taken for this file.
  open.files.erase(document_.internal_object());
}

int DataFile::badNumbers() const {
  auto& open = engine::immortal<OpenFiles>();
  const std::lock_guard lock(open.mutex);
  return open.files.at(document_.internal_object()).badNumbers;
}

DataFile DataFile::ofWorld(std::string_view kind) {
  // The result is built directly in the caller's variable, so the document's address holds
  // although the class can't be copied or moved.
  return DataFile(fmt::format("{}_{}.xml", kind, GameManager::sharedInstance().getGameName()));
}

std::string DataFile::keyPath(int key) { return fmt::format("data/key[@id='{}']", key); }

pugi::xml_node DataFile::game(int key) const {
  const pugi::xml_node element = first(keyPath(key));
  if (!element) reportBadAsset(file_, fmt::format("has no game of key {}", key));
  return element;
}

pugi::xml_node DataFile::first(const std::string& path) const {
  return document_.select_node(path.c_str()).node();
}

std::vector<pugi::xml_node> DataFile::all(const std::string& path) const {
  pugi::xpath_node_set found = document_.select_nodes(path.c_str());
  // An XPath result has no guaranteed order until sorted, and callers such as `findStep` take the
  // first match in the list.
  found.sort();
  std::vector<pugi::xml_node> elements;
  for (const pugi::xpath_node& match : found) elements.push_back(match.node());
  return elements;
}

int intOf(pugi::xml_node element, const char* attribute, int fallback) {
  const pugi::xml_attribute value = element.attribute(attribute);
  // For a missing attribute the text is empty, which passes the range check, and the library then
  // returns `fallback`.
  return intFrom(element, attribute, value.value(), fallback, [&] { return value.as_int(fallback); });
}

float floatOf(pugi::xml_node element, const char* attribute) {
  const pugi::xml_attribute value = element.attribute(attribute);
  return finiteFrom(element, attribute, value.value(), value.as_float());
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
  // Splitting an empty text gives one empty piece, which would turn into a 0.
  if (text.empty()) return numbers;
  for (const std::string& item : splitAtCommas(text)) {
    numbers.push_back(intFrom(element, attribute, item.c_str(), 0, [&] {
      // "2.9" gives 2, and the empty piece in "3,,5" gives 0. The clamp still matters after the
      // range check, which honours an exponent while `strtol` stops at it: "99999999999e-9" passes
      // as about 100 but is read here as 99999999999.
      return static_cast<int>(std::clamp<long>(std::strtol(item.c_str(), nullptr, 10), INT_MIN, INT_MAX));
    }));
  }
  return numbers;
}

std::vector<int> groupsOf(pugi::xml_node step) {
  const std::vector<int> groups = intListOf(step, "group");
  // Never empty, so a caller may draw from the list without checking.
  return groups.empty() ? std::vector{1} : groups;
}

int childInt(pugi::xml_node parent, const char* child) {
  const pugi::xml_text value = parent.child(child).text();
  return intFrom(parent, child, value.get(), 0, [&] { return value.as_int(); });
}

float childFloat(pugi::xml_node parent, const char* child) {
  const pugi::xml_text value = parent.child(child).text();
  return finiteFrom(parent, child, value.get(), value.as_float());
}

std::string childText(pugi::xml_node parent, const char* child) { return parent.child(child).text().get(); }

std::vector<std::string> splitAtCommas(std::string_view text) {
  // Starts with one piece, and each comma opens another: "a," gives "a" and an empty piece. Spaces
  // are kept.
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
