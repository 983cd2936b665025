// The bubbles of the underwater pages: their rise, their pop and their stream.

#include "pages/common/BubbleObject.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/Log.h"
#include "pages/common/BubbleStream.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

// The bubbles built here get this as their window. The stream test measures the page's own bubbles
// against it too, so it has to agree with the size of the stage.
constexpr Size kWindow{1280, 720};
const std::string kPicture = "Iniziale_2_bolla01.png";

/// A bubble of `width` pixels at the window's bottom edge, on stage but not yet rising.
RefPtr<BubbleObject> bubbleOn(Node& stage, float width) {
  // create gives null when the picture cannot be loaded, so kPicture must be one that exists.
  auto bubble = create<BubbleObject>(Rect{{0, 0}, kWindow}, 0.1f * kWindow.width, kPicture);
  // The scale is worked out from the picture's own width, so the bubble is as wide as asked
  // whatever the size of the picture.
  bubble->setScale(width / bubble->getContentSize().width);
  bubble->setPosition(kWindow.width / 2, 0);
  stage.addChild(bubble, 0);
  return bubble;
}

TEST(Bubble, RisesOutOfTheWindowWobblingAboutItsLineAndLeaves) {
  Game game;
  Node* stage = game.show(create<Node>());
  const float width = 0.1f * kWindow.width;
  const RefPtr<BubbleObject> bubble = bubbleOn(*stage, width);
  bubble->moveUp();
  // Called twice on purpose: a second call must not add actions to the two already running.
  bubble->moveUp();
  EXPECT_TRUE(bubble->getAnimating());
  EXPECT_EQ(bubble->getNumberOfRunningActions(), 2) << "a second rise changes nothing";

  float lowest = 0, highest = 0, widest = 0;
  game.afterFrame = [&] {
    // Once the bubble has left the stage its position no longer counts. The RefPtr keeps it alive,
    // so it can still be asked.
    if (!bubble->getParent()) return;
    highest = std::max(highest, bubble->getBoundingBox().minY());
    widest = std::max(widest, std::abs(bubble->getPositionX() - kWindow.width / 2));
    lowest = std::min(lowest, bubble->getPositionY());
  };
  const double start = game.seconds();
  ASSERT_TRUE(game.waitUntil([&] { return !bubble->getParent(); }, 6));
  // 5 s for a tenth of the window, after a fade of up to a third of a second.
  EXPECT_THAT(game.seconds() - start, AllOf(Ge(5), Le(5.4)));
  // The lower edge is measured, so the whole bubble has passed the top at 720, give or take a
  // pixel.
  EXPECT_GE(highest, kWindow.height - 1) << "it leaves only once out of sight";
  // A bubble 128 pixels wide may stray 25.6 to either side of its line, with one pixel to spare.
  EXPECT_LE(widest, 0.2f * width + 1);
  EXPECT_GE(lowest, -1);
  EXPECT_FALSE(bubble->getAnimating());
}

TEST(Bubble, PopsOnceWhenTappedAndRisesNoFurther) {
  Game game;
  Node* stage = game.show(create<Node>());
  const RefPtr<BubbleObject> bubble = bubbleOn(*stage, 100);
  bubble->setPosition(300, 300);
  bubble->setSelectorPressed(callback(bubble.get(), &BubbleObject::pop));
  bubble->moveUp();
  game.wait(1);
  game.tap(*bubble);
  // A second pop must do nothing, which the single sound below proves.
  bubble->pop();
  // Longer than a whole rise, so a bubble that went on rising would have reached the top and
  // cleared its animating flag.
  game.wait(8);
  EXPECT_EQ(bubble->getParent(), nullptr);
  EXPECT_EQ(bubble->getNumberOfRunningActions(), 0);
  EXPECT_EQ(game.sounds.count("bubble.mp3"), 1);
  EXPECT_TRUE(bubble->getDead());
  EXPECT_TRUE(bubble->getAnimating()) << "it never reached the top";
}

TEST(Bubble, WiderThanAFifthOfTheWindowLeavesAtOnce) {
  Game game;
  Node* stage = game.show(create<Node>());
  // 640 pixels, well over the fifth of 1280, which is 256. It is gone within 1.5 s, where a bubble
  // of a tenth needs at least 5.
  const RefPtr<BubbleObject> bubble = bubbleOn(*stage, 0.5f * kWindow.width);
  bubble->moveUp();
  ASSERT_TRUE(game.waitUntil([&] { return !bubble->getParent(); }, 1.5f));
}

TEST(Bubble, IsNotMadeWithoutItsPicture) {
  Game game;
  // A missing picture gives null instead of an empty bubble, and is reported once.
  EXPECT_EQ(create<BubbleObject>(Rect{{0, 0}, kWindow}, 100.f, "no_such_bubble.png"), nullptr);
  EXPECT_THAT(takeBadAssets(), ElementsAre("no_such_bubble.png"));
}

TEST(BubbleStream, SendsUpTwoBubblesEvery2Point2SecondsFromBelowTheWindow) {
  Game game;
  auto* page = game.show(create<PLOVA_Layer>());
  // The stem and a number from 1 to count make the file name, as in Iniziale_2_bolla01.png.
  startBubbleStream(*page, {.stem = "Iniziale_2_bolla0", .count = 4});
  EXPECT_TRUE(page->hasAction(kBubbleStreamTag));

  std::vector<RefPtr<BubbleObject>> seen;  // Kept, so that no new bubble takes the place of a gone one.
  std::set<std::string> pictures;
  game.afterFrame = [&] {
    for (BubbleObject* bubble : page->childrenOfType<BubbleObject>()) {
      // The hook runs every frame, so a bubble already met is skipped and its start is checked
      // only once.
      if (std::ranges::count(seen, bubble, &RefPtr<BubbleObject>::get)) continue;
      seen.emplace_back(bubble);
      pictures.insert(bubble->getfilename());
      EXPECT_EQ(bubble->getLocalZOrder(), kBubbleZ);
      // From 51.2 to 128 pixels in a window of 1280.
      EXPECT_THAT(bubble->getBoundingBox().size.width / kWindow.width, AllOf(Ge(0.04f), Le(0.1f)));
      // Even the upper edge is below the window when the bubble first appears.
      EXPECT_LT(bubble->getBoundingBox().maxY(), 0) << "it starts out of sight";
      EXPECT_TRUE(bubble->getAnimating());
    }
  };
  const double start = game.seconds();
  // Waits until a time reckoned from the start and not from the last call, so the calls must go
  // forward in time.
  const auto countAt = [&](double seconds) {
    game.wait(static_cast<float>(start + seconds - game.seconds()));
    return seen.size();
  };
  // In each round of 2.2 s one bubble comes at 1.5 s and one at the end. Ten rounds are over at 22
  // s, which makes 20.
  EXPECT_EQ(countAt(1.45), 0u);
  EXPECT_EQ(countAt(1.55), 1u);
  EXPECT_EQ(countAt(2.25), 2u);
  EXPECT_EQ(countAt(22.05), 20u);
  EXPECT_THAT(pictures, IsSubsetOf({"Iniziale_2_bolla01.png", "Iniziale_2_bolla02.png",
                                    "Iniziale_2_bolla03.png", "Iniziale_2_bolla04.png"}));
  // The pictures are mixed; which of the four come up is left open.
  EXPECT_GT(pictures.size(), 1u);
}

}  // namespace
}  // namespace fennimo
