/*
 * Adds a balloon celebration and a screen name to the shape maze of its base class.
 */
#include "pages/farm/LabirintoCaneFormaPage.h"

namespace fennimo {

bool LabirintoCaneFormaPage::init() {
  if (!LabirintoFormaBasePage::init()) return false;
  addCelebration({.pictures = balloonSet("salato", 5)});
  trackScreen("LabirintoCaneForma Farm");
  return true;
}

}  // namespace fennimo
