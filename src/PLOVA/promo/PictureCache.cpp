#include "PLOVA/promo/PictureCache.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "PLOVA/Prelude.h"
#include "engine/base/Immortal.h"
#include "engine/base/MainQueue.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace fennimo {
namespace {

constexpr std::string_view kDrawingSnapshot = "drawingtexture.png";

/// Whether a file of that name in the writable folder is one of the cache's pictures. The drawing snapshot
/// is the one picture of the game's own there.
bool isPictureName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool isPicture = lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
  return isPicture && lower != kDrawingSnapshot;
}

/// `name` comes from the network, so it must not reach another folder or replace a file of the game's.
/// It is kept to printable ASCII: any other byte is written as "%" and two hexadecimal digits.
std::string safeCacheName(std::string_view name) {
  constexpr size_t kMaxLength = 200;
  std::string safe;
  for (const unsigned char c : name) {
    if (c < ' ' || c == '/' || c == '\\') return {};
    safe += c < 0x7f ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return safe.size() <= kMaxLength && safe.find("..") == std::string::npos && isPictureName(safe) ? safe : "";
}

/// The cache's pictures in `folder`, with their sizes in bytes.
std::vector<std::pair<std::filesystem::path, std::uintmax_t>> cachedPictures(const std::string& folder) {
  std::vector<std::pair<std::filesystem::path, std::uintmax_t>> pictures;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error) || !isPictureName(entry.path().filename().native())) continue;
    const std::uintmax_t size = entry.file_size(error);
    if (!error) pictures.emplace_back(entry.path(), size);
  }
  return pictures;
}

/// Workers are never joined. The end of the process waits for a picture that is being written, and keeps
/// later ones away from libraries that are shutting down.
class PictureWriter {
 public:
  PictureWriter() {
    std::atexit([] { immortal<PictureWriter>().close(); });
  }

  /// Writes the picture in `bytes` anew as `folder` + `fileName`, if it leaves the cache within its bounds.
  void write(std::string_view bytes, const std::string& folder, const std::string& fileName) {
    const std::lock_guard lock(mutex_);
    if (closed_) return;
    const std::string path = folder + fileName;
    const auto picture = Image::decode(bytes);
    const auto file = picture ? picture->encode(path) : std::nullopt;
    if (!file) return;
    std::uintmax_t total = file->size();
    for (const auto& [other, size] : cachedPictures(folder)) {
      if (other.filename().string() != fileName) total += size;
    }
    if (total <= kMaxCachedPictureBytes) Files::write(path, *file);
  }

 private:
  void close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
  }

  std::mutex mutex_;
  bool closed_ = false;
};

}  // namespace

std::string cacheNameWithExtension(std::string_view stem, std::string_view address) {
  const size_t dot = address.rfind('.');
  if (dot == std::string_view::npos) return {};
  return safeCacheName(std::string(stem).append(address.substr(dot)));
}

std::string cacheNameFromAddress(std::string_view address) {
  return safeCacheName(address.substr(address.rfind('/') + 1));
}

std::string cachedPicturePath(const std::string& fileName) { return Files::writableFolder() + fileName; }

void removeCachedPicturesBut(const std::set<std::string>& named) {
  for (const auto& [path, size] : cachedPictures(Files::writableFolder())) {
    if (!named.contains(path.filename().string())) Files::remove(path.string());
  }
}

void downloadPictures(std::vector<PictureDownload> pictures, std::function<void()> done) {
  std::thread([&writer = immortal<PictureWriter>(), folder = Files::writableFolder(),
               pictures = std::move(pictures), done = std::move(done)]() mutable {
    for (const auto& [address, fileName] : pictures) {
      const auto response = HttpClient::perform({.url = address, .userAgent = "libcurl-agent/1.0"});
      if (!response.succeeded) continue;
      writer.write(response.body, folder, fileName);
      const std::string path = folder + fileName;
      // A picture of that name may have been on screen before.
      MainQueue::post([path] { TextureCache::instance().remove(path); });
    }
    MainQueue::post(std::move(done));
  }).detach();
}

}  // namespace fennimo
