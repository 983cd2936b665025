/*
 * Tests the frame that the games' pages share: theme music, background fitting, the hint timer,
 * the end of a game and the mascot. `showFrame` registers a hub page, names a game and its key,
 * and then shows a `Frame`, which opens the base's protected members and counts hints. Tests let
 * game time pass through `Game` and recognise that the frame has left by the arrival of
 * `Elsewhere`.
 */
#include "templates/ActivityPage.h"

#include <gmock/gmock.h>

#include "PLOVA/host/StoreKeys.h"
#include "core/GameManager.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

/// The bare frame, with its vocabulary opened to the tests.
struct Frame : ActivityPage {
  using ActivityPage::addCelebration, ActivityPage::addMascot, ActivityPage::eventGameEnded,
      ActivityPage::loadSfondo, ActivityPage::SidePieces, ActivityPage::startHint, ActivityPage::stopHint,
      ActivityPage::visibleSfondo;

  void eventShowHint() override { ++hints; }

  int hints = 0;
};

/// The page that the frame's game leaves for, whichever that is.
struct Elsewhere : PLOVA_PageLayer {};

// The table is static, so it stays valid after this returns. Name and key are set before the frame
// exists, and they reappear in the events sent to the host, as in "PuzzleStart Farm|7||0".
Frame& showFrame(Game& game) {
  static const GameManager::Page pages[] = {
      {.type = scenes::kHub, .create = []() -> RefPtr<PLOVA_PageLayer> { return create<Elsewhere>(); }}};
  GameManager& manager = GameManager::sharedInstance();
  manager.setPages(pages);
  manager.setGameName("Farm");
  manager.setKey(7);
  return *game.show(create<Frame>());
}

TEST(ActivityPage, TheThemeStartsOnlyWhenItChangesAndMusicIsOn) {
  Game game;
  playTheme("maintheme_1.mp3");
  playTheme("maintheme_1.mp3");
  store().set(keys::kMusicDisabled, true);
  playTheme("maintheme_3.mp3");
  EXPECT_THAT(game.sounds.played(), ElementsAre("maintheme_1.mp3"));
  // The third theme stays silent, yet its name is still remembered as the current one.
  EXPECT_EQ(GameManager::sharedInstance().getBackgroundSoundName(), "maintheme_3.mp3");
}

struct Fitting {
  const char* name;
  Size screen;
  const char* picture;
  Size visible;  ///< Of a background of 2048 x 1365.
  std::size_t sidePieces;
};

class BackgroundFit : public TestWithParam<Fitting> {};

TEST_P(BackgroundFit, CoversTheScreen) {
  const Fitting& fit = GetParam();
  Game game({.size = fit.screen});
  Frame& page = showFrame(game);
  page.loadSfondo(fit.picture, Frame::SidePieces::Yes);

  EXPECT_NEAR(page.visibleSfondo().size.width, fit.visible.width, 1);
  EXPECT_NEAR(page.visibleSfondo().size.height, fit.visible.height, 1);
  // The visible area must begin where the window's lower left corner falls in the background's own
  // coordinates.
  EXPECT_LT(distance(page.visibleSfondo().origin, page.getSfondo()->convertToNodeSpace({0, 0})), 0.1f);
  EXPECT_EQ(page.getSfondo()->getChildren().size(), fit.sidePieces);
}

// The scale is the larger of the two ratios that cover the screen. Square: 768 / 1365 = 0.563, so
// 1024 pixels show 1820 of the width. Wide: 1910 / 2048 = 0.933, so 1000 pixels show 1072 of the
// height. ExtraWide fits the height instead, and its 2621 exceed the picture's 2048 by 573, which
// the two side pieces fill. Missing has the same screen but no pieces, and is fitted by width.
INSTANTIATE_TEST_SUITE_P(ActivityPage, BackgroundFit,
                         Values(Fitting{"Square", {1024, 768}, "col_cani_bg.jpg", {1820, 1365}, 0},
                                Fitting{"Wide", {1910, 1000}, "col_cani_bg.jpg", {2048, 1072}, 0},
                                Fitting{"ExtraWide", {1920, 1000}, "col_cani_bg.jpg", {2621, 1365}, 2},
                                Fitting{"Missing", {1920, 1000}, "x", {2048, 1067}, 0}),
                         [](const auto& fit) { return fit.param.name; });

TEST(ActivityPage, HintsComeAfterThreeSecondsThenEveryTenUntilTheEnd) {
  Game game;
  Frame& page = showFrame(game);
  const auto hintsAfter = [&](float seconds) {
    game.wait(seconds);
    return page.hints;
  };
  page.startHint();
  // The waits add up to 2.9, 3.1, 12.9 and 13.2 seconds, which bracket the hints due at 3 and 13.
  EXPECT_EQ(hintsAfter(2.9f), 0);
  EXPECT_EQ(hintsAfter(0.2f), 1);
  EXPECT_EQ(hintsAfter(9.8f), 1);
  EXPECT_EQ(hintsAfter(0.3f), 2);
  page.stopHint();
  EXPECT_EQ(hintsAfter(20), 2);
  page.eventGameEnded();
  // Once the game has ended, starting the timer again has no effect.
  page.startHint();
  EXPECT_EQ(hintsAfter(20), 2);
}

TEST(ActivityPage, AGameThatEndsBeforeItHasBalloonsStillCelebratesOnceAndLeaves) {
  Game game;
  Frame& page = showFrame(game);
  page.eventGameEnded();
  page.eventGameEnded();
  // The end came before there were pictures, so the celebration has to wait for this call. The
  // doubled end must still reach the host as a single "PuzzleEnd".
  page.addCelebration({.pictures = balloonSet("verdura", 5)});

  EXPECT_TRUE(game.waitUntil([&] { return game.page<Elsewhere>(); }));
  EXPECT_THAT(game.host.events(), ElementsAre("PuzzleStart Farm|7||0", "PuzzleEnd Farm|7||0"));
  EXPECT_EQ(GameManager::sharedInstance().getKey(), 7);
}

TEST(ActivityPage, InSequencePlayTheNextGameFollows) {
  Game game;
  Frame& page = showFrame(game);
  store().set(keys::kSequenceScenesTestEnabled, 1);
  // The sequence is switched on in the store before it is created. Leaving then moves the key on
  // from 7, whereas without a sequence it stays.
  GameManager::sharedInstance().createSequenceScenes(7);
  page.addCelebration({.pictures = balloonSet("verdura", 5)});
  page.eventGameEnded();

  EXPECT_TRUE(game.waitUntil([&] { return game.page<Elsewhere>(); }));
  EXPECT_NE(GameManager::sharedInstance().getKey(), 7);
}

TEST(ActivityPage, TheBackButtonLeaves) {
  Game game;
  showFrame(game);
  // The tap has to wait until the page takes input.
  ASSERT_TRUE(game.waitForInput());
  game.tap({55, 665});
  EXPECT_TRUE(game.waitUntil([&] { return game.page<Elsewhere>(); }, 2));
}

TEST(ActivityPage, AMascotWithoutItsFilesStillTakesInputs) {
  Game game;
  Frame& page = showFrame(game);
  page.loadSfondo("");
  BruminoObject* mascot = page.addMascot({.skeleton = "nobody", .skin = "none"});
  ASSERT_TRUE(mascot);
  mascot->startFSM();
  cheer(*mascot);
  EXPECT_TRUE(game.waitUntil([&] { return mascot->isIdle(); }, 1));
  startDancing(*mascot);
  // Nothing is checked after this: dancing without a skeleton just has to run for a second without
  // failing.
  game.wait(1);
}

}  // namespace
}  // namespace fennimo
