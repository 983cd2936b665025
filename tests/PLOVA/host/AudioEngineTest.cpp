/*
 * Music and effects are started through the audio engine, and playing() lists what sounds as file
 * and volume, in starting order. The checks cover the volume of each kind, stopping effects, and
 * the switch that turns effects off.
 */
#include <gmock/gmock.h>

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/StoreKeys.h"
#include "support/SoundLog.h"
#include "support/Stage.h"

namespace fennimo {
namespace {

using testing::ElementsAre;

struct AudioEngine : testing::Test {
  AudioEngine() {
    // Each sound lasts one second, so a test can outwait those that do not loop.
    for (const char* file : {"tune", "song", "pop"}) stage.addFixture(file, silentMp3(1));
  }

  static std::vector<std::string> playing() {
    std::vector<std::string> sounds;
    for (const auto& sound : Audio::instance().playing())
      sounds.push_back(fmt::format("{} {}", sound.file, sound.volume));
    return sounds;
  }

  Stage stage;
  PLOVA_AudioEngine& audio = PLOVA_AudioEngine::sharedInstance();
};

TEST_F(AudioEngine, EachKindsVolumeReachesItsPresentAndLaterSounds) {
  audio.playBackgroundMusic("tune", true);
  audio.playEffect("pop");
  EXPECT_THAT(playing(), ElementsAre("tune 0.3", "pop 1"));
  audio.setEffectsVolume(0.1f);
  audio.setBackgroundMusicVolume(0.2f);
  EXPECT_THAT(playing(), ElementsAre("tune 0.2", "pop 0.1"));
  audio.playBackgroundMusic("song", true);
  audio.playEffect("pop");
  // The new song replaces the tune. It comes after the first pop because it started later, and it
  // takes the volume set before it began.
  EXPECT_THAT(playing(), ElementsAre("pop 0.1", "song 0.2", "pop 0.1"));
}

TEST_F(AudioEngine, LoopingEffectsLastUntilStoppedAndLeaveTheMusicAlone) {
  audio.playBackgroundMusic("tune", true);
  audio.playEffect("pop");
  const int first = audio.playEffect("pop", true);
  audio.playEffect("song", true);
  stage.wait(3);
  audio.stopEffect(first);
  // The plain pop ran out during the wait and the looping one was stopped by its id, which leaves
  // the other loop.
  EXPECT_THAT(playing(), ElementsAre("tune 0.3", "song 1"));
  audio.stopAllEffects();
  EXPECT_THAT(playing(), ElementsAre("tune 0.3"));
}

TEST_F(AudioEngine, TheEffectsSwitchSilencesOnlyEffects) {
  store().set(keys::kSfxDisabled, true);
  // With effects switched off there is no sound to refer to, so the id is -1.
  EXPECT_EQ(audio.playEffect("pop"), -1);
  EXPECT_EQ(audio.playEffect("pop", true), -1);
  audio.playBackgroundMusic("tune", false);
  EXPECT_THAT(playing(), ElementsAre("tune 0.3"));
}

}  // namespace
}  // namespace fennimo
