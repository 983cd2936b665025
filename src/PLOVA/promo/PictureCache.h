#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The pictures of the remote lists. They share the writable folder with the game's own files.
namespace fennimo {

/// The most that the cached pictures may take together, in bytes. A picture that would take them past it
/// is not written, as if it had not arrived.
inline constexpr std::uintmax_t kMaxCachedPictureBytes = 64 << 20;

/// `stem` with the extension of `address`, as a name in the cache. Empty when it is not a safe one.
std::string cacheNameWithExtension(std::string_view stem, std::string_view address);
/// What follows the last "/" of `address`, as a name in the cache. Empty when it is not a safe one.
std::string cacheNameFromAddress(std::string_view address);

/// Where the picture `fileName` is, or will be.
std::string cachedPicturePath(const std::string& fileName);

/// Removes every cached picture whose name is not in `named`: those that no list uses any more.
void removeCachedPicturesBut(const std::set<std::string>& named);

struct PictureDownload {
  std::string address;
  std::string fileName;
};

/// Fetches the pictures one after the other on a thread of their own, skipping those that do not arrive
/// whole. Then `done` is called on the main thread.
void downloadPictures(std::vector<PictureDownload> pictures, std::function<void()> done);

}  // namespace fennimo
