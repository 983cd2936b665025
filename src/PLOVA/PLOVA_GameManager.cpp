/*
 * Registers the game object on construction and hands it out until that object is destroyed.
 */
#include "PLOVA/PLOVA_GameManager.h"

#include <cassert>

namespace fennimo {
namespace {
PLOVA_GameManager* currentGame = nullptr;
}

PLOVA_GameManager::PLOVA_GameManager() { currentGame = this; }

PLOVA_GameManager::~PLOVA_GameManager() {
  // If a newer object has taken over, the pointer must stay with it.
  if (currentGame == this) currentGame = nullptr;
}

PLOVA_GameManager& PLOVA_GameManager::current() {
  assert(currentGame);
  return *currentGame;
}

}  // namespace fennimo
