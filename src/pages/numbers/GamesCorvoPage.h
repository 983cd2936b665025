#pragma once

#include "pages/common/ColourByDotsPage.h"

namespace fennimo {

/// Colour by numbers with the crow ("corvo"): it throws water balloons ("gavettoni") of the colour whose
/// bucket the child has chosen.
class GamesCorvoPage : public ColourByDotsPage {
 public:
  bool init() override;
};

}  // namespace fennimo
