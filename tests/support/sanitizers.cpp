// Defaults for the sanitized build, compiled in so that a test run by hand behaves as under CTest.

extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}
