// The crocodile's leaking numbers: pieces onto a number's places, then a plaster on each leak.

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "players/AssociationPlayer.h"
#include "players/LeaksPlayer.h"
#include "players/Playthrough.h"

namespace fennimo {
namespace {

// Drives the numbers page through a whole round by drags and taps and then reads its state. open()
// sets `page`, which is null until then, so the helpers below need it called first.
class LeakingNumbers : public testing::Test {
 protected:
  LeakingNumbers() = default;
  explicit LeakingNumbers(Size window) : game({.size = window}) {}

  void open() { page = &game.open<ScriviCoccoPage>("Numbers", 1); }

  /// Plays until the round `step` has begun.
  void playUntil(int step) {
    // Each pass makes one move, a drag while a right pair is left and otherwise a plug, and then
    // looks at the round. The move comes before the look, so at least one is made even if the page
    // already stands at `step`.
    ASSERT_TRUE(game.waitUntil(
        [&] {
          if (findRightPair(*page)) {
            dragOneToItsTarget(game, *page);
          } else {
            plugALeak(game, *page);
          }
          return page->getNstep() == step;
        },
        120));
  }

  /// Puts every piece of the round in its place; gives the time at which the last one arrived.
  double placeThePieces() {
    // An EXPECT and not an ASSERT, because a fatal assertion can stand only in a function that
    // returns void.
    EXPECT_TRUE(game.waitUntil(
        [&] {
          dragOneToItsTarget(game, *page);
          return page->getAssObjectListA().empty();
        },
        20));
    return game.seconds();
  }

  bool allSquirt() {
    // An empty list also gives true, so a test that needs leaks to be there checks their number
    // separately.
    return std::ranges::all_of(page->getLeaks(),
                               [](const auto& leak) { return ScriviCoccoPage::isSquirting(*leak); });
  }

  // Dereferences the child unchecked, so the leak has to carry a node with the plaster tag.
  static Node& plasterOf(const Node& leak) { return *leak.getChildByTag(ScriviCoccoPage::kPlasterTag); }

  /// The leak whose plaster shows as a hint, if any.
  const Node* hinted() const {
    for (const auto& leak : page->getLeaks()) {
      // 180 is the half-clear plaster of a hint. A plugged leak shows 255, so the exact comparison
      // tells the two apart.
      if (plasterOf(*leak).getOpacity() == 180) return leak;
    }
    return nullptr;
  }

  Game game;
  ScriviCoccoPage* page = nullptr;
};

TEST_F(LeakingNumbers, CountsEachPlugAloudOverOneLoopThatTheLastPlugStops) {
  open();
  playUntil(3);
  // Drops what the first two rounds played, so the counts below belong to round 3 alone.
  game.sounds.clear();
  placeThePieces();
  ASSERT_THAT(page->getLeaks(), testing::SizeIs(3));
  const Node& last = *page->getLeaks().back();
  // This tap comes before the leak squirts. It must neither count as a plug nor add to the three
  // "tap" sounds expected further down.
  game.tap(last);
  EXPECT_EQ(page->getPlugged(), 0) << "a leak that has not opened yet";

  ASSERT_TRUE(game.waitUntil([&] { return allSquirt(); }, 3));
  // One loop serves the three leaks together, so three squirts still give a count of 1.
  EXPECT_EQ(game.sounds.count("leak"), 1);
  EXPECT_EQ(game.sounds.count("NUM_3_EUF_en"), 1);
  for (const auto& leak : page->getLeaks()) {
    // The second tap hits a leak that is already plugged. Six taps therefore give three plugs and
    // three "tap" sounds.
    game.tap(*leak);
    game.tap(*leak);
  }
  EXPECT_EQ(page->getPlugged(), 3);
  EXPECT_THAT(game.sounds.played(),
              testing::IsSupersetOf({"NUM_1_en.mp3", "NUM_2_en.mp3", "NUM_3_EUF_en.mp3"}));
  EXPECT_EQ(game.sounds.count("tap"), 3);
  // Heard once by the time the leaks squirt and again in place of a plain "3" at the last plug,
  // hence 2.
  EXPECT_EQ(game.sounds.count("NUM_3_EUF_en"), 2);
  EXPECT_FALSE(SoundLog::playing("leak.mp3"));
  EXPECT_EQ(plasterOf(last).getOpacity(), 255);

  // The two waits bracket the pause after the last plug: still round 3 at 2.9 s, round 4 at 3.1 s.
  game.wait(2.9f);
  EXPECT_EQ(page->getNstep(), 3);
  game.wait(0.2f);
  EXPECT_EQ(page->getNstep(), 4);
  EXPECT_EQ(game.sounds.count("leak"), 1);
}

TEST_F(LeakingNumbers, HintsOnlyAtLeaksStillOpenAndAtNoneOnceAllArePlugged) {
  open();
  playUntil(3);
  // The hint times below are measured from this moment and not from the opening of the leaks.
  const double placed = placeThePieces();
  ASSERT_TRUE(game.waitUntil([&] { return allSquirt(); }, 3));
  // The local name hides the fixture's open() from here on. This is the second of the three leaks,
  // and with the other two plugged it is the one place left for a hint.
  const Node& open = *page->getLeaks()[1];
  for (const auto& leak : page->getLeaks()) {
    if (leak != &open) game.tap(*leak);
  }
  ASSERT_TRUE(game.waitUntil([&] { return hinted(); }, 10));
  EXPECT_EQ(hinted(), &open);
  EXPECT_NEAR(game.seconds() - placed, 10, 0.1);

  // The next hint falls in the pause after the last plug.
  game.wait(placed + 19 - game.seconds());
  // Plugged 19 s after the pieces were placed, with a hint due at about 20 s. The look at 20.5 s
  // must still find a full plaster, and the 3 s pause then ends at about 22 s, inside the last
  // wait.
  game.tap(open);
  ASSERT_EQ(page->getPlugged(), 3);
  game.wait(1.5f);
  EXPECT_EQ(plasterOf(open).getOpacity(), 255);
  EXPECT_TRUE(game.waitUntil([&] { return page->getNstep() == 4; }, 1.6f));
}

/// Round 1 has no pieces and round 6 no layout, so no leaks.
constexpr char kBareRounds[] = R"(<data><key id="1" img="scrivi_cocco_bg.jpg">
  <objects type="A"><object id="1" file="scrivi_cocco_1_pezzo_1.png" cat="1"/></objects>
  <objects type="B"><object id="1" file="scrivi_cocco_1_pezzo_1.png" cat="1"/></objects>
  <positions type="A"><position posX="1900" posY="300"/></positions>
  <positions type="B"><position posX="726" posY="874"/></positions>
  <steps><step id="1" nslot="0"/><step id="2" nslot="1"/><step id="3" nslot="1"/><step id="4" nslot="1"/>
    <step id="5" nslot="1"/><step id="6" nslot="1"/></steps>
</key></data>)";

TEST_F(LeakingNumbers, ARoundWithoutPiecesOpensItsLeaksAndOneWithoutLeaksGoesOn) {
  // The fixture replaces the game's own data and so has to be in place before the page opens.
  game.addFixture("associationData_Numbers.xml", kBareRounds);
  open();
  // With nslot 0 there is nothing to drag, so the leaks have to open without a last piece to set
  // them off.
  EXPECT_TRUE(game.waitUntil([&] { return allSquirt(); }, 3));
  ASSERT_THAT(page->getLeaks(), testing::SizeIs(1));
  playUntil(6);
  EXPECT_THAT(page->getLeaks(), testing::IsEmpty());
  // Round 6 has one piece but no leaks. Placing it has to start the 3 s pause that a last plug
  // starts elsewhere.
  const double placed = placeThePieces();
  EXPECT_EQ(game.sounds.count("NUM_6_EUF"), 1);
  ASSERT_TRUE(game.waitUntil([&] { return page->hasGameEnded(); }, 4));
  EXPECT_NEAR(game.seconds() - placed, 3, 0.05);
}

TEST_F(LeakingNumbers, IsPlayedToItsEndWithoutTheBarANumberAndAPiece) {
  // The text stands in for picture data, so these files are found but cannot be shown as pictures.
  for (const char* file : {"scrivi_cocco_barra.png", "scrivi_cocco_2.png", "scrivi_cocco_4_pezzo_2.png"})
    game.addFixture(file, "no picture");
  open();
  game.wait(2.6f);
  for (const auto& piece : page->getAssObjectListA()) EXPECT_GT(piece->getScale(), 0) << piece->getFileName();
  EXPECT_EQ(playToTheNextPage(game), "");
}

/// Its background is scaled below a half.
class LeakingNumbersOnASmallWindow : public LeakingNumbers {
 protected:
  LeakingNumbersOnASmallWindow() : LeakingNumbers({640, 480}) {}
};

TEST_F(LeakingNumbersOnASmallWindow, KeepsThePiecesOnScreen) {
  open();
  const Size window = winSize();
  // Five rounds cover the game's own data: reaching step 6 below means that the game has ended.
  for (int step = 1; step <= 5; ++step) {
    playUntil(step);
    game.wait(2.6f);
    for (const auto& piece : page->getAssObjectListA()) {
      // Upright: a hint may be turning it.
      const Rect box = Rect::around(piece->getPosition(), piece->getContentSize() * piece->getScale());
      EXPECT_TRUE(box.origin.x > -0.5f && box.origin.y > -0.5f && box.maxX() < window.width + 0.5f &&
                  box.maxY() < window.height + 0.5f)
          << "round " << step << ": " << piece->getFileName();
    }
  }
  playUntil(6);
  EXPECT_TRUE(page->hasGameEnded());
}

}  // namespace
}  // namespace fennimo
