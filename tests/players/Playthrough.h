#pragma once

#include <string>

#include "support/Game.h"
#include "support/Screen.h"

namespace fennimo {

/// Has its player finish `screen`, which must be on stage, and watches the celebration until the game has
/// led on. Menus and free play are left by the back key. Gives what went wrong; empty when nothing did.
std::string playThrough(Game& game, const Screen& screen);

/// Has its player finish the game on stage, which must take input, and watches the celebration until the game
/// has led on to another page, such as the next game of a sequence. Gives what went wrong; empty when nothing
/// did.
std::string playToTheNextPage(Game& game);

/// Presses the back key until the hub is up. Gives what went wrong; empty when nothing did.
std::string goBackToHub(Game& game);

}  // namespace fennimo
