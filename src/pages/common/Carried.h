#pragma once

#include <utility>

#include "PLOVA/Prelude.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace fennimo {

/// A node that one finger carries across the page. The touches of other fingers leave it alone: they can
/// neither move it nor let it go.
template <class T>
class Carried {
 public:
  void take(T& node, const Touch& touch) {
    node_ = &node;
    finger_ = touch.id;
  }
  /// Gives the node up; null when none was carried.
  RefPtr<T> drop() {
    finger_ = kNoFinger;
    return std::exchange(node_, nullptr);
  }

  /// The node is carried by `touch`'s finger.
  bool isHeldBy(const Touch& touch) const { return node_ && touch.id == finger_; }
  /// Null between carries.
  T* get() const { return node_.get(); }
  T* operator->() const { return node_.get(); }
  explicit operator bool() const { return node_ != nullptr; }

 private:
  static constexpr int kNoFinger = -1;

  RefPtr<T> node_;
  int finger_ = kNoFinger;
};

}  // namespace fennimo
