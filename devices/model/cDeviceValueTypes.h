#ifndef OX_DEVICES_CDEVICEVALUETYPES_H
#define OX_DEVICES_CDEVICEVALUETYPES_H

#include <cstdint>
#include <string>
#include <vector>

#include "devices/model/devicePropertyTypes.h"

// Plain records that travel between the pages of the GUI and the devices.
// Copied by value; no locks (the device fills them under its own mutex).

namespace ox3 {

// Options of a tree, tool-tip or flag request: twenty flags, position n
// being member n. The device views choose them; the device base reads only
// crateInformation (the minimum tree). Unnamed positions are the views'.
struct cDataTreeOptions {
  bool showChannels = false;         // 1
  bool option2 = false;              // 2
  bool groupModules = false;         // 3
  bool groupChannels = false;        // 4
  bool option5 = false;              // 5
  bool showModules = false;          // 6
  bool option7 = false;              // 7
  bool expandChannels = false;       // 8
  bool option9 = false;              // 9
  bool expandModules = false;        // 10
  bool crateInformation = false;     // 11: the minimum tree
  bool option12 = false;             // 12
  bool option13 = false;             // 13
  bool showModuleChannels = false;   // 14
  bool showAllBits = false;          // 15
  bool toolTipName = false;          // 16
  bool toolTipStatus = false;        // 17
  bool option18 = false;             // 18
  bool showEventProperties = false;  // 19
  bool showCurves = false;           // 20
};

namespace device {

// Which controls a page offers for a crate, module or channel row. Flag n
// is the member at position n; position 0 is the request byte.
class cDeviceFlags {
 public:
  // Request byte 0, every flag false, both integers -1, no names.
  cDeviceFlags& clear();
  // Sets flags 3 to 8 and 10 where other has them set; clears nothing.
  // Used to offer a control on the system page when any crate offers it.
  void mergeOtherCrate(const cDeviceFlags& other);

  // 0: set by the caller of a channel request to also get the channel's
  // own values (the two integers and the names below).
  uint8_t requestChannelValues = 0;
  bool crateRow = false;              // 1: answered for a crate row
  bool isCrate = false;               // 2: "Crate" instead of "Device"
  bool switchChannelOn = false;       // 3
  bool switchChannelOff = false;      // 4
  bool flag5 = false;                 // 5 to 7: module and channel rows
  bool flag6 = false;
  bool flag7 = false;
  bool showStatusFlags = false;       // 8
  bool showSettings = false;          // 9
  bool confirmVoltageSettings = false;  // 10: confirm and start ramping
  bool flag11 = false;                // 11 to 16: module rows
  bool flag12 = false;
  bool flag13 = false;
  bool flag14 = false;
  bool flag15 = false;
  bool flag16 = false;
  bool startDataLogger = false;       // 17
  bool stopDataLogger = false;        // 18
  bool showNextChannel = false;       // 19
  bool showPreviousChannel = false;   // 20
  int32_t outputPolarity = -1;        // 21: property 581, -1 when not given
  int32_t outputModeIndex = -1;       // 22: property 580, -1 when not given
  // 23: names of output modes 0, 1, ... up to the first empty one, at most 15.
  std::vector<std::string> outputModeNames;
  // The channel spreadsheet may list this device's channels; set by the
  // constructor of a device class whose channels it can show.
  bool listChannelsInSpreadsheet = false;
};

// One node of a device's context menu; a non-empty list of sub-entries
// makes it a sub-menu. Copies carry the whole sub-tree.
class cDeviceMenuEntry {
 public:
  void pushEntry(deviceProperty::property_type action, const std::string& label, bool enabled,
                 bool checked, bool checkItem);
  // Returns the appended entry, for the caller to fill its sub-entries.
  cDeviceMenuEntry& pushSubEntry(const std::string& label, deviceProperty::property_type action);

  // The property type the page sends back when the entry is chosen.
  deviceProperty::property_type action = deviceProperty::type_undefined;
  std::string label;
  bool checkItem = false;
  bool checked = false;
  bool enabled = true;
  int32_t commandIndex = -1;  // running command number, filled by the page
  std::vector<cDeviceMenuEntry> subEntries;
};

// Options of a menu request. A page asking for its tool bar's menu sets
// the first and clears the rest.
struct cDeviceMenuOptions {
  bool forToolBar = false;
  bool option2 = false;
  bool option3 = false;
  bool option4 = false;
};

// Options the GUI passes with every write; no device reads them, the module
// devices only hand them on to their write queue.
struct cWriteDataOptions {};

}  // namespace device
}  // namespace ox3

#endif  // OX_DEVICES_CDEVICEVALUETYPES_H
