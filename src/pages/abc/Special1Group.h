#pragma once

#include <optional>

#include "PLOVA/controls/PLOVA_LabelTTF.h"
#include "core/dictionary/ParolaObj.h"
#include "templates/EsploraPage.h"

namespace fennimo {

/// A word's picture in the landscape of the word pictures game, with the word's first letter beside it.
/// It wiggles and hops now and then, and flies off when it is found.
class Special1Group : public EsploraGroup {
 public:
  /// The group keeps a copy of `word`, which the dictionary may drop while the page is still on stage.
  explicit Special1Group(const ParolaObj& word) : parola_(word) {}
  bool init() override;

  /// The picture wiggles and, after 1 s, hops; 14 to 20 s later all of it comes round again.
  void startAnimations() override;
  /// Label and picture fade out while the picture swells and drifts off; the group can no longer be found.
  void startEscapeAnimations() override;

  /// Null only for a group that has been given no word.
  virtual const ParolaObj* getParola() const { return parola_ ? &*parola_ : nullptr; }
  virtual void setParola(const ParolaObj* word);

  PLOVA_LabelTTF* getLabel() const { return label_; }
  Sprite* getPicture() const { return picture_; }

 private:
  /// Shows the word: its letter 0.6 of the picture's width to the right of the picture's middle.
  void setup();

  std::optional<ParolaObj> parola_;
  RefPtr<PLOVA_LabelTTF> label_;
  RefPtr<Sprite> picture_;
};

}  // namespace fennimo
