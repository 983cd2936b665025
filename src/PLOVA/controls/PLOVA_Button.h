#pragma once

#include <optional>
#include <string>

#include "PLOVA/controls/PLOVA_LabelTTF.h"
#include "PLOVA/controls/PLOVA_TouchObject.h"

namespace fennimo {

/// How a button without an overlay looks while it is pressed.
enum class enumPressEffect { Darken = 0, Shrink = 1, ElasticShrink = 2, None };

/// A push-button or an on/off switch, with a press look, a tap sound and an optional label. It takes the
/// scale with which it enters the stage as its scale at rest.
class PLOVA_Button : public PLOVA_TouchObject {
 public:
  /// An `overlay` shows in place of the image while the button is pressed or switched on. A `soundTap`
  /// replaces the two-part tap sound.
  explicit PLOVA_Button(const std::string& image, const std::string& overlay = {}, std::string soundTap = {});

  void onEnter() override;

  void setEffect(enumPressEffect effect) { effect_ = effect; }
  void setNoSound(bool silent) { noSound_ = silent; }

  /// True makes each press turn the button on or off.
  void setSwitchModality(bool isSwitch) { switchModality_ = isSwitch; }
  bool getSwitchState() const { return switchState_; }
  void setSwitchState(bool on);

  /// The colour of the labels that `setText` makes from now on; black by default.
  void setLabelColor(Color color) { labelColor_ = color; }
  /// Puts `label` on the button, in capitals and with a shadow, in place of any earlier one.
  void setText(const RefPtr<PLOVA_LabelTTF>& label, HAlign alignment = HAlign::Center);
  /// The same with a new label, wrapped to the button's width.
  void setText(const std::string& text, const _csFont& font, float size, HAlign alignment = HAlign::Center);

 protected:
  void eventPressedInternal(const Touch& touch) override;
  void eventReleasedInternal(const Touch& touch) override;
  void eventCancelledInternal(const Touch& touch) override;

 private:
  void showPressed(bool pressed);
  void animPressed();
  void animReleased();
  void runLook(ActionPtr look);

  RefPtr<Sprite> overlay_;
  std::string soundTap_;
  Vec2 restScale_{1, 1};
  std::optional<Color> restColor_;  ///< Set for as long as the button is darkened.
  Color labelColor_ = kBlack;
  enumPressEffect effect_ = enumPressEffect::Shrink;
  bool noSound_ = false;
  bool switchModality_ = false;
  bool switchState_ = false;
};

}  // namespace fennimo
