#pragma once

#include <span>

#include "core/GameManager.h"

namespace fennimo {

/// The page class of every scene type, for `GameManager::setPages`.
std::span<const GameManager::Page> sceneTable();

}  // namespace fennimo
