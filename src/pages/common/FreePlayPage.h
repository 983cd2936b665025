#pragma once

#include <cstdint>
#include <optional>

#include "templates/ActivityPage.h"

namespace fennimo {

/// A page that the child leaves at will. Going back reports how long the play lasted, and counts as
/// the game's end if that was long enough.
class FreePlayPage : public ActivityPage {
 public:
  explicit FreePlayPage(int secondsForAnEnd = 30) : secondsForAnEnd_(secondsForAnEnd) {}

  void onEnter() override;
  void onBtnBackClick() override;

 protected:
  /// Reports the end now. Counts once, and going back then reports nothing.
  void reportEnd();

 private:
  int secondsForAnEnd_;
  std::optional<std::int64_t> startTime_;  ///< Seconds since 1970.
};

}  // namespace fennimo
