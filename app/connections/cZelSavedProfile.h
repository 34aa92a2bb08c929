#ifndef OX_APP_CONNECTIONS_CZELSAVEDPROFILE_H
#define OX_APP_CONNECTIONS_CZELSAVEDPROFILE_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "devices/model/deviceInterfaceType.h"

namespace ox3 {
class cDataBaseSerializer;
class cDevice;
}  // namespace ox3

namespace zelSavedProfile {

// Saved values of one channel: (saved value code, value) pairs. Codes 11
// to 14 and 16 to 18 are reals, 15 (auto-start) an unsigned value.
struct cChannelProfile {
  // Reads the channel's set values from device; false, and nothing worth
  // keeping, when the device gives no Vset for the channel.
  bool generate(ox3::cDevice& device, const ox3::cDeviceProperty& channel, uint32_t kind);
  // Only sets the flags of the kinds of values held.
  void getFlagsForRestoreDialog(bool& voltages, bool& currents, bool& flags, bool& ramps) const;
  // The choice that governs value index (reals first, then unsigned).
  bool checkTypeMatches(unsigned index, bool voltages, bool currents, bool flags, bool ramps) const;
  // The value at index as a property to write to a module of kind, the
  // module the profile is applied to (type 0: that module has no place for
  // it); false past the last value. Indices are left to the caller.
  bool convertToProperty(unsigned index, ox3::cDeviceProperty& property, uint32_t kind) const;
  // The name of the value at index as its property's name ("Vset");
  // empty past the last value.
  std::string getValueName(unsigned index) const;

  static unsigned getDbType() { return 104; }
  void serializedeserialize(ox3::cDataBaseSerializer& s);
  void serialize(ox3::cDataBaseSerializer& s);
  void deserialize(ox3::cDataBaseSerializer& s);

  std::vector<std::pair<unsigned int, double>> reals;
  std::vector<std::pair<unsigned int, unsigned int>> unsignedValues;
};

// Who one module is and its saved values; channels by channel index.
struct cModuleProfile {
  // Reads the module at crate and slot; false when the device cannot give
  // its name, identification, kind, channel list or any channel's Vset.
  bool generate(ox3::cDevice& device, unsigned crateIndex, unsigned slotIndex);
  void getFlagsForRestoreDialog(bool& voltages, bool& currents, bool& flags, bool& ramps) const;
  bool checkTypeMatches(unsigned index, bool voltages, bool currents, bool flags, bool ramps) const;
  // As for a channel: kind is the kind of the module applied to.
  bool convertToProperty(unsigned index, ox3::cDeviceProperty& property, uint32_t kind) const;
  // The name of the module value at index; empty past the reals.
  std::string getValueName(unsigned index) const;
  // Display name of the saved device kind.
  std::string getDeviceType() const;

  static unsigned getDbType() { return 103; }
  void serializedeserialize(ox3::cDataBaseSerializer& s);
  void serialize(ox3::cDataBaseSerializer& s);
  void deserialize(ox3::cDataBaseSerializer& s);

  std::string moduleName;
  std::string moduleIdentification;  // serial number, or identification text
  uint32_t deviceKind = zel::interface_not_identified;
  std::vector<std::pair<unsigned int, double>> reals;
  std::vector<std::pair<unsigned int, unsigned int>> unsignedValues;
  std::vector<cChannelProfile> channels;
};

}  // namespace zelSavedProfile

// The saved set values of the modules of a page, which the restore dialog
// writes back to the modules then connected. A profile file is a
// settings-store file holding one profile record.
class cZelSavedProfile {
 public:
  void clear() { modules.clear(); }
  // Appends the profile of the module at crate and slot when the device
  // gives one; answers whether it did.
  bool appendModule(ox3::cDevice& device, unsigned crateIndex, unsigned slotIndex);
  // Clears the four flags, then sets each kind of value the profile holds.
  void getFlagsForRestoreDialog(bool& voltages, bool& currents, bool& flags, bool& ramps) const;

  // Writes a temporary file beside fileName and renames it over fileName
  // only when the whole profile was written and reads back, so a failed
  // save leaves the old file as it was. False on any failure, failure then
  // the system's reason ("No space left on device").
  bool saveToFile(const std::string& fileName);
  bool saveToFile(const std::string& fileName, std::string& failure);
  // Replaces the profile by the first profile record of the file; false
  // when the file is not a profile store (the profile may then be partly
  // replaced). The second form gives the reason after the file's quoted
  // name: ": no such file", ": " and the system's reason when it cannot be
  // read, " is no profile" when it is read but holds none (cut, garbage).
  bool loadFromFile(const std::string& fileName);
  bool loadFromFile(const std::string& fileName, std::string& failure);

  static unsigned int getDbType() { return 102; }
  void serializedeserialize(ox3::cDataBaseSerializer& s);
  void serialize(ox3::cDataBaseSerializer& s);
  void deserialize(ox3::cDataBaseSerializer& s);

  std::vector<zelSavedProfile::cModuleProfile> modules;

 private:
  bool readStore(const std::string& fileName);
};

#endif  // OX_APP_CONNECTIONS_CZELSAVEDPROFILE_H
