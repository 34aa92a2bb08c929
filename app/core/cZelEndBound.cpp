/*
 * Keeps a deadline on a watcher thread and ends the process when it passes. begin() starts the
 * thread, step() and the moves read from mMoved push the deadline on, hold() and release() freeze
 * and resume it, and finish() stops and joins. The state they share is guarded by mMutex.
 */
#include "app/core/cZelEndBound.h"

#include <unistd.h>

#include <algorithm>

#include "app/core/zelProgramExitCodes.h"

void cZelEndBound::begin(const std::string& cause, std::chrono::milliseconds bound) {
  std::unique_lock lock(mMutex);
  if (mWatching) return;
  mWatching = true;
  mHeld = false;
  mCause = cause;
  mStep.clear();
  mBound = bound;
  mDeadline = std::chrono::steady_clock::now() + bound;
  lock.unlock();
  if (mWatcher.joinable()) mWatcher.join();
  mWatcher = std::thread([this] { watch(); });
}

void cZelEndBound::step(const std::string& what) {
  std::lock_guard lock(mMutex);
  mStep = what;
  // No wake is needed: the watcher wakes at the older deadline, finds the newer one and waits
  // again. While held, only the name changes, since release() sets the deadline itself.
  if (mWatching && !mHeld) mDeadline = std::max(mDeadline, std::chrono::steady_clock::now() + mBound);
}

void cZelEndBound::hold() {
  std::lock_guard lock(mMutex);
  if (!mWatching || mHeld) return;
  mHeld = true;
  // Held 6 s into a 15 s bound, 9 s are kept, and release() counts those 9 s from its own moment.
  mLeftWhileHeld = mDeadline - std::chrono::steady_clock::now();
  mChanged.notify_all();
}

void cZelEndBound::release() {
  std::lock_guard lock(mMutex);
  if (!mWatching || !mHeld) return;
  mHeld = false;
  mDeadline = std::chrono::steady_clock::now() + mLeftWhileHeld;
  mChanged.notify_all();
}

void cZelEndBound::finish() {
  {
    std::lock_guard lock(mMutex);
    mWatching = false;
    mChanged.notify_all();
  }
  // Joined after the lock is dropped, because watch() needs mMutex to leave its wait and see
  // mWatching false. A second call finds nothing to join.
  if (mWatcher.joinable()) mWatcher.join();
}

std::string cZelEndBound::leftUndoneText(const std::string& cause, std::chrono::milliseconds bound,
                                         const std::string& step) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(bound).count();
  return cause + ": the end did not finish within " + std::to_string(seconds) + " s; left undone: " +
         (step.empty() ? std::string("the end's last steps") : step) + ". Exiting with code " +
         std::to_string(zelExitCode::kEndLeftUndone) + ".";
}

void cZelEndBound::watch() {
  std::unique_lock lock(mMutex);
  while (mWatching) {
    if (mHeld) {
      mChanged.wait(lock);
      continue;
    }
    mChanged.wait_until(lock, mDeadline);
    if (!mWatching || mHeld) continue;
    // A step still moving is given the bound again from its last move.
    mDeadline = std::max(mDeadline, mMoved() + mBound);
    // With a deadline at 15 s and a last move at 12 s, the deadline is now 27 s and the loop waits
    // again. An early wake fails this test too.
    if (std::chrono::steady_clock::now() >= mDeadline) leaveUndone();
  }
}

void cZelEndBound::leaveUndone() { exitLeavingUndone(mCause, mBound, mStep); }

void cZelEndBound::exitLeavingUndone(const std::string& cause, std::chrono::milliseconds bound,
                                     const std::string& step) {
  // The GUI thread is held inside the step: the line goes out through the
  // descriptor, past any lock of the streams it may hold.
  const std::string line = leftUndoneText(cause, bound, step) + "\n";
  // A short write goes on from where it stopped; an error ends the loop, and the exit still
  // follows.
  for (size_t done = 0; done < line.size();) {
    const ssize_t written = ::write(STDERR_FILENO, line.data() + done, line.size() - done);
    if (written <= 0) break;
    done += static_cast<size_t>(written);
  }
  ::_exit(zelExitCode::kEndLeftUndone);
}
