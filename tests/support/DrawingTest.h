#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Sprite.h"
#include "support/Screenshot.h"
#include "support/Stage.h"

/// What the tests of drawing share.
namespace engine {

inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

MATCHER_P(IsAbout, color, "is about " + testing::PrintToString(color)) { return isNear(arg, color); }

/// A picture of `columns` columns of square blocks, given from the top-left one.
inline Image blocks(int columns, const std::vector<Color>& colors, int side = 20) {
  Image image(columns * side, static_cast<int>(colors.size()) / columns * side);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.at(x, y) = colors[y / side * columns + x / side];
  }
  return image;
}

/// Red and green above blue and white, 40 pixels square.
inline Image quarters() { return blocks(2, {kRed, kGreen, kBlue, kWhite}); }

/// The colours in the middles of the quarters of `box`, in the order of `quarters`.
inline std::vector<Color> quartersIn(const Image& picture, const Rect& box) {
  std::vector<Color> colors;
  for (Vec2 at : {Vec2(0.25f, 0.75f), Vec2(0.75f, 0.75f), Vec2(0.25f, 0.25f), Vec2(0.75f, 0.25f)})
    colors.push_back(colorAt(picture, box.origin + box.size.at(at)));
  return colors;
}

/// `node`, with its bottom-left corner at `corner`.
template <class T>
RefPtr<T> at(Vec2 corner, RefPtr<T> node) {
  node->setAnchorPoint({0, 0});
  node->setPosition(corner);
  return node;
}

inline RefPtr<Sprite> spriteOf(Image image, Vec2 corner = {}) {
  return at(corner, create<Sprite>(create<Texture>(std::move(image))));
}

/// A small stage with an empty node on it.
class DrawingTest : public testing::Test {
 protected:
  void addPicture(const std::string& name, const Image& image) {
    ASSERT_TRUE(image.save(stage_.fixtures() + name));
  }
  void addPlist(const std::string& name, const std::string& entries) {
    stage_.addFixture(name, "<plist><dict>" + entries + "</dict></plist>");
  }

  Stage stage_{{.size = {200, 200}}};
  Node* root_ = stage_.show(create<Node>());
};

}  // namespace engine
