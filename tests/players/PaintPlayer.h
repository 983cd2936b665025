#pragma once

#include "pages/paint/BrushPage.h"
#include "pages/paint/BucketPage.h"
#include "support/Game.h"

namespace fennimo {

/// Where something is still to be coloured, and with what.
struct ColourJob {
  Vec2 point;
  Color color;
};

/// The dots whose areas lack their colour, as points of the window.
std::vector<ColourJob> areasToColour(ColouringPicture& picture);

/// Scrolls `strip` to the swatch of `color` and taps it. False if that did not choose the colour.
bool chooseColor(Game& game, SwatchStrip& strip, Color color);

/// Taps the button, and waits for the strips to come to rest.
void tapSideButton(Game& game, PaintingPage& page, PaintingPage::SideButton which);

/// Gives one more area or square the colour of its dot.
void colourOneArea(Game& game, BucketPage& page);

/// Taps the tip of a tool, and waits for it to come out.
void chooseTool(Game& game, BrushPage& page, BrushPage::ToolType tool);

/// Drags a finger in a straight line, drawing each frame, as only then does a brush paint.
void paintStroke(Game& game, Vec2 from, Vec2 to, int frames = 4);

}  // namespace fennimo
