/*
 * Renders the running scene, reads its pixels back and compares colours. Taking or saving a
 * picture draws a new frame first.
 */
#include "support/Screenshot.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

int drawFrame() {
  Renderer& renderer = Renderer::instance();
  renderer.drawFrame(winSize(), [&] { Director::instance().draw(renderer); });
  renderer.finish();
  return renderer.drawCalls();
}

Image screenshot() {
  drawFrame();
  return Renderer::instance().readFrame();
}

bool saveScreenshot(const std::string& path) {
  const auto file = std::filesystem::absolute(path);
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  return screenshot().save(file);
}

// Image rows count from the top, so y is flipped: in a picture 40 high, y 30 is row 9. A point
// outside gives `kTransparent`.
Color colorAt(const Image& picture, Vec2 point) {
  const int x = static_cast<int>(point.x), y = picture.height() - 1 - static_cast<int>(point.y);
  return picture.contains(x, y) ? picture.at(x, y) : kTransparent;
}

bool isNear(Color a, Color b, int tolerance) {
  const auto near = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// The unary plus makes each channel an int, since a byte would print as a character.
void PrintTo(Color color, std::ostream* out) {
  *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine
