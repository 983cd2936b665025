#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/java/Host.h"

namespace fennimo {

/// Stands in for the Java host for as long as it lives. It records every call, and behaves like the desktop
/// host (connected, every pack present, pictures allowed, no video) until a test says otherwise.
class RecordingHost : public engine::Host {
 public:
  using Method = std::function<std::optional<engine::HostValue>(const engine::HostCall&)>;

  RecordingHost();
  ~RecordingHost() override;

  // Scripting. Methods go by their Java names.
  void on(const std::string& method, Method body) { methods_[method] = std::move(body); }
  void returns(const std::string& method, engine::HostValue result);
  /// Makes `method` one that the host does not have.
  void lacks(const std::string& method);

  // Answers. They reach the bridge before the next frame.
  void answer(int type, int code);
  void answerOnDemand(int code, const std::string& message);

  const std::vector<engine::HostCall>& calls() const { return calls_; }
  /// The calls of `method`, each as its arguments joined by "|"; a byte array shows as "<n> bytes".
  std::vector<std::string> callsOf(const std::string& method) const;
  /// The names given to `trackScreen`.
  std::vector<std::string> screens() const { return callsOf("startTrackScreen"); }
  /// What `trackEvent` sent, as "category|action|label|value". It sends only while tracking is on.
  std::vector<std::string> events() const;
  /// The addresses given to `openURL` and `openStore`.
  std::vector<std::string> links() const { return callsOf("openURL"); }
  void forgetCalls() { calls_.clear(); }

  std::optional<engine::HostValue> call(const engine::HostCall& call) override;

 private:
  std::map<std::string, Method> methods_;
  std::map<std::string, engine::HostValue> preferences_;
  std::vector<engine::HostCall> calls_;
};

}  // namespace fennimo
