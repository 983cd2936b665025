// The bat's swarms of bugs, and its voices and wings.

#include <gmock/gmock.h>

#include "pages/numbers/GamesPipistrelloPage.h"
#include "pages/numbers/PipistrelloBug.h"
#include "pages/numbers/PipistrelloGroup.h"
#include "players/ExplorePlayer.h"
#include "support/DataFields.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

/// The sprite of `bug` or of one of its overlays, by its picture.
Sprite& part(PipistrelloBug& bug, std::string_view picture) {
  // A missing picture records a failure without stopping the test, and the bug itself is returned
  // because a reference must refer to something.
  for (Sprite* sprite : findAll<Sprite>(bug)) {
    if (sprite->getFileName() == picture) return *sprite;
  }
  ADD_FAILURE() << "no " << picture;
  return bug;
}

// The bug is null if the swarm's first thing is of another type, so the test asserts it before
// opacity reads through it.
class Swarm : public Test {
 protected:
  Swarm() {
    swarm = game.show(create<PipistrelloGroup>(3));
    bug = dynamic_cast<PipistrelloBug*>(swarm->getThings().front().get());
  }
  int opacity(std::string_view picture) { return part(*bug, picture).getOpacity(); }

  Game game;
  PipistrelloGroup* swarm = nullptr;
  PipistrelloBug* bug = nullptr;
};

TEST_F(Swarm, ABugBlinksFlapsWhileItHopsAndFadesWhollyWhenFound) {
  ASSERT_TRUE(bug);
  EXPECT_EQ(swarm->getNBugs(), 3);
  EXPECT_THAT(bug->getFileName(), MatchesRegex("games_pipis_bug_[1-4]\\.png"));
  EXPECT_EQ(part(*bug, "games_pipis_bug_wings_1.png").getLocalZOrder(), -1)
      << "the wings are behind the body";

  // The blink swaps two overlays: after one frame the second pair of eyes is opaque and the first
  // clear, and 0.45 seconds later they are back.
  bug->runAnimEyes();
  game.step();
  EXPECT_EQ(opacity("games_pipis_bug_eyes_1.png"), 0);
  EXPECT_EQ(opacity("games_pipis_bug_eyes_2.png"), 255);
  game.wait(0.45f);
  EXPECT_EQ(opacity("games_pipis_bug_eyes_1.png"), 255);
  EXPECT_EQ(opacity("games_pipis_bug_eyes_2.png"), 0);

  bug->runAnimJump();
  game.wait(0.65f);
  EXPECT_NE(bug->getPosition(), Vec2()) << "it is in the air";
  // The wings may be in either position at this moment, but their opacities must add up to 255, as
  // with 255 and 0.
  EXPECT_EQ(opacity("games_pipis_bug_wings_1.png") + opacity("games_pipis_bug_wings_2.png"), 255);
  game.wait(0.3f);
  EXPECT_EQ(opacity("games_pipis_bug_wings_1.png"), 255) << "the wings rest spread";
  EXPECT_EQ(opacity("games_pipis_bug_wings_2.png"), 0);

  // The blink is started just before the escape on purpose: its last step makes the open eyes
  // opaque again, which must not undo the fade.
  bug->runAnimEyes();
  swarm->startEscapeAnimations();
  EXPECT_FALSE(swarm->getGroupEnabled());
  game.wait(0.95f);
  EXPECT_EQ(bug->getOpacity(), 0);
  for (const char* overlay : {"games_pipis_bug_eyes_1.png", "games_pipis_bug_eyes_2.png",
                              "games_pipis_bug_wings_1.png", "games_pipis_bug_wings_2.png"})
    EXPECT_EQ(opacity(overlay), 0) << overlay << " would still show after the blink";
}

TEST(PipistrelloBug, NamesItsBodyByColourAndFallsBackOnTheFirst) {
  EXPECT_EQ(PipistrelloBug::pictureOf(PipistrelloBug::kColor1), "games_pipis_bug_1.png");
  EXPECT_EQ(PipistrelloBug::pictureOf(PipistrelloBug::kColor4), "games_pipis_bug_4.png");
  // There is no colour 7, so the cast makes a value outside the known ones.
  EXPECT_EQ(PipistrelloBug::pictureOf(static_cast<PipistrelloBug::BugColor>(7)), "games_pipis_bug_1.png");
}

/// The page on data of two numbers, each carried by one swarm.
class BatPage : public Test {
 protected:
  // The data is changed before the page opens, as the page takes its numbers from it.
  BatPage() {
    changeDataFields(game, "EsploraData_Numbers.xml",
                     {{"numeri_from", "2"},
                      {"numeri_to", "3"},
                      {"numeri_gruppi", "2"},
                      {"tot_gruppi", "2"},
                      {"tot_step", "2"}});
    page = &game.open<GamesPipistrelloPage>("Numbers", 10);
  }

  EsploraGroup* otherGroup() const {
    // A group's tag is the number it carries, so any group with another tag is a wrong answer.
    // Null means there is none.
    for (const auto& group : page->getEsploraGroups()) {
      if (group->getTag() != page->getCurrentNumber()) return group;
    }
    return nullptr;
  }
  // The count matches part of a file name. A cheer has EUF between number and language, so it is
  // not counted as a voice.
  int voices(int number) const { return game.sounds.count(fmt::format("NUM_{}_en", number)); }
  int cheers(int number) const { return game.sounds.count(fmt::format("NUM_{}_EUF_en", number)); }

  Game game;
  GamesPipistrelloPage* page = nullptr;
};

TEST_F(BatPage, SaysEachNumberOnceAndCheersItOnlyWhenItsSwarmIsFound) {
  EXPECT_THAT(game.host.screens(), ElementsAre("GamesPipistrello Numbers"));
  ASSERT_TRUE(game.waitUntil([&] { return page->isStepOpen(); }, 2));
  const int first = page->getCurrentNumber();
  EXPECT_EQ(voices(first), 1);

  EsploraGroup* wrong = otherGroup();
  ASSERT_TRUE(wrong);
  // A tap that could not be made is tried again at each poll, for up to 60 seconds.
  ASSERT_TRUE(game.waitUntil([&] { return tapGroup(game, *page, *wrong); }, 60));
  game.wait(0.5f);
  ASSERT_TRUE(page->isStepOpen()) << "the tap should have missed the swarm asked for";
  // The one match is the number asked for at the start, so any voice or cheer for the wrong swarm
  // would make it 2.
  EXPECT_EQ(game.sounds.count("NUM_"), 1) << "a wrong swarm is not counted aloud";

  // The poll itself does the catching, and stops once the step has closed.
  ASSERT_TRUE(game.waitUntil(
      [&] {
        catchWantedGroup(game, *page);
        return !page->isStepOpen();
      },
      60));
  EXPECT_EQ(cheers(first), 1);
  EXPECT_EQ(voices(first), 1);
  const skeleton::AnimationNode& skeleton = *page->getMascot()->getSkeleton();
  // The wings are lowered first, then the arms track is empty while the body cheers, and at last
  // the wings go up as the body returns to breathing. The waits follow that order, so each must
  // succeed before the next can be checked.
  EXPECT_EQ(skeleton.currentAnimation(BruminoObject::kArmsTrack), "wings_down");
  ASSERT_TRUE(
      game.waitUntil([&] { return skeleton.currentAnimation(BruminoObject::kArmsTrack).empty(); }, 1));
  EXPECT_THAT(std::string(skeleton.currentAnimation(BruminoObject::kBodyTrack)),
              AnyOf("happy_1", "happy_2", "happy_3", "wink"));
  ASSERT_TRUE(
      game.waitUntil([&] { return skeleton.currentAnimation(BruminoObject::kArmsTrack) == "wings_up"; }, 3));
  EXPECT_EQ(skeleton.currentAnimation(BruminoObject::kBodyTrack), "idle_breath");

  ASSERT_TRUE(game.waitUntil([&] { return page->isStepOpen(); }, 3));
  const int second = page->getCurrentNumber();
  // With only 2 and 3 in the data, the second number must be the one not yet asked: 3 after 2, or
  // 2 after 3.
  EXPECT_NE(second, first);
  EXPECT_EQ(voices(second), 1);
}

}  // namespace
}  // namespace fennimo
