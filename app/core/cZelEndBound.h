#ifndef OX_APP_CORE_CZELENDBOUND_H
#define OX_APP_CORE_CZELENDBOUND_H

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "app/core/cZelStoreProgress.h"

// The bound of the program's end, its only one. From the moment the end's
// own steps begin (after its questions, and after an export under way onto
// a file, which runs to its end first; an output that waits for a reader
// is stopped by an end signal, outputWrites.h), each step of the end (the
// writes still queued, which have their own 5 s, the saves, the devices'
// close) may stand still for kBound at most: a step begun, and every read or write of
// the program's SQLite files that returns (cZelStoreProgress), counts as a
// move, so that a settings save that is slow but going on (a loaded
// machine, a home on a network disk) is never cut while the disk takes its
// writes. Once the step in progress has not moved for the bound, standard
// error says what the end leaves undone ("Ending on SIGTERM: the end did
// not finish within 15 s; left undone: saving the settings to <file>.
// Exiting with code 4.") and the process exits at once with
// zelExitCode::kEndLeftUndone, so that a save blocked on a hung mount holds
// the program no longer; an end that keeps moving goes on to its own exit
// code. A question the end asks (a failed save's box) holds the bound while
// it waits for its answer. The watch runs on a thread of its own; every
// call is made on the GUI thread.
class cZelEndBound {
 public:
  static constexpr std::chrono::seconds kBound{15};
  // The last moment the end moved, read from the watch's thread.
  using cMoved = std::function<std::chrono::steady_clock::time_point()>;

  // Moves are those of the program's SQLite files.
  cZelEndBound() : cZelEndBound(&cZelStoreProgress::lastMoved) {}
  explicit cZelEndBound(cMoved moved) : mMoved(std::move(moved)) {}
  // The end reached its exit, or there was none.
  ~cZelEndBound() { finish(); }
  cZelEndBound(const cZelEndBound&) = delete;
  cZelEndBound& operator=(const cZelEndBound&) = delete;

  // Starts the watch of an end said as `cause` ("Ending on SIGTERM"),
  // whose steps may stand still for `bound`; nothing while one is watched.
  void begin(const std::string& cause, std::chrono::milliseconds bound = kBound);
  // What the end does from now on, said should it stay undone; its count
  // starts anew.
  void step(const std::string& what);
  // A question waits for the user: the time left stays as it is until
  // release.
  void hold();
  void release();
  // The user kept the program (a question answered so): no end is under way.
  void cancel() { finish(); }
  // The end is done: the watch ends.
  void finish();

  // The line said when a step stood still for the bound.
  static std::string leftUndoneText(const std::string& cause, std::chrono::milliseconds bound,
                                    const std::string& step);
  // Says that line on standard error, past any lock of the streams a
  // thread held inside the step may hold, and exits at once with
  // zelExitCode::kEndLeftUndone. Any thread.
  [[noreturn]] static void exitLeavingUndone(const std::string& cause, std::chrono::milliseconds bound,
                                             const std::string& step);

 private:
  void watch();
  [[noreturn]] void leaveUndone();

  const cMoved mMoved;
  std::mutex mMutex;
  std::condition_variable mChanged;
  std::thread mWatcher;
  bool mWatching = false;
  bool mHeld = false;
  std::string mCause;
  std::string mStep;
  std::chrono::milliseconds mBound{0};
  std::chrono::steady_clock::time_point mDeadline;
  std::chrono::steady_clock::duration mLeftWhileHeld{0};
};

#endif  // OX_APP_CORE_CZELENDBOUND_H
