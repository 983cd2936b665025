#pragma once

#include <string_view>
#include <vector>

#include "PLOVA/layers/PLOVA_PanelLayer.h"
#include "PLOVA/panels/NewsletterForm.h"

namespace engine {
class ScrollView;
}

namespace fennimo {

class InfoCell;
class PLOVA_Button;

/// The grown-ups' panel: the voices' language, the review link, the newsletter, the sound switches and the
/// maker's pages. Its buttons act at once, so whatever opens it must be behind the parental gate.
class PLOVA_InfoLayer : public PLOVA_PanelLayer {
 public:
  static constexpr int kTag = 8314;

  bool init() override;
  void onKeyReleased(Key key) override;
  void runCloseAnimationAndRemove() override;

  /// Called when a reset of the map has been confirmed.
  void setSelectorButtonResetMapClicked(Selector<PLOVA_InfoLayer> selector) {
    mapReset_ = std::move(selector);
  }
  /// Called when another language has been picked for the voices.
  void setSelectorButtonChangeLanguageClicked(Selector<PLOVA_InfoLayer> selector) {
    languageChanged_ = std::move(selector);
  }

 private:
  void addCells(const Rect& frame);
  // Each fills its cell from the bottom up.
  void createPanelInfo(InfoCell& cell);
  void createPanelSettings(InfoCell& cell);
  void createPanelNewsletter(InfoCell& cell);
  void createPanelVote(InfoCell& cell);
  void createPanelLanguage(InfoCell& cell);

  void buttonResetClick();
  void messageBox_ResetMap_result();
  void buttonReview();
  void buttonLanguageClick(Node* chosen);
  void buttonMailClick();
  void onFormClosed(NewsletterForm::Result result);
  /// Turns off, or on again, what lies behind the form.
  void setCellsEnabled(bool enabled);

  RefPtr<ScrollView> scrollView_;
  RefPtr<NewsletterForm> form_;
  RefPtr<PLOVA_Button> subscribeButton_;
  RefPtr<PLOVA_Button> reviewButton_;
  std::vector<RefPtr<PLOVA_Button>> flags_;
  Selector<PLOVA_InfoLayer> mapReset_;
  Selector<PLOVA_InfoLayer> languageChanged_;
};

}  // namespace fennimo
