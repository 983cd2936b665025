/*
 * A celebration of flying balloons is run on a page, and the tests check its length, pictures,
 * paths, sounds and end. add() puts the layer on the page and notes its end in the log, and
 * celebrate() starts it and measures the time until then. The constructor starts the background
 * music, because the layer turns it down and must bring it back. After each frame new balloons are
 * gathered in launched, in the order of their appearance.
 */
#include <set>

#include "PLOVA/FrameworkTest.h"
#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/layers/PLOVA_Balloon.h"

namespace fennimo {
namespace {

using enum PLOVA_Balloon::BalloonsModality;

class Balloon : public FrameworkTest {
 protected:
  Balloon() {
    PLOVA_AudioEngine::sharedInstance().playBackgroundMusic("maintheme_2.mp3", true);
    afterFrame = [this] {
      for (auto* balloon : findAll<PLOVA_TouchObject>(page())) {
        // Compares the plain pointers inside the references, so a balloon seen in many frames is
        // kept once.
        if (std::ranges::find(launched, balloon, &RefPtr<PLOVA_TouchObject>::get) == launched.end()) {
          launched.push_back(balloon);
        }
      }
    };
  }

  static std::vector<std::string> sixPictures() {
    std::vector<std::string> images;
    for (int n = 1; n <= 6; ++n) images.push_back(fmt::format("happy_end_balloons_0{}.png", n));
    return images;
  }
  PLOVA_Balloon* add(std::vector<std::string> images = sixPictures()) {
    auto* layer =
        page().addChild(create<PLOVA_Balloon>(images, "scoppio_cuoricioso.skel", "scoppio_cuoricioso.atlas"));
    layer->setScaleBalloon(0.2f);
    layer->setSelectorEnded(note("ended"));
    return layer;
  }
  /// Runs a celebration to its end and gives the seconds that it took.
  double celebrate(PLOVA_Balloon* layer) {
    const double start = seconds();
    layer->startHappyEnding();
    // Reading the log empties it, so a later "ended" can only come from another end.
    EXPECT_TRUE(waitUntil([this] { return !takeHeard().empty(); }));
    return seconds() - start;
  }
  static float musicVolume() { return SoundLog::playing("maintheme_2.mp3")->volume; }

  // Holding references keeps the balloons readable after the layer has removed them.
  std::vector<RefPtr<PLOVA_TouchObject>> launched;
};

TEST_F(Balloon, LaunchesEachPictureInTurnAndEndsOnceWithApplause) {
  EXPECT_NEAR(celebrate(add()), 17, 0.05);
  ASSERT_EQ(launched.size(), 13u);
  // Thirteen balloons make two full rounds of the six pictures, 0 to 5 and 6 to 11, and one more.
  // Each full round must show all six.
  for (const int first : {0, 6}) {
    std::set<std::string> pictures;
    for (int i = first; i < first + 6; ++i) pictures.insert(launched[i]->getfilename());
    EXPECT_EQ(pictures.size(), 6u);
  }
  EXPECT_EQ(sounds.count("applausi"), 1);
  EXPECT_FALSE(SoundLog::playing("happy_win_long.mp3"));
  EXPECT_EQ(musicVolume(), 0.3f);
  // Waits longer than a whole celebration to show that the end is not reported twice.
  wait(20);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(find<PLOVA_TouchObject>());
}

TEST_F(Balloon, EveryPathComesIntoSightFromOutsideAndEndsWhereItShould) {
  const struct {
    PLOVA_Balloon::BalloonsModality modality;
    bool startsAbove, endsAbove, spins;
  } cases[] = {{Rising, false, true, false}, {Crossing, false, false, true}, {Falling, true, false, true}};
  for (const auto& path : cases) {
    SCOPED_TRACE(static_cast<int>(path.modality));
    openPage();
    auto* layer = add();
    layer->setModality(path.modality);
    layer->startHappyEnding();
    wait(1.05f);
    // The reference keeps the balloon alive after it leaves its parent, since its last position is
    // read below.
    const RefPtr balloon = find<PLOVA_TouchObject>();
    ASSERT_TRUE(balloon);
    // The scale is a share of the window's height: 0.2 of 720 is 144, whatever the size of the
    // picture.
    EXPECT_NEAR(balloon->getContentSize().height * balloon->getScale(), 144, 0.01f);
    EXPECT_EQ(balloon->getPositionY() > 720, path.startsAbove);
    const auto inSight = [&] { return balloon->getPositionY() > 0 && balloon->getPositionY() < 720; };
    EXPECT_FALSE(inSight());
    EXPECT_TRUE(waitUntil(inSight));
    EXPECT_EQ(balloon->getRotation() != 0, path.spins);
    EXPECT_TRUE(waitUntil([&] { return !balloon->getParent(); }, 8));
    // The balloon may be removed only once it is out of sight, above or below the window.
    EXPECT_FALSE(inSight());
    EXPECT_EQ(balloon->getPositionY() > 720, path.endsAbove);
  }
}

TEST_F(Balloon, APressPopsABalloonOnce) {
  auto* layer = add();
  layer->setModality(Falling);
  layer->startHappyEnding();
  // A falling balloon starts above 720, so below 400 it is well in sight and can be tapped.
  ASSERT_TRUE(waitUntil([&] { return !launched.empty() && launched[0]->getPositionY() < 400; }));
  const Vec2 spot = launched[0]->getPosition();
  tap(spot);
  // The second tap lands where the popped balloon was and must not set off another burst.
  tap(spot);
  EXPECT_FALSE(launched[0]->isVisible());
  EXPECT_EQ(sounds.count("fireworks_"), 1);
  EXPECT_EQ(findAll<PLOVA_SkeletonNode>(page()).back()->getPosition(), spot);
}

TEST_F(Balloon, BlocksThePageOnlyOnceStartedAndOnlyIfAsked) {
  auto* layer = add();
  EXPECT_TRUE(pageHearsTap());
  layer->startHappyEnding();
  EXPECT_FALSE(pageHearsTap());

  openPage();
  layer = add();
  layer->setDisableTouchOnStart(false);
  layer->startHappyEnding();
  EXPECT_TRUE(pageHearsTap());
}

TEST_F(Balloon, LeavingEarlyStopsTheJingleAndBringsTheMusicBack) {
  add()->startHappyEnding();
  // During the celebration the music goes on almost unheard instead of being stopped, so leaving
  // just has to restore its volume.
  EXPECT_EQ(musicVolume(), 0.0001f);
  openPage();
  EXPECT_FALSE(SoundLog::playing("happy_win_long.mp3"));
  EXPECT_EQ(musicVolume(), 0.3f);
}

TEST_F(Balloon, RaysStandInWhileAnotherGameOfASequenceFollows) {
  store().set(keys::kSequenceScenesTestEnabled, 1);
  // The short form needs both the sequence setting and a next scene other than the menu. With the
  // menu next, the full 17 seconds return.
  nextOfSequence = 16;
  // Forgets the background music started by the constructor, so that just the two sounds of the
  // short form are listed.
  sounds.clear();
  EXPECT_NEAR(celebrate(add()), 6, 0.05);
  EXPECT_THAT(launched, IsEmpty());
  EXPECT_THAT(sounds.played(), ElementsAre("wow.mp3", "trombe.mp3"));

  nextOfSequence = kMenuScene;
  EXPECT_NEAR(celebrate(add()), 17, 0.05);
}

TEST_F(Balloon, EndsOnTimeWithoutEffectsOrPictures) {
  store().set(keys::kSfxDisabled, true);
  // A volume other than the usual 0.3 shows that the layer restores what it found and not a fixed
  // value.
  PLOVA_AudioEngine::sharedInstance().setBackgroundMusicVolume(0.5f);
  EXPECT_NEAR(celebrate(add({})), 17, 0.05);
  EXPECT_NEAR(celebrate(add({"none.png"})), 17, 0.05);
  EXPECT_THAT(launched, IsEmpty());
  EXPECT_EQ(musicVolume(), 0.5f);

  // Pictures that cannot be loaded are passed over without costing a launch, so the one good
  // picture serves all 13 balloons.
  celebrate(add({"none.png", "happy_end_balloons_01.png", "none.png"}));
  EXPECT_EQ(launched.size(), 13u);
}

}  // namespace
}  // namespace fennimo
