#include "engine/render/PictureFile.h"

#include <zlib.h>

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// A small file can declare a picture that would not fit in memory.
constexpr float kMaxPixels = 8192 * 4096;

/// The big-endian number of `length` bytes at `offset`; 0 beyond the end.
std::uint64_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
  if (offset + length > bytes.size()) return 0;
  std::uint64_t number = 0;
  for (const unsigned char byte : bytes.substr(offset, length)) number = number << 8 | byte;
  return number;
}

/// A PNG is a row of chunks, each a length, a name, data and a checksum. The first has the size.
Size measurePng(std::string_view bytes) {
  for (std::size_t at = 8; at + 12 <= bytes.size(); at += 12 + numberAt(bytes, at, 4)) {
    const std::string_view chunk = bytes.substr(at + 4, 4 + numberAt(bytes, at, 4));
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
    if (checksum != numberAt(bytes, at + 4 + chunk.size(), 4) || chunk.starts_with("IHDR") != (at == 8))
      break;
    if (chunk == "IEND") return Size(numberAt(bytes, 16, 4), numberAt(bytes, 20, 4));
  }
  return {};
}

/// A JPEG is a row of segments, each a marker and a length. The frame header has the size.
Size measureJpeg(std::string_view bytes) {
  // Without an end marker after the last scan, the decoder would make up the rest in grey.
  if (bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) == bytes.npos) return {};
  for (std::size_t at = 2; numberAt(bytes, at, 1) == 0xFF;) {
    const auto marker = numberAt(bytes, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) return Size(numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2));
    const bool isTableOrNote = marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker >= 0xE0;
    if (!isTableOrNote) break;
    at += marker == 0xFF ? 1 : 2 + numberAt(bytes, at + 2, 2);
  }
  return {};
}

}  // namespace

std::optional<PictureFile> PictureFile::load(const std::string& name) {
  auto bytes = Files::readAsset(name);
  if (!bytes) return {};
  if (const auto size = measure(*bytes)) return PictureFile{name, std::move(*bytes), *size};
  reportBadAsset(name, "is not a picture");
  return {};
}

std::optional<Size> PictureFile::measure(std::string_view bytes) {
  const Size size = bytes.starts_with("\x89PNG") ? measurePng(bytes) : measureJpeg(bytes);
  const float pixels = size.width * size.height;
  return pixels > 0 && pixels <= kMaxPixels ? std::optional(size) : std::nullopt;
}

}  // namespace engine
