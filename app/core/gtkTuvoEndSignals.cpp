#include "app/core/gtkTuvoEndSignals.h"

#include <fcntl.h>
#include <glib.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/files/outputWrites.h"

namespace {

struct endSignal {
  int number;
  const char* name;
};

constexpr endSignal kEndSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

// How often, once an end has come, a thread inside a call of the door that
// waits for a reader is woken.
constexpr int kWakeEveryMilliseconds = 100;
constexpr int kNoEndYet = -1;
// The byte of an end that came without a signal: it wakes, and calls nothing.
constexpr unsigned char kNoSignal = 0;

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
// and kept to the exit: a pipe the handler writes the end's signal into,
// and the thread that reads it, queues the call on the main loop and wakes
// the outputs that wait for their readers.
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

  // As an end signal's handler does, with no signal to dispatch.
  void endWithoutSignal() {
    if (ox3::outputWrites::hasEndCome()) return;
    ox3::outputWrites::endHasCome();
    const unsigned char byte = kNoSignal;
    while (::write(sWritten, &byte, 1) < 0 && errno == EINTR) {
    }
  }

  void remove(gtkTuvoEndSignals* object) {
    std::lock_guard lock(mMutex);
    mObjects.erase(std::remove(mObjects.begin(), mObjects.end(), object), mObjects.end());
    if (!mObjects.empty()) return;
    for (const endSignal& end : kEndSignals) setAction(end.number, SIG_DFL, 0);
    ox3::outputWrites::endWithdrawn();
  }

 private:
  cEndSignalCatch() {
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) == 0) {
      sWritten = ends[1];
      mRead = ends[0];
      // The handler never waits; it writes one byte an end.
      ::fcntl(sWritten, F_SETFL, O_NONBLOCK);
    }
    std::thread([this] { watch(); }).detach();
  }

  // The first end signal is the end; one after it, already on its way,
  // wakes nothing.
  static void caught(int number) {
    if (ox3::outputWrites::hasEndCome()) return;
    const int saved = errno;
    ox3::outputWrites::endHasCome();
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(sWritten, &byte, 1);
    errno = saved;
  }

  void watch() {
    for (;;) {
      const bool ending = ox3::outputWrites::hasEndCome();
      pollfd ready{mRead, POLLIN, 0};
      const int got = ::poll(&ready, 1, ending ? kWakeEveryMilliseconds : kNoEndYet);
      if (got < 0 && errno != EINTR) return;
      if (got > 0 && !takeSignal()) return;
      // From the end on, to the exit: an output that waits for its reader
      // stands in the way of the end's own steps, on any thread.
      if (ox3::outputWrites::hasEndCome()) ox3::outputWrites::wakeWriters();
    }
  }

  // False once the pipe is gone.
  bool takeSignal() {
    unsigned char number = 0;
    ssize_t got = 0;
    do {
      got = ::read(mRead, &number, 1);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return false;
    if (number == kNoSignal) return true;
    g_idle_add_full(G_PRIORITY_HIGH, &cEndSignalCatch::dispatch, GINT_TO_POINTER(number), nullptr);
    return true;
  }

  // On the GUI thread: the call of each object alive, for one signal.
  static gboolean dispatch(gpointer data) {
    cEndSignalCatch& c = get();
    const std::string name = nameOf(GPOINTER_TO_INT(data));
    std::vector<gtkTuvoEndSignals*> objects;
    {
      std::lock_guard lock(c.mMutex);
      objects = c.mObjects;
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

  static inline int sWritten = -1;  // the pipe's end the handler writes to
  int mRead = -1;
  std::mutex mMutex;
  std::vector<gtkTuvoEndSignals*> mObjects;
};

gtkTuvoEndSignals::gtkTuvoEndSignals(cHandler handler) : mHandler(std::move(handler)) {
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

void gtkTuvoEndSignals::endComesFromOutside() { cEndSignalCatch::get().endWithoutSignal(); }

void gtkTuvoEndSignals::failWritesPastTheFileSizeLimit() {
  setAction(SIGXFSZ, SIG_IGN, 0);
}
