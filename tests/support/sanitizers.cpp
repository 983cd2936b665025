// Defaults for the sanitized build, compiled in so that a test run by hand behaves as under CTest.

extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}

// The address sanitizer follows the thread-local blocks of libraries loaded at run time so that the leak
// check can scan them, and guesses each block's bounds from the C library's own block header. This C library
// takes the blocks from malloc and writes no such header: a block that happens to start 16 bytes past a
// page boundary is read as the bounds found in the allocator's chunk header before it, and the leak check
// then scans from a small address and crashes ("Tracer caught signal 11"). Unfollowed, the blocks are
// ordinary heap blocks, which the check finds and scans through the thread's own block table.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
