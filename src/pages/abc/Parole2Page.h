#pragma once

#include "pages/abc/WithWordCard.h"
#include "pages/common/WithReorderRow.h"
#include "templates/CounterPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Words ("parole") on signs: the letters of the word stand on a row of signs with the character on the
/// first. A second character sweeps by and scatters them, and the child drags the signs sideways until the
/// word reads right again; then the character hops along it. Each round of the counter data does it once.
class Parole2Page : public WithReorderRow<WithWordCard<WithMascot<CounterPage>>> {
 public:
  /// The most letters a word can have: there are as many sign pictures.
  static constexpr int kMostSigns = 7;

  bool init() override;

  /// Whether the signs can be dragged: from when the character is back on its sign until the word is right.
  bool getTouchEnabled() const { return rowTakesTouches_; }
  void setTouchEnabled(bool enabled) { rowTakesTouches_ = enabled; }

 protected:
  bool nextStep() override;
  /// The word reads right: the character hops along it.
  void eventRowSolved() override;

 private:
  void buildRow();
  void flyAcross();
  void scatterSigns();
  void hopAlongTheWord();
  void endSequenceJumpUp();
};

}  // namespace fennimo
