#ifndef OX_VIEWER_SHELL_WXRELOADREASONS_H
#define OX_VIEWER_SHELL_WXRELOADREASONS_H

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/cOxLoggerCallBack.h"

// The readers' high warnings of a reload, which say why a read stopped
// where it did (a file cut under it, a row still being written, points
// missing), while the reload runs on one thread. The viewer's log and
// the program's "Messages" show errors, so a reload that did not take a
// file whole says them as errors, right before the error that says so
// ("… could not be updated.", "… was only partially updated."); what is
// left when the reload ends goes on as it came. Each line is said once,
// however often a reader gave it; lines of other threads are not held.
class wxReloadReasons {
 public:
  // The calling thread's lines are held from now until end().
  void begin() {
    const std::lock_guard<std::mutex> lock(mutex_);
    owner_ = std::this_thread::get_id();
    held_.clear();
    said_.clear();
  }
  // The lines held and not yet said; holding ends.
  std::vector<std::string> end() {
    const std::lock_guard<std::mutex> lock(mutex_);
    owner_ = std::thread::id();
    std::vector<std::string> left;
    left.swap(held_);
    said_.clear();
    return left;
  }
  // True when the line is the reload's reason and is held (or was given
  // already): the caller does nothing more with it.
  bool hold(unsigned level, const std::string& text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (level != ox3::oxLogLevel::log_high_warning || !holding()) return false;
    if (!known(text)) held_.push_back(text);
    return true;
  }
  // The reasons to say before an error of the reload's thread; none for
  // another thread.
  std::vector<std::string> takeBeforeError() {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> due;
    if (!holding()) return due;
    due.swap(held_);
    said_.insert(said_.end(), due.begin(), due.end());
    return due;
  }

 private:
  bool holding() const { return owner_ != std::thread::id() && owner_ == std::this_thread::get_id(); }
  bool known(const std::string& text) const {
    for (const std::vector<std::string>* lines : {&held_, &said_})
      for (const std::string& line : *lines)
        if (line == text) return true;
    return false;
  }

  std::mutex mutex_;
  std::thread::id owner_;
  std::vector<std::string> held_;
  std::vector<std::string> said_;
};

#endif  // OX_VIEWER_SHELL_WXRELOADREASONS_H
