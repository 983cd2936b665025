// The antelope's melody: the draw of the notes, the taps that are refused, where a note lands and the replay.

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "pages/common/Numerals.h"
#include "pages/savanna/MusicaAntilopePage.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 13;

Vec2 onInstrument(const Sprite& instrument) {
  return instrument.convertToWorldSpace(pointInContent(instrument, 0.5f, 0.3f));
}

class AntelopeMelody : public Test {
 protected:
  MusicaAntilopePage& open() {
    auto& page = game.open<MusicaAntilopePage>("Savana", kKey);
    page.getMascot()->setRandomIdleEnabled(false);
    return page;
  }
  /// The number on the stone in the gazelle's hand; 0 when the hand is empty.
  static int stoneNumber(const MusicaAntilopePage& page) {
    const Sprite* stone = page.getStoneInHand();
    return stone ? digitBeforeExtension(stone->getFileName(), FinalZero::Zero).value_or(0) : 0;
  }
  /// Waits for a stone and taps the thing of its number; gives the number.
  int playRightNote(MusicaAntilopePage& page) {
    EXPECT_TRUE(game.waitUntil([&] { return page.getStoneInHand() != nullptr; }));
    const int n = stoneNumber(page);
    game.tap(onInstrument(*page.getInstrument(n)));
    return n;
  }
  int notesPlayed() const { return game.sounds.count("bar_"); }

  Game game;
};

TEST(AntelopeTune, NeverRepeatsANoteNextToItself) {
  const std::vector<int> melody = MusicaAntilopePage::drawMelody(500);
  ASSERT_THAT(melody, SizeIs(500));
  EXPECT_THAT(melody, Each(AllOf(Ge(1), Le(MusicaAntilopePage::kHighestNote))));
  for (std::size_t i = 1; i < melody.size(); ++i) EXPECT_NE(melody[i], melody[i - 1]) << "at " << i;
}

TEST_F(AntelopeMelody, RefusesTapsWhileTheHandIsEmptyAndSaysNoToAWrongThing) {
  game.enter("Savana", kKey);
  auto& page = *game.page<MusicaAntilopePage>();
  // The first stone comes after a second, while the curtain still opens.
  ASSERT_EQ(page.getStoneInHand(), nullptr);
  EXPECT_FALSE(page.onTouchBegan({.location = onInstrument(*page.getInstrument(page.getMelody().front()))}));
  EXPECT_EQ(notesPlayed(), 0);
  ASSERT_TRUE(game.waitForInput());
  page.getMascot()->setRandomIdleEnabled(false);

  ASSERT_TRUE(game.waitUntil([&] { return page.getStoneInHand() != nullptr && page.getMascot()->isIdle(); }));
  const int n = stoneNumber(page);
  EXPECT_EQ(n, page.getMelody().front());
  const int wrong = n % MusicaAntilopePage::kHighestNote + 1;
  game.tap(onInstrument(*page.getInstrument(wrong)));
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  EXPECT_EQ(notesPlayed(), 0);
  EXPECT_THAT(page.getMelody(), SizeIs(MusicaAntilopePage::kNotes));

  game.tap(onInstrument(*page.getInstrument(n)));
  EXPECT_EQ(game.sounds.played().back(), "bar_" + std::to_string(n) + ".mp3");
  EXPECT_EQ(page.getStoneInHand(), nullptr);
  // In the second that follows, the hand is empty and the next note's thing does nothing.
  game.wait(0.5f);
  game.tap(onInstrument(*page.getInstrument(page.getMelody().front())));
  EXPECT_EQ(notesPlayed(), 1);
  EXPECT_THAT(page.getMelody(), SizeIs(MusicaAntilopePage::kNotes - 1));
}

TEST_F(AntelopeMelody, EachNoteLandsInItsOwnPlaceInOneSecond) {
  auto& page = open();
  for (int index = 0; index < 2; ++index) {
    const int n = playRightNote(page);
    ASSERT_THAT(page.getPlacedStones(), SizeIs(index + 1));
    Sprite& note = *page.getPlacedStones().back();
    game.wait(0.7f + 0.5f);  // to the thing, away, a wait; then half the jump
    const Vec2 halfway = note.getPosition();
    game.wait(0.6f);
    const Vec2 score = page.notePoint(index, n);
    EXPECT_NE(halfway, note.getPosition()) << "the jump takes a second";
    // The first note of the melody goes to the first place, the second to the second.
    const Sprite* sheet = nullptr;
    for (Sprite* sprite : findAll<Sprite>(*page.getSfondo())) {
      if (sprite->getFileName() == "Musica_antilope_spartito.png") sheet = sprite;
    }
    ASSERT_NE(sheet, nullptr);
    const Vec2 expected = sheet->convertToWorldSpace(score);
    EXPECT_NEAR(note.getPositionX(), expected.x, 0.5f);
    EXPECT_NEAR(note.getPositionY(), expected.y, 0.5f);
    EXPECT_FLOAT_EQ(note.getScale(), page.getSfondo()->getScale());
  }
}

TEST_F(AntelopeMelody, PlaysTheNotesBackInTheirOrderHalfASecondApartAndThenEnds) {
  auto& page = open();
  std::vector<std::string> melody;
  for (int i = 0; i < MusicaAntilopePage::kNotes; ++i)
    melody.push_back("bar_" + std::to_string(playRightNote(page)) + ".mp3");
  game.sounds.clear();
  game.wait(1.45f);  // the next step comes after a second, and the first note half a second later
  EXPECT_EQ(notesPlayed(), 0);
  for (int i = 1; i <= MusicaAntilopePage::kNotes; ++i) {
    game.wait(0.5f);
    EXPECT_EQ(notesPlayed(), i);
  }
  std::vector<std::string> replayed;
  for (const auto& sound : game.sounds.played()) {
    if (sound.starts_with("bar_")) replayed.push_back(sound);
  }
  EXPECT_EQ(replayed, melody);
  EXPECT_FALSE(page.hasGameEnded());
  game.wait(1.1f);  // 6 s after the replay began
  EXPECT_TRUE(page.hasGameEnded());
}

TEST_F(AntelopeMelody, LeavesOutTheNotesOfThingsOrStonesThatCannotBeShownAndEndsWithoutAny) {
  for (const char* picture :
       {"Musica_antilope_gong.png", "Musica_antilope_tamburo.png", "Musica_antilope_sasso07.png"})
    game.addFixture(picture, "");
  auto& page = open();
  EXPECT_THAT(page.getMelody(), AllOf(Not(IsEmpty()), Each(AllOf(Ne(6), Ne(2), Ne(7)))));
  EXPECT_EQ(std::ranges::adjacent_find(page.getMelody()), page.getMelody().end());
  while (!page.getMelody().empty()) {
    playRightNote(page);
    game.wait(0.1f);
  }
  EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 20));
}

TEST(AntelopeWithoutInstruments, EndsAtOnce) {
  Game game;
  for (const char* instrument : {"piatto", "gong", "liana03", "liana02", "liana01", "tamburo", "lago"})
    game.addFixture(fmt::format("Musica_antilope_{}.png", instrument), "");
  game.enter("Savana", kKey);
  EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 5));
}

}  // namespace
}  // namespace fennimo
