#pragma once

#include <box2d/b2_world_callbacks.h>

#include <optional>
#include <string_view>
#include <vector>

#include "templates/ActivityPage.h"
#include "templates/PioggiaRUBENode.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The rain ("pioggia") template. The child drags the mascot by the umbrella that it holds, to save the drops
/// that fall before they reach the ground. The game ends when enough are saved, and cannot be lost.
class PioggiaBasePage : public WithMascot<ActivityPage>, private b2ContactListener {
 public:
  /// Builds the whole game from the world's data; a page only adds its screen name.
  bool init() override;
  void update(float seconds) override;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// Never null. With unsound data it is not playable, and the game has ended before it began.
  PioggiaRUBENode* getRubeNode() const { return rubeNode_; }
  int getSavedCount() const { return savedCount_; }

 protected:
  /// A drop has touched the umbrella. The world is in the middle of a step: leave its bodies alone.
  virtual void eventPersonaggioCollide(PersonaggioRube*) {}
  void eventGameEnded() override;
  void eventShowHint() override;
  void eventHideHint() override;

  /// The picture of a drop of this kind.
  const std::string& pictureOf(const PersonaggioRube& drop) const;
  /// Pins the umbrella's body to a bone of the mascot, offset by the data's factors of the umbrella's size.
  /// `update` pins it to the hand, "MANO DESTRA".
  void holdOmbrello(std::string_view bone);

  const modelPackConfigPioggia config_;

 private:
  /// The finger that holds the umbrella, and where it last was.
  struct Drag {
    int finger;
    Vec2 location;
  };

  void addPhysics();
  void addHolder();

  /// Starts one more drop on its way after `seconds`.
  void launchPersonaggio(float seconds);
  PersonaggioRube* getRandomPersonaggio();
  void startPersonaggio(PersonaggioRube& drop);
  void announce(const PersonaggioRube& drop, float x, float wait, float linger);
  void timerDifficultyTick();

  void splash(float x);
  void BeginContact(b2Contact* contact) override;
  void grabOmbrello(const Touch& touch);

  RefPtr<PioggiaRUBENode> rubeNode_;
  std::optional<Drag> drag_;
  std::vector<PersonaggioRube*> undrawn_;  ///< Every drop has its turn before any has another.
  int chains_ = 0;  ///< How many drops are under way at once; each that lands launches the next.
  int ticks_ = 0;
  float longestStartDelay_ = 1.5f;
  int savedCount_ = 0;
};

}  // namespace fennimo
