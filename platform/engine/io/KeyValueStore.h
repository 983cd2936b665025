#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

/// Names a stored bool, int, float, double or std::string, and says what it is until it is first set.
template <class T>
struct StoreKey {
  std::string_view name;
  std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T> fallback{};
};

/// Small values that outlast the process. Main thread only.
class KeyValueStore {
 public:
  using Value = std::variant<bool, int, float, double, std::string>;

  /// The store in the writable folder, which must be set before the first call.
  static KeyValueStore& instance();

  /// Reads the file at `path`. A damaged one is set aside as `path` + ".damaged".
  explicit KeyValueStore(std::string path);

  /// The value of `key`, or `fallback` when it has none of its type.
  template <class T>
  T get(const StoreKey<T>& key, std::type_identity_t<T> fallback) const {
    const T* value = std::get_if<T>(find(key.name));
    return value ? *value : fallback;
  }
  template <class T>
  T get(const StoreKey<T>& key) const {
    return get(key, T(key.fallback));
  }
  template <class T>
  void set(const StoreKey<T>& key, std::type_identity_t<T> value) {
    assign(key.name, std::move(value));
  }

  /// Writes the file, in one step, if anything has changed.
  void flush();

 private:
  const Value* find(std::string_view name) const;
  void assign(std::string_view name, Value value);
  bool parse(const std::string& bytes);

  std::string path_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
};

/// The process's store.
inline KeyValueStore& store() { return KeyValueStore::instance(); }

}  // namespace engine
