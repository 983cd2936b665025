/*
 * Keeps a fire alive by chaining flickers, and repeats a sound from a timed action on a node. A
 * flicker cross-fades two pictures and ends by starting the next, so stopping the fire's actions
 * breaks the chain.
 */
#include "pages/common/Fire.h"

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "core/Layout.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

/// 0 to 1 in 10000 steps.
float r() { return static_cast<float>(random32() % 10000) / 9999; }

// Takes the absolute value first, so an earlier mirroring does not influence this draw.
void mirrorAtRandom(Node& node) { node.setScaleX(std::abs(node.getScaleX()) * (random32() & 1 ? -1 : 1)); }

Node& secondFlameOf(Sprite& fire, const std::string& picture) {
  if (!fire.getChildren().empty()) return *fire.getChildren().front();
  Sprite* flame = addSprite(fire, picture, {fire.getContentSize().width / 2, 0}, 0, {0.5f, 0});
  flame->setOpacity(0);
  return *flame;
}

}  // namespace

// The size is set before the mirroring, which only picks the sign of the x scale. With a `scale`
// of 2 the fire gets between 1.4 and 2.
void runAnimFuoco(Sprite& fire, const std::string& secondFlame, float scale) {
  Node& flame = secondFlameOf(fire, secondFlame);
  fire.setScale(0.7f * scale + (scale - 0.7f * scale) * r());
  flame.setScale(0.9f + 0.2f * r());
  mirrorAtRandom(fire);
  mirrorAtRandom(flame);
  const float a = 0.2f + 0.15f * r();
  const float b = 0.2f + 0.15f * r();
  fire.runAction(sequence(fadeTo(a, 0), fadeTo(b, 255),
                          call([&fire, secondFlame, scale] { runAnimFuoco(fire, secondFlame, scale); })));
  // The same two times in opposite order: both sequences last a + b, so the second flame is done
  // when the fire's callback starts the next flicker.
  flame.runAction(sequence(fadeTo(b, 255), fadeTo(a, 0)));
}

// The parameter hides the action of the same name, hence `engine::delay` below.
void putOutFire(Sprite& fire, float delay) {
  std::vector<Node*> flames{&fire};
  for (const auto& flame : fire.getChildren()) flames.push_back(flame.get());
  for (Node* flame : flames) {
    // The flicker fades too, so it must not have the last word.
    flame->runAction(sequence(engine::delay(delay), fadeTo(0.1f, 0), callWithNode([](Node& node) {
                                node.stopAllActions();
                                node.setOpacity(0);
                              })));
  }
}

// Stopping first keeps a second start from leaving two loops running. The call precedes the delay,
// so the first round sounds at once.
void LoopSound::startLoopSoundAction(Node& player, const std::string& file, float interval) {
  stopLoopSound();
  player_ = &player;
  player.runAction(repeatForever(sequence(call([this, file] { playLoopSound(file); }), delay(interval))),
                   kActionTag);
}

void LoopSound::playLoopSound(const std::string& file) {
  stopEffect();
  id_ = PLOVA_AudioEngine::sharedInstance().playEffect(file);
}

// May be called before any start, while `player_` is still null.
void LoopSound::stopLoopSound() {
  if (player_) player_->stopActionByTag(kActionTag);
  stopEffect();
  id_ = -1;
}

void LoopSound::stopEffect() const { PLOVA_AudioEngine::sharedInstance().stopEffect(id_); }

}  // namespace fennimo
