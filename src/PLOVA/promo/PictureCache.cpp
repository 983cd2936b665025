#include "PLOVA/promo/PictureCache.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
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

/// `name` comes from the network, so it must not reach another folder or replace a file of the game's.
std::string safeCacheName(std::string name) {
  constexpr std::string_view kDrawingSnapshot = "drawingtexture.png";
  constexpr size_t kMaxLength = 200;

  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool isPicture = lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
  const bool isPlain =
      name.size() <= kMaxLength && name.find("..") == std::string::npos &&
      std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
  return isPicture && isPlain && lower != kDrawingSnapshot ? name : "";
}

/// Workers are never joined. The end of the process waits for a picture that is being written, and keeps
/// later ones away from libraries that are shutting down.
class PictureWriter {
 public:
  PictureWriter() {
    std::atexit([] { immortal<PictureWriter>().close(); });
  }

  void write(std::string_view bytes, const std::string& path) {
    const std::lock_guard lock(mutex_);
    if (closed_) return;
    if (const auto picture = Image::decode(bytes)) picture->save(path);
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
  return safeCacheName(std::string(address.substr(address.rfind('/') + 1)));
}

std::string cachedPicturePath(const std::string& fileName) { return Files::writableFolder() + fileName; }

void downloadPictures(std::vector<PictureDownload> pictures, std::function<void()> done) {
  std::thread([&writer = immortal<PictureWriter>(), folder = Files::writableFolder(),
               pictures = std::move(pictures), done = std::move(done)]() mutable {
    for (const auto& [address, fileName] : pictures) {
      const auto response = HttpClient::perform({.url = address, .userAgent = "libcurl-agent/1.0"});
      if (!response.succeeded) continue;
      const std::string path = folder + fileName;
      writer.write(response.body, path);
      // A picture of that name may have been on screen before.
      MainQueue::post([path] { TextureCache::instance().remove(path); });
    }
    MainQueue::post(std::move(done));
  }).detach();
}

}  // namespace fennimo
