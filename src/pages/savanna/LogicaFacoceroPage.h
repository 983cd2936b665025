#pragma once

#include "pages/common/DropInFindPage.h"

namespace fennimo {

/// The warthog ("facocero") asks in its speech balloon for a thing it has dug up; the things drop in, and
/// the child finds the same one.
class LogicaFacoceroPage : public DropInFindPage {
 public:
  bool init() override;
};

}  // namespace fennimo
