// What every colour-by-dots page shares.

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "pages/common/ColourByDotsPage.h"
#include "players/ColourByDotsPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

struct ColouringGame {
  std::string_view world;
  int key;
  std::string_view firstButtons;  ///< The picture of button 1, with "{}" for its number.
};

class AColourWithoutAButton : public TestWithParam<ColouringGame> {};

// Buttons 1 and 2 cannot be shown here, so the page must leave their numbers out of the colours it
// uses, count the areas of those colours as done, and still play to its end.
TEST_P(AColourWithoutAButton, ComesColouredInAndTheRestIsPlayed) {
  const ColouringGame& colouring = GetParam();
  Game game;
  // An empty file stands in for each of the two pictures, so "games_corvo_btn_{}.png" breaks as
  // "games_corvo_btn_1.png" and "games_corvo_btn_2.png". This has to come before the page opens
  // and loads them.
  for (int n : {1, 2}) game.addFixture(fmt::format(fmt::runtime(colouring.firstButtons), n), "");
  auto& page = game.open<ColourByDotsPage>(std::string(colouring.world), colouring.key);
  EXPECT_THAT(page.getUsedColors(), Each(Gt(2)));

  // The areas of those colours already have them.
  const PLOVA_BucketPaint& bucket = page.getPicture().bucket();
  const auto unpickable = std::ranges::count_if(
      bucket.getDotsVector(), [&](Pixel dot) { return numberOfColour(page, bucket.colorOfDot(dot)) <= 2; });
  // With no such area the comparison below would hold without showing anything.
  ASSERT_GT(unpickable, 0) << "the picture has areas of those colours";
  // The counter holds the areas still to colour: 10 dots of which 3 have an unpickable colour must
  // give 7.
  EXPECT_EQ(bucket.getAreaCounter(), std::ssize(bucket.getDotsVector()) - unpickable);

  // The limit on moves turns a game that cannot end into a failure rather than an endless loop.
  for (int move = 0; move < 200 && !game.hasReportedEnd(); ++move) colourOneDot(game, page);
  EXPECT_TRUE(page.getPicture().isShowingFinal());
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_THAT(takeBadAssets(), Contains(fmt::format(fmt::runtime(colouring.firstButtons), 2)));
}

INSTANTIATE_TEST_SUITE_P(, AColourWithoutAButton,
                         Values(ColouringGame{"Numbers", 9, "games_corvo_btn_{}.png"},
                                ColouringGame{"Dinosaurs", 7, "Game_Pachycephalosaurus_secchiello{}.png"},
                                ColouringGame{"Savana", 1, "Game_Ippopotamo_btn_off0{}.png"}),
                         [](const auto& info) { return std::string(info.param.world); });

}  // namespace
}  // namespace fennimo
