#pragma once

#include <string>

#include "PLOVA/layers/PLOVA_Layer.h"

namespace fennimo {

class PLOVA_LabelTTF;

/// A modal message with no, one or two buttons, which drops in over a grey veil and closes itself.
class PLOVA_MessageBox : public PLOVA_Layer {
 public:
  /// Where a box stands among the children of the layer that shows it.
  static constexpr int kZOrder = 103;
  static constexpr int kTag = 8416;

  /// `panelImage` is stretched as a nine-slice and shown `widthPercent` of the window wide. An empty button
  /// picture means no such button. `labelPercent` places the text on the panel.
  PLOVA_MessageBox(std::string text, std::string panelImage, float widthPercent, std::string yesImage = {},
                   std::string noImage = {}, Vec2 labelPercent = {50, 50});

  bool init() override;
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return true; }
  void onKeyReleased(Key key) override;

  void setYesButtonPressedSelector(Selector<PLOVA_MessageBox> selector) { yes_ = std::move(selector); }
  void setNoButtonPressedSelector(Selector<PLOVA_MessageBox> selector) { no_ = std::move(selector); }
  /// Called when a timed box goes on to its second text.
  void setTimeoutSelector(Selector<PLOVA_MessageBox> selector) { timeout_ = std::move(selector); }
  /// Called as the box starts to fall away.
  void setClosePanelSelector(Selector<PLOVA_MessageBox> selector) { closed_ = std::move(selector); }

  /// Closes the box after `seconds`. With `textAfterTimeout` it shows that text first: for 4 s, or with
  /// `okAfterTimeout` until its OK button is pressed.
  void setAutoCloseDelay(int seconds, std::string textAfterTimeout = {}, bool okAfterTimeout = false);
  void setMessage(const std::string& text);
  /// True makes the back key answer no.
  void setManageKeyBack(bool manage) { manageKeyBack_ = manage; }
  /// Whether the layer that shows the box is to leave with it.
  bool getClosePanelNeeded() const { return closePanelNeeded_; }
  void setClosePanelNeeded(bool needed) { closePanelNeeded_ = needed; }

  void onBtnYesClick();
  void onBtnNoClick();
  void runCloseAnimationAndRemove();

 private:
  void resizePanel(float height);
  void addButtons();
  void closeTimeout();

  std::string text_;
  std::string textAfterTimeout_;
  std::string panelImage_;
  std::string yesImage_;
  std::string noImage_;
  float widthPercent_;
  Vec2 labelPercent_;
  RefPtr<Node> panel_;
  RefPtr<PLOVA_LabelTTF> label_;
  Selector<PLOVA_MessageBox> yes_;
  Selector<PLOVA_MessageBox> no_;
  Selector<PLOVA_MessageBox> timeout_;
  Selector<PLOVA_MessageBox> closed_;
  bool okAfterTimeout_ = false;
  bool closePanelNeeded_ = false;
  bool manageKeyBack_ = false;
  bool closing_ = false;
};

}  // namespace fennimo
