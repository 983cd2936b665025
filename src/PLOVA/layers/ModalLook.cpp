#include "PLOVA/layers/ModalLook.h"

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "engine/scene/Sprite.h"

namespace fennimo::modal {
namespace {

constexpr int kSlideTag = 8400;
constexpr char filename_back_gray[] = "ui_bckgrayalpha.png";

/// Moves add up, so each slide ends the one before it.
void slide(Node& panel, ActionPtr move) {
  PLOVA_AudioEngine::sharedInstance().playEffect("boing.mp3");
  panel.stopActionByTag(kSlideTag);
  panel.runAction(std::move(move), kSlideTag);
}

}  // namespace

RefPtr<Node> makeVeil(Size size) {
  const auto veil = makeSprite(filename_back_gray);
  veil->setContentSize(size);
  veil->setPosition(size.middle());
  return veil;
}

void slideIn(Node& panel, Vec2 position, float elasticForce) {
  slide(panel, elasticOut(moveTo(1, position), elasticForce));
}

void nod(Node& panel, Vec2 position) {
  slide(panel,
        sequence(moveTo(0.1f, position + Vec2{0, -48}), elasticOut(moveTo(0.8f, position), kElasticForce)));
}

void slideOutAndRemove(Node& panel, Vec2 position, Node& layer) {
  slide(panel, elasticIn(moveTo(0.3f, position), 10));
  // Run by the layer, so that it leaves even if the panel's actions are stopped.
  layer.runAction(sequence(delay(0.3f), removeSelf()));
}

}  // namespace fennimo::modal
