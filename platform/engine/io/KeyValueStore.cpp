/*
 * Keeps typed values in a sorted map and mirrors them in an XML file. The constructor reads the
 * file once; after that `get` and `set` work on memory alone, and new values reach the disk only
 * in `flush`. The variant's index ties a value to its element name in `kTypes`, which is how
 * `parse` can read back what `flush` writes.
 */
#include "engine/io/KeyValueStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

// The file: <store><int key="lives" value="3"/>...</store>

namespace engine {
namespace {

using Value = KeyValueStore::Value;

template <class T>
std::optional<Value> parseAs(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
  } else {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must fill the whole text: "3" is an int, but "3x", "3.5" and "" are not.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
  }
}

struct Type {
  std::string_view element;
  std::optional<Value> (*parse)(std::string_view);
};

/// In the order of `Value`'s alternatives.
constexpr std::array<Type, std::variant_size_v<Value>> kTypes{{{"bool", parseAs<bool>},
                                                               {"int", parseAs<int>},
                                                               {"float", parseAs<float>},
                                                               {"double", parseAs<double>},
                                                               {"string", parseAs<std::string>}}};

}  // namespace

KeyValueStore& KeyValueStore::instance() {
  // Never destroyed, so it can still be used while the process ends. The first call fixes the
  // path.
  static auto* const store = new KeyValueStore(Files::writableFolder() + "store.xml");
  return *store;
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
  const auto bytes = Files::read(path_);
  if (!bytes || parse(*bytes)) return;
  // `parse` may have stored some entries before it met the bad one.
  values_.clear();
  std::rename(path_.c_str(), (path_ + ".damaged").c_str());
  logLine(fmt::format("\"{}\" is damaged and has been set aside", path_));
}

bool KeyValueStore::parse(const std::string& bytes) {
  pugi::xml_document document;
  if (!document.load_buffer(bytes.data(), bytes.size()) || !document.child("store")) return false;
  for (const pugi::xml_node entry : document.child("store")) {
    const auto type = std::ranges::find(kTypes, entry.name(), &Type::element);
    // An unknown element, or a value that does not fit its type, condemns the whole file.
    const auto value = type == kTypes.end() ? std::nullopt : type->parse(entry.attribute("value").value());
    if (!value) return false;
    values_[entry.attribute("key").value()] = *value;
  }
  return true;
}

const Value* KeyValueStore::find(std::string_view name) const {
  const auto entry = values_.find(name);
  return entry == values_.end() ? nullptr : &entry->second;
}

void KeyValueStore::assign(std::string_view name, Value value) {
  // Setting an equal value leaves `changed_` alone and so costs no write. The same number in
  // another type is a change: int 1 does not equal float 1.
  if (const Value* old = find(name); old && *old == value) return;
  values_[std::string(name)] = std::move(value);
  changed_ = true;
}

void KeyValueStore::flush() {
  if (!changed_) return;
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("store");
  for (const auto& [name, value] : values_) {
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    // `data()` ends in a zero here because the element names are string literals.
    pugi::xml_node entry = root.append_child(kTypes[value.index()].element.data());
    entry.append_attribute("key") = name.c_str();
    entry.append_attribute("value") = text.c_str();
  }
  std::ostringstream bytes;
  document.save(bytes);
  // A failed write leaves `changed_` set, so the next `flush` tries again.
  changed_ = !Files::write(path_, bytes.view());
  if (changed_) logLine(fmt::format("\"{}\" cannot be written", path_));
}

}  // namespace engine
