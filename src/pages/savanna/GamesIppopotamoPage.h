#pragma once

#include "pages/common/ColourByDotsPage.h"

namespace fennimo {

/// Colour by dots with the hippo ("ippopotamo"): it throws balls of mud ("palle di fango") of the colour
/// that the child has chosen from a column of seven. The dots themselves show each area's colour.
class GamesIppopotamoPage : public ColourByDotsPage {
 public:
  bool init() override;
};

}  // namespace fennimo
