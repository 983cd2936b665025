// The letter stars: finding them, the wrong ones, the endless sky, and rounds that cannot be played.

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "pages/abc/Iniziale3Page.h"
#include "players/StarsPlayer.h"
#include "support/DataFields.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 8;

std::string letterOf(const Node& star) { return findAll<Label>(const_cast<Node&>(star)).at(0)->getString(); }

/// Waits for a star that can be found to be in view, and taps it; null if none comes.
AssociationObject* findOne(Game& game, const Iniziale3Page& page) {
  std::optional<Vec2> point;
  if (!game.waitUntil([&] { return (point = findableStarPoint(page)).has_value(); }, 60)) return nullptr;
  AssociationObject* star = page.starAt(*point);
  game.tap(*point);
  return star;
}

int findableLeft(const Iniziale3Page& page) {
  return static_cast<int>(std::ranges::count_if(page.getAssObjectListB(),
                                                [&](const auto& star) { return page.canBeFound(*star); }));
}

TEST(LetterStars, CarryTheLetterBelowId10OnTheirSkyAndAreEachFoundOnce) {
  Game game;
  game.letter = "B";
  auto& page = game.open<Iniziale3Page>("ABC", kKey);
  const Size sky = page.getStarLayer(0)->getContentSize();
  for (const auto& star : page.getAssObjectListB()) {
    EXPECT_EQ(letterOf(*star) == "B", star->getIdObj() < Iniziale3Page::kOtherStarId) << star->getIdObj();
    // The stars of the second sky ride on its layer, at the places that lie beyond the first's width.
    const bool second = star->getParent() == page.getStarLayer(1);
    EXPECT_TRUE(second || star->getParent() == page.getStarLayer(0));
    const Vec2 place = star->getPosition() + Vec2{second ? sky.width : 0, 0};
    EXPECT_THAT(page.getStarPlaces(), Contains(place));
    EXPECT_GE(place.x - (second ? sky.width : 0), static_cast<int>(0.1f * sky.height));
    EXPECT_LE(place.x - (second ? sky.width : 0), static_cast<int>(0.9f * sky.width));
    EXPECT_GE(place.y, static_cast<int>(0.15f * sky.height));
    EXPECT_LE(place.y, static_cast<int>(0.85f * sky.height));
  }

  // Taps count from when the letter ball has popped up.
  EXPECT_FALSE(page.getTouchActive());
  EXPECT_TRUE(game.waitUntil([&] { return page.getTouchActive(); }, 3));
  EXPECT_GE(game.seconds(), 2.4f);
  const int left = findableLeft(page);
  ASSERT_GE(left, 2);

  AssociationObject* star = findOne(game, page);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(findableLeft(page), left - 1);
  EXPECT_EQ(game.sounds.count("pong.mp3"), 1);
  EXPECT_EQ(game.sounds.count("LET_B_FON_en.mp3"), 1);
  EXPECT_TRUE(page.getTouchActive());

  // Fading, it is still under the finger, but found already.
  game.wait(0.2f);
  game.tap(star->convertToWorldSpace(star->getContentSize().middle()));
  EXPECT_EQ(game.sounds.count("pong.mp3"), 1);
  game.wait(0.5f);
  EXPECT_EQ(star->getOpacity(), 0);
  EXPECT_EQ(page.getNstep(), 1);

  while (findableLeft(page) > 0) ASSERT_NE(findOne(game, page), nullptr);
  EXPECT_FALSE(page.getTouchActive());
  EXPECT_EQ(game.sounds.count("GlitterShort.mp3"), 1);
  EXPECT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 1));
}

TEST(LetterStars, AWrongStarOnlyMakesTheCharacterShakeItsHead) {
  Game game;
  auto& page = game.open<Iniziale3Page>("ABC", kKey);
  std::optional<Vec2> point;
  ASSERT_TRUE(
      game.waitUntil([&] { return page.getMascot()->isIdle() && (point = otherStarPoint(page)); }, 60));
  const int left = findableLeft(page);
  game.tap(*point);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  EXPECT_TRUE(page.getTouchActive());
  EXPECT_EQ(findableLeft(page), left);
  EXPECT_EQ(game.sounds.count("pong.mp3"), 0);
}

TEST(LetterStars, TheTwoSkiesStayJoinedAndCarryTheirStars) {
  Game game;
  auto& page = game.open<Iniziale3Page>("ABC", kKey);
  const float width = page.getSky(0)->getBoundingBox().size.width;
  ASSERT_GT(width, page.getScreenSize().width);
  for (int second = 0; second < 50; ++second) {
    game.wait(1);
    const float first = page.getSky(0)->getPositionX(), next = page.getSky(1)->getPositionX();
    EXPECT_NEAR(std::abs(next - first), width, 0.01f) << second;
    EXPECT_LE(std::min(first, next), 0.01f) << second;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(page.getStarLayer(i)->getPosition(), page.getSky(i)->getPosition());
  }
}

TEST(LetterStars, SkipRoundsWithoutAStarToFind) {
  Game game;
  // Round 1 has only stars without the letter, one of them with an A object; round 2 a star with the letter
  // but without its A object; round 3 one of each kind.
  game.addFixture("associationData_ABC.xml",
                  findData(kKey, "Iniziale_3_bg1.jpg", "Iniziale_3_stella_luce.png", {1, 12, 14},
                           {{12, 13}, {3, 14}, {1, 15}}, {500, 500}));
  auto& page = game.open<Iniziale3Page>("ABC", kKey);
  EXPECT_EQ(page.getNstep(), 3);
  ASSERT_THAT(page.getAssObjectListB(), SizeIs(2));
  EXPECT_EQ(findableLeft(page), 1);

  AssociationObject* star = findOne(game, page);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->getIdObj(), 1);
  // The page's praise and phrase are over before the card opens, which says its own: they used to start
  // together.
  std::set<int> voices;
  ASSERT_TRUE(game.waitUntil(
      [&] {
        if (!page.childrenOfType<ABC_BookPanel>().empty()) return true;
        for (const auto& sound : Audio::instance().playing()) {
          if (sound.file.ends_with("_en.mp3")) voices.insert(sound.id);
        }
        return false;
      },
      10));
  EXPECT_THAT(voices, Not(IsEmpty()));
  const auto cardSpeaks = [&] {
    return std::ranges::any_of(Audio::instance().playing(), [&](const auto& sound) {
      return sound.file.ends_with("_en.mp3") && !voices.contains(sound.id);
    });
  };
  ASSERT_TRUE(game.waitUntil(cardSpeaks, 2));
  for (const auto& sound : Audio::instance().playing())
    EXPECT_FALSE(voices.contains(sound.id)) << sound.file << " still speaks";
  // The sky stops under the word card.
  const float x = page.getSky(0)->getPositionX();
  game.wait(1);
  EXPECT_EQ(page.getSky(0)->getPositionX(), x);
}

TEST(LetterStars, EndWithoutARoundWhenTheFirstSkyCannotBeShown) {
  Game game;
  game.addFixture("Iniziale_3_bg1.jpg", "no picture");
  auto& page = game.open<Iniziale3Page>("ABC", kKey);
  EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 10));
  EXPECT_FALSE(page.getTouchActive());
  EXPECT_TRUE(
      game.waitUntil([&] { return game.isShowing(GameManager::sharedInstance().getMainScene()); }, 60));
}

}  // namespace
}  // namespace fennimo
