#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "PLOVA/layers/PLOVA_Balloon.h"

namespace fennimo {

using BalloonsModality = PLOVA_Balloon::BalloonsModality;

/// A page's choices for its balloons. The defaults are those that most pages share.
struct Celebration {
  std::vector<std::string> pictures;
  BalloonsModality modality = BalloonsModality::Crossing;
  float balloonScale = 0.22f;  ///< A balloon's height as a fraction of the screen's.
  float explosionScale = 0.2f;
  float timeSpeed = 0.3f;       ///< Seconds from one balloon to the next.
  bool touchesThrough = false;  ///< Whether the page underneath still takes touches while the balloons fly.
};

/// The pictures of a set: ("verdura", 5) is "happy_end_verdura01.png" to "happy_end_verdura05.png".
/// Some sets' words end in an underscore: "balloons_".
std::vector<std::string> balloonSet(std::string_view word, int count);

}  // namespace fennimo
