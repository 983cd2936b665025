#pragma once

#include "pages/common/DropInFindPage.h"

namespace fennimo {

/// The t-rex asks in its speech balloon for a picture; a row of pictures drops in to a drum roll, and the
/// child finds ("trova") the same one.
class TrovaTrexPage : public DropInFindPage {
 public:
  TrovaTrexPage() : DropInFindPage({.pulse = 1.5f, .sound = "Bongo.mp3"}) {}

  bool init() override;
};

}  // namespace fennimo
