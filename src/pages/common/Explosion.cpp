#include "pages/common/Explosion.h"

namespace fennimo {

PLOVA_SkeletonNode* addExplosion(Node& parent, Vec2 at, int z) {
  const auto explosion =
      create<PLOVA_SkeletonNode>("scoppio_cuoricioso.skel", "scoppio_cuoricioso.atlas", /*touchFree=*/true);
  if (!explosion) return nullptr;
  explosion->setPosition(at);
  explosion->getSkeleton()->play(0, "animation");
  return parent.addChild(explosion, z);
}

}  // namespace fennimo
