/*
 * Drops one owner and deletes the object with the last.
 */
#include "engine/base/Ref.h"

namespace engine {

void RefCounted::release() const {
  if (--owners_ == 0) delete this;
}

}  // namespace engine
