#pragma once

#include "pages/common/TracingFrame.h"
#include "templates/LineeRetteBasePage.h"

namespace fennimo {

/// Write ("scrivi") a number by joining its dots, on a sheet of paper that drops in beside the hamster
/// ("criceto"). Each dot is counted aloud, and the finished number is cheered.
class ScriviCricetoPage : public TracingFrame<LineeRetteBasePage> {
 public:
  bool init() override;

  /// The dots joined in this round.
  int getCount() const { return count_; }
  /// The sheet ("foglio"). Never null after `init`.
  Sprite* getSheet() const { return sheet_; }

 private:
  bool nextStep() override;
  void eventPointAttached() override;
  void eventLevelEnded() override;

  /// Where the sheet hangs from the background's top edge, and where it waits above it.
  Vec2 hanging() const;
  Vec2 raised() const;

  RefPtr<Sprite> sheet_;
  int count_ = 0;
};

}  // namespace fennimo
