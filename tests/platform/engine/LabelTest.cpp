/*
 * Draws labels in a window and checks them in two ways: by the lines and size a label reports, and
 * by the pixels of a screenshot. Pixels are matched by exact colour, so the soft edges of letters
 * do not count. Coordinates rise upwards from the window's lower left corner.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LabelTest : public DrawingTest {
 protected:
  /// Shows `text` alone, from the window's corner.
  Label* show(const std::string& text, const std::string& font = Label::kSystemFont) {
    // The label of an earlier call goes first, or its pixels would mix into the next screenshot;
    // its pointer must not be used afterwards.
    root_->removeAllChildren();
    return root_->addChild(at({0, 0}, create<Label>(text, font, 30)));
  }

  /// The box around the pixels that are exactly `color`.
  static Rect inkBox(Color color = kWhite) {
    const Image frame = screenshot();
    Vec2 low = frame.size().at(1, 1), high;
    for (float y = 0; y < frame.height(); ++y) {
      for (float x = 0; x < frame.width(); ++x) {
        if (colorAt(frame, {x, y}) != color) continue;
        // A pixel reaches to x + 1 and y + 1: one at (5, 7) alone gives a box from (5, 7) to (6,
        // 8).
        low = {std::min(low.x, x), std::min(low.y, y)};
        high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
      }
    }
    return {low, {high.x - low.x, high.y - low.y}};
  }
};

TEST_F(LabelTest, WrapsAtSpacesOrWhereTheScriptAllows) {
  // The lines must fit a width of 125, where six zeros do. Spaces at a break are dropped, a
  // carriage return with its line feed counts once, a full stop may not begin a line and so takes
  // 四 along, and a bad byte becomes U+FFFD.
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"one on  three", {"one on", "three"}},
      {"a\r\n\nb", {"a", "", "b"}},
      {"0000000000", {"000000", "0000"}},
      {"一二三四五六", {"一二三四", "五六"}},
      {"一二三四。五", {"一二三", "四。五"}},
      {"a\xFF", {"a\uFFFD"}},
      {"", {}},
  };
  const float lineHeight = show("a")->getContentSize().height;
  for (const auto& [text, lines] : cases) {
    Label* label = show(text);
    // Height 0 lets the box grow with the text, while the width stays 125 even for no text.
    label->setDimensions({125, 0});
    EXPECT_EQ(label->lines(), lines);
    EXPECT_EQ(label->getContentSize(), (Size{125, lineHeight * lines.size()})) << text;
  }
}

TEST_F(LabelTest, ATextLongerThanAnyScreenShowsIsCutAndSaidSoOnceForEachText) {
  std::string text;
  while (text.size() < 100000) text += "musica è ";
  const auto linesOf = [&](const std::string& shown) {
    Label* label = show(shown);
    label->setDimensions({300, 0});
    return label->lines();
  };
  // The limit counts characters, not bytes, and è has two bytes, so the text is cut in decoded
  // form.
  const auto cut = linesOf(encodeUtf8(decodeUtf8(text).substr(0, Label::kMaxCharacters)));

  testing::internal::CaptureStderr();
  EXPECT_EQ(linesOf(text), cut);
  linesOf(text + ".");
  linesOf(text);
  const std::string said = testing::internal::GetCapturedStderr();
  std::size_t reports = 0;
  for (std::size_t at = 0; (at = said.find("is shown cut", at)) != said.npos; ++at) ++reports;
  EXPECT_EQ(reports, 2u) << said;
  // Its picture is drawn, whatever its length.
  EXPECT_NE(inkBox().size.height, 0);
}

TEST_F(LabelTest, AlignsInItsBoxAndCastsItsShadow) {
  Label* label = show("H");
  // The room the letter leaves in a box of 200 by 200; the ink must move by this much, or by half
  // of it when centred.
  const Vec2 spare = Vec2(200, 200) - label->getContentSize().at(1, 1);
  const Vec2 ink = inkBox().origin;
  label->setDimensions({200, 200});
  EXPECT_EQ(inkBox().origin, ink + Vec2(0, spare.y));
  label->setAlignment(HAlign::Right, VAlign::Bottom);
  EXPECT_EQ(inkBox().origin, ink + Vec2(spare.x, 0));
  label->setAlignment(HAlign::Center, VAlign::Center);
  EXPECT_LT(distance(inkBox().origin, ink + spare / 2.f), 1);
  label->setColor(kGreen);
  label->enableShadow(kRed, {-40, -2});
  EXPECT_EQ(inkBox(kRed).origin, inkBox(kGreen).origin + Vec2(-40, -2));
}

TEST_F(LabelTest, ATallAccentNeitherMovesTheLineNorIsCutOff) {
  show("HE", "LuckiestGuy.ttf");
  const Rect plain = inkBox();
  show("HÈ", "LuckiestGuy.ttf");
  // The accent must grow upwards: the foot of the letters stays put.
  EXPECT_EQ(inkBox().minY(), plain.minY());
  EXPECT_GT(inkBox().maxY(), plain.maxY() + 4);
}

TEST_F(LabelTest, EveryScriptShowsEvenInAFontThatLacksIt) {
  for (const char* font : {Label::kSystemFont, "LuckiestGuy.ttf"}) {
    // Missing characters would all show as the same box.
    for (const auto& [one, other] : {std::pair{"中", "文"}, {"あ", "ア"}, {"한", "글"}, {"Ж", "Я"}}) {
      show(one, font);
      const Image first = screenshot();
      show(other, font);
      EXPECT_FALSE(std::ranges::equal(first.pixels(), screenshot().pixels())) << one << " in " << font;
    }
  }
}

TEST_F(LabelTest, ABadFontGivesNullAndIsReported) {
  stage_.addFixture("damaged.ttf", "no font");
  // An unreadable font is treated like an absent one: null, and a report under its name.
  EXPECT_FALSE(create<Label>("a", "absent.ttf", 20));
  EXPECT_FALSE(create<Label>("a", "damaged.ttf", 20));
  EXPECT_THAT(takeBadAssets(), ElementsAre("absent.ttf", "damaged.ttf"));
}

}  // namespace
}  // namespace engine
