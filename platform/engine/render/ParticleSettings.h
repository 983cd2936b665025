#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"

namespace engine {

/// What an emitter sends out. Times are seconds, lengths the emitter's own pixels.
struct ParticleSettings {
  /// Each particle draws its own number from `value` ± `variance`.
  struct Range {
    float value = 0;
    float variance = 0;
  };
  /// Red, green, blue and alpha, 0 to 1.
  using ColorRange = std::array<Range, 4>;

  static constexpr float kForever = -1;      ///< As a `duration`.
  static constexpr float kSameAsStart = -1;  ///< As the value of `endSize`.

  RefPtr<Texture> texture;
  BlendFunc blend;
  int maxParticles = 0;
  float duration = kForever;  ///< Of the emission.
  float emissionRate = 0;     ///< Particles a second.
  bool grouped = false;       ///< Particles move with the emitter, and don't stay where they were born.
  bool removeOnFinish = false;

  Range life;
  Vec2 positionVariance;
  Range angle;  ///< Of flight, in degrees anticlockwise from the right.
  Range speed;
  Vec2 gravity;
  Range radialAcceleration;
  Range tangentialAcceleration;
  Range startSize;
  Range endSize{kSameAsStart};
  Range startSpin;  ///< Clockwise degrees.
  Range endSpin;
  ColorRange startColor{{{1}, {1}, {1}, {1}}};
  ColorRange endColor{{{1}, {1}, {1}, {1}}};

  /// Reads the property list of a gravity emitter. A missing or damaged one is reported and gives none.
  static std::optional<ParticleSettings> load(const std::string& plist);
};

}  // namespace engine
