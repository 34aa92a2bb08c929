#include "base/files/outputWrites.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <vector>

namespace ox3::outputWrites {

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the end is set from a signal handler");
std::atomic<bool> sEndHasCome{false};

// Wakes a thread from a call it sleeps in: no other part of the program
// uses it. Held off every thread outside a wakeable call, so that it never
// cuts short another call of that thread, whenever it comes.
int wakeSignal() { return SIGRTMIN + 2; }
void woken(int) {}

sigset_t only(int number) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, number);
  return set;
}

bool holds(const sigset_t& set, int number) { return sigismember(&set, number) == 1; }

// The threads inside a wakeable call, each once however deep.
class cWriters {
 public:
  static cWriters& get() {
    // Never taken down: a thread may write to the process's last moment.
    static cWriters* const kWriters = new cWriters;
    return *kWriters;
  }
  void enter() {
    std::lock_guard lock(m_mutex);
    m_threads.push_back(::pthread_self());
  }
  void leave() {
    std::lock_guard lock(m_mutex);
    const auto at = std::find_if(m_threads.begin(), m_threads.end(),
                                 [](pthread_t thread) { return ::pthread_equal(thread, ::pthread_self()) != 0; });
    if (at != m_threads.end()) m_threads.erase(at);
  }
  // A thread leaves only after it held the signal off again: one sent
  // meanwhile waits, and is taken inside its next wakeable call.
  void wake() {
    std::lock_guard lock(m_mutex);
    for (pthread_t thread : m_threads) ::pthread_kill(thread, wakeSignal());
  }

 private:
  cWriters() {
    // Without SA_RESTART: the call the thread sleeps in returns EINTR.
    struct sigaction action {};
    action.sa_handler = &woken;
    sigemptyset(&action.sa_mask);
    ::sigaction(wakeSignal(), &action, nullptr);
  }

  std::mutex m_mutex;
  std::vector<pthread_t> m_threads;
};

// The calling thread's outermost wakeable call, and what it found.
thread_local int tDepth = 0;
thread_local bool tPipeWasHeld = false;
thread_local bool tPipeWasPending = false;

}  // namespace

void endHasCome() noexcept { sEndHasCome.store(true); }
bool hasEndCome() noexcept { return sEndHasCome.load(); }
void endWithdrawn() noexcept { sEndHasCome.store(false); }

void wakeWriters() { cWriters::get().wake(); }

cWakeable::cWakeable() {
  if (tDepth++ > 0) return;
  cWriters::get().enter();
  const sigset_t pipe = only(SIGPIPE), wake = only(wakeSignal());
  sigset_t before, pending;
  ::pthread_sigmask(SIG_BLOCK, &pipe, &before);
  ::sigpending(&pending);
  tPipeWasHeld = holds(before, SIGPIPE);
  tPipeWasPending = holds(pending, SIGPIPE);
  ::pthread_sigmask(SIG_UNBLOCK, &wake, nullptr);
}

cWakeable::~cWakeable() {
  if (--tDepth > 0) return;
  // The failure of the call marked stays the caller's to read.
  const int saved = errno;
  const sigset_t pipe = only(SIGPIPE), wake = only(wakeSignal());
  ::pthread_sigmask(SIG_BLOCK, &wake, nullptr);
  // The SIGPIPE of a write to a reader that went is taken here, so that it
  // does not end the process once the mask lets it through.
  sigset_t pending;
  ::sigpending(&pending);
  if (!tPipeWasHeld && !tPipeWasPending && holds(pending, SIGPIPE)) {
    const timespec zero{0, 0};
    while (::sigtimedwait(&pipe, nullptr, &zero) < 0 && errno == EINTR) {
    }
  }
  if (!tPipeWasHeld) ::pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
  cWriters::get().leave();
  errno = saved;
}

ssize_t writeStep(int fd, const void* data, std::size_t size, bool continuing) {
  const cWakeable wakeable;
  for (;; continuing = true) {
    // A reader that takes the bytes slowly lets each wake return a part.
    if (continuing && hasEndCome()) break;
    const ssize_t written = ::write(fd, data, size);
    if (written >= 0 || errno != EINTR) return written;
    if (hasEndCome()) break;
  }
  errno = EINTR;
  return -1;
}

int writeAll(int fd, const void* data, std::size_t size) {
  const char* at = static_cast<const char*>(data);
  for (bool continuing = false; size > 0; continuing = true) {
    const ssize_t written = writeStep(fd, at, size, continuing);
    if (written < 0) return errno;
    // A write that takes nothing and gives no reason would repeat forever.
    if (written == 0) return ENOSPC;
    at += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace ox3::outputWrites
