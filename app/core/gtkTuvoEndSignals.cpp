#include "app/core/gtkTuvoEndSignals.h"

#include <fcntl.h>
#include <glib.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/core/cZelEndBound.h"
#include "app/core/cZelStoreProgress.h"
#include "app/core/zelThreadProgress.h"

namespace {

struct endSignal {
  int number;
  const char* name;
};

constexpr endSignal kEndSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

// How often a GUI thread that has not taken an end signal's call yet is
// looked at, and woken where it sleeps.
constexpr std::chrono::milliseconds kLookEvery{100};

// Wakes the GUI thread from a call it sleeps in: no other part of the
// program uses it.
int wakeSignal() { return SIGRTMIN + 2; }

const char* nameOf(int number) {
  for (const endSignal& end : kEndSignals)
    if (end.number == number) return end.name;
  return "SIGTERM";
}

void setAction(int number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(number, &action, nullptr);
}

}  // namespace

// The process's one catch of the end signals, made with the first object
// and kept to the exit: a pipe the handler writes each signal into, and the
// thread that reads them, queues the call on the main loop and watches the
// GUI thread until it takes it.
class cEndSignalCatch {
 public:
  static cEndSignalCatch& get() {
    // Never taken down: its thread may read the pipe to the last moment.
    static cEndSignalCatch* const kCatch = new cEndSignalCatch;
    return *kCatch;
  }

  void add(gtkTuvoEndSignals* object) {
    std::lock_guard lock(mMutex);
    mObjects.push_back(object);
    // Each of them interrupts nothing: a wait of another thread goes on.
    if (mObjects.size() == 1)
      for (const endSignal& end : kEndSignals) setAction(end.number, &caught, SA_RESTART);
  }

  void remove(gtkTuvoEndSignals* object) {
    std::lock_guard lock(mMutex);
    mObjects.erase(std::remove(mObjects.begin(), mObjects.end(), object), mObjects.end());
    if (mObjects.empty())
      for (const endSignal& end : kEndSignals) setAction(end.number, SIG_DFL, 0);
  }

 private:
  cEndSignalCatch() : mGuiThread(::pthread_self()), mGuiTask(::gettid()) {
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) == 0) {
      sWritten = ends[1];
      mRead = ends[0];
      // A signal never waits in the handler; one more of a full pipe is
      // one more request to end, of which enough are queued.
      ::fcntl(sWritten, F_SETFL, O_NONBLOCK);
    }
    // Without SA_RESTART: the call the GUI thread sleeps in returns EINTR.
    setAction(wakeSignal(), &woken, 0);
    std::thread([this] { watch(); }).detach();
  }

  static void caught(int number) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(sWritten, &byte, 1);
    errno = saved;
  }
  static void woken(int) {}

  void watch() {
    for (;;) {
      unsigned char number = 0;
      const ssize_t got = ::read(mRead, &number, 1);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return;
      const unsigned long long arrived = ++mArrived;
      g_idle_add_full(G_PRIORITY_HIGH, &cEndSignalCatch::dispatch, GINT_TO_POINTER(number), nullptr);
      waitUntilTaken(number, arrived);
    }
  }

  // On the GUI thread: the call of each object alive, for one signal.
  static gboolean dispatch(gpointer data) {
    cEndSignalCatch& c = get();
    const std::string name = nameOf(GPOINTER_TO_INT(data));
    std::vector<gtkTuvoEndSignals*> objects;
    {
      std::lock_guard lock(c.mMutex);
      ++c.mTaken;
      objects = c.mObjects;
      c.mTakenChanged.notify_all();
    }
    for (gtkTuvoEndSignals* object : objects) {
      // A call may take down another object.
      bool alive = false;
      {
        std::lock_guard lock(c.mMutex);
        alive = std::find(c.mObjects.begin(), c.mObjects.end(), object) != c.mObjects.end();
      }
      if (alive) object->mHandler(name);
    }
    return G_SOURCE_REMOVE;
  }

  void waitUntilTaken(int number, unsigned long long arrived) {
    using clock = std::chrono::steady_clock;
    std::optional<zelThreadProgress::cReading> before = zelThreadProgress::of(mGuiTask);
    clock::time_point moved = clock::now();
    std::unique_lock lock(mMutex);
    while (!mTakenChanged.wait_for(lock, kLookEvery, [&] { return mTaken >= arrived; })) {
      const std::optional<zelThreadProgress::cReading> now = zelThreadProgress::of(mGuiTask);
      if (now && now->sleeping) ::pthread_kill(mGuiThread, wakeSignal());
      if (!now || !before || now->movedSince(*before)) moved = clock::now();
      before = now;
      moved = std::max(moved, cZelStoreProgress::lastMoved());
      if (clock::now() - moved >= cZelEndBound::kBound)
        cZelEndBound::exitLeavingUndone(std::string("Ending on ") + nameOf(number), cZelEndBound::kBound,
                                        leftUndoneLocked());
    }
  }

  std::string leftUndoneLocked() const {
    for (const gtkTuvoEndSignals* object : mObjects)
      if (!object->mLeftUndone.empty()) return object->mLeftUndone;
    return std::string();
  }

  static inline int sWritten = -1;  // the pipe's end the handler writes to
  const pthread_t mGuiThread;
  const pid_t mGuiTask;
  int mRead = -1;
  std::mutex mMutex;
  std::condition_variable mTakenChanged;
  std::vector<gtkTuvoEndSignals*> mObjects;
  // Signals read from the pipe, and calls the loop has run for them.
  unsigned long long mArrived = 0;
  unsigned long long mTaken = 0;
};

gtkTuvoEndSignals::gtkTuvoEndSignals(cHandler handler, std::string leftUndone)
    : mHandler(std::move(handler)), mLeftUndone(std::move(leftUndone)) {
  cEndSignalCatch::get().add(this);
}

gtkTuvoEndSignals::~gtkTuvoEndSignals() { cEndSignalCatch::get().remove(this); }

void gtkTuvoEndSignals::ignoreFurther() const {
  for (const endSignal& end : kEndSignals) setAction(end.number, SIG_IGN, 0);
}

void gtkTuvoEndSignals::ignoreToTheExit() {
  // The signals' default comes back when the last object goes: one that
  // never goes keeps them as this sets them.
  static const gtkTuvoEndSignals* const kNeverGone = new gtkTuvoEndSignals([](const std::string&) {});
  kNeverGone->ignoreFurther();
}

void gtkTuvoEndSignals::failWritesPastTheFileSizeLimit() {
  setAction(SIGXFSZ, SIG_IGN, 0);
}
