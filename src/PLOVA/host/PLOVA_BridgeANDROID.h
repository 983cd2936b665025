#pragma once

#include <string>
#include <vector>

#include "PLOVA/host/PLOVA_Bridge.h"

namespace fennimo {

/// The bridge as the host sees it: it turns the host's answers, at once, into stored values, music and
/// notifications. Answers that it does not know are ignored. Main thread only.
class PLOVA_BridgeANDROID : public PLOVA_Bridge {
 public:
  /// What an answer is about.
  enum Type { kSocial = 3, kVideo = 5, kPicture = 6, kAssetPack = 7 };

  static PLOVA_BridgeANDROID& instance();

  void setResponse(int type, int code);
  void setResponseDataOnDemand(int type, int code, const std::string& message);
  /// `items` are pairs of id and name.
  void setResponseRequestFbFriends(int type, int code, const std::vector<std::string>& items);

 private:
  void onSocialAnswer(int code);
  void onVideoEnded();
};

}  // namespace fennimo
