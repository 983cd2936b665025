// The letter archery: hits, misses, wrong balloons, where taps count, and rounds that cannot be played.

#include <gmock/gmock.h>

#include <set>

#include "pages/abc/Iniziale6Page.h"
#include "players/ArcheryPlayer.h"
#include "support/DataFields.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 11;

int burstsOn(const Iniziale6Page& page) {
  return static_cast<int>(std::ranges::count_if(page.getSfondo()->getChildren(), [](const auto& child) {
    return dynamic_cast<const PLOVA_SkeletonNode*>(child.get()) &&
           !dynamic_cast<const BruminoObject*>(child.get());
  }));
}

/// A point of the target area a little above its middle, and one in its lowest tenth, in window pixels.
Vec2 inTarget(const Iniziale6Page& page, float y) {
  const PLOVA_TouchObject& target = *page.getTarget();
  return target.convertToWorldSpace(target.getContentSize().at(0.5f, y));
}

/// Whether no balloon covers `point`.
bool isClear(const Iniziale6Page& page, Vec2 point) {
  return std::ranges::none_of(page.getAssObjectListB(), [&](const auto& balloon) {
    return balloon->getParent() && balloon->getWorldBoundingBox().contains(point);
  });
}

TEST(LetterArchery, AHitBurstsTheBalloonAndLeavesItsBurstBehind) {
  Game game;
  game.letter = "B";
  auto& page = game.open<Iniziale6Page>("ABC", kKey);
  const int left = page.getLetterBalloonsLeft();
  ASSERT_GE(left, 2);
  std::optional<Vec2> point;
  ASSERT_TRUE(game.waitUntil([&] { return (point = hittablePoint(page)).has_value(); }));
  AssociationObject* hit = nullptr;
  for (const auto& balloon : page.getAssObjectListB()) {
    if (!hit && page.canBeHit(*balloon) && balloon->getWorldBoundingBox().contains(*point)) hit = balloon;
  }
  ASSERT_NE(hit, nullptr);

  game.tap(*point);
  EXPECT_FALSE(page.getTouchActive());
  EXPECT_EQ(page.getLetterBalloonsLeft(), left);  // the arrow is on its way
  game.wait(0.2f);
  EXPECT_EQ(page.getLetterBalloonsLeft(), left - 1);
  EXPECT_TRUE(page.getTouchActive());
  EXPECT_EQ(hit->getOpacity(), 0);
  EXPECT_FALSE(page.canBeHit(*hit));
  EXPECT_EQ(game.sounds.count("fireworks_"), 1);
  EXPECT_EQ(game.sounds.count("LET_B_FON_en.mp3"), 1);
  EXPECT_EQ(game.sounds.count("flip.mp3"), 0);
  EXPECT_EQ(burstsOn(page), 1);

  // Shrinking away it is still under the finger, but no longer hit.
  game.tap(hit->convertToWorldSpace(hit->getContentSize().at(0.5f, 0.7f)));
  game.wait(0.2f);
  EXPECT_EQ(page.getLetterBalloonsLeft(), left - 1);
  game.wait(3);
  EXPECT_EQ(burstsOn(page), 1);
}

TEST(LetterArchery, AMissFliesOnAndOnlyAWrongBalloonMakesTheCharacterShakeItsHead) {
  Game game;
  auto& page = game.open<Iniziale6Page>("ABC", kKey);
  ASSERT_TRUE(game.waitUntil([&] { return page.getTouchActive() && page.getMascot()->isIdle(); }));

  // Taps that do not shoot: in the lowest tenth of the target area, on its transparent side, outside it.
  const PLOVA_TouchObject& target = *page.getTarget();
  for (const Vec2& point :
       {inTarget(page, 0.05f), target.convertToWorldSpace(target.getContentSize().at(0.05f, 0.6f)),
        Vec2{5, page.getScreenSize().height / 2}}) {
    game.tap(point);
    EXPECT_EQ(game.sounds.count("flip.mp3"), 0) << point.x << " " << point.y;
  }
  EXPECT_FALSE(page.isInShootingArea(inTarget(page, 0.05f)));

  Vec2 sky = inTarget(page, 0.6f);
  ASSERT_TRUE(game.waitUntil([&] { return isClear(page, sky = inTarget(page, 0.6f)); }));
  const int left = page.getLetterBalloonsLeft();
  game.tap(sky);
  EXPECT_EQ(game.sounds.count("flip.mp3"), 1);
  EXPECT_NE(page.getMascot()->getState(), INPUT_NO);
  EXPECT_TRUE(page.getTouchActive());

  std::optional<Vec2> wrong;
  ASSERT_TRUE(
      game.waitUntil([&] { return page.getMascot()->isIdle() && (wrong = wrongBalloonPoint(page)); }));
  game.tap(*wrong);
  EXPECT_EQ(game.sounds.count("flip.mp3"), 2);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  EXPECT_TRUE(page.getTouchActive());
  EXPECT_EQ(page.getLetterBalloonsLeft(), left);
  EXPECT_EQ(game.sounds.count("fireworks_"), 0);
}

TEST(LetterArchery, BalloonsWaitOnTheirOwnAndRoundsWithoutOneToHitAreSkipped) {
  Game game;
  // Round 1 has no balloon with the letter; round 2 one without its A object, beside a wrong balloon that
  // has one; round 3 one with the letter and its A object, one without, and a wrong one.
  game.addFixture("associationData_ABC.xml",
                  findData(kKey, "Iniziale_6_bg.jpg", "Iniziale_6_palloncino01.png", {2, 7},
                           {{1}, {8, 2}, {7, 9, 3}}, {1300, -600}));
  auto& page = game.open<Iniziale6Page>("ABC", kKey);
  EXPECT_EQ(page.getNstep(), 3);
  ASSERT_THAT(page.getAssObjectListB(), SizeIs(3));
  EXPECT_EQ(page.getLetterBalloonsLeft(), 1);

  // The first sets off at once; the others wait at their places, each running its own wait.
  const auto& balloons = page.getAssObjectListB();
  EXPECT_NE(balloons[0]->getPosition(), Vec2(1300, -600));
  for (std::size_t i = 1; i < balloons.size(); ++i) {
    EXPECT_EQ(balloons[i]->getPosition(), Vec2(1300, -600)) << i;
    EXPECT_GT(balloons[i]->getNumberOfRunningActions(), 0) << i;
  }

  // Once all have set off, each rises on a lane of its own across the target area.
  game.wait(3.1f);
  const float middle = page.getTarget()->getPositionX(),
              half = 0.4f * page.getTarget()->getBoundingBox().size.width;
  std::set<float> lanes;
  for (const auto& balloon : balloons) {
    EXPECT_GE(balloon->getPositionX(), middle - half);
    EXPECT_LT(balloon->getPositionX(), middle + half);
    lanes.insert(balloon->getPositionX());
  }
  EXPECT_THAT(lanes, SizeIs(3));

  std::optional<Vec2> point;
  ASSERT_TRUE(game.waitUntil([&] { return (point = hittablePoint(page)).has_value(); }));
  game.tap(*point);
  EXPECT_TRUE(game.waitUntil([&] { return !page.childrenOfType<ABC_BookPanel>().empty(); }, 4));
}

}  // namespace
}  // namespace fennimo
