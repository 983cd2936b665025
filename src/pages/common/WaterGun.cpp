/*
 * Fires a shot from a gun's muzzle and flashes a splash; the caller lines the two up through their
 * delays.
 */
#include "pages/common/WaterGun.h"

#include "core/Layout.h"

namespace fennimo {

Sprite* shootAt(Node& gun, const Shot& shot, Vec2 target, float scale) {
  Node& parent = *gun.getParent();
  // For a box of 100 by 200 the default muzzle lies 65 right of the gun's position and 10 below
  // it.
  Sprite* flying =
      addSprite(parent, shot.picture, gun.getPosition() + gun.getBoundingBox().size.at(shot.muzzle), shot.z);
  flying->setScale(0);
  flying->runAction(
      sequence(delay(shot.delay),
               spawn(easeInOut(moveTo(shot.seconds, target), 0.4f), scaleTo(shot.growSeconds, scale)),
               fadeOut(0.1f), removeSelf()));
  return flying;
}

Sprite* splashAt(Node& parent, const std::string& picture, Vec2 at, float delay, int z) {
  Sprite* splash = addSprite(parent, picture, at, z);
  splash->setOpacity(0);
  // The parameter `delay` hides the function of that name, hence the `engine::`.
  splash->runAction(sequence(engine::delay(delay), fadeIn(0.1f), fadeOut(0.2f), removeSelf()));
  return splash;
}

}  // namespace fennimo
