// Capitals and small letters, and through them the side bar.

#include <gmock/gmock.h>

#include <set>

#include "core/dictionary/Spelling.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "pages/abc/Special4Page.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 30;
constexpr Size kScreen{1280, 720};

// The texts come in the order of the node's children, which lets a test compare a capital and its
// small letter in sequence.
std::vector<std::string> textsOn(const Node& node) {
  std::vector<std::string> texts;
  for (const auto* label : node.childrenOfType<Label>()) texts.push_back(label->getString());
  return texts;
}

/// The background pictures shown so far, in the order they came.
std::vector<std::string> backgroundsShown(const AssociationPage& page) {
  // Pictures of earlier rounds stay among the background's children, so the list grows with each
  // new one. The longer prefix leaves out the key's own Special_4_bg.jpg.
  std::vector<std::string> shown;
  for (const auto* sprite : page.getSfondo()->childrenOfType<Sprite>()) {
    if (sprite->getFileName().starts_with("Special_4_bg0")) shown.push_back(sprite->getFileName());
  }
  return shown;
}

/// The pieces that the bar holds now.
std::vector<AssociationObject*> onBar(const AssociationPage& page) {
  // Only children of the page itself are looked at. Frames are children of the background and so
  // are not counted.
  return page.childrenOfType<AssociationObject>();
}

class CapitalsAndSmallLetters : public Test {
 protected:
  // The screen size is fixed because the bar's resting place is measured from the right edge of
  // the screen.
  CapitalsAndSmallLetters() : game({.size = kScreen}) {}

  /// Rounds of `pairs` pairs, on pictures of the usual sizes. Target n has its top-left corner at (300 n,
  /// 900).
  Special4Page& open(std::initializer_list<int> pairs) {
    prepare(pairs);
    return game.open<Special4Page>("ABC", kKey);
  }

  /// With `attributes` on every step, and at least `objects` pairs in the key.
  void prepare(std::initializer_list<int> pairs, std::string_view attributes = "", int objects = 0) {
    // Blank pictures are enough, as the tests look at sizes and labels only. They must be saved
    // before the page is entered.
    Image(270, 230, kWhite).save(game.fixtures() + "piece.png");
    Image(300, 330, kWhite).save(game.fixtures() + "frame.png");
    std::string pieces, frames, corners, steps;
    // The key may hold more pairs than any round uses: with rounds of {2, 2} and objects at 5,
    // five pieces and five frames are written. The list of rounds must not be empty, because
    // std::max needs an element.
    for (int n = 1; n <= std::max(std::max(pairs), objects); ++n) {
      pieces += fmt::format(R"(<object id="{0}" file="piece.png" cat="{0}"/>)", n);
      frames += fmt::format(R"(<object id="{0}" file="frame.png" cat="{0}"/>)", n);
      corners += fmt::format(R"(<position posX="{}" posY="900"/>)", 300 * n);
    }
    for (int id = 0; int count : pairs)
      steps += fmt::format(R"(<step id="{}" nslot="{}" {}/>)", ++id, count, attributes);
    // Only the frames get positions in the file; the pieces are placed on the bar.
    game.addFixture("associationData_ABC.xml",
                    fmt::format(R"(<data><key id="{}" img="Special_4_bg.jpg"><objects type="A">{}</objects>
                                  <objects type="B">{}</objects><positions type="B">{}</positions>
                                  <steps>{}</steps></key></data>)",
                                kKey, pieces, frames, corners, steps));
  }

  /// Drags pieces until `count` are left in the round, or the round has changed.
  void matchUntilLeft(Special4Page& page, int count) {
    // Matching the last pair can lead to the next round, whose list is full again. Without the
    // remembered number the loop would go on and play that round too.
    const int step = page.getNstep();
    while (std::ssize(page.getAssObjectListA()) > count && page.getNstep() == step) {
      ASSERT_TRUE(waitForRightPair(game, page));
      dragOneToItsTarget(game, page);
    }
  }

  Game game;
};

TEST_F(CapitalsAndSmallLetters, FramesShowTheCapitalAndThePiecesTheSmallLetterHalfARoundAtATime) {
  prepare({5});
  // Entered directly, with no wait, so that the bar can be seen outside the screen before it
  // slides in.
  game.enter("ABC", kKey);
  auto& page = *game.page<Special4Page>();
  EXPECT_THAT(game.host.screens(), ElementsAre("Special4 ABC"));
  const auto& letters = page.getLetters();
  ASSERT_THAT(letters, SizeIs(5));
  // Frames stand in the order of the letters, so the i-th frame must show the i-th capital
  // together with its small form.
  for (int i = 0; const auto& frame : page.getAssObjectListB()) {
    const std::string letter = letters[i++];
    EXPECT_THAT(textsOn(*frame), ElementsAre(letter, asciiLower(letter)));
    EXPECT_EQ(frame->getParent(), page.getSfondo());
  }
  const Sprite& bar = *page.getBar();
  EXPECT_GT(bar.getPositionX(), kScreen.width);

  game.wait(1.6f);
  EXPECT_EQ(bar.getPositionX(), kScreen.width);
  // Five pairs are split into 2 and then 3, the half being rounded down.
  ASSERT_THAT(onBar(page), SizeIs(2)) << "the smaller half comes first";
  for (const auto* piece : onBar(page)) {
    // A piece's tag is its index in the letters, so the check doesn't depend on the order of the
    // pieces on the bar.
    EXPECT_THAT(textsOn(*piece), ElementsAre(asciiLower(letters.at(piece->getTag()))));
    EXPECT_NEAR(piece->getBoundingBox().size.width, 0.7f * bar.getBoundingBox().size.width, 0.5f);
    // The bar's right edge lies on the screen's edge, so its middle is half its width further
    // left, and that is where the pieces belong.
    EXPECT_NEAR(piece->getPositionX(), kScreen.width - 0.5f * bar.getBoundingBox().size.width, 0.5f);
  }
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 1);

  // Two matches empty the bar while three pairs are left in the round, which brings the second
  // half with another whistle.
  matchUntilLeft(page, 3);
  game.wait(1.1f);
  EXPECT_THAT(onBar(page), SizeIs(3));
  EXPECT_EQ(page.getShown(), 3);
  EXPECT_EQ(game.sounds.count("attach.mp3"), 2);
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 2);
}

TEST_F(CapitalsAndSmallLetters, TheDraggedCopyCarriesTheSmallLetter) {
  auto& page = open({2});
  const Pair pair = waitForRightPair(game, page);
  ASSERT_TRUE(pair && pickUp(game, page, *pair.object));
  // The piece on the bar is hidden, not removed, while its copy is dragged; its tag still leads to
  // the letter the copy must show.
  EXPECT_FALSE(pair.object->isVisible());
  EXPECT_THAT(textsOn(*page.getcurrentObj()),
              ElementsAre(asciiLower(page.getLetters().at(pair.object->getTag()))));
  EXPECT_EQ(game.sounds.count("detach.mp3"), 1);
}

TEST_F(CapitalsAndSmallLetters, EachRoundBringsANewBackgroundUntilAllHaveBeenShown) {
  auto& page = open({2, 2, 2, 2, 2});
  EXPECT_THAT(backgroundsShown(page), SizeIs(1));
  for (int step = 2; step <= 5; ++step) {
    matchUntilLeft(page, 0);
    ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == step; }, 4));
    game.wait(1.7f);
    const auto shown = backgroundsShown(page);
    // There are four backgrounds: rounds 2, 3 and 4 each add one, and round 5 leaves the count at
    // 4.
    EXPECT_THAT(shown, SizeIs(std::min(step, 4)));
    EXPECT_THAT(std::set(shown.begin(), shown.end()), SizeIs(shown.size())) << "never the same twice";
  }
}

TEST_F(CapitalsAndSmallLetters, TheSecondRoundLeadsOnAtOnceAndTheOthersWithACheer) {
  auto& page = open({2, 2, 2});
  // The last match makes the puff and the cheer at once, but the round number stays the same for
  // now.
  matchUntilLeft(page, 0);
  EXPECT_EQ(game.sounds.count("puff.mp3"), 1);
  EXPECT_EQ(game.sounds.count("sound_pimbo_happy_"), 1);
  game.sounds.clear();
  game.wait(0.6f);
  EXPECT_THAT(game.sounds.played(), Contains(EndsWith("_en.mp3"))) << "a word of praise";
  game.wait(2.3f);
  // 2.9 s have passed since the last match and the first round still stands; at 3.1 s the second
  // has come.
  EXPECT_EQ(page.getNstep(), 1);
  game.wait(0.2f);
  EXPECT_EQ(page.getNstep(), 2);

  game.sounds.clear();
  matchUntilLeft(page, 0);
  game.wait(0.45f);
  // After the second round the change comes between 0.45 and 0.55 s, with no cheer, instead of
  // after about 3 s.
  EXPECT_EQ(page.getNstep(), 2);
  game.wait(0.1f);
  EXPECT_EQ(page.getNstep(), 3);
  EXPECT_EQ(game.sounds.count("sound_pimbo_happy_"), 0);

  // The bar was still leaving when it was called back, and must come to rest at the edge all the same.
  game.wait(1.1f);
  EXPECT_EQ(page.getBar()->getPositionX(), kScreen.width);
  ASSERT_TRUE(waitForRightPair(game, page));
}

TEST_F(CapitalsAndSmallLetters, ARoundOfOnePairShowsIt) {
  auto& page = open({1, 2});
  game.wait(1.6f);
  // Half of one pair rounds down to none, so the single pair must be shown at once, or the bar
  // would stay empty and the round could never end.
  EXPECT_THAT(onBar(page), SizeIs(1));
  matchUntilLeft(page, 0);
  EXPECT_EQ(page.getNstep(), 1) << "the round ends as usual";
  ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 3.1f));
}

TEST_F(CapitalsAndSmallLetters, LettersAreNotRepeatedAndPairsBeyondThemLeave) {
  // A dictionary of three letters.
  game.addFixture("dizionarioData.xml",
                  R"(<data><parole language="en"><parola key="ANT" val="Ant" cat="3" mp3="1"/>
                     <parola key="BEE" val="Bee" cat="3" mp3="1"/><parola key="CAT" val="Cat" cat="3" mp3="1"/>
                     </parole><nomi><nome key="1" val="Ada"/><nome key="2" val="Bob"/>
                     <nome key="3" val="Cleo"/></nomi></data>)");
  auto& page = open({5});
  EXPECT_THAT(page.getLetters(), UnorderedElementsAre("A", "B", "C"));
  // Three letters can fill only three of the five pairs. The lists and the background must all
  // lose the other two, or the round would wait for matches that can't be made.
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(3));
  EXPECT_THAT(page.getAssObjectListB(), SizeIs(3));
  EXPECT_THAT(page.getSfondo()->childrenOfType<AssociationObject>(), SizeIs(3));
  matchUntilLeft(page, 0);
  EXPECT_EQ(game.sounds.count("puff.mp3"), 1);
}

TEST_F(CapitalsAndSmallLetters, PiecesWithoutAFrameLeaveTheRound) {
  // Every piece of the key comes, but only two frames.
  prepare({2, 2}, R"(getAll="true")", 5);
  auto& page = game.open<Special4Page>("ABC", kKey);
  // All five pieces are fetched for two frames, so three pieces have no partner and must go. The
  // two that stay must also line up with their frames, index by index.
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(2));
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(page.getAssObjectListA()[i]->belongsWith(*page.getAssObjectListB()[i])) << i;
  matchUntilLeft(page, 0);
  EXPECT_EQ(game.sounds.count("puff.mp3"), 1);
  EXPECT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 4));
}

TEST_F(CapitalsAndSmallLetters, WithoutLettersTheGameEnds) {
  game.addFixture("dizionarioData.xml", "<data/>");
  prepare({2, 3});
  game.enter("ABC", kKey);
  // An empty dictionary leaves both rounds without pairs, so the end is reported on entering and
  // no piece is left on the page.
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_THAT(game.page()->childrenOfType<AssociationObject>(), IsEmpty());
}

}  // namespace
}  // namespace fennimo
