/*
 * Emits, moves and draws particles whose positions are relative to the emitter. An update first
 * adds the newborn, then advances all by one step and drops the expired, so the newborn move in
 * the same step. Drawing leaves that state alone and blends size, spin and colour by the share of
 * life that has passed.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

float pick(ParticleSettings::Range range) { return range.value + range.variance * randomBetween(-1, 1); }

Vec2 direction(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

Vec2 turnedLeft(Vec2 v) { return {-v.y, v.x}; }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

// A failed load leaves the default settings and makes `init` return false; the other constructor
// keeps `loaded_` at true.
ParticleSystem::ParticleSystem(const std::string& plist) {
  auto settings = ParticleSettings::load(plist);
  loaded_ = settings.has_value();
  if (loaded_) settings_ = std::move(*settings);
}

bool ParticleSystem::init() {
  if (loaded_) scheduleUpdate();
  return loaded_;
}

void ParticleSystem::restart() {
  particles_.clear();
  elapsed_ = owed_ = 0;
  emitting_ = true;
}

void ParticleSystem::update(float seconds) {
  if (emitting_) emit(seconds);
  for (Particle& particle : particles_) {
    const Vec2 outward = normalized(particle.position);
    particle.velocity += (settings_.gravity + outward * particle.radialAcceleration +
                          turnedLeft(outward) * particle.tangentialAcceleration) *
                         seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  // Survivors have an age below their life, and so a life above 0, which keeps the division in
  // `draw` defined and its ratio below 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (settings_.removeOnFinish && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
  owed_ += settings_.emissionRate * seconds;
  // At a rate of 50 and a step of 0.05 s, 2.5 are owed: two are born and 0.5 carries over.
  for (; owed_ >= 1 && particleCount() < settings_.maxParticles; --owed_) particles_.push_back(newParticle());
  // While the system is full, the debt would otherwise pile up and burst out as soon as places
  // came free.
  owed_ = std::min(owed_, 1.f);
  elapsed_ += seconds;
  if (settings_.duration >= 0 && elapsed_ > settings_.duration) stop();
}

ParticleSystem::Particle ParticleSystem::newParticle() const {
  const ParticleSettings& s = settings_;
  Particle particle{
      .birthplace = convertToWorldSpace({}),
      .position = {pick({0, s.positionVariance.x}), pick({0, s.positionVariance.y})},
      .velocity = direction(pick(s.angle)),
      .radialAcceleration = pick(s.radialAcceleration),
      .tangentialAcceleration = pick(s.tangentialAcceleration),
      .life = pick(s.life),
      .size = {std::max(pick(s.startSize), 0.f), std::max(pick(s.endSize), 0.f)},
      .spin = {pick(s.startSpin), pick(s.endSpin)},
  };
  particle.velocity *= pick(s.speed);
  // The setting itself is compared, as the picked size already has variance and clamping in it.
  if (s.endSize.value == ParticleSettings::kSameAsStart) particle.size.to = particle.size.from;
  for (std::size_t i = 0; i < particle.color.size(); ++i)
    particle.color[i] = {std::clamp(pick(s.startColor[i]), 0.f, 1.f),
                         std::clamp(pick(s.endColor[i]), 0.f, 1.f)};
  return particle;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
  if (!settings_.texture) return;
  const Color tint = displayedTint();
  const Vec2 emitter = convertToWorldSpace({});
  for (const Particle& particle : particles_) {
    const auto now = [&](Span span) { return std::lerp(span.from, span.to, particle.age / particle.life); };
    const auto channel = [&](int i, int full) {
      return static_cast<int>(now(particle.color[i]) * full + 0.5f);
    };
    const Vec2 middle = particle.position;
    // Positive spin turns clockwise, hence the minus. `right` and `up` are half a side long, so
    // the corners lie around the middle.
    const Vec2 right = direction(-now(particle.spin)) * (now(particle.size) / 2), up = turnedLeft(right);
    const Vertex corners[] = {{middle - right - up, {0, 1}},
                              {middle + right - up, {1, 1}},
                              {middle + right + up, {1, 0}},
                              {middle - right + up, {0, 0}}};
    Affine place = toWorld;
    // Ungrouped particles stay behind when the emitter moves: born at x = 100 with the emitter now
    // at 130, one is shifted by -30.
    if (!settings_.grouped) place.origin += particle.birthplace - emitter;
    renderer.drawQuad(*settings_.texture, corners, place,
                      {channel(0, tint.r), channel(1, tint.g), channel(2, tint.b), channel(3, tint.a)},
                      settings_.blend);
  }
}

}  // namespace engine
