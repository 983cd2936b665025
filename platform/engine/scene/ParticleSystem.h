#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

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
};

/// Sends out particles from its position, from the moment it is on stage.
class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(ParticleSettings settings);
  /// From a property list; `create` gives null when that is missing or damaged.
  explicit ParticleSystem(const std::string& plist);
  bool init() override;

  /// Changes apply to the particles born afterwards.
  ParticleSettings& settings() { return settings_; }
  /// Drops the living particles and starts the emission anew.
  void restart();
  /// Ends the emission; the living particles fly on.
  void stop() { emitting_ = false; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void update(float seconds) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  /// A quantity that changes evenly over a particle's life.
  struct Span {
    float from = 0;
    float to = 0;
  };
  struct Particle {
    Vec2 birthplace;  ///< Where the emitter was, in the world.
    Vec2 position;
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    float age = 0;
    float life = 0;
    Span size;
    Span spin;
    std::array<Span, 4> color;
  };

  void emit(float seconds);
  Particle newParticle() const;

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that is due.
  bool emitting_ = true;
  bool loaded_ = true;
};

}  // namespace engine
