#pragma once

#include "pages/common/DropInFindPage.h"

namespace fennimo {

/// The rhinoceros explorer asks in its speech balloon for a thing of its kit; the things drop in from the
/// top, and the child finds ("trova") the one it wants.
class FindLogicaEsploraPage : public DropInFindPage {
 public:
  bool init() override;
};

}  // namespace fennimo
