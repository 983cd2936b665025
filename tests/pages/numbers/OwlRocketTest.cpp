// The little owl's rocket: the countdown, and rounds held to the sky that the positions file gives them.

#include <gmock/gmock.h>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "engine/scene/Label.h"
#include "players/RocketPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

// Used both as the key id in the written data and as the number of the page opened, so the two
// cannot drift apart.
constexpr int kKey = 16;

// Gives each test its own rounds and its own sky, then shoots by tapping whatever object is in
// reach. Each open() enters a page anew, so a test goes on with the reference that the latest call
// returned.
class OwlRocket : public Test {
 protected:
  /// Rounds of `counters`, by their ids, and a positions file whose three variants all give layer n
  /// `places[n - 1]` places: none for a layer that is missing, and no file at all without layers.
  GamesCivettaPage& open(const std::map<int, std::string>& counters, const std::vector<int>& places) {
    std::string steps;
    // The map runs through its ids in rising order, so the steps are written in that order
    // whatever the order in the test.
    for (const auto& [id, counter] : counters)
      steps += fmt::format(R"(<step id="{}" counter="{}"/>)", id, counter);
    game.addFixture("counterData_Numbers.xml",
                    fmt::format(R"(<data><key id="{}"><steps>{}</steps></key></data>)", kKey, steps));
    std::string layers;
    for (int k = 1; k <= std::ssize(places); ++k) {
      // Layer ids start at 1 while `places` starts at 0. A layer with no places is still written,
      // as an empty step.
      layers += fmt::format(R"(<step id="{}">)", k);
      // Where they are in sight once they have come down.
      const float top = 576 * (k - 1) + (k > 1 ? 800 - 0.17f * 3456 : 800);
      for (int i = 0; i < places[k - 1]; ++i)
        layers += fmt::format(R"(<position posX="{}" posY="{}"/>)", 830 + 170 * (i % 5), top - 200 * (i / 5));
      layers += "</step>";
    }
    std::string variants;
    // The three variants are alike, so the result does not hang on which one the page takes.
    for (int v = 1; v <= 3; ++v) variants += fmt::format(R"(<variante id="{}">{}</variante>)", v, layers);
    game.addFixture("civettaData.xml", places.empty() ? "" : "<data>" + variants + "</data>");
    return game.open<GamesCivettaPage>("Numbers", kKey);
  }

  /// What the display on the rocket shows.
  static std::string display(const GamesCivettaPage& page) {
    for (const auto* part : page.childrenOfType<Sprite>()) {
      if (part->getFileName() != "games_civetta_razzo_back.png") continue;
      // Returns at the first label found; the loop is just a way to reach it.
      for (const auto* label : part->childrenOfType<Label>()) return label->getString();
    }
    return "";
  }

  /// Taps until the round has no object left to shoot.
  void shootAll(GamesCivettaPage& page) {
    // The last shot may bring on the next round. Remembering the round keeps the loop from
    // shooting into that one, whose count starts again.
    const int round = page.getNstep();
    while (page.getNstep() == round && page.getShot() < page.getTarget()) {
      // A failure here returns from the helper, so the tap below does not dereference an empty
      // point.
      ASSERT_TRUE(game.waitUntil([&] { return shootablePoint(page).has_value(); }, 5));
      game.tap(*shootablePoint(page));
    }
  }

  Game game;
};

TEST_F(OwlRocket, CountsDownAloudATapAtATimeThenTakesOff) {
  // Equal bounds fix the target at 3, while ten places leave room for more.
  auto& page = open({{1, "3,3"}}, {10});
  EXPECT_THAT(game.host.screens(), ElementsAre("GamesCivetta Numbers"));
  EXPECT_EQ(page.getTarget(), 3);
  EXPECT_EQ(shootablePoint(page), std::nullopt) << "out of reach until the sky has moved";
  ASSERT_TRUE(game.waitUntil([&] { return shootablePoint(page).has_value(); }, 2.5f));

  const Vec2 first = *shootablePoint(page);
  game.tap(first);
  // The same point is tapped twice in a row, so the second tap meets the object that has just been
  // hit.
  game.tap(first);
  EXPECT_EQ(page.getShot(), 1) << "a tap on the way out counts no more";
  // The display and the voice give what is left, 3 - 1 = 2, and not what has been shot.
  EXPECT_EQ(display(page), "2");
  EXPECT_EQ(game.sounds.count("NUM_2_en"), 1);

  shootAll(page);
  EXPECT_EQ(display(page), "0");
  EXPECT_EQ(game.sounds.count("NUM_0_en"), 1);
  game.wait(1.1f);
  EXPECT_EQ(game.sounds.count("games_civetta_razzo.mp3"), 1);
  // 1.1 + 4.2 puts this at 5.3 s after the last shot, and the next wait at 5.6 s: the end is
  // reported between the two.
  game.wait(4.2f);
  EXPECT_FALSE(game.hasReportedEnd());
  game.wait(0.3f);
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_EQ(game.sounds.count("NUM_0_EUF"), 1);
  const auto dances = [&] {
    const BruminoInput state = page.getMascot()->getState();
    return state == INPUT_DANCE1 || state == INPUT_DANCE2;
  };
  // The wait runs its full 5 s and returns false if neither dance state was seen.
  EXPECT_FALSE(game.waitUntil(dances, 5)) << "no dance before the celebration is over";
}

TEST_F(OwlRocket, HoldsARoundToItsPlacesAndToAtLeastOneObject) {
  // Each case is counter, places, target. Places cap the count (5 on 2 gives 2, 12 on 10 gives
  // 10), nought or nothing is raised to 1, and a single number stands for both bounds. The upper
  // bound in the last case is the largest 32-bit int, which arithmetic on the range must not
  // overflow.
  for (auto [counter, places, target] :
       {std::tuple{"5,5", 2, 2}, {"0,0", 4, 1}, {"", 4, 1}, {"7", 10, 7}, {"12,2147483647", 10, 10}}) {
    auto& page = open({{1, counter}}, {places});
    EXPECT_EQ(page.getTarget(), target) << counter;
    EXPECT_THAT(page.getStepObjects(), SizeIs(target));
  }
}

TEST_F(OwlRocket, CountsOnlyTheObjectsWhosePicturesExist) {
  // The same object loses its picture in each of the three variants, so whichever is used has two
  // of its three objects left.
  for (int v = 1; v <= 3; ++v) game.addFixture(fmt::format("games_civetta_obj_{}_1_2.png", v), "");
  auto& page = open({{1, "3,3"}}, {3});
  EXPECT_EQ(page.getTarget(), 2);
  EXPECT_EQ(display(page), "2");
  shootAll(page);
  game.wait(1.1f);
  EXPECT_EQ(game.sounds.count("games_civetta_razzo.mp3"), 1);
}

TEST_F(OwlRocket, LeavesOutALayerWithoutPlacesAndTakesOffWithoutAny) {
  auto& page = open({{1, "1,1"}, {2, "2,2"}, {3, "1,1"}}, {3, 0, 3});
  // Round 2 falls on the layer without places and is left out, so one round follows round 1. It
  // keeps its number 3.
  EXPECT_EQ(page.getStepsLeft(), 1);
  shootAll(page);
  ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == 3; }, 1.1f));
  EXPECT_EQ(page.getTarget(), 1);
  shootAll(page);
  game.wait(1.1f);
  EXPECT_EQ(game.sounds.count("games_civetta_razzo.mp3"), 1);

  open({{1, "1,1"}}, {});
  // One take-off from the game above and one from this page, which has nothing to shoot and starts
  // it on opening.
  EXPECT_EQ(game.sounds.count("games_civetta_razzo.mp3"), 2);
  game.wait(4.6f);
  EXPECT_TRUE(game.hasReportedEnd());
}

}  // namespace
}  // namespace fennimo
