#include "engine/render/Mipmaps.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

/// Every other channel of a pixel, each with room above it to add four of them.
constexpr std::uint32_t kEvenChannels = 0x00FF00FF;

std::uint32_t bitsOf(Color pixel) { return std::bit_cast<std::uint32_t>(pixel); }

/// The mean of four pixels, all four channels at once, two at a time.
Color meanOf(Color a, Color b, Color c, Color d) {
  const auto sum = [&](int shift) {
    return ((bitsOf(a) >> shift) & kEvenChannels) + ((bitsOf(b) >> shift) & kEvenChannels) +
           ((bitsOf(c) >> shift) & kEvenChannels) + ((bitsOf(d) >> shift) & kEvenChannels) + 0x00020002;
  };
  return std::bit_cast<Color>(((sum(0) >> 2) & kEvenChannels) | (((sum(8) >> 2) & kEvenChannels) << 8));
}

}  // namespace

Image halved(const Image& image) {
  static_assert(sizeof(Color) == sizeof(std::uint32_t));
  Image half(std::max(image.width() / 2, 1), std::max(image.height() / 2, 1));
  if (image.width() == 0 || image.height() == 0) return {};
  for (int y = 0; y < half.height(); ++y) {
    const int top = 2 * y, bottom = std::min(top + 1, image.height() - 1);
    for (int x = 0; x < half.width(); ++x) {
      const int left = 2 * x, right = std::min(left + 1, image.width() - 1);
      half.at(x, y) =
          meanOf(image.at(left, top), image.at(right, top), image.at(left, bottom), image.at(right, bottom));
    }
  }
  return half;
}

}  // namespace engine
