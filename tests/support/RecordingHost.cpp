/*
 * Answers the game's calls to its host from a table of scripted bodies, keyed by method name, and
 * keeps a copy of each call. The constructor fills the table with defaults and then makes the
 * object the current host; tests replace entries through `on`, `returns` and `lacks`. Answers
 * travel the other way, through the main queue to the bridge. The recorded arguments become text
 * only when a test asks for them.
 */
#include "support/RecordingHost.h"

#include "PLOVA/Prelude.h"
#include "PLOVA/host/PLOVA_BridgeANDROID.h"
#include "engine/audio/Mp3.h"
#include "engine/base/MainQueue.h"

namespace fennimo {
namespace {

const std::string& firstText(const HostCall& call) { return std::get<std::string>(call.arguments.at(0)); }

std::string describe(std::monostate) { return {}; }
std::string describe(const Bytes& bytes) { return fmt::format("{} bytes", bytes.size()); }
std::string describe(const auto& value) { return fmt::format("{}", value); }

std::string join(const std::vector<HostValue>& values) {
  std::string text;
  for (const HostValue& value : values) {
    // Compares addresses, not values, so equal arguments keep their bar: "a" and "a" give "a|a".
    if (&value != &values.front()) text += '|';
    text += std::visit([](const auto& held) { return describe(held); }, value);
  }
  return text;
}

}  // namespace

RecordingHost::RecordingHost() {
  returns("startGetConnectionStatus", 1);
  returns("startGetAppVersion", "1.0");
  returns("startGetBundleID", "com.orvane.fennimo");
  returns("getSdkLevel", 34);
  returns("isPhotoLibraryPermissionStatusDetermined", true);
  returns("hasPhotoLibraryPermission", true);
  returns("downloadAssetPack", true);
  on("startAudioDuration", [](const HostCall& call) { return mp3Seconds(firstText(call)).value_or(0.f); });
  on("startTrailerFullscreen", [this](const HostCall& call) {
    answer(PLOVA_BridgeANDROID::kVideo, 500);
    return call.resultType;
  });
  // The three types share one map, keyed by the preference's name alone. A getter's second
  // argument is its fallback, returned while the key is unset.
  for (const char* type : {"String", "Bool", "Integer"}) {
    on(fmt::format("setEncrypted{}ForKey", type), [this](const HostCall& call) {
      preferences_[firstText(call)] = call.arguments.at(1);
      return call.resultType;
    });
    on(fmt::format("getEncrypted{}ForKey", type), [this](const HostCall& call) {
      const auto entry = preferences_.find(firstText(call));
      return entry == preferences_.end() ? call.arguments.at(1) : entry->second;
    });
  }
  on("removeEncryptedKey", [this](const HostCall& call) {
    preferences_.erase(firstText(call));
    return call.resultType;
  });
  // Comes last, so that the defaults are in place before the game can call.
  setCurrent(this);
}

RecordingHost::~RecordingHost() { setCurrent(nullptr); }

void RecordingHost::returns(const std::string& method, HostValue result) {
  on(method, [result](const HostCall&) { return result; });
}

void RecordingHost::lacks(const std::string& method) {
  on(method, [](const HostCall&) { return std::nullopt; });
}

void RecordingHost::answer(int type, int code) {
  // The values are captured by copy, as the task may run after this method has returned.
  MainQueue::post([=] { PLOVA_BridgeANDROID::instance().setResponse(type, code); });
}

void RecordingHost::answerOnDemand(int code, const std::string& message) {
  MainQueue::post([=] {
    PLOVA_BridgeANDROID::instance().setResponseDataOnDemand(PLOVA_BridgeANDROID::kAssetPack, code, message);
  });
}

std::vector<std::string> RecordingHost::callsOf(const std::string& method) const {
  std::vector<std::string> found;
  for (const HostCall& call : calls_) {
    if (call.method == method) found.push_back(join(call.arguments));
  }
  return found;
}

std::vector<std::string> RecordingHost::events() const {
  std::vector<std::string> found;
  for (const HostCall& call : calls_) {
    const auto& sent = call.arguments;
    // The fourth argument is left out, so the value is the fifth; a call recorded under this name
    // must have at least five.
    if (call.method == "startTrackEvent") found.push_back(join({sent[0], sent[1], sent[2], sent[4]}));
  }
  return found;
}

// Records before looking for a body, so a call to a method that the host lacks shows up in `calls`
// too. An unscripted method gives back `resultType`, a lacking one nullopt.
std::optional<HostValue> RecordingHost::call(const HostCall& call) {
  calls_.push_back(call);
  const auto method = methods_.find(call.method);
  return method == methods_.end() ? call.resultType : method->second(call);
}

}  // namespace fennimo
