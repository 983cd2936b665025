#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "support/Game.h"
#include "support/Screen.h"

namespace fennimo {

/// A child at its wildest: taps, drags with several fingers, cancels, the back key and trips to the
/// background, mixed with some of the page's own player's moves so that it gets past the first round.
class Monkey {
 public:
  Monkey(Game& game, std::uint32_t seed) : game_(game), chance_(seed) {}

  /// Mauls `screen`, which must be on stage, coming back whenever it gets out, then heads for the hub.
  /// Gives what went wrong; empty when nothing did.
  std::string maul(const Screen& screen, double seconds);

 private:
  static constexpr int kFingers = 3;

  int below(int count) { return static_cast<int>(chance_() % count); }
  Vec2 somewhere();
  void act();
  void fiddle(int finger);
  void liftFingers();
  void playProperly();
  void answerQuestions();

  Game& game_;
  std::mt19937 chance_;  ///< Its own, so that it does not disturb the game's.
  bool down_[kFingers] = {};
};

}  // namespace fennimo
