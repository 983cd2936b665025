/*
 * Covers two shape mazes of the farm: the dogs' must report its end and leave when it has no data,
 * and the goats' must give the right tractor to each of its goats.
 */
#include <gmock/gmock.h>

#include "players/MazePlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kDogs = 5, kGoats = 6;

TEST(CaneForma, WithoutDataItCelebratesAndLeaves) {
  Game game;
  game.addFixture("LabirintoData_Farm.xml", "");
  game.enter("Farm", kDogs);
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_TRUE(game.waitUntil([&] { return !game.page<LabirintoPage>(); }));
}

TEST(CapraForma, OnlyTheSecondGoatDrivesTheSecondTractor) {
  // A path of two cells side by side, which fits the grid of one row and two columns below. It is
  // put in three times to get three goats.
  const std::string path = R"(<percorso id="4" atlas="skin_ROMBO_Farm" skinPersonaggio="capra">
                                <casella r="0" c="0"/><casella r="0" c="1"/></percorso>)";
  Game game;
  game.addFixture("LabirintoData_Farm.xml",
                  R"(<data><key id="6" r="1" c="2" mode="forma"><steps><step id="1" diff="1"/></steps>
                     <livello id="1" diff="1"><percorsi>)" +
                      path + path + path + "</percorsi></livello></key></data>");
  auto& page = game.open<LabirintoPage>("Farm", kGoats);

  std::vector<std::string> tractors;
  for (BruminoObject* goat : page.getPersonaggiList()) {
    // The tractor is a sprite somewhere beneath the goat's skeleton, so it is searched for there.
    // The names are gathered in the goats' order, which makes the third entry show that the second
    // tractor is not used again.
    for (const Sprite* tractor : findAll<Sprite>(*goat->getSkeleton()))
      tractors.push_back(tractor->getFileName());
  }
  EXPECT_THAT(tractors, ElementsAre("for_capre_trattore01.png", "for_capre_trattore02.png",
                                    "for_capre_trattore01.png"));
}

}  // namespace
}  // namespace fennimo
