/*
 * Enters the hub of a simulated game after its adverts or store have been served and fetched, then
 * taps the button that the test has made visible by hand. What was served decides the outcome: an
 * advert's link opens once the gate is passed, while a store opens its panel.
 */
#include "menus/OtherGamesButton.h"

#include "PLOVA/panels/PLOVA_Store_Panel.h"
#include "PLOVA/promo/PromoGame.h"
#include "core/GameManager.h"

namespace fennimo {
namespace {

/// Nothing in the game shows the button.
OtherGamesButton& reveal(PromoGame& game) {
  game.open(GameManager::kHubName);
  auto& button = *game.find<OtherGamesButton>();
  // The first tap goes to the button while it is still hidden, so an open gate here would mean
  // that a hidden button takes taps.
  game.tap(button);
  EXPECT_FALSE(game.isGateOpen());
  button.setVisible(true);
  return button;
}

TEST(OtherGamesButton, LeadsThroughTheGateToTheAdvertThatItShows) {
  PromoGame game;
  game.serveAdverts(1, advertItem("owl", game.servePicture("/owl.png")));
  game.fetch();
  game.tap(reveal(game));
  EXPECT_THAT(game.host.links(), IsEmpty());
  game.passGate();
  EXPECT_THAT(game.host.links(), ElementsAre("market://owl"));
}

TEST(OtherGamesButton, OpensTheStoreWhenItsPicturesAreHere) {
  PromoGame game;
  game.serveStore(1, storeBanner("owl", game.servePicture("/owl.png")),
                  storeSection("Birds", storeIcon("wren", game.servePicture("/wren.png"))));
  game.fetch();
  game.tap(reveal(game));
  EXPECT_NE(game.find<PLOVA_Store_Panel>(), nullptr);
}

}  // namespace
}  // namespace fennimo
