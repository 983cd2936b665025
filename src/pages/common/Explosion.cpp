/*
 * Sounds a firework before trying to load the burst, so a failed load still bangs but adds nothing
 * to the parent.
 */
#include "pages/common/Explosion.h"

#include "core/Sounds.h"

namespace fennimo {

PLOVA_SkeletonNode* explodeAt(Node& parent, Vec2 position, int z) {
  playSound(oneOfSounds("fireworks_", 4));
  const auto burst = create<PLOVA_SkeletonNode>("scoppio_cuoricioso.skel", "scoppio_cuoricioso.atlas", true);
  if (!burst) return nullptr;
  burst->setPosition(position);
  burst->getSkeleton()->play(0, "animation");
  return parent.addChild(burst, z);
}

}  // namespace fennimo
