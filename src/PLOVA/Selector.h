#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace fennimo {

/// What a control or a layer reports to. It is made from any callable that takes either a `Sender*` or
/// nothing: `[this] {...}`, `[this](Node* sender) {...}`, `callback(this, &Page::handler)`.
template <class Sender>
class Selector {
 public:
  Selector() = default;
  Selector(std::nullptr_t) {}

  template <class Handler>
  requires(std::invocable<Handler&, Sender*> || std::invocable<Handler&>) Selector(Handler handler) {
    if constexpr (std::invocable<Handler&, Sender*>) {
      handler_ = std::move(handler);
    } else {
      handler_ = [handler = std::move(handler)](Sender*) mutable { handler(); };
    }
  }

  explicit operator bool() const { return handler_ != nullptr; }

  /// Does nothing when unset. The handler runs from a copy, so it may replace the selector.
  void operator()(Sender* sender) const {
    if (auto handler = handler_) handler(sender);
  }

 private:
  std::function<void(Sender*)> handler_;
};

}  // namespace fennimo
