#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds, reads and writes whole files. Safe on any thread.
///
/// A name is an absolute path, or is looked up in the search paths, first to last.
class Files {
 public:
  /// The path of the file `name`; none when there is no such plain file.
  static std::optional<std::string> find(std::string_view name);
  static bool exists(std::string_view name) { return find(name).has_value(); }
  /// The bytes of `name`; none when it is missing or unreadable.
  static std::optional<std::string> read(std::string_view name);
  /// Like `read`, for a file that ought to be there: a failure goes to `reportBadAsset`.
  static std::optional<std::string> readAsset(std::string_view name);
  /// Like `readAsset`, for a text: a UTF-8 byte-order mark before it, which some editors write, is left out.
  static std::optional<std::string> readText(std::string_view name);

  /// Replaces the file at `path` in one step: whatever happens, it holds its old bytes or all the new ones.
  static bool write(const std::string& path, std::string_view bytes);
  static void remove(const std::string& path);

  static void setSearchPaths(const std::vector<std::string>& folders);
  /// Searches `folder` after all the others, unless it is searched already.
  static void addSearchPath(const std::string& folder);

  /// Where saved state and caches go. Ends in "/".
  static std::string writableFolder();
  /// Makes the folder if need be; false when that fails.
  static bool setWritableFolder(const std::string& folder);
};

}  // namespace engine
