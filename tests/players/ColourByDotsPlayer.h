#pragma once

#include "pages/common/ColourByDotsPage.h"
#include "players/PaintPlayer.h"
#include "support/Game.h"

namespace fennimo {

/// Taps the button of a colour. False if there is none to tap, or it did not choose the colour.
bool chooseColourButton(Game& game, ColourByDotsPage& page, int number);

/// The number of a colour of the page's palette, from 1; one past the palette if it is not there.
int numberOfColour(const ColourByDotsPage& page, Color color);

/// An area still to colour whose dot is, or is not, of the current colour.
std::optional<ColourJob> areaToColour(ColourByDotsPage& page, bool ofCurrentColour);

/// Gives one more area the colour of its dot: the colour's button if need be, then the dot.
void colourOneDot(Game& game, ColourByDotsPage& page);

}  // namespace fennimo
