#pragma once

#include "engine/java/Host.h"

/// Calls of the host's static methods that give zero, false or the empty string when the host gives nothing.
/// The signature follows from the types of the arguments.
namespace fennimo::JniHelpers {

template <class Result>
struct Call {
  template <class... Arguments>
  Result operator()(std::string_view method, std::string_view className, Arguments&&... arguments) const {
    return engine::callHost<Result>(className, method, std::forward<Arguments>(arguments)...)
        .value_or(Result{});
  }
};

inline constexpr Call<std::monostate> jniCommonVoidCall;
inline constexpr Call<bool> jniCommonBoolCall;
inline constexpr Call<int> jniCommonIntCall;
inline constexpr Call<float> jniCommonFloatCall;
inline constexpr Call<std::string> jniCommonStringCall;

}  // namespace fennimo::JniHelpers
