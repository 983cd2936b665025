#pragma once

#include "pages/common/CountingGroup.h"

namespace fennimo {

/// A swarm of bugs of one colour, which the bat finds by their number.
class PipistrelloGroup : public CountingGroup {
 public:
  explicit PipistrelloGroup(int bugs) : bugs_(bugs) {}
  bool init() override;

  /// How many bugs the swarm holds; no fewer than none.
  virtual int getNBugs() const { return getCount(); }

 private:
  int bugs_;
};

}  // namespace fennimo
