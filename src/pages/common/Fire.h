#pragma once

#include <string>

#include "PLOVA/Prelude.h"
#include "engine/scene/Sprite.h"

/// A fire ("fuoco") that flickers and crackles until it is put out.
namespace fennimo {

/// One flicker of `fire` and of its second flame, its first child, which is made from `secondFlame` when
/// the fire has none. Both are mirrored and sized at random: the fire between 0.7 and 1 times `scale`. At
/// the flicker's end the next one begins, until the fire's actions are stopped.
void runAnimFuoco(Sprite& fire, const std::string& secondFlame, float scale);

/// Puts `fire` out: it and its second flame fade away within 0.1 s after `delay`, and flicker no more.
void putOutFire(Sprite& fire, float delay);

/// A sound that a node plays again and again, as a fire crackles. Each round stops the one before, so that
/// no copy lasts longer than its owner, which it stops on going.
class LoopSound {
 public:
  /// The tag of the node's action that plays the rounds.
  static constexpr int kActionTag = 8756;

  LoopSound() = default;
  LoopSound(const LoopSound&) = delete;
  LoopSound& operator=(const LoopSound&) = delete;
  ~LoopSound() { stopEffect(); }

  /// `player` plays `file` now and every `interval` seconds, until `stop`. It must live as long as this.
  void startLoopSoundAction(Node& player, const std::string& file, float interval);
  /// Stops the rounds and the sound.
  void stopLoopSound();
  /// The sound of the latest round; -1 when none plays.
  int getId() const { return id_; }

 private:
  void playLoopSound(const std::string& file);
  void stopEffect() const;

  Node* player_ = nullptr;
  int id_ = -1;
};

}  // namespace fennimo
