/*
 * Draws all numbers from one Mersenne Twister, seeded by the system until `seedRandom` is called.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
  static std::mt19937 instance{std::random_device{}()};
  return instance;
}

}  // namespace

void seedRandom(std::uint32_t seed) { generator().seed(seed); }

std::uint32_t random32() { return generator()(); }

int randomBelow(int count) { return count > 0 ? static_cast<int>(random32() % count) : 0; }

// Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
float randomUnit() { return (random32() >> 8) * 0x1p-24f; }

float randomBetween(float from, float to) { return from + (to - from) * randomBelow(10000) / 9999.f; }

bool randomBool() { return random32() & 1; }

}  // namespace engine
