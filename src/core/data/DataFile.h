#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fennimo {

/// An XML asset. One that is missing or malformed reads as empty, so every value takes its default.
/// A number read from it that is not finite or does not fit its type takes its default too, leaves out
/// the record that holds it (`readAll`), and the file is reported. Include this from source files only:
/// it brings the XML library with it.
class DataFile {
 public:
  explicit DataFile(const std::string& file);
  ~DataFile();
  // Its elements find the file's name through the document, which must stay where it is.
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  /// The current world's file of a `kind`: "counterData" is "counterData_Numbers.xml" among the numbers.
  static DataFile ofWorld(std::string_view kind);
  /// The path of a game's element.
  static std::string keyPath(int key);
  /// The element of the game `key`; a null element, and the file reported, if none.
  pugi::xml_node game(int key) const;

  /// The first element on an XPath from the document; a null element, which reads as empty, if none.
  pugi::xml_node first(const std::string& path) const;
  /// All elements on an XPath, in document order.
  std::vector<pugi::xml_node> all(const std::string& path) const;

  /// What `read` makes of each element on an XPath, less the records that read a number beyond its type.
  template <class Read>
  auto readAll(const std::string& path, Read read) const {
    std::vector<decltype(read(pugi::xml_node()))> records;
    for (pugi::xml_node element : all(path)) {
      const int before = badNumbers();
      auto record = read(element);
      if (badNumbers() == before) records.push_back(std::move(record));
    }
    return records;
  }

 private:
  /// How many numbers read from the file so far were beyond their type.
  int badNumbers() const;

  std::string file_;
  pugi::xml_document document_;
};

// An element's attributes. The numbers are read by the XML library; those of an element of a `DataFile`
// that are not finite or out of range give the default, or 0 for an item of a list, and report the file.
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
