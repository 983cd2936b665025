/*
 * Looks names up in a list of folders and reads or replaces whole files. The readers all start
 * from `find`, and `readAsset` and `readText` each add one step to the reader before. The search
 * list and the writable folder are shared by the whole process and are touched only under one
 * mutex; the bytes of files are read and written outside it.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Folders {
  std::mutex mutex;
  std::vector<std::string> search;
  std::string writable;
};

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::string withSlash(const std::string& folder) { return folder.ends_with('/') ? folder : folder + '/'; }

/// Absolute, so that a path found once can be given as a name again.
std::string absoluteFolder(const std::string& folder) {
  std::error_code ignored;
  return withSlash(std::filesystem::absolute(folder, ignored));
}

bool isPlainFile(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::optional<std::string> Files::find(std::string_view name) {
  // A zero byte would end the path early at `c_str()`, and a file other than the one named could
  // be found.
  if (name.empty() || name.find('\0') != name.npos) return std::nullopt;
  if (name.starts_with('/')) {
    std::string path(name);
    return isPlainFile(path) ? std::optional(path) : std::nullopt;
  }
  auto& folders = immortal<Folders>();
  const std::lock_guard lock(folders.mutex);
  // Each folder ends in a slash, so the name can simply be added. `path` is a copy, which leaves
  // the list alone.
  for (std::string path : folders.search) {
    path += name;
    if (isPlainFile(path)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) {
  const auto path = find(name);
  const File file(path ? std::fopen(path->c_str(), "rbe") : nullptr);
  // The size is asked of the open file, not of the path, which another file may have taken since.
  struct stat status;
  if (!file || ::fstat(::fileno(file.get()), &status) != 0) return std::nullopt;
  std::string bytes(status.st_size, '\0');
  // A file that has shrunk since then gives none; an empty one gives an empty string.
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
  return bytes;
}

std::optional<std::string> Files::readAsset(std::string_view name) {
  auto bytes = read(name);
  if (!bytes) reportBadAsset(name, exists(name) ? "cannot be read" : "is missing");
  return bytes;
}

std::optional<std::string> Files::readText(std::string_view name) {
  auto text = readAsset(name);
  if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
  return text;
}

bool Files::write(const std::string& path, std::string_view bytes) {
  // The draft lies beside the target, since `rename` replaces a file in one step only within a
  // file system.
  std::string draft = path + ".XXXXXX";
  const int file = ::mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    bytes.remove_prefix(written);
  }
  // The bytes must reach the disk before the new name does, or a power cut could leave a partial
  // file under it.
  const bool whole = bytes.empty() && ::fdatasync(file) == 0;
  // `close` comes first so that it runs even when the writing has failed.
  if (::close(file) == 0 && whole && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  remove(draft);
  return false;
}

void Files::remove(const std::string& path) { ::unlink(path.c_str()); }

void Files::setSearchPaths(const std::vector<std::string>& paths) {
  auto& folders = immortal<Folders>();
  const std::lock_guard lock(folders.mutex);
  folders.search.resize(paths.size());
  std::ranges::transform(paths, folders.search.begin(), absoluteFolder);
}

void Files::addSearchPath(const std::string& folder) {
  auto& folders = immortal<Folders>();
  const std::lock_guard lock(folders.mutex);
  const std::string path = absoluteFolder(folder);
  if (std::ranges::count(folders.search, path) == 0) folders.search.push_back(path);
}

std::string Files::writableFolder() {
  auto& folders = immortal<Folders>();
  const std::lock_guard lock(folders.mutex);
  return folders.writable;
}

bool Files::setWritableFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // On failure the folder set earlier stays in use.
  if (error || ::access(folder.c_str(), W_OK) != 0) return false;
  auto& folders = immortal<Folders>();
  const std::lock_guard lock(folders.mutex);
  folders.writable = absoluteFolder(folder);
  return true;
}

}  // namespace engine
