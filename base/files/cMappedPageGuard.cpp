#include "base/files/cMappedPageGuard.h"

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

// Clears the thread's guard on every way out of a body, a throw included.
struct cDisarmOnExit {
  cDisarmOnExit() = default;
  cDisarmOnExit(const cDisarmOnExit&) = delete;
  cDisarmOnExit& operator=(const cDisarmOnExit&) = delete;
  ~cDisarmOnExit() { tArmedGuard = nullptr; }
};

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

// Looks at a range being written before it is passed over. Its writer is
// another thread a few stores from done, or the thread the handler runs
// on, which cannot go on while the handler waits for it.
constexpr int kRangeReadTries = 1 << 12;

void writeRange(cTolerantRange& range, std::uintptr_t from, std::uintptr_t to) {
  range.version.fetch_add(1);
  range.from.store(from);
  range.to.store(to);
  range.version.fetch_add(1);
}

// False when the range stayed in the middle of being written: a range
// that is being made has no reader yet, one being taken down none left.
bool readRange(const cTolerantRange& range, std::uintptr_t& from, std::uintptr_t& to) {
  for (int k = 0; k < kRangeReadTries; ++k) {
    const unsigned before = range.version.load();
    if ((before & 1u) != 0) continue;
    from = range.from.load();
    to = range.to.load();
    if (range.version.load() == before) return true;
  }
  return false;
}

bool checkTolerates(const cTolerantRange& range, std::uintptr_t address) {
  if (!range.taken.load()) return false;
  std::uintptr_t from = 0, to = 0;
  return readRange(range, from, to) && address >= from && address < to;
}

// Reads zeros from the faulting page of a tolerant range from now on, and
// notes the cut in every range that holds it; false when the address is
// in none (or the page cannot be replaced).
bool zeroTolerantPage(const void* at) {
  const auto address = reinterpret_cast<std::uintptr_t>(at);
  const std::uintptr_t page = gPageSize.load();
  if (page == 0) return false;
  bool zeroed = false;
  for (cTolerantRange& range : gTolerantRanges) {
    if (!checkTolerates(range, address)) continue;
    if (!zeroed) {
      void* start = reinterpret_cast<void*>(address & ~(page - 1));
      if (mmap(start, page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) return false;
      zeroed = true;
    }
    range.cut.store(true);
  }
  return zeroed;
}

// A touch of a page the file no longer holds, as the system reports it: a
// sent signal carries a code of its own (SI_USER, SI_QUEUE, SI_TKILL).
bool checkIsAccessFault(const siginfo_t* info) {
  return info != nullptr && (info->si_code == BUS_ADRERR || info->si_code == BUS_OBJERR);
}

// The process's SIGBUS disposition before the guard's handler took it.
struct sigaction gSigbusBeforeGuard {};

// What SIGBUS does without a handler: a fault raised again by the access
// on return from the handler, a sent signal taken once its handler ends
// (SIGBUS is blocked while the handler runs).
void endAsWithoutTheGuard(const siginfo_t* info) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(SIGBUS, &fallback, nullptr);
  if (!checkIsAccessFault(info)) ::raise(SIGBUS);
}

void passOn(int signal, siginfo_t* info, void* context) {
  const struct sigaction& before = gSigbusBeforeGuard;
  if ((before.sa_flags & SA_SIGINFO) != 0) {
    if (before.sa_sigaction != nullptr) before.sa_sigaction(signal, info, context);
    return;
  }
  // The system does not let a fault be ignored either.
  if (before.sa_handler == SIG_IGN && !checkIsAccessFault(info)) return;
  if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN && before.sa_handler != nullptr) {
    before.sa_handler(signal);
    return;
  }
  endAsWithoutTheGuard(info);
}

void onSigbus(int signal, siginfo_t* info, void* context) {
  if (checkIsAccessFault(info)) {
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
  }
  passOn(signal, info, context);
}

}  // namespace

void cMappedPageGuard::installHandler() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    gPageSize.store(static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)));
    // On the thread's own stack: a mapped read's fault is no overflow, and
    // not every thread has a stack of its own for signals.
    struct sigaction handler {};
    handler.sa_sigaction = onSigbus;
    handler.sa_flags = SA_SIGINFO;
    sigemptyset(&handler.sa_mask);
    ::sigaction(SIGBUS, &handler, &gSigbusBeforeGuard);
  });
}

bool cMappedPageGuard::run(const char* from, const char* to, body_type body, void* context) {
  installHandler();
  cArmedGuard guard;
  guard.from = from;
  guard.to = to;
  const cDisarmOnExit disarm;
  // The signal mask is saved with the place, so that SIGBUS, blocked while
  // its handler runs, is unblocked again after the jump.
  if (sigsetjmp(guard.back, 1) != 0) return false;
  tArmedGuard = &guard;
  body(context);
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
