/*
 * Extends the base maze with a celebration and, in each round, a tractor for every character.
 */
#include "pages/farm/LabirintoCapraFormaPage.h"

namespace fennimo {

bool LabirintoCapraFormaPage::init() {
  if (!LabirintoFormaBasePage::init()) return false;
  addCelebration({.pictures = balloonSet("verdura", 5)});
  trackScreen("LabirintoCapraForma Farm");
  return true;
}

bool LabirintoCapraFormaPage::nextStep() {
  if (!LabirintoFormaBasePage::nextStep()) return false;
  for (int i = 0; BruminoObject * goat : getPersonaggiList()) {
    // As part of the skeleton it turns round with its driver.
    Sprite* tractor = addSprite(*goat->getSkeleton(),
                                i++ == 1 ? "for_capre_trattore02.png" : "for_capre_trattore01.png", {});
    // Scale first, since the bounding box includes it: a picture 20 high becomes 160 and is
    // lowered by 80.
    tractor->setScale(8);
    tractor->setPositionY(-0.5f * tractor->getBoundingBox().size.height);
  }
  return true;
}

}  // namespace fennimo
