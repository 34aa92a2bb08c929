#ifndef OX_TESTS_APP_CONNECTIONS_CONNECTIONSTESTSUPPORT_H
#define OX_TESTS_APP_CONNECTIONS_CONNECTIONSTESTSUPPORT_H

#include <pthread.h>

#include <chrono>
#include <cstddef>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "devices/zel/cZelAction.h"
#include "tests/app/pages/pagesTestSupport.h"

namespace ox3::test {

// Holds a scan thread at its progress line "Scanning …" while shut, as a
// loaded machine may hold it for seconds: a test then knows the thread is
// inside its scan while the form is used. It must outlive the form.
class cScanThreadGate {
 public:
  void shut() {
    const std::lock_guard<std::mutex> lock(mutex_);
    shut_ = true;
  }
  void open() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      shut_ = false;
    }
    changed_.notify_all();
  }
  // Whether a scan thread waits at the gate, within the wait.
  bool holding(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, wait, [this] { return held_ > 0; });
  }
  // Scan thread: waits while the gate is shut when the report is a probe's
  // progress line.
  void pass(const cZelAction& action) {
    if (action.type != kProgressAction || action.getStringArgument(0).rfind("Scanning ", 0) != 0) return;
    std::unique_lock<std::mutex> lock(mutex_);
    // Counted off also when the thread is cancelled in the wait.
    const cHeld held(*this);
    changed_.notify_all();
    changed_.wait(lock, [this] { return !shut_; });
  }

 private:
  static constexpr unsigned kProgressAction = 16;
  struct cHeld {
    explicit cHeld(cScanThreadGate& gate) : gate_(gate) { ++gate_.held_; }
    ~cHeld() { --gate_.held_; }
    cScanThreadGate& gate_;
  };

  std::mutex mutex_;
  std::condition_variable changed_;
  bool shut_ = false;
  unsigned held_ = 0;
};

// While alive, no thread can be made in this process: the default stack of
// a new thread is larger than any address space. Nothing else may start a
// thread meanwhile.
class cNoNewThreads {
 public:
  cNoNewThreads() {
    saved_ = ::pthread_getattr_default_np(&previous_) == 0;
    pthread_attr_t huge;
    ::pthread_attr_init(&huge);
    ::pthread_attr_setstacksize(&huge, kHugeStackBytes);
    ::pthread_setattr_default_np(&huge);
    ::pthread_attr_destroy(&huge);
  }
  ~cNoNewThreads() {
    if (!saved_) return;
    ::pthread_setattr_default_np(&previous_);
    ::pthread_attr_destroy(&previous_);
  }
  cNoNewThreads(const cNoNewThreads&) = delete;
  cNoNewThreads& operator=(const cNoNewThreads&) = delete;

  // Whether a thread made now fails, as it must for the test to mean anything.
  bool effective() const {
    pthread_t thread;
    if (::pthread_create(&thread, nullptr, [](void*) -> void* { return nullptr; }, nullptr) != 0) return true;
    ::pthread_join(thread, nullptr);
    return false;
  }

 private:
  static constexpr std::size_t kHugeStackBytes = std::size_t{1} << 60;

  pthread_attr_t previous_;
  bool saved_ = false;
};

// A form in its thread queue whose scan threads report through the gate.
template <class QueuedForm>
class cGatedForm : public QueuedForm {
 public:
  template <class... Args>
  explicit cGatedForm(cScanThreadGate& gate, Args&&... args) : QueuedForm(std::forward<Args>(args)...), gate_(gate) {}
  void zelVirtualCallBackFromThread(unsigned int id, cZelAction& action) override {
    gate_.pass(action);
    QueuedForm::zelVirtualCallBackFromThread(id, action);
  }

 private:
  cScanThreadGate& gate_;
};

// The page side of a connection form: a shown window with the holder the
// form goes into, the application data (started unless a test clears it)
// and the recording owner standing for the page.
class connectionsFixture : public pagesFixture {
 protected:
  void SetUp() override {
    pagesFixture::SetUp();
    if (IsSkipped()) return;
    data->mFlagStarted = true;
  }

  // The recorded actions of that number, in order.
  std::vector<cZelAction> recorded(unsigned type) const {
    std::vector<cZelAction> out;
    for (const cZelAction& a : owner.requests)
      if (a.type == type) out.push_back(a);
    return out;
  }
  // The texts of the recorded messages of that number.
  std::vector<std::string> texts(unsigned type) const {
    std::vector<std::string> out;
    for (const cZelAction& a : recorded(type)) out.push_back(a.getStringArgument(0));
    return out;
  }
  bool pumpUntilRecorded(unsigned type, const std::string& text, int timeoutMs = kGtkWaitMs) {
    return gtkPumpUntil(
        [&] {
          for (const cZelAction& a : owner.requests)
            if (a.type == type && (text.empty() || a.getStringArgument(0) == text)) return true;
          return false;
        },
        timeoutMs);
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_APP_CONNECTIONS_CONNECTIONSTESTSUPPORT_H
