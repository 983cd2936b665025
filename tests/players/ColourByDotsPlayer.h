#pragma once

#include "pages/common/ColourByDotsPage.h"
#include "support/Game.h"

namespace fennimo {

/// Taps the button of a colour. False if there is none to tap, or it did not choose the colour.
bool chooseColourButton(Game& game, ColourByDotsPage& page, int number);

/// Gives one more area the colour of its dot: the colour's button if need be, then the dot.
void colourOneDot(Game& game, ColourByDotsPage& page);

}  // namespace fennimo
