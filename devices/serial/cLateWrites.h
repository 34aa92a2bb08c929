#ifndef OX_DEVICES_SERIAL_CLATEWRITES_H
#define OX_DEVICES_SERIAL_CLATEWRITES_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devices/model/devicePropertyTypes.h"

namespace ox3 {

// The writes said as failed whose line went out unacknowledged: a stalled
// line delivers them late, and the module may take them seconds after the
// program gave up on their answer. Each is watched until the module's own
// read-backs decide it:
// - taken, at the first read-back of every channel it went to that shows
//   its value (within the module's resolution), however long the stall;
// - not taken, when a newer write of the same setting on one of its
//   channels goes out (the last value given is the one that stays), or
//   when the read-backs have shown another value for `settleMs` (a write
//   the stall lost);
// - not taken, when the watch is given up (the reading ends).
// A stalled line's failed read-backs decide nothing.
//
// The reading thread's own: no lock.
class cLateWrites {
 public:
  // How long read-backs showing another value leave a write watched: a
  // module takes a write that reached it late within a few seconds, a
  // 1,200-baud line reads a setting back every few seconds.
  static constexpr uint64_t settleMs = 30000;

  // Where the line that says a write taken goes.
  enum class lineTarget { channel, crate };
  struct cLateWrite {
    // The family's key of the value its read-backs show (the write's kind,
    // or the status bit a switch shows).
    deviceProperty::property_type setting = deviceProperty::type_undefined;
    std::vector<uint32_t> channels;  // not yet shown; one entry for a crate value
    double value = 0.0;
    double tolerance = 0.0;  // a read value this near is the value
    // The success line the write would have had, with its full stop.
    std::string takenLine;
    lineTarget target = lineTarget::channel;
    uint32_t lineSlot = 0;
    uint32_t lineChannel = 0;
    std::optional<uint64_t> otherSinceMs;  // the first read-back showing another value
    uint64_t writeTag = 0;                 // whose write it is, to settle its outcome for
  };

  void watch(cLateWrite write) { mWatched.push_back(std::move(write)); }
  bool empty() const { return mWatched.empty(); }
  bool watches(deviceProperty::property_type setting, uint32_t channel) const;

  // The writes a newer write of the setting to the channel ends, taken out.
  std::vector<cLateWrite> replace(deviceProperty::property_type setting, uint32_t channel);
  // A read-back of the setting on the channel: the writes it completes,
  // taken out; a read value that is not a write's starts its settling.
  std::vector<cLateWrite> noteReadBack(deviceProperty::property_type setting, uint32_t channel,
                                       double value, uint64_t nowMs);
  // The writes whose read-backs showed another value for settleMs, taken out.
  std::vector<cLateWrite> takeSettledAsNotTaken(uint64_t nowMs);
  // Every write still watched, taken out.
  std::vector<cLateWrite> takeAll();

  // "Output voltage set to 1234 V (taken by the module after the link came
  // back)." from the write's success line.
  static std::string takenText(const cLateWrite& write);

 private:
  std::vector<cLateWrite> mWatched;
};

}  // namespace ox3

#endif  // OX_DEVICES_SERIAL_CLATEWRITES_H
