#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>

/// Named notifications, posted and delivered at once on the main thread.
namespace engine {

using NotificationHandler = std::function<void(const std::any& payload)>;

/// Observes for as long as it is kept. Assign `{}` to stop.
using Subscription = std::shared_ptr<NotificationHandler>;

[[nodiscard]] Subscription subscribe(std::string_view name, NotificationHandler handler);

/// Calls the observers of `name`, oldest first. Handlers may add and drop subscriptions.
void postNotification(std::string_view name, const std::any& payload = {});

}  // namespace engine
