// Sanitizer defaults of every test program, read by the sanitizer runtimes at
// start, so that a test run by hand behaves as under CTest. The environment
// still overrides them. Without sanitizers nothing calls these.

#define OX_USED extern "C" __attribute__((visibility("default"), used))

// No alternate signal stack: a thread that ends on a stack glibc reused
// after a cancelled thread would otherwise be reported as overflowing it
// when the runtime takes that stack down.
OX_USED const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0:use_sigaltstack=0"; }

OX_USED const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Third-party libraries that keep memory on purpose are named in one file.
OX_USED const char* __lsan_default_options() {
  return "suppressions=" OX_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
