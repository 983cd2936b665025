#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace engine {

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
