#include "PLOVA/ScreenClass.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace fennimo {

ScreenClass screenClass(Size size) {
  // Divided in single precision and compared in double: that decides the sizes that lie on a limit.
  const double ratio = std::max(size.width, size.height) / std::min(size.width, size.height);
  if (ratio < 1.43) return ScreenClass::Ratio4x3;
  if (ratio < 1.69) return ScreenClass::Ratio16x10;
  if (ratio < 1.92) return ScreenClass::Ratio16x9;
  return ScreenClass::Ratio18x9;
}

ScreenClass screenClass() { return screenClass(winSize()); }

std::string_view screenClassSuffix(ScreenClass screen) {
  constexpr std::string_view kSuffixes[] = {"_4_3", "_16_10", "_16_9", "_18_9"};
  return kSuffixes[static_cast<int>(screen)];
}

}  // namespace fennimo
