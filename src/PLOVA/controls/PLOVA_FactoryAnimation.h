#pragma once

#include <string>
#include <type_traits>

#include "PLOVA/Prelude.h"

namespace fennimo {

/// Ready-made animations. Each starts at once on `node`, from the scale that the node has.
class PLOVA_FactoryAnimation {
 public:
  PLOVA_FactoryAnimation() = delete;

  /// Plays the sound effect `file` now. As a step of a sequence, see `soundEffect`.
  static void funcPlayEffect(const std::string& file);

  /// Turns a card over in 0.6 s and leaves it mirrored. `middleAction` runs while it stands on edge.
  static void runFlipSkew(Node* node, ActionPtr middleAction, ActionPtr endAction = nullptr);
  /// After `delaySeconds`, swells by 5 % and back in 1.2 s.
  static void runZoomInOut(Node* node, float delaySeconds, bool forever = false);
  /// After `delaySeconds`, rocks 8 degrees to either side of upright in 1.6 s.
  static void runRotationLeftRight(Node* node, float delaySeconds, bool forever = false);
  /// After `delaySeconds`, calls `member` of `node`.
  template <class Owner>
  static void runFunctionAfter(float delaySeconds, void (Owner::*member)(),
                               std::type_identity_t<Owner>* node) {
    node->runAfter(delaySeconds, callback(node, member));
  }
};

/// The step of a sequence that plays a sound effect: `sequence(delay(1), soundEffect("puff.mp3"))`.
ActionPtr soundEffect(std::string file);

}  // namespace fennimo
