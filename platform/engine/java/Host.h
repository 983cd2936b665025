#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// What passes between the library and its host: Java's void, boolean, int, float, String and byte[].
using HostValue = std::variant<std::monostate, bool, int, float, std::string, Bytes>;

/// A call of a static method of the host.
struct HostCall {
  std::string className;  ///< With slashes.
  std::string method;
  std::vector<HostValue> arguments;
  HostValue resultType;  ///< Any value of the type that the method returns.

  /// As JNI spells it, "(Ljava/lang/String;Z)Z".
  std::string signature() const;
};

/// The Java program that has loaded the library, or a harness in its place.
class Host {
 public:
  /// The host that gets the calls; null when there is none.
  static Host* current();
  static void setCurrent(Host* host);

  virtual ~Host() = default;

  /// The method's result; none when there is no such method, when it throws and when it returns null.
  virtual std::optional<HostValue> call(const HostCall& call) = 0;
};

/// Calls the static method whose signature matches `Result` and `arguments`. None when the host gives no
/// result, or when there is no host.
template <class Result = std::monostate, class... Arguments>
std::optional<Result> callHost(std::string_view className, std::string_view method,
                               Arguments&&... arguments) {
  Host* host = Host::current();
  if (!host) return std::nullopt;
  HostCall call{std::string(className), std::string(method), {}, Result{}};
  (call.arguments.emplace_back(std::forward<Arguments>(arguments)), ...);
  std::optional<HostValue> result = host->call(call);
  if (!result || !std::holds_alternative<Result>(*result)) return std::nullopt;
  return std::get<Result>(std::move(*result));
}

}  // namespace engine
