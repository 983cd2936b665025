/*
 * Gives the shape maze of its base class a balloon celebration and a screen name.
 */
#include "pages/jungle/LabirintoFormaJunglePage.h"

namespace fennimo {

bool LabirintoFormaJunglePage::init() {
  if (!LabirintoFormaBasePage::init()) return false;
  addCelebration({.pictures = balloonSet("tesoro", 6)});
  trackScreen("OrdinamentoEsplora Jungle");
  return true;
}

}  // namespace fennimo
