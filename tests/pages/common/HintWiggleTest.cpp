#include "pages/common/HintWiggle.h"

#include <gmock/gmock.h>

#include "support/Game.h"
#include "templates/ActivityPage.h"

namespace fennimo {
namespace {

using testing::ElementsAre;

class HintWiggle : public testing::Test {
 protected:
  /// A node on stage, turned by `degrees`.
  RefPtr<Node> turned(float degrees) {
    const auto node = create<Node>();
    game.show(node);
    node->setRotation(degrees);
    return node;
  }

  /// Its rotation at the end of each swing of 0.15 s of an action that it has just been given.
  std::vector<float> swings(const Node& node, int count) {
    game.step();  // in which the action starts
    std::vector<float> ends;
    for (int swing = 0; swing < count; ++swing) {
      game.wait(0.15f);
      ends.push_back(node.getRotation());
    }
    return ends;
  }

  Game game;
};

TEST_F(HintWiggle, SwingsTwiceTenDegreesEitherWayOfItsRotationAndRingsAtEachEnd) {
  const auto node = turned(-10);
  node->runAction(hintWiggle(-10));
  const std::vector<float> ends = swings(*node, 10);
  const float expected[] = {-20, -10, 0, -10, -20, -10, 0, -10, -10, -10};
  for (int i = 0; i < std::ssize(ends); ++i) EXPECT_NEAR(ends[i], expected[i], 0.01) << "swing " << i;
  EXPECT_THAT(game.sounds.played(), ElementsAre("ding.mp3", "ding2.mp3", "ding.mp3", "ding2.mp3"));

  game.sounds.clear();
  node->runAction(hintWiggle(-10, WiggleBells::Silent));
  EXPECT_NEAR(swings(*node, 1).front(), -20, 0.01);
  game.wait(2);
  EXPECT_THAT(game.sounds.played(), testing::IsEmpty());
}

TEST_F(HintWiggle, RunsAsTheHintOfTheNodeFromItsOwnRotation) {
  const auto node = turned(5);
  wiggleForHint(*node);
  EXPECT_TRUE(node->hasAction(ActivityPage::kHintTag));
  EXPECT_NEAR(swings(*node, 3).back(), 15, 0.01);
  game.wait(1);
  EXPECT_FALSE(node->hasAction(ActivityPage::kHintTag));
  EXPECT_EQ(node->getRotation(), 5);
}

}  // namespace
}  // namespace fennimo
