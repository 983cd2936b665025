#pragma once

#include "pages/abc/WithWordCard.h"
#include "pages/common/ReorderRow.h"
#include "templates/CounterPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Words ("parole") on signs: the letters of the word stand on a row of signs with the character on the
/// first. A second character sweeps by and scatters them, and the child drags the signs sideways until the
/// word reads right again; then the character hops along it. Each round of the counter data does it once.
class Parole2Page : public WithWordCard<WithMascot<CounterPage>> {
 public:
  /// The most letters a word can have: there are as many sign pictures.
  static constexpr int kMostSigns = 7;

  bool init() override;
  void update(float seconds) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// Whether the signs can be dragged: from when the character is back on its sign until the word is right.
  bool getTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  /// The signs, each tagged with its letter's place in the word, and where they rest.
  const ReorderRow& getRow() const { return row_; }

 protected:
  bool nextStep() override;

 private:
  void buildRow();
  void flyAcross();
  void scatterSigns();
  void hopAlongTheWord();
  void endSequenceJumpUp();

  ReorderRow row_;
  bool touchEnabled_ = false;
};

}  // namespace fennimo
