/*
 * Keeps a list of weak observers for each name. The subscriber holds the only lasting owner of a
 * handler, so dropping it ends the observing.
 */
#include "engine/base/Notifications.h"

#include <map>
#include <string>
#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

using Observers = std::vector<std::weak_ptr<NotificationHandler>>;

Observers& observersOf(std::string_view name) {
  return immortal<std::map<std::string, Observers>>()[std::string(name)];
}

}  // namespace

Subscription subscribe(std::string_view name, NotificationHandler handler) {
  auto subscription = std::make_shared<NotificationHandler>(std::move(handler));
  Observers& observers = observersOf(name);
  // Dropped observers of this name are cleared out only here.
  std::erase_if(observers, [](const auto& observer) { return observer.expired(); });
  observers.push_back(subscription);
  return subscription;
}

void postNotification(std::string_view name, const std::any& payload) {
  // Iterates over a copy, since a handler that subscribes may reallocate the list.
  for (const auto& observer : Observers(observersOf(name))) {
    // `lock` keeps the handler alive through its own call, even if it drops its subscription.
    if (const Subscription handler = observer.lock()) (*handler)(payload);
  }
}

}  // namespace engine
