#ifndef OX_APP_VIEWS_ZELMAINTREEGRIDCHANNEL_H
#define OX_APP_VIEWS_ZELMAINTREEGRIDCHANNEL_H

#include <cstdint>
#include <string>
#include <vector>

#include "devices/model/cDeviceProperty.h"

namespace ox3 {
class cDevice;
}

namespace zelMainTreeGrid {

// The hardware type a module device answers for a channel.
inline constexpr uint32_t hardware_none = 0;
inline constexpr uint32_t hardware_low_voltage = 1;
inline constexpr uint32_t hardware_high_voltage = 2;

// One row of the channel spreadsheet: the system, a crate or connection, a
// module or a channel, with one cell per shown column. A value; copies
// share the device pointer, never the device (the registry owns it).
struct cChannel {
  // The row's identity: its kind (property type) and crate, slot and
  // channel indices; the label is the row header text.
  ox3::cDeviceProperty mRow;
  uint32_t mHardwareType = hardware_none;
  ox3::cDevice* mDevice = nullptr;  // none for the system and placeholder rows
  uint32_t mStructureCounter = 0;
  uint32_t mValueCounter = 0;
  std::vector<ox3::cDeviceProperty> mCells;
  bool mShownStale = false;  // how the row was last drawn: its readings stale

  // Asks the device for its counters; see applyCounters. False without a
  // device.
  bool checkForUpdates(bool& structureChanged);
  // Given counters read once for the device: false when both equal the
  // stored ones; otherwise stores them, marks the row and every cell for a
  // refresh, sets structureChanged (never clears it) when the structure
  // counter moved, and answers true.
  bool applyCounters(uint32_t structure, uint32_t value, bool& structureChanged);
  // Whether the device's readings of the row's module, or of its channel
  // for a channel row, are stale (see ox3::cDevice::checkReadingIsStale).
  bool checkReadingIsStale() const;
  // What the row's tool tips say of it while stale; empty while live.
  std::string describeStaleReading() const;
  // Same kind and crate, slot and channel indices.
  bool checkSameIdentity(const ox3::cDeviceProperty& identity) const;
};

}  // namespace zelMainTreeGrid

#endif  // OX_APP_VIEWS_ZELMAINTREEGRIDCHANNEL_H
