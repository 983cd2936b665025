#pragma once

#include "PLOVA/layers/PLOVA_Layer.h"

namespace fennimo {

/// The base of modal panels. Added to a page, it greys the screen, blocks its touches, takes its back key
/// and slides `panel_` in from below.
class PLOVA_PanelLayer : public PLOVA_Layer {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return true; }
  void onKeyReleased(Key key) override;

  /// Slides the panel out, then removes the layer. Further calls do nothing.
  virtual void runCloseAnimationAndRemove();
  virtual void onBtnCloseClick() { runCloseAnimationAndRemove(); }
  /// Called when the layer leaves the stage, whatever removed it.
  void setClosePanelSelector(Selector<PLOVA_PanelLayer> selector) { closed_ = std::move(selector); }

  // To be set before the layer enters.

  /// Where the panel rests; the middle of the screen by default.
  void setPositionPanelIn(Vec2 position) { positionPanelIn_ = position; }
  /// Where the panel comes from and goes to; below the screen by default.
  void setPositionPanelOut(Vec2 position) { positionPanelOut_ = position; }
  /// The period of the bounce with which it arrives.
  void setElasticForceIn(float period) { elasticForceIn_ = period; }
  /// False leaves the panel outside until the subclass moves it.
  void setEnablePanelAnimationOnEnter(bool enable) { enablePanelAnimationOnEnter_ = enable; }
  /// True keeps music and effects low while the panel is open.
  void setTurnDownVolume(bool turnDown) { turnDownVolume_ = turnDown; }
  /// False leaves the screen clear of the grey veil.
  void setEnableBckGray(bool enable) { enableBckGray_ = enable; }
  /// False does not give the back key back to the parent on leaving.
  void setEnabledManageKeyBackOnExit(bool enabled) { enabledManageKeyBackOnExit_ = enabled; }

 protected:
  virtual void runAnimationOnEnter();
  bool isClosing() const { return closing_; }

  /// What slides. The subclass makes it in its `init` and adds it to the layer.
  RefPtr<Node> panel_;

 private:
  RefPtr<Node> backGray_;
  Selector<PLOVA_PanelLayer> closed_;
  Vec2 positionPanelIn_ = getScreenSize().middle();
  Vec2 positionPanelOut_ = getScreenSize().at(0.5f, -1);
  float elasticForceIn_ = 0.4f;
  bool enablePanelAnimationOnEnter_ = true;
  bool turnDownVolume_ = false;
  bool enableBckGray_ = true;
  bool enabledManageKeyBackOnExit_ = true;
  bool closing_ = false;
};

}  // namespace fennimo
