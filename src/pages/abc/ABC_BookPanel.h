#pragma once

#include "PLOVA/layers/PLOVA_PanelLayer.h"
#include "core/dictionary/ParolaObj.h"

namespace fennimo {

/// The word card. It rises at the bottom right with a word's picture and spelling, praises the child, says
/// something about the word and closes by itself. `create` gives null without the card's own picture.
class ABC_BookPanel : public PLOVA_PanelLayer {
 public:
  static constexpr int kZOrder = 93;

  explicit ABC_BookPanel(ParolaObj word) : word_(std::move(word)) {}
  bool init() override;

  void closePanel() { onBtnCloseClick(); }

 private:
  void speakAndClose();

  ParolaObj word_;
};

/// The file of a word's picture.
std::string wordPicture(const ParolaObj& word);

}  // namespace fennimo
