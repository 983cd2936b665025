#pragma once

#include <algorithm>
#include <vector>

namespace fennimo {

/// The first of a model's `steps` whose id is `number`; null when the game has no such round.
template <class Step>
const Step* findStep(const std::vector<Step>& steps, int number) {
  const auto step = std::ranges::find(steps, number, &Step::id);
  return step == steps.end() ? nullptr : &*step;
}

/// Whether a list of categories, groups or keys holds `value`.
inline bool contains(const std::vector<int>& values, int value) {
  return std::ranges::find(values, value) != values.end();
}

}  // namespace fennimo
