// The hamster's number writing, and through it the tracing frame that the tracing games of several worlds
// share.

#include <gmock/gmock.h>

#include <set>

#include "engine/scene/DrawNode.h"
#include "pages/common/Numerals.h"
#include "pages/numbers/ScriviCricetoPage.h"
#include "players/TracingPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

/// Two rounds of the pack's pictures: the 4, then the 10, each written in two strokes.
constexpr char kFourThenTen[] = R"(<data><key id="2" img="scrivi_criceto_bg.jpg"
    arrow="scrivi_criceto_freccia.png" startPoint="scrivi_criceto_punto.png"><percorsi>
  <percorso id="4" group="1" premio="scrivi_criceto_numero4.png" continui="false">
    <tratto filePoints="scrivi_criceto_punti4_1.png" fileTratt="scrivi_criceto_tratto4.png"/>
    <tratto filePoints="scrivi_criceto_punti4_2.png" fileTratt="scrivi_criceto_tratto4.png"/></percorso>
  <percorso id="10" group="2" premio="scrivi_criceto_numero10.png" continui="false">
    <tratto filePoints="scrivi_criceto_punti10_1.png" fileTratt="scrivi_criceto_tratto10.png"/>
    <tratto filePoints="scrivi_criceto_punti10_2.png" fileTratt="scrivi_criceto_tratto10.png"/></percorso>
  </percorsi><steps><step id="1" group="1"/><step id="2" group="2"/></steps></key></data>)";

// Most tests here follow the page's clock, so their waits add up from the moment of entering; a
// wait put in early shifts every check after it.
class HamsterTracing : public Test {
 protected:
  /// Opened without waiting for the curtain, so that the page's clock starts with the test's.
  ScriviCricetoPage& enter() {
    game.addFixture("lineeData_Numbers.xml", kFourThenTen);
    game.enter("Numbers", 2);
    return *game.page<ScriviCricetoPage>();
  }

  /// Joins every dot of the round.
  void writeTheNumber() {
    while (!page.getTratti().empty()) traceChain(game, page);
  }

  /// The same in a few frames, a move straight onto each dot.
  void writeQuickly() {
    while (!page.getTratti().empty()) {
      // A copy, because the stroke leaves getTratti() once it is written, while the loop still
      // walks its dots.
      const LineePage::Chain chain = page.getTratti().front();
      game.press(chain.front());
      for (Vec2 dot : chain) game.move(dot);
      game.release();
    }
  }

  bool cheers() const {
    // Any of these four states counts as cheering, so the tests do not depend on which one is
    // picked.
    return std::set{INPUT_HAPPY1, INPUT_HAPPY2, INPUT_HAPPY3, INPUT_WINK}.contains(
        page.getMascot()->getState());
  }

  /// The numbers said so far, in order.
  std::vector<std::string> voices() const {
    std::vector<std::string> said;
    for (const std::string& file : game.sounds.played()) {
      if (file.starts_with("NUM_")) said.push_back(file);
    }
    return said;
  }

  // Both places are in the background's own coordinates. The sheet hangs from the middle of the
  // top edge; raised, it sits higher by its full height, so a sheet 800 high on a background 1000
  // high goes from y 1000 to 1800.
  Vec2 hanging() const { return page.getSfondo()->getContentSize().at(0.5f, 1); }
  Vec2 raised() const { return hanging() + Vec2(0, page.getSheet()->getContentSize().height); }

  // Adds up the lines of every DrawNode under the page, so 0 means that no stroke is left
  // anywhere.
  int inkSegments() const {
    int segments = 0;
    for (const DrawNode* ink : findAll<DrawNode>(page)) segments += ink->segmentCount();
    return segments;
  }

  /// The finished numbers on the background.
  std::vector<Sprite*> finishedNumbers() const {
    std::vector<Sprite*> found;
    for (Sprite* sprite : page.getSfondo()->childrenOfType<Sprite>()) {
      if (sprite->getFileName().starts_with("scrivi_criceto_numero")) found.push_back(sprite);
    }
    return found;
  }

  Game game;
  ScriviCricetoPage& page = enter();
};

TEST_F(HamsterTracing, TheSheetDropsAndThenTheOutlineItsFirstDotAndTheArrowFadeIn) {
  EXPECT_THAT(game.host.screens(), ElementsAre("ScriviCriceto Numbers"));
  EXPECT_EQ(page.getSheet()->getPosition(), raised());
  game.wait(1.65f);
  // Still up after 1.65 s, and down by 2.25 s, so the drop starts and ends between these two
  // checks.
  EXPECT_EQ(page.getSheet()->getPosition(), raised());
  game.wait(0.6f);
  EXPECT_EQ(page.getSheet()->getPosition(), hanging());

  Sprite* guides[] = {page.getTrattImageList().front(), page.getPoint(), page.getArrow()};
  // The guides wait for the sheet: unseen when it has arrived, in full view 0.4 s later.
  for (Sprite* guide : guides) EXPECT_EQ(guide->getOpacity(), 0);
  game.wait(0.4f);
  for (Sprite* guide : guides) EXPECT_EQ(guide->getOpacity(), 255);
  const Vec2 onTheSheet = page.getSfondo()->getContentSize().at(0.5f, 0.57f);
  // The outline's position is in screen coordinates, so the spot on the background is converted
  // before the two are compared.
  EXPECT_EQ(page.getTrattImageList().front()->getPosition(),
            page.getSfondo()->convertToWorldSpace(onTheSheet));
}

TEST_F(HamsterTracing, CountsTheDotsOfEachNumberFromOneAndCheersItsLastDigitWithZeroAsTen) {
  game.wait(2.6f);
  writeTheNumber();
  EXPECT_EQ(page.getCount(), 3) << "two strokes of the 4";
  game.wait(3);
  writeTheNumber();
  game.wait(2.1f);
  // Each join says the next number from 1, and the finished number is then cheered with its own
  // voice. The 4 has three joins and the 10 has nine; the final 0 of the 10's file name is read as
  // ten.
  EXPECT_THAT(voices(),
              ElementsAre("NUM_1_en.mp3", "NUM_2_en.mp3", "NUM_3_en.mp3", "NUM_4_EUF_en.mp3", "NUM_1_en.mp3",
                          "NUM_2_en.mp3", "NUM_3_en.mp3", "NUM_4_en.mp3", "NUM_5_en.mp3", "NUM_6_en.mp3",
                          "NUM_7_en.mp3", "NUM_8_en.mp3", "NUM_9_en.mp3", "NUM_10_EUF_en.mp3"));
  // One for each join, 3 + 9; the cheers add none.
  EXPECT_EQ(game.sounds.count("attach.mp3"), 12);
}

TEST_F(HamsterTracing, TheFinishedNumberTakesTheOutlinesPlaceWhileTheSheetGoesBackUp) {
  game.wait(2.6f);
  // Holds a reference of its own, so the outline can still be looked at below, whatever the page
  // does with it after the round.
  const RefPtr<Sprite> outline = page.getTrattImageList().front();
  writeQuickly();
  EXPECT_EQ(game.sounds.count("puff.mp3"), 1);
  // The prize sprite stays unseen; the number that will show is a second sprite, on the
  // background.
  EXPECT_EQ(page.getSprPremio()->getOpacity(), 0);
  ASSERT_THAT(finishedNumbers(), SizeIs(1));
  Sprite& four = *finishedNumbers().front();
  EXPECT_EQ(four.getFileName(), "scrivi_criceto_numero4.png");
  EXPECT_LT(
      distance(page.getSfondo()->convertToWorldSpace(four.getPosition()), page.getSprPremio()->getPosition()),
      0.01f);
  // The number is a child of the background and is measured in its units, so the background's
  // scale is applied to get the width on screen.
  EXPECT_FLOAT_EQ(four.getBoundingBox().size.width * page.getSfondo()->getScale(),
                  page.getSprPremio()->getBoundingBox().size.width);

  // The number is hidden at 1.45 s and in full view at 1.55 s, and the ink goes in that same tenth
  // of a second, so the child's lines are not gone before the number replaces them.
  game.wait(1.45f);
  EXPECT_EQ(four.getOpacity(), 0);
  EXPECT_EQ(inkSegments(), 3) << "the lines stay until the number shows";
  game.wait(0.1f);
  EXPECT_EQ(four.getOpacity(), 255);
  EXPECT_EQ(inkSegments(), 0);
  game.wait(0.5f);
  // By about two seconds the outline has left with the sheet: its middle is half a screen above
  // the top edge.
  EXPECT_EQ(outline->getPositionY(), 1.5f * page.getScreenSize().height);
  EXPECT_EQ(page.getSheet()->getPosition(), raised());

  game.wait(1);
  EXPECT_EQ(page.getNstep(), 2);
  game.wait(2.5f);
  // The first number outlasts the change of round, which came by 3.05 s, and is gone at 5.55 s.
  EXPECT_THAT(finishedNumbers(), IsEmpty()) << "under the next sheet, 5.5 s on";

  writeQuickly();
  game.wait(3.1f);
  ASSERT_TRUE(page.hasGameEnded());
  // Longer than the time after which the 4 was removed, so this tells a number that stays from one
  // that is merely not gone yet.
  game.wait(8);
  ASSERT_THAT(finishedNumbers(), SizeIs(1));
  EXPECT_EQ(finishedNumbers().front()->getOpacity(), 255) << "the last stays";
}

// A quick child may finish a number while the sheet is still coming down. Moves add up, so the sheet would
// stop short of both places; the lift takes over the drop instead.
TEST_F(HamsterTracing, ANumberWrittenBeforeTheSheetArrivesStillSendsTheSheetBackUp) {
  game.wait(2.6f);
  writeTheNumber();
  game.wait(3);
  ASSERT_EQ(page.getNstep(), 2);
  // Round 2 has just begun and its sheet is on its way down, which is when the quick writing has
  // to finish.
  game.wait(0.3f);
  writeQuickly();
  game.wait(2.1f);
  // The exact raised place is expected: a lift added to a drop still running would end somewhere
  // else.
  EXPECT_EQ(page.getSheet()->getPosition(), raised());
  EXPECT_EQ(game.sounds.count("NUM_10_EUF"), 1);
}

TEST_F(HamsterTracing, TheHamsterCheersEachNumberAndDancesToTheEndStillPullingFaces) {
  game.wait(2.6f);
  writeTheNumber();
  EXPECT_TRUE(game.waitUntil([&] { return cheers(); }, 2));
  game.wait(3);
  writeTheNumber();
  game.wait(3.1f);
  ASSERT_TRUE(page.hasGameEnded());
  BruminoObject& hamster = *page.getMascot();
  // Random idling stays on after the end, which lets the hamster pull faces between its dances.
  EXPECT_TRUE(hamster.getRandomIdleEnabled());
  // The order matters: the second wait starts only after the first dance has been seen.
  EXPECT_TRUE(game.waitUntil([&] { return hamster.getState() == INPUT_DANCE1; }, 5));
  EXPECT_TRUE(game.waitUntil([&] { return hamster.getState() == INPUT_DANCE2; }, 10));
  EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd() && !game.page<ScriviCricetoPage>(); }, 30));
}

TEST(Numerals, AFileNamesLastDigitBeforeItsExtension) {
  struct Case {
    std::string_view file;
    FinalZero zero;
    std::optional<int> number;
  };
  // Only the last digit counts: "numero10" ends in 0, which FinalZero::Ten turns into 10 and
  // FinalZero::Zero leaves as 0, while 7 and 9 stay as they are. A name with no digit there, or an
  // empty one, gives no number.
  for (const auto& [file, zero, number] : std::initializer_list<Case>{
           {"scrivi_criceto_numero7.png", FinalZero::Ten, 7},
           {"scrivi_criceto_numero10.png", FinalZero::Ten, 10},
           {"puzzola_0.png", FinalZero::Zero, 0},
           {"9.png", FinalZero::Ten, 9},
           {"numero.png", FinalZero::Ten, std::nullopt},
           {".png", FinalZero::Ten, std::nullopt},
           {"", FinalZero::Zero, std::nullopt},
       })
    EXPECT_EQ(digitBeforeExtension(file, zero), number) << file;
}

}  // namespace
}  // namespace fennimo
