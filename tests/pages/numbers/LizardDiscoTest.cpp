// The lizard's disco: its bars, its backing tracks and its sound sets.

#include <gmock/gmock.h>

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/host/StoreKeys.h"
#include "pages/numbers/SoundObject.h"
#include "players/DiscoPlayer.h"

namespace fennimo {
namespace {

using Page = GamesLucertolaPage;

// Opens the disco afresh for each test and clears the sound log, so that what the opening itself
// played does not enter the counts.
class LizardDisco : public testing::Test {
 protected:
  void SetUp() override {
    page = &game.open<Page>("Numbers", 12);
    game.sounds.clear();
  }

  // Bars are numbered from 1 and the list from 0, so bar(3) is the element at 2.
  SoundObject& bar(int number) const { return *page->getBars().at(number - 1); }
  Vec2 middleOf(int number) const { return visibleMiddle(bar(number)); }
  // Counts by a part of the file name, which leaves out the language ending. The name belongs to
  // the first sound set, so a bar switched to another set does not add to it.
  int sung(int number) const { return game.sounds.count(fmt::format("NUM_{}_MUS", number)); }

  void tap(Page::Instrument which) {
    game.tap(*page->getInstrument(which));
    game.wait(0.2f);
  }
  static bool isPlaying(std::string_view file) { return SoundLog::playing(file).has_value(); }
  // value() throws if the music is not playing at all, so a volume read here also shows that the
  // track was turned down and not stopped.
  static float musicVolume() { return SoundLog::playing("maintheme_1.mp3").value().volume; }
  bool throbs(Page::Instrument which) const {
    const auto& pieces = page->getInstrument(which)->getChildren();
    // Looks at the children's actions and not at the instrument's own. The hint test does the
    // reverse.
    return std::ranges::any_of(pieces,
                               [](const auto& piece) { return piece->getNumberOfRunningActions() > 0; });
  }

  Game game;
  Page* page = nullptr;
};

TEST_F(LizardDisco, ABarSoundsOnEveryPressAndShowsItsPressedPictureOnceAtATime) {
  SoundObject& three = bar(3);
  const Sprite& pressed = *three.getPressedOverlay();
  three.playSound();
  game.wait(0.1f);
  three.playSound();
  EXPECT_EQ(sung(3), 2);
  // It is now 0.25 s after the first press and 0.15 s after the second. The picture goes out
  // before 0.35 s; had the second press restarted its time, it would still show then.
  game.wait(0.15f);
  EXPECT_TRUE(pressed.isVisible());
  game.wait(0.1f);
  EXPECT_FALSE(pressed.isVisible()) << "the second press does not hold the picture longer";

  // A press while sounds are off must not silence the bar once they are back on.
  store().set(keys::kSfxDisabled, true);
  three.playSound();
  // -1 stands for no sound started. The press still shows its picture, so the display does not
  // depend on the sound.
  EXPECT_EQ(three.getSoundId(), -1);
  EXPECT_TRUE(pressed.isVisible());
  store().set(keys::kSfxDisabled, false);
  game.wait(0.4f);
  three.playSound();
  // Two presses before and one now: the press made with sounds off is not in the log.
  EXPECT_EQ(sung(3), 3);
  EXPECT_GE(three.getSoundId(), 0);

  // A new sound name must leave the bar's picture alone, so the texture is compared by pointer
  // before and after.
  const Texture* picture = three.getTexture();
  three.setSoundName("games_lucer_sound_3_3.mp3");
  three.playSound();
  EXPECT_EQ(game.sounds.played().back(), "games_lucer_sound_3_3.mp3");
  EXPECT_EQ(three.getTexture(), picture);
}

TEST_F(LizardDisco, AFingerPlaysEachBarThatItEntersAndEachFingerCountsAlone) {
  // These arguments count from 0: 2 to 4 are the bars 3 to 5.
  slideAcrossBars(game, *page, 2, 4);
  EXPECT_EQ(std::tuple(sung(3), sung(4), sung(5)), std::tuple(1, 1, 1));

  // Both bars start at 1. The press adds one to bar 3, the first slide one to bar 4, the small
  // move inside bar 4 nothing, and the way back and forth one to each: 3 and 3.
  game.press(middleOf(3));
  game.slide(middleOf(4), 6);
  game.slide(middleOf(4) + Vec2{10, 20}, 6);
  game.slide(middleOf(3), 6);
  game.slide(middleOf(4), 6);
  game.release();
  EXPECT_EQ(std::tuple(sung(3), sung(4)), std::tuple(3, 3)) << "once on each entry, never while resting";

  game.press(middleOf(2), 0);
  game.press(middleOf(7), 1);
  EXPECT_EQ(std::tuple(sung(2), sung(7)), std::tuple(1, 1));
  game.release(1);
  // Finger 1 has left bar 7, and finger 0 is still on bar 2, so this small move is silent. The
  // jump to bar 7 is an entry for finger 0 and sounds the bar a second time.
  game.move(middleOf(2) + Vec2{5, 5}, 0);
  game.move(middleOf(7), 0);
  game.release(0);
  EXPECT_EQ(std::tuple(sung(2), sung(7)), std::tuple(1, 2));
}

TEST_F(LizardDisco, OneBackingTrackAtATimeUnderTheMusicAndASecondTapSilencesIt) {
  ASSERT_FLOAT_EQ(musicVolume(), 0.3f);
  tap(Page::kLeftSpeaker);
  EXPECT_TRUE(isPlaying("games_lucer_loop_1.mp3"));
  EXPECT_TRUE(throbs(Page::kLeftSpeaker));
  EXPECT_LT(musicVolume(), 0.001f);

  // Starting another instrument has to stop the first one's track and its throbbing without a tap
  // on it.
  tap(Page::kRightSpeaker);
  EXPECT_FALSE(isPlaying("games_lucer_loop_1.mp3"));
  EXPECT_TRUE(isPlaying("games_lucer_loop_2.mp3"));
  EXPECT_FALSE(throbs(Page::kLeftSpeaker));
  EXPECT_TRUE(throbs(Page::kRightSpeaker));

  tap(Page::kRightSpeaker);
  EXPECT_FALSE(isPlaying("games_lucer_loop_2.mp3"));
  EXPECT_FALSE(throbs(Page::kRightSpeaker));
  EXPECT_FLOAT_EQ(musicVolume(), 0.3f);

  tap(Page::kFirstDeck);
  // The untouched second deck lends its texture as the picture at rest; a turning record shows
  // another one.
  const Texture* still = page->getInstrument(Page::kSecondDeck)->getTexture();
  EXPECT_TRUE(isPlaying("games_lucer_loop_3.mp3"));
  EXPECT_NE(page->getInstrument(Page::kFirstDeck)->getTexture(), still) << "the record turns";
}

TEST_F(LizardDisco, WithSoundsOffAnInstrumentStillSwitchesAndTheMusicStaysUp) {
  store().set(keys::kSfxDisabled, true);
  tap(Page::kFirstDeck);
  EXPECT_EQ(page->getLoopTag(), Page::kFirstDeck);
  EXPECT_FLOAT_EQ(musicVolume(), 0.3f);
  // This tap has to switch the deck off even though nothing is heard. If it were lost, the tap
  // after the sounds return would switch the deck off instead of on.
  tap(Page::kFirstDeck);
  EXPECT_EQ(page->getLoopTag(), -1);

  store().set(keys::kSfxDisabled, false);
  tap(Page::kFirstDeck);
  EXPECT_TRUE(isPlaying("games_lucer_loop_3.mp3")) << "the second tap switched it off, so this one is on";
}

TEST_F(LizardDisco, TheBallGoesRoundTheFourSoundSets) {
  // The page starts on the first set, so four taps on the ball give sets 2, 3, 4 and then 1 again.
  const std::vector<std::string> expected{"games_lucer_sound_2_1.mp3", "games_lucer_sound_3_1.mp3",
                                          "games_lucer_sound_4_1.mp3", "NUM_1_MUS_en.mp3"};
  for (const std::string& sound : expected) {
    game.tap(*page->getBall());
    game.wait(0.2f);
    game.tap(middleOf(1));
    // The bar is tapped last, so the newest entry in the log is the bar's and not the ball's.
    EXPECT_EQ(game.sounds.played().back(), sound);
  }
  EXPECT_EQ(page->getModality(), 1);
  EXPECT_EQ(page->getBall()->getFileName(), "games_lucer_sfera_1.png");
}

TEST_F(LizardDisco, EachHintGoesOnUntilItsKindIsTouched) {
  constexpr Page::Instrument kAll[] = {Page::kLeftSpeaker, Page::kRightSpeaker, Page::kFirstDeck,
                                       Page::kSecondDeck};
  const auto instrumentsAtRest = [&] {
    // The instrument's own actions are its hint. Its children may go on throbbing with a track and
    // are not looked at.
    return std::ranges::all_of(
        kAll, [&](auto which) { return page->getInstrument(which)->getNumberOfRunningActions() == 0; });
  };
  game.wait(2.1f);
  EXPECT_FALSE(instrumentsAtRest());
  game.wait(3.4f);
  EXPECT_GT(page->getBall()->getNumberOfRunningActions(), 0);
  game.tap(*page->getBall());
  // One speaker is enough to end the hints of the four instruments, and the ball needs its own
  // tap. The 20 s that follow leave room for either hint to come back.
  tap(Page::kLeftSpeaker);
  game.wait(20);
  EXPECT_EQ(page->getBall()->getNumberOfRunningActions(), 0);
  EXPECT_TRUE(instrumentsAtRest());
}

}  // namespace
}  // namespace fennimo
