#pragma once

namespace engine {

/// How drawn pixels (the source, always premultiplied) mix with those already there.
struct BlendFunc {
  /// The numbers are OpenGL's.
  enum Factor {
    Zero = 0,
    One = 1,
    OneMinusSourceColor = 0x301,
    OneMinusSourceAlpha = 0x303,
    DestinationColor = 0x306,
  };

  Factor source = One;
  Factor destination = OneMinusSourceAlpha;

  bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendNormal;
inline constexpr BlendFunc kBlendAdditive{BlendFunc::One, BlendFunc::One};
inline constexpr BlendFunc kBlendMultiply{BlendFunc::DestinationColor, BlendFunc::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendScreen{BlendFunc::One, BlendFunc::OneMinusSourceColor};
/// Removes what is there in proportion to the source's alpha.
inline constexpr BlendFunc kBlendErase{BlendFunc::Zero, BlendFunc::OneMinusSourceAlpha};

}  // namespace engine
