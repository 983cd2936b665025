/*
 * Plays a short silent sound and counts finish callbacks while the stage's clock moves on; without
 * a device, sounds still last as long as their files say. Waits stop just before and just after an
 * expected end. The last test opens SDL's file-writing device instead and judges loudness from the
 * bytes written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "support/SoundLog.h"
#include "support/Stage.h"

namespace engine {
namespace {

struct Sounds : testing::Test {
  // The waits below are built around these 1.2 s.
  Sounds() { stage.addFixture("beep.mp3", silentMp3(1.2f)); }

  int playCounted(bool loop = false) {
    const int id = audio.play("beep.mp3", loop);
    audio.setFinishCallback(id, [this] { ++finished; });
    return id;
  }

  Stage stage;
  Audio& audio = Audio::instance();
  int finished = 0;
};

TEST_F(Sounds, FinishOnTimeWithoutADeviceUnlessStopped) {
  EXPECT_EQ(playCounted(), 0);
  audio.stop(playCounted());
  stage.wait(1.15f);
  EXPECT_EQ(finished, 0);
  stage.wait(0.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(audio.playing().empty());
}

TEST_F(Sounds, ALoopEndsWithThePassInWhichItIsSwitchedOff) {
  const int id = playCounted(true);
  // The loop is switched off 3 s in, during the third pass, which runs from 2.4 to 3.6 s; the
  // checks fall at 3.55 and 3.65.
  stage.wait(3);
  audio.setLoop(id, false);
  stage.wait(0.55f);
  EXPECT_EQ(finished, 0);
  stage.wait(0.1f);
  EXPECT_EQ(finished, 1);
}

TEST_F(Sounds, APauseDoesNotCount) {
  playCounted();
  stage.wait(1);
  // Repeated calls must leave the 1 s already played as it is.
  for (int twice = 0; twice < 2; ++twice) audio.pauseAll();
  stage.wait(5);
  for (int twice = 0; twice < 2; ++twice) audio.resumeAll();
  stage.wait(0.15f);
  EXPECT_EQ(finished, 0);
  stage.wait(0.1f);
  EXPECT_EQ(finished, 1);
}

TEST_F(Sounds, AFinishCallbackMayStopAndStartSounds) {
  const int first = audio.play("beep.mp3");
  const int second = playCounted();
  audio.setFinishCallback(first, [&] {
    // Both sounds are due at the same moment, yet stopping the second here must keep its callback
    // from coming.
    audio.stop(second);
    audio.play("beep.mp3");
  });
  stage.wait(1.3f);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(audio.playing().size(), 1u);
}

TEST_F(Sounds, BadFilesAreReported) {
  stage.addFixture("empty.mp3", "");
  stage.addFixture("text.mp3", std::string(5000, 'x'));
  const std::vector<std::string> files{"absent.mp3", "empty.mp3", "text.mp3"};
  for (const std::string& file : files) EXPECT_EQ(audio.play(file), Audio::kNoSound) << file;
  EXPECT_EQ(takeBadAssets(), files);
}

/// SDL's "disk" device writes what a listener would hear.
TEST_F(Sounds, ReachTheDeviceAndFallSilentWhenTurnedDownPausedOrStopped) {
  const std::string heard = stage.fixtures() + "heard.raw";
  // SDL reads both variables when the device is opened, so they are set first.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
  ASSERT_TRUE(audio.openDevice());

  // Whether the next fifth of a second that is written turns out loud, or silent, within a while.
  const auto becomes = [&](bool loud) {
    constexpr std::size_t kBytes = 44100 * 4 / 5;
    const std::size_t before = Files::read(heard)->size();
    for (int tries = 0; tries < 1000; ++tries) {
      stage.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const std::string bytes = Files::read(heard).value_or("");
      // Waits for two fifths of a second of new sound and judges the last one, since the first may
      // hold what was mixed before the change. A fifth is 44100 * 4 / 5 = 35280 bytes.
      if (bytes.size() < before + 2 * kBytes) continue;
      if ((bytes.find_first_not_of('\0', bytes.size() - kBytes) != bytes.npos) == loud) return true;
    }
    return false;
  };
  const int id = audio.play("maintheme_2.mp3", true);
  EXPECT_TRUE(becomes(true));
  audio.setVolume(id, 0);
  EXPECT_TRUE(becomes(false));
  // Turned up again, so that the silence after pauseAll comes from the pause.
  audio.setVolume(id, 0.5f);
  audio.pauseAll();
  EXPECT_TRUE(becomes(false));
  audio.resumeAll();
  EXPECT_TRUE(becomes(true));
  audio.stop(id);
  EXPECT_TRUE(becomes(false));
  audio.end();
}

}  // namespace
}  // namespace engine
