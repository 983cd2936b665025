/*
 * Checks the nests of eggs from the inside out: first how a nest lays out its eggs for a given
 * number, then how it hops and scatters on stage, and last the page that asks the player for nests
 * by number. The layout tests need no running scene, while the others step the game's clock and
 * watch the eggs' positions. On the page, a nest's tag is the number it stands for, and its
 * enabled flag tells whether it is still to be found. A step must be open before the wanted number
 * is read and a nest is caught.
 */
#include "pages/dinosaurs/GamesOviraptorPage.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "pages/dinosaurs/OviraptorEgg.h"
#include "pages/dinosaurs/OviraptorEggGroup.h"
#include "players/ExplorePlayer.h"
#include "support/DataFields.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

/// The eggs of a nest by their rows: the heights at which they stand, lowest first.
std::vector<std::vector<const CountedThing*>> rowsOf(const OviraptorEggGroup& nest) {
  std::vector<std::vector<const CountedThing*>> rows;
  std::vector<const CountedThing*> eggs(nest.getThings().begin(), nest.getThings().end());
  // Ordering by height first and then from left to right puts the eggs of a row next to each
  // other, which the grouping below relies on.
  std::ranges::sort(eggs, [](auto* a, auto* b) {
    return std::pair(a->getPositionY(), a->getPositionX()) < std::pair(b->getPositionY(), b->getPositionX());
  });
  for (const CountedThing* egg : eggs) {
    // An egg at another height than the current row's first one starts a new row. The heights are
    // compared exactly, so eggs of one row must stand at the very same height.
    if (rows.empty() || rows.back().front()->getPositionY() != egg->getPositionY()) rows.emplace_back();
    rows.back().push_back(egg);
  }
  return rows;
}

struct Layout {
  int eggs;
  std::vector<int> rows;  ///< How many eggs stand in each row, front first.
};

class Nest : public TestWithParam<Layout> {
 protected:
  Game game;
};

TEST_P(Nest, StandsInOneRowBelowFiveEggsAndElseInTwoWithTheLargerHalfInFront) {
  const Layout& layout = GetParam();
  const auto nest = create<OviraptorEggGroup>(layout.eggs);
  ASSERT_TRUE(nest);
  EXPECT_EQ(nest->getNEggs(), layout.eggs);
  EXPECT_TRUE(nest->getGroupEnabled());
  EXPECT_EQ(nest->getChildren().size(), static_cast<std::size_t>(layout.eggs));

  const auto rows = rowsOf(*nest);
  std::vector<int> counts;
  for (const auto& row : rows) counts.push_back(static_cast<int>(row.size()));
  EXPECT_EQ(counts, layout.rows);
  // A nest of no eggs takes up no room, and the checks below would read a first row that does not
  // exist.
  if (rows.empty()) {
    EXPECT_EQ(nest->getContentSize(), Size());
    return;
  }

  const Size egg = rows[0][0]->getContentSize();
  const std::string picture = static_cast<const Sprite*>(rows[0][0])->getFileName();
  EXPECT_THAT(picture, StartsWith("Numeri_oviraptor_singolo0"));
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      const Sprite& shown = *row[i];
      EXPECT_EQ(shown.getFileName(), picture) << "every egg of a nest has one colour";
      EXPECT_EQ(shown.getAnchorPoint(), Vec2(0, 0));
      // The back row is shifted by half an egg. With eggs 100 wide, the front row stands at 0, 70
      // and 140 and the back row at 50 and 120, so the back eggs show in the gaps.
      const float shift = &row == &rows[0] ? 0 : 0.5f * egg.width;
      EXPECT_FLOAT_EQ(shown.getPositionX(), 0.7f * egg.width * i + shift);
      // The front row needs the higher order just when there is a row behind it; a single row
      // stays at 0.
      EXPECT_EQ(shown.getLocalZOrder(), rows.size() == 2 && &row == &rows[0] ? 1 : 0);
    }
  }
  if (rows.size() == 2) {
    EXPECT_FLOAT_EQ(rows[1][0]->getPositionY(), 0.7f * egg.height);
  }

  const CountedThing& last = *rows.back().back();
  // Either row can reach further right. With eggs 100 wide, 5 eggs end with the front row, 140 +
  // 100 = 240, while 6 end with the shifted back row, 190 + 100 = 290.
  EXPECT_FLOAT_EQ(nest->getContentSize().width,
                  std::max(rows[0].back()->getPositionX(), last.getPositionX()) + egg.width);
  EXPECT_FLOAT_EQ(nest->getContentSize().height, last.getPositionY() + egg.height);
}

INSTANTIATE_TEST_SUITE_P(Eggs, Nest,
                         Values(Layout{0, {}}, Layout{1, {1}}, Layout{4, {4}}, Layout{5, {3, 2}},
                                Layout{6, {3, 3}}, Layout{9, {5, 4}}),
                         [](const auto& info) { return std::to_string(info.param.eggs); });

TEST(OviraptorEgg, NamesItsPictureByColourAndFallsBackOnTheLast) {
  EXPECT_EQ(OviraptorEgg::pictureOf(OviraptorEgg::kColor1), "Numeri_oviraptor_singolo01.png");
  EXPECT_EQ(OviraptorEgg::pictureOf(OviraptorEgg::kColor9), "Numeri_oviraptor_singolo09.png");
  // A colour beyond the last one must still name a picture, so 12 gives the ninth.
  EXPECT_EQ(OviraptorEgg::pictureOf(static_cast<OviraptorEgg::EggColor>(12)),
            "Numeri_oviraptor_singolo09.png");
}

/// A nest alone on stage, and whether any of its eggs is off its place.
class NestOnStage : public Test {
 protected:
  void show(int eggs) {
    nest = game.show(create<OviraptorEggGroup>(eggs));
    // The places are noted before any animation starts and in the order of the nest's eggs, since
    // anEggIsUp compares them by index.
    for (const auto& egg : nest->getThings()) places.push_back(egg->getPosition());
  }
  bool anEggIsUp() const {
    for (std::size_t i = 0; i < places.size(); ++i) {
      if (nest->getThings()[i]->getPosition() != places[i]) return true;
    }
    return false;
  }
  /// How many hops begin within `seconds`.
  int hopsWithin(float seconds) {
    int hops = 0;
    bool up = false;
    for (const double end = game.seconds() + seconds; game.seconds() < end; game.step()) {
      if (anEggIsUp() && !up) ++hops;
      up = anEggIsUp();
    }
    return hops;
  }

  Game game;
  OviraptorEggGroup* nest = nullptr;
  std::vector<Vec2> places;
};

TEST_F(NestOnStage, OneEggHopsAtOnceAndTheNextAfterFourteenToTwentySeconds) {
  show(4);
  nest->startAnimations();
  EXPECT_EQ(hopsWithin(0.5f), 1);
  game.wait(0.4f);
  EXPECT_FALSE(anEggIsUp()) << "a hop ends on the spot";
  // The first two checks have used 0.9 s, so this one watches until 14.7 s and the next until 20.9
  // s, by when exactly one more hop must have begun.
  EXPECT_EQ(hopsWithin(13.8f), 0);
  EXPECT_EQ(hopsWithin(6.2f), 1);
  // The next comes no sooner than 14 s after this one, which began within the last 6.2 s.
  EXPECT_EQ(hopsWithin(7.8f), 0);
}

TEST_F(NestOnStage, ANestOfNoEggsNeverHops) {
  show(0);
  nest->startAnimations();
  game.wait(25);
  EXPECT_THAT(nest->getChildren(), IsEmpty());
  // An empty nest must not leave a timer running that would look for an egg to move.
  EXPECT_EQ(nest->getNumberOfRunningActions(), 0);
}

TEST_F(NestOnStage, AFoundNestScattersItsEggsUpAndAwayAndStaysInTheTreeUnseen) {
  show(6);
  nest->startAnimations();
  // The escape begins shortly after the first hop has started, so it has to take over from
  // animations that are already under way.
  game.wait(0.3f);
  nest->startEscapeAnimations();
  EXPECT_FALSE(nest->getGroupEnabled());
  game.wait(0.95f);
  ASSERT_EQ(nest->getChildren().size(), 6u);
  for (const auto& egg : nest->getThings()) {
    const float width = egg->getContentSize().width;
    EXPECT_EQ(egg->getOpacity(), 0);
    EXPECT_EQ(egg->getNumberOfRunningActions(), 0) << "the hops and the idle turns end with the escape";
    // Both coordinates are measured in egg widths, from one to ten, with half a unit for rounding:
    // an egg 60 wide ends between 59.5 and 600.5 each way.
    for (const float away : {egg->getPositionX(), egg->getPositionY()}) {
      EXPECT_GE(away, width - 0.5f);
      EXPECT_LE(away, 10 * width + 0.5f);
    }
  }
}

/// The page on data of two numbers, each carried by two nests.
class OviraptorPage : public Test {
 protected:
  OviraptorPage() {
    // The fields are changed before the page is opened, so that it is built from them: numbers 2
    // and 3 with two nests each make the 4 nests, and each of the 2 steps asks for one number.
    changeDataFields(game, "EsploraData_Dinosaurs.xml",
                     {{"numeri_from", "2"},
                      {"numeri_to", "3"},
                      {"numeri_gruppi", "2"},
                      {"tot_gruppi", "4"},
                      {"tot_step", "2"}});
    page = &game.open<GamesOviraptorPage>("Dinosaurs", 8);
  }

  /// Lets the player move until a nest is caught, and gives that nest.
  EsploraGroup* catchOne() {
    std::vector<EsploraGroup*> enabled;
    for (const auto& group : page->getEsploraGroups()) {
      if (group->getGroupEnabled()) enabled.push_back(group);
    }
    const auto found = [&] {
      return std::ranges::find_if(enabled, [](auto* group) { return !group->getGroupEnabled(); });
    };
    const bool caught = game.waitUntil(
        [&] {
          catchWantedGroup(game, *page);
          return found() != enabled.end();
        },
        120);
    EXPECT_TRUE(caught) << "no nest of " << page->getCurrentNumber() << " was found";
    return caught ? *found() : nullptr;
  }

  Game game;
  GamesOviraptorPage* page = nullptr;
};

TEST_F(OviraptorPage, EachNestHoldsItsNumberOfEggsAndAFoundOneIsDoneWhileItsTwinStaysOn) {
  EXPECT_THAT(game.host.screens(), ElementsAre("GamesOviraptor Dinosaurs"));
  ASSERT_THAT(page->getEsploraGroups(), SizeIs(4));
  for (const auto& group : page->getEsploraGroups()) {
    const auto* nest = dynamic_cast<const OviraptorEggGroup*>(group.get());
    ASSERT_TRUE(nest);
    EXPECT_EQ(nest->getNEggs(), nest->getTag());
    EXPECT_TRUE(nest->getParent()) << "every nest stands on a panel";
  }
  ASSERT_TRUE(game.waitUntil([&] { return page->isStepOpen(); }, 2));

  // Noted before the catch, because the page goes on to another number afterwards.
  const int first = page->getCurrentNumber();
  EsploraGroup* found = catchOne();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->getTag(), first);
  EXPECT_EQ(game.sounds.count("coin.mp3"), 1);
  // Counts the nests of the same number that can still be found. The one just caught is disabled,
  // so of two nests one must be left.
  const int twins = static_cast<int>(std::ranges::count_if(page->getEsploraGroups(), [&](const auto& group) {
    return group->getTag() == first && group->getGroupEnabled();
  }));
  EXPECT_EQ(twins, 1) << "the other nest of the number is still there";

  // The next number can be read once the page has opened its next step, which takes a moment after
  // a find.
  ASSERT_TRUE(game.waitUntil([&] { return page->isStepOpen(); }, 3));
  EXPECT_NE(page->getCurrentNumber(), first) << "a number is asked for once";
  ASSERT_TRUE(catchOne());
  EXPECT_TRUE(game.waitUntil([&] { return page->hasGameEnded(); }, 3));
  EXPECT_THAT(game.host.events(), Contains("PuzzleEnd Dinosaurs|8||0"));
}

TEST_F(OviraptorPage, TheOviraptorIsGladOfAFindAndThenBreathesAgain) {
  ASSERT_TRUE(game.waitUntil([&] { return page->isStepOpen(); }, 2));
  ASSERT_TRUE(catchOne());
  // The mascot's idle turns have voices of their own; the reaction's follows the find's.
  const auto& played = game.sounds.played();
  // Searches from the newest sound backwards for the last coin. Stepping back once in a reversed
  // range gives the sound played right after it, so the coin must be neither missing nor the
  // newest sound, which the assertion below makes sure of.
  const auto coin = std::ranges::find(played.rbegin(), played.rend(), "coin.mp3");
  ASSERT_TRUE(coin != played.rend() && coin != played.rbegin());
  EXPECT_THAT(*std::prev(coin), StartsWith("sound_pimbo_happy_"));
  const skeleton::AnimationNode& skeleton = *page->getMascot()->getSkeleton();
  EXPECT_THAT(std::string(skeleton.currentAnimation(BruminoObject::kBodyTrack)),
              AnyOf("happy_1", "happy_2", "happy_3", "wink"));
  // The reaction has to end by itself and give the body track back to the breathing.
  EXPECT_TRUE(game.waitUntil(
      [&] { return skeleton.currentAnimation(BruminoObject::kBodyTrack) == "idle_breath"; }, 3));
}

}  // namespace
}  // namespace fennimo
