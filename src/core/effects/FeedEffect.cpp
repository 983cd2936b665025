/*
 * Makes crumbs and throws them from an eater's mouth. `addCrumbs` builds them at rest;
 * `playFeedEffect` then gives each its own random flight, at whose end the crumb removes itself.
 */
#include "core/effects/FeedEffect.h"

#include "core/Layout.h"
#include "core/Sounds.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

constexpr int kCrumbs = 12;
constexpr int kCrumbZ = 100;

struct Fleck {
  float percent;
  float x, y;
};
constexpr Fleck kFlecks[] = {{30, 0.25f, 0.25f}, {15, 0.75f, 0.25f}, {8, 0.75f, 0.75f}};

// Cycles through three pictures, so crumb 4 uses number 1 again.
std::string crumbPicture(int number) { return fmt::format("pezzo_{}_FeedPage.png", number % 3); }

}  // namespace

std::vector<Node*> addCrumbs(Node& parent, Vec2 position, int z, float height, const FeedColors& colors) {
  std::vector<Node*> crumbs;
  for (int i = 0; i < kCrumbs; ++i) {
    Sprite* crumb = addSprite(parent, crumbPicture(i), position, z);
    // A picture without height keeps its scale, which avoids a division by zero.
    if (const float natural = crumb->getContentSize().height; natural > 0) crumb->setScale(height / natural);
    crumb->setRotation(randomUnit() * 360);
    crumb->setColor(colors[0]);
    // The flecks are children of the crumb; without this they would stay opaque while it fades.
    crumb->setCascadeOpacityEnabled(true);
    for (int k = 0; const Fleck& look : kFlecks) {
      Sprite* fleck = addSprite(*crumb, crumbPicture(k), pointInContent(*crumb, look.x, look.y));
      scaleToHeightPercent(*fleck, *crumb, look.percent);
      // `k` moves on here, after the picture was chosen: the first fleck has picture 0 and
      // `colors[1]`, since `colors[0]` is the crumb's. Three flecks use up the array, so a fourth
      // needs a longer `FeedColors`.
      fleck->setColor(colors[++k]);
    }
    crumbs.push_back(crumb);
  }
  return crumbs;
}

void playFeedEffect(Node& page, const PLOVA_SkeletonNode& eater, const FeedColors& colors, bool crunch) {
  const Size screen = winSize();
  // Read once, so crumbs in flight don't follow a mouth that moves on.
  const Vec2 mouth = eater.getSkeleton()->bonePositionIn(page, "bocca");
  for (Node* crumb : addCrumbs(page, mouth, kCrumbZ, 0.03f * screen.height, colors)) {
    const float seconds = 0.5f + 0.5f * randomUnit();
    const Vec2 offset{randomUnit() * 0.1f * screen.width, randomUnit() * 0.1f * screen.height};
    const float height = randomUnit() * 0.15f * screen.height;
    const float spin = randomUnit() * 720;
    // Jump, spin and fade share one duration, so the crumb is removed just when it has faded out.
    crumb->runAction(sequence(
        sineInOut(spawn(jumpBy(seconds, offset, height, 1), rotateBy(seconds, spin), fadeOut(seconds))),
        removeSelf()));
  }
  if (crunch) playSound(oneOfSounds("crunch", 2));
}

}  // namespace fennimo
