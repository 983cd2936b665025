#pragma once

#include "pages/numbers/ContaGufoPage.h"
#include "support/Game.h"

namespace fennimo {

/// Taps the first button that does not show its digit of the code; once all do, the door.
void setCodeOrOpenDoor(Game& game, const ContaGufoPage& page);

}  // namespace fennimo
