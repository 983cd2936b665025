#pragma once

/// The Java classes whose static methods the game calls.
namespace fennimo {

inline constexpr char CLASS_NAME[] = "com/quillmore/utils/BaseMainActivity";
inline constexpr char CLASS_NAME_SOCIAL[] = "com/quillmore/utils/NativeUtilsSocial";
inline constexpr char CLASS_NAME_USER_DEFAULT[] = "com/quillmore/utils/NativeUtilsUserDefault";
inline constexpr char CLASS_NAME_MAIN_ACTIVITY[] = "com/orvane/fennimo/MainActivity";

}  // namespace fennimo
