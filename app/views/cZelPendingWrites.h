#ifndef OX_APP_VIEWS_CZELPENDINGWRITES_H
#define OX_APP_VIEWS_CZELPENDINGWRITES_H

#include <chrono>
#include <cstdint>
#include <vector>

#include "devices/model/cDeviceProperty.h"

namespace ox3 {
class cDevice;
}

// The set values a channel list handed to its devices for writing, until
// the module's read-back replaces them: meanwhile their cells show the value
// being written, never the old one, which would look like a refusal.
//
// The wait of a cell ends when its read-back equals the last value written
// (taken), when the read-back is none of the values since the wait began
// (a row above the channel's written for all its channels counts too),
// old or written (the module set another; a value not read yet is none), when the channel's status turns
// to an error (a value said as not written) or to connecting (the link is
// down), when its device counts a write it did not take since the cell's
// last write and holds none queued any more (the module refused it: the
// cell shows the module's value again), and at the latest kLimit after the
// last write. Cells are known by
// their row's crate, slot and channel and their type. GUI thread only.
class cZelPendingWrites {
 public:
  static constexpr std::chrono::seconds kLimit{10};

  // The value handed to device (null: one that counts no outcomes) for the
  // cell, which shows its value before the write (or the value of a write
  // still waiting).
  void note(const ox3::cDeviceProperty& cell, double written, const ox3::cDevice* device = nullptr);
  // A value handed to the devices for every channel within reach: of one
  // module, of a crate (slot noIndex) or of all (crate noIndex too). Its
  // writes go out one channel after the other, so a channel's read-back may
  // tell it while a later write to the channel is still on its way.
  void noteForChannelsWithin(uint32_t crate, uint32_t slot, ox3::deviceProperty::property_type type,
                             double written);
  // After the channel's cells were read from its device: the cells still
  // waiting take the value being written.
  void apply(ox3::cDevice& device, const ox3::cDeviceProperty& channel, std::vector<ox3::cDeviceProperty>& cells);
  bool waitsFor(const ox3::cDeviceProperty& channel) const;
  bool empty() const { return waits_.empty(); }
  void clear() {
    waits_.clear();
    writesWithin_.clear();
  }

 private:
  struct cWait {
    uint32_t crate, slot, channel;
    ox3::deviceProperty::property_type type;
    std::vector<double> values;  // the read-back before the wait, then each value written
    std::chrono::steady_clock::time_point lastWrite;
    // The device's count of writes not taken at the last write, when it counts them.
    bool counted = false;
    uint64_t notTakenBefore = 0;
  };
  struct cWriteWithin {
    uint32_t crate, slot;
    ox3::deviceProperty::property_type type;
    double value;
    std::chrono::steady_clock::time_point time;
  };
  static bool sameChannel(const cWait& wait, const ox3::cDeviceProperty& property);
  static bool reaches(const cWriteWithin& write, uint32_t crate, uint32_t slot);
  void forgetOldWritesWithin(std::chrono::steady_clock::time_point now);
  // Whether the cell's fresh read-back still leaves the wait standing.
  static bool stillWaiting(const cWait& wait, double readBack, bool channelFailed);
  static bool channelFailed(ox3::cDevice& device, const ox3::cDeviceProperty& channel);
  static bool refusedSince(ox3::cDevice& device, const cWait& wait);
  static void noteOutcomes(cWait& wait, const ox3::cDevice* device);

  std::vector<cWait> waits_;
  std::vector<cWriteWithin> writesWithin_;  // in the order handed over, none older than kLimit
};

#endif  // OX_APP_VIEWS_CZELPENDINGWRITES_H
