#pragma once

#include <array>

#include "pages/numbers/NumbersPage.h"

namespace fennimo {

class PLOVA_Button;

/// Count with the owl ("gufo"): it brings three balloons with a code, and the child sets the three buttons of
/// a piggy bank ("salvadanaio") to it, one press a step up, and presses the door ("porta") to open it on a
/// treasure.
class ContaGufoPage : public NumbersPage {
 public:
  /// The tag of the page's action that speaks the code.
  static constexpr int kVoicesTag = 8535;
  static constexpr int kDigits = 3;
  using Code = std::array<int, kDigits>;

  bool init() override;
  void update(float seconds) override;

  /// The round's code, left to right.
  const Code& getCode() const { return code_; }
  /// Left to right; each button's tag is the digit it shows.
  PLOVA_Button& getCodeButton(int index) const { return *buttons_[index]; }
  PLOVA_Button& getDoor() const { return *door_; }
  /// Whether every button shows its digit of the code.
  bool isCodeSet() const;
  /// Whether the door has been opened on the round's treasure.
  bool isDoorOpen() const;

 protected:
  bool nextStep() override;
  void eventShowHint() override;

 private:
  bool addPiggyBank();
  void addBalloons();
  void fetchBalloons();
  void setUpdatePosPalloncini(bool follow) { balloonsFollowHand_ = follow; }
  /// The code spoken digit by digit, the last one as given.
  void sayCode(float delaySeconds, const std::string& lastVoice);

  void btnsCodePressed(PLOVA_Button& button);
  void portaPressed();
  void bruminoPressed();
  void showLights(bool unlocked);

  Code code_{};
  std::array<RefPtr<PLOVA_Button>, kDigits> buttons_;
  std::array<RefPtr<Node>, kDigits> digitLabels_;
  RefPtr<Sprite> piggyBank_, openDoor_, treasure_, lockLight_, okLight_, balloons_;
  RefPtr<PLOVA_Button> door_;
  Vec2 balloonsHome_;
  bool balloonsFollowHand_ = false;
};

}  // namespace fennimo
