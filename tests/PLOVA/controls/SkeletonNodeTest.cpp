/*
 * Checks a touchable skeleton against a small toy: which finger it follows, what it keeps from
 * nodes behind it, where it can be hit and how its slots are measured. The selectors write P, R
 * and C to one shared log, so the string shows the order of events and, with several toys on
 * stage, who took the touch. Toys are added to `root`, which a test shows when it needs real
 * touches.
 */
#include <gtest/gtest.h>

#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "support/Stage.h"
#include "support/Toy.h"

namespace fennimo {
namespace {

// In the window, for a toy at (400, 300).
const Vec2 kOnBody(400, 300);
const Vec2 kOffToy(400, 600);

struct SkeletonNode : testing::Test {
  // Supplies the toy's files first, since `addToy` loads them by name.
  SkeletonNode() { addToySkeleton(stage); }

  /// Adds a toy that notes its presses, releases and cancellations in `log`.
  PLOVA_SkeletonNode* addToy(bool touchFree = false) {
    auto* toy = root->addChild(create<PLOVA_SkeletonNode>("toy.json", "toy.atlas", touchFree));
    toy->setPosition(400, 300);
    toy->setSelectorPressed([this] { log += "P"; });
    toy->setSelectorReleased([this] { log += "R"; });
    toy->setSelectorCancelled([this] { log += "C"; });
    return toy;
  }
  std::string tap(Vec2 at) {
    // Starts from an empty log, so the result holds this tap alone.
    log.clear();
    stage.tap(at);
    return log;
  }

  Stage stage;
  RefPtr<Node> root = create<Node>();
  std::string log;
};

TEST_F(SkeletonNode, FollowsOneFingerOutAndBack) {
  PLOVA_SkeletonNode* toy = addToy();
  stage.show(root);
  stage.press(kOnBody);
  stage.press(kOnBody, 1);
  stage.release(1);
  EXPECT_TRUE(toy->getIsPressed());
  stage.move(kOffToy);
  stage.move(kOnBody);
  // Back on the toy the finger no longer counts as pressing, yet letting go there still reports a
  // release.
  EXPECT_FALSE(toy->getIsPressed());
  stage.release();
  EXPECT_EQ(log, "PR");

  stage.press(kOnBody);
  stage.cancel();
  stage.drag(kOnBody, kOffToy);
  // The cancelled press adds "PC", and the drag that ends off the toy adds a lone "P".
  EXPECT_EQ(log, "PRPCP");
  toy->setDisableCheckTouchInside(true);
  stage.drag(kOnBody, kOffToy);
  // With the inside check off, letting go outside is reported too, which adds "PR".
  EXPECT_EQ(log, "PRPCPPR");
}

TEST_F(SkeletonNode, KeepsFromThoseBehindOnlyWhatItClaims) {
  addToy()->setSelectorPressed([this] { log += "behind "; });
  PLOVA_SkeletonNode* front = addToy();
  front->setNotPassThrough(true);
  // Added last, so it lies in front of both, but being touch free it neither logs the tap nor
  // blocks it.
  addToy(true);
  stage.show(root);
  EXPECT_EQ(tap(kOnBody), "PR");
  front->setEnabled(false);
  // A toy that is disabled, or hidden as below, gives up its claim, and the tap reaches the one
  // behind.
  EXPECT_EQ(tap(kOnBody), "behind R");
  front->setEnabled(true);
  front->setVisible(false);
  EXPECT_EQ(tap(kOnBody), "behind R");
}

TEST_F(SkeletonNode, IsHitByItsBoxOrByItsOutlines) {
  PLOVA_SkeletonNode* toy = addToy();
  // Points are relative to the toy's position. The box also covers gaps between the slots but not
  // the fence, which the outlines do include.
  const struct {
    const char* where;
    Vec2 point;
    bool byBox, byOutlines;
  } cases[] = {
      {"picture", {5, 5}, true, true},    {"between the slots", {80, 30}, true, false},
      {"hull", {160, 10}, true, true},    {"mesh beyond its hull", {185, 40}, true, false},
      {"fence", {-70, -60}, false, true}, {"outside", {200, 0}, false, false},
  };
  for (const bool mirrored : {false, true}) {
    toy->setMirrored(mirrored);
    for (const auto& [where, point, byBox, byOutlines] : cases) {
      // Mirroring turns the point over as well: (160, 10) is tried at (560, 310), and mirrored at
      // (240, 310).
      const Touch touch{.location = kOnBody + point * Vec2(mirrored ? -1 : 1, 1)};
      toy->setCheckSingleSlots(false);
      EXPECT_EQ(toy->skeletonContainsTouch(touch), byBox) << where;
      toy->setCheckSingleSlots(true);
      EXPECT_EQ(toy->skeletonContainsTouch(touch), byOutlines) << where;
    }
  }
}

TEST_F(SkeletonNode, MeasuresASlotInItsParent) {
  PLOVA_SkeletonNode* toy = addToy();
  toy->setScale(2, 0.5f);
  // The scale is applied about the toy's place: the fence's corner (-90, -80) lands at 400 - 180 =
  // 220 and 300 - 40 = 260, and its 30 by 40 becomes 60 by 20.
  EXPECT_EQ(toy->slotBoundingBox("fence"), (Rect{{220, 260}, {60, 20}}));
  EXPECT_EQ(toy->slotBoundingBox("sail"), (Rect{{700, 300}, {80, 30}}));
  EXPECT_EQ(toy->slotBoundingBox("hat"), Rect());
}

TEST_F(SkeletonNode, TakesAnOutlineOfAnyLength) {
  std::string json(kToySkeleton);
  std::string points;
  // Repeats the fence's first corner 700 times, which lengthens the outline without changing its
  // shape. The count has to follow, from 4 to 704.
  for (int i = 0; i < 700; ++i) points += "-90, -80, ";
  json.insert(json.find("-90, -80"), points);
  json.replace(json.find("\"vertexCount\": 4"), 16, "\"vertexCount\": 704");
  stage.addFixture("long.json", json);
  EXPECT_TRUE(create<PLOVA_SkeletonNode>("long.json", "toy.atlas")->slotContainsPoint("fence", {-70, -60}));
}

TEST_F(SkeletonNode, FadesItsSkeletonAndCannotDoWithoutOne) {
  PLOVA_SkeletonNode* toy = addToy();
  toy->setOpacity(100);
  // The node's opacity has to arrive in the tint that the skeleton is drawn with.
  EXPECT_EQ(toy->getSkeleton()->displayedTint().a, 100);
  // Without its files creation gives null, so callers have to check the result.
  EXPECT_FALSE(create<PLOVA_SkeletonNode>("absent"));
}

}  // namespace
}  // namespace fennimo
