#pragma once

#include <iosfwd>
#include <string>

#include "engine/render/Image.h"

namespace engine {

/// Draws the running scene and waits for its pixels; gives the number of draw calls.
int drawFrame();
/// Draws the running scene and gives its pixels.
Image screenshot();
/// Draws the running scene into a PNG file, making its folder if need be.
bool saveScreenshot(const std::string& path);

/// The pixel of `picture` at a point counted, as the scene's are, from the bottom-left corner.
Color colorAt(const Image& picture, Vec2 point);
/// Whether no channel differs by more than `tolerance`.
bool isNear(Color a, Color b, int tolerance = 2);
/// How a failed expectation shows a colour.
void PrintTo(Color color, std::ostream* out);

}  // namespace engine
