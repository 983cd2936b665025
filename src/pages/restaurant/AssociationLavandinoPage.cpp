/*
 * Stages matching rounds on a page with a sink picture in the foreground, bubbles and a mascot.
 * Each successful nextStep sends every target in from the side it belongs to, together with a
 * basket, and then starts the fishing. Baskets, targets and pictures of placed dishes gather in
 * leaving_, and clearStep empties that list as it sends them out again.
 */
#include "pages/restaurant/AssociationLavandinoPage.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

namespace fennimo {
namespace {

/// Above the dish in the otter's hand and under the finger.
constexpr int kSinkZ = 11;
// Shared by the baskets' entrance and its whistle, which must start together.
constexpr float kBasketsAfterSeconds = 2.3f;

}  // namespace

bool AssociationLavandinoPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(10);
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_CERCHIO_Restaurant",
                       .skin = "lontra",
                       .scale = 0.37f,
                       .at = {0.46f, 0.38f},
                       .mirrored = true});
  addSprite(*this, "col_lav_BG_lavandino.png", {getscreenMiddle().x, 0}, kSinkZ, {0.5f, 0})
      ->setScale(getSfondo()->getScale());
  addBubbles();
  addCelebration({.pictures = balloonSet("ball_", 6), .modality = BalloonsModality::Rising});
  mascot_->startFSM();
  nextStep();
  trackScreen("Lavandino Restaurant");
  return true;
}

void AssociationLavandinoPage::addBubbles() {
  const Size screen = getScreenSize();
  ParticleSettings settings;
  // Without the texture the page simply goes on without bubbles.
  settings.texture = TextureCache::instance().get("bolla.png");
  if (!settings.texture) return;
  settings.maxParticles = 30;
  settings.emissionRate = 2.5f;
  settings.life = {6};
  settings.positionVariance = screen.at(0.25f, 0.05f);
  settings.speed = {20, 20};
  settings.gravity = screen.at(0, 0.026f);
  settings.startSize = {0.04f * screen.height, 0.01f * screen.height};
  settings.endSize = {0.06f * screen.height, 0.016f * screen.height};
  settings.startColor[3] = {0.2f, 0.2f};
  settings.endColor[3] = {0.5f, 0.3f};
  addChild(create<ParticleSystem>(settings), kSinkZ)
      ->setPosition(screen.at(1024 / sfondoSize().width, 300 / sfondoSize().height));
}

// A point exactly in the middle counts as left, because the comparison is strict.
float AssociationLavandinoPage::sideOf(Vec2 point) const { return point.x > sfondoSize().width / 2 ? 1 : -1; }

float AssociationLavandinoPage::beyondEdge(float side, float distance) const {
  // Of the side pieces only what the screen shows counts, or the baskets might stand out of reach.
  const float halfWidth = std::max(sfondoSize().width, visibleSfondo().size.width) / 2;
  // With a half width of 1000 on a background 2000 wide, side 1 and distance 100 give 2100, and
  // side -1 gives -100. A negative distance lies inside the edge.
  return sfondoSize().width / 2 + side * (halfWidth + distance);
}

bool AssociationLavandinoPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  for (const auto& target : assObjectListB_) bringInBasket(*target);
  runAction(sequence(delay(kBasketsAfterSeconds), soundEffect("slide_whistle_up.mp3")));
  startFishing();
  return true;
}

void AssociationLavandinoPage::bringInBasket(AssociationObject& target) {
  Sprite* basket = addProp("col_lav_BG_cestoDX.png", {}, 3, {0.5f, 0});
  const float width = basket->getContentSize().width;
  const float side = sideOf(target.getFinalPos());
  const Vec2 wayOut{side * width, 0};

  // Half a basket's width inside the edge. The final position has to be set first, since the
  // starting point is derived from it.
  target.setFinalPos({beyondEdge(side, -width / 2), target.getFinalPos().y});
  target.setPosition(target.getFinalPos() + wayOut);
  getSfondo()->addChild(&target, 0);
  basket->setFlippedX(side > 0);
  basket->setPosition(target.getPosition() - pointInContent(target, 0, 0.5f));
  for (Node* node : std::initializer_list<Node*>{&target, basket}) {
    // Target and basket make the same relative move, so they keep their alignment and the target
    // stops exactly at its final position.
    node->runAction(sequence(delay(kBasketsAfterSeconds), moveBy(0.5f, -wayOut)));
    leaving_.push_back(node);
  }
}

void AssociationLavandinoPage::showPlaced(const AssociationObject& dish, const AssociationObject& target) {
  const Vec2 place = target.getPosition();
  // Listed with the basket, so that the dish's picture leaves when the basket does.
  leaving_.push_back(addProp(dish.getFileName(), place + pointInContent(target, 0.2f * sideOf(place), 0)));
}

void AssociationLavandinoPage::clearStep() {
  // The exchange leaves the list empty at once, so the next round's nodes cannot mix with those
  // still on their way out.
  for (const auto& node : std::exchange(leaving_, {})) {
    const float x = beyondEdge(sideOf(node->getPosition()), node->getContentSize().width);
    node->runAction(sequence(delay(1), moveTo(1, {x, node->getPositionY()}), removeSelf()));
  }
}

}  // namespace fennimo
