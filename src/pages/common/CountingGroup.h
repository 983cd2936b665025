#pragma once

#include <functional>
#include <vector>

#include "pages/common/CountedThing.h"
#include "templates/EsploraPage.h"

namespace fennimo {

/// A group of things that stands in an explore game's landscape, such as a nest of eggs: the child finds it
/// by how many things it holds. Fewer than five stand in a row; more stand in two, the larger half in front
/// and the rest behind it, shifted right by half a thing and raised by 0.7 of one. Now and then one of them
/// hops.
class CountingGroup : public EsploraGroup {
 public:
  /// Starts each thing's idle timer, and the hops.
  void startAnimations() override;
  /// Every thing flies off, and the group can no longer be found.
  void startEscapeAnimations() override;

  /// How many things the group holds.
  int getCount() const { return count_; }
  const std::vector<RefPtr<CountedThing>>& getThings() const { return things_; }

 protected:
  /// Lays out `count` things of one look, each made by `make`. The group is as large as the things cover.
  void setup(int count, const std::function<RefPtr<CountedThing>()>& make);

  /// Lets `thing` do its idle turn every 6 to 12 s, for as long as it does nothing else.
  void startEyesAnimations(CountedThing* thing);
  /// A thing picked at random hops, and after 14 to 20 s the next hop comes. The timer runs on the thing
  /// that hopped, so it ends with that thing's actions. A group of nothing never hops.
  void startJumpAnimations();

 private:
  std::vector<RefPtr<CountedThing>> things_;
  int count_ = 0;
};

}  // namespace fennimo
