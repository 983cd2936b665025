#pragma once

#include "PLOVA/layers/PLOVA_PanelLayer.h"

namespace fennimo {

/// The pause panel: go back, play on or play again. It reports one choice and closes. The back key plays on.
class PLOVA_PauseBox : public PLOVA_PanelLayer {
 public:
  using Handler = Selector<PLOVA_PauseBox>;

  static constexpr int kZOrder = 93;
  static constexpr int kTag = 3221;

  PLOVA_PauseBox(Handler play, Handler back, Handler replay);

  bool init() override;
  void onKeyReleased(Key key) override;

 private:
  void addButton(const std::string& image, float widthFraction, const Handler& choice);
  void choose(const Handler& choice);

  Handler play_;
  Handler back_;
  Handler replay_;
};

}  // namespace fennimo
