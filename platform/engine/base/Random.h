#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// The one source of chance. The same seed gives the same run. Main thread only.
namespace engine {

/// Restarts the numbers from `seed`. Without it every run differs.
void seedRandom(std::uint32_t seed);

std::uint32_t random32();
/// 0 to `count` - 1; 0 when there is nothing to choose from.
int randomBelow(int count);
/// Uniform in [0, 1).
float randomUnit();
/// One of 10000 even steps from `from` to `to`, both ends included.
float randomBetween(float from, float to);
bool randomBool();

/// One element of `items`, which must not be empty.
template <class Items>
decltype(auto) randomOf(const Items& items) {
  return *std::next(std::begin(items), randomBelow(static_cast<int>(std::size(items))));
}

template <class Items>
void shuffle(Items& items) {
  for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
    std::swap(items[i], items[randomBelow(i + 1)]);
}

}  // namespace engine
