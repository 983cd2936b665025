/*
 * Translates the flat keys of a property list into emitter settings, building most key names from
 * a stem and a suffix. The emission rate is derived from other values, and the texture comes from
 * the shared cache.
 */
#include "engine/render/ParticleSettings.h"

#include <algorithm>

#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Caps what a file can ask for.
constexpr float kMostParticles = 10000;

}  // namespace

std::optional<ParticleSettings> ParticleSettings::load(const std::string& plist) {
  const auto file = Plist::load(plist);
  if (!file) return {};
  const auto number = [&](const std::string& key) { return (*file)[key].number(); };
  const auto point = [&](const std::string& key) { return Vec2(number(key + "x"), number(key + "y")); };
  const auto range = [&](const std::string& key) { return Range{number(key), number(key + "Variance")}; };
  // "startColor" reads "startColorRed" and "startColorVarianceRed", and likewise for the other
  // channels.
  const auto color = [&](const std::string& key) {
    const auto channel = [&](const char* name) {
      return Range{number(key + name), number(key + "Variance" + name)};
    };
    return ColorRange{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
  };

  // Only the destination factor decides the blending: One means additive, anything else normal.
  // The acceleration variances have shortened keys, so `range` cannot build them.
  ParticleSettings settings{
      .blend =
          number("blendFuncDestination") == static_cast<int>(BlendFunc::One) ? kBlendAdditive : kBlendNormal,
      .maxParticles = static_cast<int>(std::clamp(number("maxParticles"), 0.f, kMostParticles)),
      .duration = number("duration"),
      .life = range("particleLifespan"),
      .positionVariance = point("sourcePositionVariance"),
      .angle = range("angle"),
      .speed = range("speed"),
      .gravity = point("gravity"),
      .radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")},
      .tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
      .startSize = range("startParticleSize"),
      .endSize = range("finishParticleSize"),
      .startSpin = range("rotationStart"),
      .endSpin = range("rotationEnd"),
      .startColor = color("startColor"),
      .endColor = color("finishColor"),
  };
  // Keeps about `maxParticles` alive: 100 particles living 2 seconds need 50 a second. Without a
  // positive life the rate stays 0, which also avoids dividing by zero.
  if (settings.life.value > 0) settings.emissionRate = settings.maxParticles / settings.life.value;
  const std::string& picture = (*file)["textureFileName"].text;
  // Without a name the texture stays null.
  if (!picture.empty()) settings.texture = TextureCache::instance().get(picture);
  return settings;
}

}  // namespace engine
