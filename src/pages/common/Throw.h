#pragma once

#include <string>

#include "PLOVA/Prelude.h"

namespace fennimo {

/// Something that a mascot throws at a point, a water balloon or a blob of paint, and the burst where it
/// lands.
struct Throw {
  std::string thrown;  ///< What flies.
  std::string burst;   ///< What shows where it lands.
  float scale = 1;     ///< Of both; the background's, as a rule.
  Color tint = kWhite;
  Vec2 burstAnchor{0.5f, 0.5f};
  /// Whether what flies starts from nothing and reaches `scale` in 0.02 s, as a shot from a gun does.
  bool grows = false;
  /// Seconds before it shows and flies, and of its flight.
  float delay = 0;
  float flight = 0.1f;
  int thrownZ = 5;
  int burstZ = 3;
};

/// Throws `what` from `from` to `to`, points of `parent`. It flies and fades away in 0.1 s; the burst comes
/// up over 0.1 s from 0.1 s after the start, as a short throw lands, and fades in 0.2 s. Both leave `parent`
/// by themselves.
void throwAt(Node& parent, const Throw& what, Vec2 from, Vec2 to);

/// The prop in a mascot's hand is thrown: it vanishes at once and is back within 0.2 s.
void reloadInHand(Node& prop);

}  // namespace fennimo
