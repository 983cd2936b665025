/// What the menus stand on: a background that stays still, or a map that is wider than the screen.
#pragma once

#include <string>
#include <vector>

#include "PLOVA/Prelude.h"
#include "engine/scene/Node.h"

namespace fennimo {

/// Adds `picture` to `menu`, centred and large enough to cover the screen.
Node* addCoverBackground(Node& menu, const std::string& picture);

/// Adds a map of `pictures`, side by side, to the bottom-left corner of `menu`, as high as the screen. Its
/// content size is their whole width by the height of the first.
Node* addMap(Node& menu, const std::vector<std::string>& pictures);

}  // namespace fennimo
