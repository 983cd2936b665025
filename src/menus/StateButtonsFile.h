/// The file in the writable folder that remembers which of the ocean world's games were ever launched. A file
/// that cannot be understood counts no game as played, and is left as it is.
#pragma once

#include <set>

#include "menus/MenuLayout.h"

namespace fennimo {

/// Starts the file with the games of `buttons`, none of them played, unless there is one already.
void createStateButtonsFile(const MenuButtons& buttons);

/// The keys of the played games.
std::set<int> loadStateButtonsFile();

/// Notes that the game of `key` has been played.
void updateStateButtonsFile(int key);

}  // namespace fennimo
