#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The pictures of the remote lists. They share the writable folder with the game's own files.
namespace fennimo {

/// `stem` with the extension of `address`, as a name in the cache. Empty when it is not a safe one.
std::string cacheNameWithExtension(std::string_view stem, std::string_view address);
/// What follows the last "/" of `address`, as a name in the cache. Empty when it is not a safe one.
std::string cacheNameFromAddress(std::string_view address);

/// Where the picture `fileName` is, or will be.
std::string cachedPicturePath(const std::string& fileName);

struct PictureDownload {
  std::string address;
  std::string fileName;
};

/// Fetches the pictures one after the other on a thread of their own, skipping those that do not arrive
/// whole. Then `done` is called on the main thread.
void downloadPictures(std::vector<PictureDownload> pictures, std::function<void()> done);

}  // namespace fennimo
