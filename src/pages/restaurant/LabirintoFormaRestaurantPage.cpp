/*
 * Adds a balloon celebration and screen tracking once the setup of LabirintoFormaBasePage has
 * succeeded.
 */
#include "pages/restaurant/LabirintoFormaRestaurantPage.h"

namespace fennimo {

bool LabirintoFormaRestaurantPage::init() {
  if (!LabirintoFormaBasePage::init()) return false;
  addCelebration({.pictures = balloonSet("ball_", 6)});
  trackScreen("Labirinto Forma Restaurant");
  return true;
}

}  // namespace fennimo
