#pragma once

#include "PLOVA/layers/PLOVA_PanelLayer.h"

namespace fennimo {

class PLOVA_LabelTTF;

/// The parental gate: a small sum and a keypad. It is passed by the right key at the first try, and closes
/// after a few wrong ones.
class PLOVA_KidsControlPopUp : public PLOVA_PanelLayer {
 public:
  static constexpr int kZOrder = 101;
  static constexpr int kTag = 8238;

  /// The simplified gate has bigger keys, smaller sums and more attempts.
  explicit PLOVA_KidsControlPopUp(bool simplifiedRequested) : simplified_(simplifiedRequested) {}

  bool init() override;
  void runCloseAnimationAndRemove() override;

  /// Called when the gate is passed.
  void setPlayButtonPressedSelector(Selector<PLOVA_KidsControlPopUp> selector) {
    play_ = std::move(selector);
  }
  /// The sum asked for, which is also the tag of its key.
  int getAnswer() const { return answer_; }

 private:
  void addKeypad();
  void addTexts();
  void addCloseButton();
  void askNewSum();
  void ask(int a, int b);
  void btnPressed() { ++pressCount_; }
  void btnRelease(Node* key);
  void endVibration();

  Selector<PLOVA_KidsControlPopUp> play_;
  RefPtr<PLOVA_LabelTTF> sumLabel_;
  int answer_ = 0;
  int attemptsLeft_ = 3;
  int pressCount_ = 0;
  bool simplified_;
  bool passed_ = false;
};

}  // namespace fennimo
