/*
 * Spells a call's JNI signature from the variant indexes of its arguments and result, and holds
 * the current host.
 */
#include "engine/java/Host.h"

#include <array>

namespace engine {
namespace {

/// In the order of `HostValue`'s alternatives.
constexpr std::array<std::string_view, std::variant_size_v<HostValue>> kTypeSignatures{
    "V", "Z", "I", "F", "Ljava/lang/String;", "[B"};

// Not owned: a host must live for as long as it is current.
Host* currentHost = nullptr;

}  // namespace

std::string HostCall::signature() const {
  std::string text = "(";
  for (const HostValue& argument : arguments) text += kTypeSignatures[argument.index()];
  return text.append(")").append(kTypeSignatures[resultType.index()]);
}

Host* Host::current() { return currentHost; }

void Host::setCurrent(Host* host) { currentHost = host; }

}  // namespace engine
