// What the pages of the letters world do with letters and words.

#include <gmock/gmock.h>

#include "pages/abc/LetterFrame.h"
#include "support/Stage.h"

namespace fennimo {
namespace {

using namespace testing;

// Checks the small helpers for letters and words: splitting text, drawing another letter, naming a
// voice file, shuffling, and copying a label. Those that follow the first test set up a Stage
// before calling them.
TEST(LetterFrame, SplitsTextsIntoWholeCharacters) {
  EXPECT_THAT(splitCharacters("Maçã"), ElementsAre("M", "a", "ç", "ã"));
  EXPECT_THAT(splitCharacters("Coração"), SizeIs(7));
  // A stray continuation byte and a cut-off three-byte character each stay one piece. The literal
  // is split because \x80 would otherwise take the "a" as another hex digit.
  EXPECT_THAT(splitCharacters("\x80"
                              "a"
                              "\xE2\x82"),
              ElementsAre("\x80", "a", "\xE2\x82"));
  EXPECT_THAT(splitCharacters(""), IsEmpty());
}

TEST(LetterFrame, DrawsAnotherLetterAndSpeaksWordsInCapitals) {
  Stage stage;
  for (int i = 0; i < 200; ++i) {
    const std::string other = anotherLetter("Q");
    ASSERT_THAT(other, MatchesRegex("[A-PR-Z]"));
  }
  EXPECT_EQ(wordVoice("banana"), "BANANA_en.mp3");
}

TEST(LetterFrame, ShufflesIntoAnOrderThatMovesSomething) {
  Stage stage;
  for (int i = 0; i < 100; ++i) {
    // Two different items have just one other order, so the result is certain. The word repeats
    // its letters, so swapping equal ones would not count as moved.
    std::vector<int> two{1, 2}, word{'M', 'A', 'M', 'M', 'A'};
    shuffleMoving(two);
    EXPECT_THAT(two, ElementsAre(2, 1));
    const auto before = word;
    shuffleMoving(word);
    ASSERT_NE(word, before);
    EXPECT_THAT(word, UnorderedElementsAreArray(before));
  }
  // None of these can change by shuffling, so the call must return and not keep trying.
  for (std::vector<int> still : {std::vector<int>{}, {7}, {3, 3, 3}}) {
    const auto before = still;
    shuffleMoving(still);
    EXPECT_EQ(still, before);
  }
}

TEST(LetterFrame, CopiesALetterLabelOntoADragShadow) {
  Stage stage;
  const auto tile = create<Node>();
  tile->setContentSize({200, 200});
  PLOVA_LabelTTF* label = addLetterLabel(*tile, "Ç", {0.5f, 0.4f}, 120, {255, 255, 255});
  const auto shadow = create<Node>();
  PLOVA_LabelTTF* copy = copyLetterLabel(*label, *shadow, 120);
  EXPECT_EQ(copy->getParent(), shadow.get());
  EXPECT_EQ(copy->getString(), "Ç");
  EXPECT_EQ(copy->getPosition(), label->getPosition());
  EXPECT_EQ(copy->getColor(), (Color{255, 255, 255}));
}

}  // namespace
}  // namespace fennimo
