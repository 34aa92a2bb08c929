/*
 * Counts the writes still queued on the managed devices, words the question and the notice about
 * them, and drains the queues when the program ends. sendWithin is the main path: it puts each
 * device in send-only mode, polls count() until it is zero or the time is up, then takes out and
 * reports what is left. No count is kept between looks, since the devices' own threads shrink the
 * queues meanwhile.
 */
#include "app/core/cZelQueuedWritesAtEnd.h"

#include <thread>

#include "devices/model/cDevice.h"
#include "devices/model/cZelMainData.h"

namespace {

std::string writes(size_t count) { return std::to_string(count) + (count == 1 ? " write" : " writes"); }

std::string seconds(std::chrono::milliseconds span) {
  // The cast cuts off the fraction: 5000 ms reads "5 s", 1999 ms reads "1 s", and a span under a
  // second reads "0 s".
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(span).count()) + " s";
}

}  // namespace

size_t cZelQueuedWritesAtEnd::count() const {
  size_t queued = 0;
  for (const auto& device : mRegistry.getManagedDevices()) queued += device->deviceVirtualDescribeQueuedWrites().size();
  return queued;
}

std::string cZelQueuedWritesAtEnd::questionText(size_t count) {
  if (count == 0) return std::string();
  return writes(count) + (count == 1 ? " is" : " are") +
         " still queued for the devices. The program sends them before it ends, waiting at most " +
         seconds(kBound) + "; a write not sent by then is named on the Messages page.";
}

std::string cZelQueuedWritesAtEnd::waitingText(size_t count, std::chrono::milliseconds bound) {
  return "Sending " + std::to_string(count) + " queued " + (count == 1 ? "write" : "writes") +
         " to the devices before ending (at most " + seconds(bound) + ").";
}

size_t cZelQueuedWritesAtEnd::sendWithin(std::chrono::milliseconds bound, const std::function<void()>& whileWaiting,
                                         const std::function<void(const std::string&)>& say) {
  // From here to the end the reading threads send the queued writes and
  // nothing else: a reading after them would reach the module as the link
  // closes.
  setSendOnly();
  // Counted after the switch to send-only. Nothing here switches the devices back, not even on the
  // return for empty queues.
  const size_t queued = count();
  if (queued == 0) return 0;
  say(waitingText(queued, bound));
  // The steady clock keeps a change of the system time from stretching or cutting the wait. The
  // deadline is tested only between looks, so a slow whileWaiting can overrun it.
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (count() > 0 && std::chrono::steady_clock::now() < deadline) {
    if (whileWaiting) whileWaiting();
    std::this_thread::sleep_for(kLookInterval);
  }
  std::vector<std::string> unconfirmed;
  // The result comes from what is really taken out, not from the last count, as a device may send
  // one more write in between. With 16 queued and 3 left over, 3 is returned; unconfirmed writes
  // are said but not counted.
  const std::vector<std::string> left = takeWhatIsLeft(unconfirmed);
  for (const std::string& line : left) say(line);
  for (const std::string& line : unconfirmed) say(line);
  return left.size();
}

void cZelQueuedWritesAtEnd::setSendOnly() {
  for (const auto& device : mRegistry.getManagedDevices()) device->deviceVirtualSetSendOnlyQueuedWrites(true);
}

std::vector<std::string> cZelQueuedWritesAtEnd::takeWhatIsLeft(std::vector<std::string>& unconfirmed) {
  std::vector<std::string> lines;
  for (const auto& device : mRegistry.getManagedDevices()) {
    const std::string of = " of " + device->getConnectionAsStringWithoutCommunity() + ".";
    // Queued first: once taken back, a write not sent can no longer go out
    // between the two looks.
    for (const std::string& write : device->deviceVirtualTakeQueuedWrites())
      lines.push_back("Not sent before the end: " + write + of);
    for (const std::string& write : device->deviceVirtualTakeUnconfirmedWrites())
      unconfirmed.push_back("Sent but not confirmed before the end: " + write + of);
  }
  return lines;
}
