#include "waveform/access/cMappedPageGuard.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstdint>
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

// The bytes of a cut-tolerant read, as the handler reads them on any
// thread: lock-free, and written under an odd `version` so that a range
// being written is never taken for one half old, half new.
struct cTolerantRange {
  std::atomic<bool> taken{false};
  std::atomic<unsigned> version{0};
  std::atomic<std::uintptr_t> from{0};
  std::atomic<std::uintptr_t> to{0};
  std::atomic<bool> cut{false};
};
static_assert(std::atomic<std::uintptr_t>::is_always_lock_free && std::atomic<unsigned>::is_always_lock_free &&
                  std::atomic<bool>::is_always_lock_free,
              "the SIGBUS handler reads the ranges without a lock");

cTolerantRange gTolerantRanges[cMappedCutTolerance::kRanges];
// Known before the handler can run, as sysconf is not for a handler.
std::atomic<std::uintptr_t> gPageSize{0};

void writeRange(cTolerantRange& range, std::uintptr_t from, std::uintptr_t to) {
  range.version.fetch_add(1);
  range.from.store(from);
  range.to.store(to);
  range.version.fetch_add(1);
}

void readRange(const cTolerantRange& range, std::uintptr_t& from, std::uintptr_t& to) {
  for (;;) {
    const unsigned before = range.version.load();
    if ((before & 1u) != 0) continue;
    from = range.from.load();
    to = range.to.load();
    if (range.version.load() == before) return;
  }
}

// Reads zeros from the faulting page of a tolerant range from now on;
// false when the address is in none (or the page cannot be replaced).
bool zeroTolerantPage(const void* at) {
  const auto address = reinterpret_cast<std::uintptr_t>(at);
  const std::uintptr_t page = gPageSize.load();
  for (cTolerantRange& range : gTolerantRanges) {
    if (!range.taken.load()) continue;
    std::uintptr_t from = 0, to = 0;
    readRange(range, from, to);
    if (address < from || address >= to || page == 0) continue;
    void* start = reinterpret_cast<void*>(address & ~(page - 1));
    if (mmap(start, page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) return false;
    range.cut.store(true);
    return true;
  }
  return false;
}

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
  // The faulting access runs again on return and reads the zeros.
  const int savedErrno = errno;
  const bool zeroed = zeroTolerantPage(info->si_addr);
  errno = savedErrno;
  if (zeroed) return;
  passOn(signal, info, context);
}

}  // namespace

void cMappedPageGuard::installHandler() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    gPageSize.store(static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)));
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

cMappedCutTolerance::cMappedCutTolerance(const char* from, const char* to) {
  cMappedPageGuard::installHandler();
  for (std::size_t k = 0; k < kRanges; ++k) {
    bool taken = false;
    if (!gTolerantRanges[k].taken.compare_exchange_strong(taken, true)) continue;
    gTolerantRanges[k].cut.store(false);
    writeRange(gTolerantRanges[k], reinterpret_cast<std::uintptr_t>(from), reinterpret_cast<std::uintptr_t>(to));
    slot_ = k;
    return;
  }
}

cMappedCutTolerance::~cMappedCutTolerance() {
  if (!held()) return;
  writeRange(gTolerantRanges[slot_], 0, 0);
  gTolerantRanges[slot_].taken.store(false);
}

bool cMappedCutTolerance::sawCut() const { return held() && gTolerantRanges[slot_].cut.load(); }

}  // namespace ox3
