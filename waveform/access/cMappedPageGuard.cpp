#include "waveform/access/cMappedPageGuard.h"

#include <csetjmp>
#include <csignal>
#include <mutex>

namespace ox3 {

namespace {

// The guard of a thread while its body runs: where to jump back to, and
// the bytes whose faults it takes.
struct cArmedGuard {
  sigjmp_buf back;
  const char* from = nullptr;
  const char* to = nullptr;
};

thread_local cArmedGuard* tArmedGuard = nullptr;

// The process's SIGBUS disposition before the guard's handler took it.
struct sigaction gSigbusBeforeGuard {};

void passOn(int signal, siginfo_t* info, void* context) {
  const struct sigaction& before = gSigbusBeforeGuard;
  if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr)
    return before.sa_sigaction(signal, info, context);
  if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN && before.sa_handler != nullptr)
    return before.sa_handler(signal);
  // The faulting access runs again on return and ends the program, as it
  // would have without the guard.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(SIGBUS, &fallback, nullptr);
}

void onSigbus(int signal, siginfo_t* info, void* context) {
  cArmedGuard* guard = tArmedGuard;
  const auto* at = static_cast<const char*>(info->si_addr);
  if (guard != nullptr && at >= guard->from && at < guard->to) {
    tArmedGuard = nullptr;
    siglongjmp(guard->back, 1);
  }
  passOn(signal, info, context);
}

}  // namespace

void cMappedPageGuard::installHandler() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    struct sigaction handler {};
    handler.sa_sigaction = onSigbus;
    handler.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&handler.sa_mask);
    ::sigaction(SIGBUS, &handler, &gSigbusBeforeGuard);
  });
}

bool cMappedPageGuard::run(const char* from, const char* to, body_type body, void* context) {
  installHandler();
  cArmedGuard guard;
  guard.from = from;
  guard.to = to;
  // The signal mask is saved with the place, so that SIGBUS, blocked while
  // its handler runs, is unblocked again after the jump.
  if (sigsetjmp(guard.back, 1) != 0) return false;
  tArmedGuard = &guard;
  body(context);
  tArmedGuard = nullptr;
  return true;
}

}  // namespace ox3
