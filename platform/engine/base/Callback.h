#pragma once

#include <type_traits>
#include <utility>

namespace engine {

/// Binds a member function to its object. A member without parameters ignores whatever the caller passes,
/// so a handler need not name a sender that it does not use. The target must outlive the callback.
template <class Target, class Member>
auto callback(Target* target, Member member) {
  return [target, member]<class... Args>([[maybe_unused]] Args&&... args) {
    if constexpr (std::is_invocable_v<Member, Target*>) {
      return (target->*member)();
    } else {
      return (target->*member)(std::forward<Args>(args)...);
    }
  };
}

}  // namespace engine
