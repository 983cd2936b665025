/*
 * Runs the ready-made animations on plain nodes and looks at them partway and after the end, so
 * that both the moving values and the state left behind are checked.
 */
#include "PLOVA/FrameworkTest.h"
#include "PLOVA/controls/PLOVA_FactoryAnimation.h"

namespace fennimo {
namespace {

using FactoryAnimation = FrameworkTest;

TEST_F(FactoryAnimation, AFlipSwapsOnEdgeAndLeavesTheCardMirrored) {
  Node* card = put(create<Node>());
  card->setScale(2, 3);
  // The first flip takes the horizontal scale from 2 to -2, the second back to 2; the vertical 3
  // stays.
  for (const float scaleX : {-2.f, 2.f}) {
    const auto onEdge = [&] { heard.push_back(fmt::format("{} {}", card->getScaleX(), card->getColor().r)); };
    PLOVA_FactoryAnimation::runFlipSkew(card, call(onEdge), call(note("end")));
    wait(0.7f);
    // The first callback runs at the moment the card has no width and its red is down from 255 to
    // 55.
    EXPECT_THAT(takeHeard(), ElementsAre("0 55", "end"));
    EXPECT_EQ(Vec2(card->getScaleX(), card->getScaleY()), Vec2(scaleX, 3));
    EXPECT_EQ(card->getSkew(), Vec2(0, 0));
    EXPECT_EQ(card->getColor(), kWhite);
  }
  EXPECT_EQ(sounds.count("flipcard"), 2);
}

TEST_F(FactoryAnimation, APulseReturnsToTheNodesScaleAndRockingToUpright) {
  Node* node = put(create<Node>());
  node->setScale(2);
  node->setRotation(30);
  PLOVA_FactoryAnimation::runZoomInOut(node, 0.6f);
  PLOVA_FactoryAnimation::runRotationLeftRight(node, 0);
  wait(1.2f);
  EXPECT_NEAR(node->getScale(), 2.1f, 0.001f);
  EXPECT_NEAR(node->getRotation(), -8, 0.2f);
  wait(0.7f);
  EXPECT_EQ(node->getScale(), 2);
  // Rocking ends at 0, not at the 30 the node had before, whereas the pulse does go back to the
  // scale of 2 it found.
  EXPECT_EQ(node->getRotation(), 0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(FactoryAnimation, CallsAMemberOfTheNodeLater) {
  PLOVA_FactoryAnimation::runFunctionAfter(0.5f, &BarePage::onBtnBackClick, &page());
  wait(0.4f);
  EXPECT_EQ(page().backs, 0);
  wait(2);
  EXPECT_EQ(page().backs, 1);
}

}  // namespace
}  // namespace fennimo
