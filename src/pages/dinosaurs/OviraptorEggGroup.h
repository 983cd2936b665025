#pragma once

#include "pages/common/CountingGroup.h"

namespace fennimo {

/// A nest of eggs of one colour, which the oviraptor finds by their number.
class OviraptorEggGroup : public CountingGroup {
 public:
  explicit OviraptorEggGroup(int eggs) : eggs_(eggs) {}
  bool init() override;

  /// How many eggs the nest holds; no fewer than none.
  virtual int getNEggs() const { return getCount(); }

 private:
  int eggs_;
};

}  // namespace fennimo
