#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace fennimo {

/// In the sanitized build, looks for leaks now, while every thread is parked or idle, and skips the check at
/// exit. Exit joins the graphics library's queue threads and parks the engine's workers while the check at
/// exit stops and scans every thread, and a thread still ending then can bring the check itself down.
/// Ends the process if something leaked.
inline void checkLeaksNow() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
}

}  // namespace fennimo
