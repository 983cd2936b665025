// The mammoth's shell game: the swaps of a round, the answer, and data that places fewer pedestals.

#include <gmock/gmock.h>

#include "pages/dinosaurs/MemoriaMammutPage.h"
#include "players/FindPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

// The data in the last test has to use the same number as its key id.
constexpr int kKey = 13;

TEST(ShellGameSwaps, QuickenFromOneAndAHalfSecondsToHalfASecond) {
  // Each step takes 0.25 s off the 1.55 s of the first, down to a floor of 0.5 s: step 5 gives
  // 1.55 - 4 * 0.25 = 0.55, and step 6 would give 0.3 but stays at 0.5.
  const std::pair<int, float> cases[] = {{1, 1.55f}, {2, 1.3f}, {5, 0.55f}, {6, 0.5f}, {9, 0.5f}};
  for (const auto& [step, seconds] : cases)
    EXPECT_FLOAT_EQ(MemoriaMammutPage::swapSeconds(step), seconds) << step;
}

class ShellGame : public Test {
 protected:
  MemoriaMammutPage& enter() {
    game.enter("Dinosaurs", kKey);
    auto* page = game.page<MemoriaMammutPage>();
    if (!page) std::abort();
    page->getMascot()->setRandomIdleEnabled(false);
    return *page;
  }

  // The positions are copied in the order of the pedestals, so the lists from before and after a
  // swap can be compared index by index.
  static std::vector<Vec2> placesOf(const MemoriaMammutPage& page) {
    std::vector<Vec2> places;
    for (const auto& pedestal : page.getPedestals()) places.push_back(pedestal->getPosition());
    return places;
  }

  Game game;
};

TEST_F(ShellGame, ShowsTheThingCoversAllAndTakesTapsOnlyAfterTheSwap) {
  auto& page = enter();
  EXPECT_THAT(game.host.screens(), ElementsAre("MemoriaMammut Dinosaurs"));
  const std::vector<Vec2> before = placesOf(page);
  const AssociationObjects& hiding = page.getAssObjectListB();
  ASSERT_THAT(hiding, SizeIs(3));
  // Each thing is a child of its pedestal and so travels with it through the swaps.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hiding[i]->getParent(), page.getPedestals()[i]);
  const int shown =
      static_cast<int>(std::ranges::count_if(hiding, [](const auto& b) { return b->getOpacity() > 0; }));
  EXPECT_EQ(shown, 1);

  game.wait(3.9f);
  EXPECT_EQ(game.sounds.count("neve_down.mp3"), 3);
  // A child's position is relative to its parent, so a zero position means that the cover has come
  // down onto its own pedestal.
  for (const auto& pedestal : page.getPedestals())
    EXPECT_EQ(pedestal->getChildByTag(MemoriaMammutPage::kCoverTag)->getPosition(), Vec2());
  // One swap of 1.55 s, then 0.2 s more.
  game.wait(0.1f + 1.55f + 0.15f);
  // 5.7 s have passed, and taps open at 4 + 1.55 + 0.2 = 5.75 s. The check after the next 0.1 s
  // falls just past that.
  EXPECT_FALSE(page.getTouchActive());
  EXPECT_FALSE(tapAnswer(game, page, true));
  game.wait(0.1f);
  EXPECT_TRUE(page.getTouchActive());
  const std::vector<Vec2> after = placesOf(page);
  // The places are the same three in some order: a swap exchanges pedestals and leaves none off
  // its spot.
  EXPECT_THAT(after, UnorderedElementsAreArray(before));
  EXPECT_NE(after[1], before[1]) << "the middle pedestal has gone to a side";

  ASSERT_TRUE(tapAnswer(game, page, false));
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  // A wrong answer leaves the round open for another try, while the right one closes it to taps at
  // once.
  EXPECT_TRUE(page.getTouchActive());

  ASSERT_TRUE(tapAnswer(game, page, true));
  EXPECT_FALSE(page.getTouchActive());
  EXPECT_EQ(game.sounds.count("saltello_boing.mp3"), 1);
  game.wait(0.45f);
  EXPECT_EQ(game.sounds.count("coin.mp3"), 1);
  game.wait(2.8f);
  EXPECT_EQ(page.getNstep(), 2);
  // The second round swaps twice.
  game.wait(4 + 2 * (1.3f + 0.2f) - 0.1f);
  EXPECT_FALSE(page.getTouchActive());
  game.wait(0.15f);
  EXPECT_TRUE(page.getTouchActive());
}

TEST_F(ShellGame, EndsWhenTheDataPlacesFewerThanThreePedestals) {
  game.addFixture("associationData_Dinosaurs.xml", R"(<data><key id="13" img="Memoria_mammut_bg.jpg">
      <objects type="A"><object id="1" file="Memoria_mammut_chiede01.png" cat="1"/>
                        <object id="2" file="Memoria_mammut_chiede02.png" cat="2"/>
                        <object id="3" file="Memoria_mammut_chiede03.png" cat="3"/></objects>
      <objects type="B"><object id="1" file="Memoria_mammut_cosa01.png" cat="1"/>
                        <object id="2" file="Memoria_mammut_cosa02.png" cat="2"/>
                        <object id="3" file="Memoria_mammut_cosa03.png" cat="3"/></objects>
      <positions type="A"><position posX="1220" posY="868"/></positions>
      <positions type="B"><position posX="960" posY="300"/></positions>
      <steps><step id="1" nslot="3" posFixedB="true"/><step id="2" nslot="3" posFixedB="true"/></steps>
      </key></data>)");
  auto& page = enter();
  ASSERT_TRUE(game.waitUntil(
      [&] {
        // The answer is tapped at every poll and the result ignored, since taps are refused while
        // the page is closed to them.
        tapAnswer(game, page, true);
        return game.hasReportedEnd();
      },
      60));
  // The data has two steps, so 3 means that the game has gone past the last of them.
  EXPECT_EQ(page.getNstep(), 3);
}

}  // namespace
}  // namespace fennimo
