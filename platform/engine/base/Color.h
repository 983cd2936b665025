#pragma once

#include <cstdint>

namespace engine {

/// A colour, 0 to 255 a channel, not premultiplied. Laid out as one RGBA8 pixel.
struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color() = default;
  /// Channels outside 0 to 255 are clamped.
  constexpr Color(int red, int green, int blue, int alpha = 255)
      : r(clamp(red)), g(clamp(green)), b(clamp(blue)), a(clamp(alpha)) {}

  bool operator==(const Color&) const = default;

 private:
  static constexpr std::uint8_t clamp(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
