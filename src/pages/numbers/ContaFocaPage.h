#pragma once

#include "pages/common/Carried.h"
#include "pages/numbers/NumbersPage.h"

namespace fennimo {

class PLOVA_TouchObject;

/// Count with the seal ("foca"): its forklift ("muletto") brings a number onto one half of a lift, and the
/// child drags penguins into the basket ("cestino") on the other half until the two hang level.
class ContaFocaPage : public NumbersPage {
 public:
  /// The tag of the page's action that leads to the balance check.
  static constexpr int kCheckTag = 123;

  bool init() override;
  void update(float seconds) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// How many penguins the round wants; 0 before the first.
  int getTarget() const { return target_; }
  /// The last is the nearest to the lift.
  const Nodes& getWaitingPenguins() const { return waiting_; }
  /// In order of arrival.
  const Nodes& getBasketPenguins() const { return basket_; }
  /// The point of the window near which a dragged penguin hops into the basket.
  Vec2 attachPoint() const;
  /// False from a balanced basket until the next round.
  bool acceptsTouches() const { return acceptsTouches_; }

 protected:
  bool nextStep() override;
  void eventGameEnded() override;

 private:
  void addLift();
  bool addMuletto();

  void driveMulettoIn(ActionPtr then = nullptr);
  /// Runs `drive` to the sound of the engine.
  void driveMuletto(ActionPtr drive, ActionPtr then = nullptr);
  void stopEffectMuletto() const;

  /// Tilts the lift by the penguins that are missing or too many.
  void moveLift(float delaySeconds = 0);
  void followLift();

  void createNewPinguino();
  void hopIntoQueue();
  void replaceHeadOfQueue();
  void putInBasket(Node& penguin);
  void pinguinoInCestino();
  void letFall(Node& penguin);

  void checkSoonIfBalanced();
  void checkCounter();
  void endStep();

  int count() const { return std::ssize(basket_); }
  bool isWithinReach(Vec2 point, Vec2 place) const;
  // In window pixels.
  Vec2 basketPlace(int index) const;
  Vec2 queuePlace(int index) const;
  Vec2 queueEntrance() const;
  Vec2 mulettoStart() const;
  Vec2 mulettoPlace() const;
  float hopHeight() const;

  RefPtr<Sprite> basketSide_, counterweightSide_, basketFront_;
  RefPtr<PLOVA_TouchObject> muletto_;
  RefPtr<Node> numberLabel_;
  Nodes waiting_, basket_;
  Carried<Node> dragged_;
  int target_ = 0;
  int mulettoSoundId_ = -1;
  bool acceptsTouches_ = true;
};

}  // namespace fennimo
