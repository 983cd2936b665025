#pragma once

#include <any>
#include <string>

namespace fennimo {

// The names of the notifications. The last three carry a `PLOVA_NotifyResponse`.
inline constexpr char kNotifyEnterBackground[] = "NOTIFY_EnterBackground";
inline constexpr char kNotifyEnterForeground[] = "NOTIFY_EnterForeground";
inline constexpr char kNotifyDisablePropagateEvent[] = "NOTIFY_DisablePropagateEvent";
inline constexpr char kNotifyResponseMessage[] = "NOTIFY_ResponseMessage";
inline constexpr char kNotifyOnDemandResources[] = "NOTIFY_OnDemandResources";
inline constexpr char kNotifyFacebook[] = "NOTIFY_Facebook";

enum class enNotifyResponse {
  None = -1,

  SocialLoggedIn = 3000,  ///< 3003 and 3004 pass on further answers of the host.
  SocialLoggedOut = 3001,
  SocialUserInfo = 3002,
  SocialFriends = 3005,

  /// The user has answered the question about the photo library: try to save again.
  /// 4001 to 4003 pass on further answers of the host.
  PhotoPermissionAnswered = 4000,

  PackReady = 5000,
  PackError = 5001,
  PackLowSpace = 5002,
};

/// An answer of the host, as a notification carries it.
struct PLOVA_NotifyResponse {
  enNotifyResponse response = enNotifyResponse::None;
  std::string object;  ///< With `PackReady`, the world whose pack it is.

  /// The answer in a notification's payload; `None` when it holds something else.
  static PLOVA_NotifyResponse from(const std::any& payload) {
    const auto* answer = std::any_cast<PLOVA_NotifyResponse>(&payload);
    return answer ? *answer : PLOVA_NotifyResponse{};
  }
};

}  // namespace fennimo
