#ifndef OX_APP_CORE_CZELENDBOUND_H
#define OX_APP_CORE_CZELENDBOUND_H

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// The bound of the program's end. From the moment the end's own steps
// begin (after its questions, and after an export under way, which runs to
// its end first and counts apart), the end has kBound to reach the exit:
// the writes still queued (5 s), the saves and the devices' close. Past it,
// standard error says what the end leaves undone ("Ending on SIGTERM: the
// end did not finish within 15 s; left undone: saving the settings to
// <file>. Exiting with code 4.") and the process exits at once with
// zelExitCode::kEndLeftUndone, so that a save blocked on a hung mount holds
// the program no longer; an end within the bound goes on to its own exit
// code. A question the end asks (a failed save's box) holds the bound while
// it waits for its answer. The watch runs on a thread of its own; every
// call is made on the GUI thread.
class cZelEndBound {
 public:
  static constexpr std::chrono::seconds kBound{15};

  cZelEndBound() = default;
  // The end reached its exit, or there was none.
  ~cZelEndBound() { finish(); }
  cZelEndBound(const cZelEndBound&) = delete;
  cZelEndBound& operator=(const cZelEndBound&) = delete;

  // Starts the watch of an end said as `cause` ("Ending on SIGTERM");
  // nothing while one is watched.
  void begin(const std::string& cause, std::chrono::milliseconds bound = kBound);
  // What the end does from now on, said should it stay undone.
  void step(const std::string& what);
  // A question waits for the user: the time left stays as it is until
  // release.
  void hold();
  void release();
  // The user kept the program (a question answered so): no end is under way.
  void cancel() { finish(); }
  // The end is done: the watch ends.
  void finish();

  // The line said when the bound passed.
  static std::string leftUndoneText(const std::string& cause, std::chrono::milliseconds bound,
                                    const std::string& step);

 private:
  void watch();
  [[noreturn]] void leaveUndone();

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
