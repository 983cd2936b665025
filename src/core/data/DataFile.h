#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fennimo {

/// An XML asset. One that is missing or malformed reads as empty, so every value takes its default.
/// Include this from source files only: it brings the XML library with it.
class DataFile {
 public:
  explicit DataFile(const std::string& file);

  /// The current world's file of a `kind`: "counterData" is "counterData_Numbers.xml" among the numbers.
  static DataFile ofWorld(std::string_view kind);
  /// The path of a game's element.
  static std::string keyPath(int key);

  /// The first element on an XPath from the document; a null element, which reads as empty, if none.
  pugi::xml_node first(const std::string& path) const;
  /// All elements on an XPath, in document order.
  std::vector<pugi::xml_node> all(const std::string& path) const;

  /// What `read` makes of each element on an XPath.
  template <class Read>
  auto readAll(const std::string& path, Read read) const {
    std::vector<decltype(read(pugi::xml_node()))> records;
    for (pugi::xml_node element : all(path)) records.push_back(read(element));
    return records;
  }

 private:
  pugi::xml_document document_;
};

// An element's attributes.
int intOf(pugi::xml_node element, const char* attribute, int fallback = 0);
float floatOf(pugi::xml_node element, const char* attribute);
bool boolOf(pugi::xml_node element, const char* attribute, bool fallback = false);
std::string textOf(pugi::xml_node element, const char* attribute);
/// A comma-separated list. An item is its leading digits, or 0; an empty text has no items.
std::vector<int> intListOf(pugi::xml_node element, const char* attribute);
/// A step's "group" list; group 1 when it names none.
std::vector<int> groupsOf(pugi::xml_node step);

// The text of an element's child.
int childInt(pugi::xml_node parent, const char* child);
float childFloat(pugi::xml_node parent, const char* child);
std::string childText(pugi::xml_node parent, const char* child);

/// The pieces between commas, empty ones included: an empty text is one empty piece.
std::vector<std::string> splitAtCommas(std::string_view text);

}  // namespace fennimo
