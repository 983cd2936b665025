#pragma once

#include "pages/numbers/ContaFocaPage.h"
#include "support/Game.h"

namespace fennimo {

/// Whether the queue stands still and a penguin can be taken.
bool isQueueReady(const ContaFocaPage& page);
/// Drags the head of the queue to the basket.
void addPenguin(Game& game, const ContaFocaPage& page);
/// Drags the basket's last penguin out and drops it.
void removePenguin(Game& game, const ContaFocaPage& page);

}  // namespace fennimo
