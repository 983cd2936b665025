/*
 * Cuts the engine's wall clock down to whole minutes: 119 s gives 1.
 */
#include "PLOVA/host/StoreKeys.h"

#include "engine/base/Clock.h"

namespace fennimo {

int minutesNow() { return static_cast<int>(Clock::wallSeconds() / 60); }

}  // namespace fennimo
