#ifndef OX_APP_CORE_CZELQUEUEDWRITESATEND_H
#define OX_APP_CORE_CZELQUEUEDWRITESATEND_H

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ox3 {
class cZelMainData;
}

// The writes the user gave that the controlled devices have not sent yet
// when the program ends. A setting of a high-voltage supply must not go
// without a word: the end has each device send only its queued writes,
// waits within a bound for the queues to empty, and then takes what is
// left out of them, naming each write not sent and its device, and apart
// from those each write whose bytes went out but whose answer did not
// come. The registry must outlive the object; GUI thread only.
class cZelQueuedWritesAtEnd {
 public:
  // A few seconds: long enough for a slow link to take a row of writes,
  // short enough for a session's end.
  static constexpr std::chrono::milliseconds kBound{5000};
  static constexpr std::chrono::milliseconds kLookInterval{20};

  explicit cZelQueuedWritesAtEnd(ox3::cZelMainData& registry) : mRegistry(registry) {}

  // Writes still queued on all controlled devices.
  size_t count() const;
  // What the Exit question adds while writes are queued; empty when none.
  static std::string questionText(size_t count);
  // "Sending 16 queued writes …": said once before the wait.
  static std::string waitingText(size_t count, std::chrono::milliseconds bound);

  // Has the devices send only their queued writes from now until they are
  // deleted. Says the wait through `say`, lets the devices send, calls
  // `whileWaiting` between looks (it keeps a window painted; it may be
  // empty) until the queues are empty or `bound` has passed, then takes the
  // writes still queued and says each ("Not sent before the end: … of
  // <connection>."), then each that went out unconfirmed ("Sent but not
  // confirmed before the end: … of <connection>."). The number of writes
  // not sent.
  size_t sendWithin(std::chrono::milliseconds bound, const std::function<void()>& whileWaiting,
                    const std::function<void(const std::string&)>& say);

 private:
  void setSendOnly();
  // Each device's writes still queued, taken out of its queue, as lines;
  // the lines of those sent unconfirmed go to `unconfirmed`.
  std::vector<std::string> takeWhatIsLeft(std::vector<std::string>& unconfirmed);

  ox3::cZelMainData& mRegistry;
};

#endif  // OX_APP_CORE_CZELQUEUEDWRITESATEND_H
