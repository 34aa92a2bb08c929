// The DO51R amplifier towards the GUI: queued switching actions and their
// commands, the crate property table, badges, flags, menu and curves.

#include <string>

#include "devices/quarn/cQuarnCommon.h"
#include "devices/serial/cVorlekHa51Device.h"
#include "devices/zel/cCurveDefinition.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

struct cAction {
  int type;
  const char* command;
  const char* message;
};

// "Reset shutdown" (98) of the menu resets the shutdown as 127 does.
const cAction kActions[] = {
    {94, "EN1", "HV and amplifier enabled."}, {95, "EN0", "HV and amplifier disabled."},
    {127, "SR", "Shutdown reset."},           {98, "SR", "Shutdown reset."},
    {147, "ES1", "Setpoint enabled."},        {148, "ES0", "Setpoint disabled."},
    {153, "SQ", "Shutdown."},
};

int crateWideType(int type) {
  switch (type) {
    case 189: return 135;
    case 587: return 136;
    case 191: return 137;
    case 588: return 138;
    case 98: return 143;
    case 214: return 144;
    case 226: return 145;
    case 229: return 146;
    default: return type;
  }
}

cDeviceProperty textBadge(const char* text, int status) {
  cDeviceProperty b;
  b.name = text;
  b.text = text;
  b.status = static_cast<deviceProperty::device_status_type>(status);
  return b;
}

}  // namespace

// --- writes ---

bool cVorlekHa51Device::deviceVirtualWriteData(const cDeviceProperty& property,
                                               const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  pendingWrites.push_back(property);
  mFlagUpdating = true;
  return true;
}

bool cVorlekHa51Device::deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                                               const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  pendingWrites.insert(pendingWrites.end(), properties.begin(), properties.end());
  if (!pendingWrites.empty()) mFlagUpdating = true;
  return true;
}

bool cVorlekHa51Device::deviceVirtualWriteDataAllCrateChannels(
    const std::vector<cDeviceProperty>& properties, const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  for (const cDeviceProperty& property : properties) {
    cDeviceProperty copy = property;
    copy.type = serialDevice::typeNumbered(crateWideType(property.type));
    pendingWrites.push_back(copy);
  }
  if (!pendingWrites.empty()) mFlagUpdating = true;
  return true;
}

bool cVorlekHa51Device::write(const std::string& command) {
  cOxString answer;
  if (queryVorlek(command, answer) == zel::serial_read_ok) return true;
  logChannelMessage(serialDevice::kAllIndices, serialDevice::kAllIndices, 3, "Writing failed.");
  return false;
}

void cVorlekHa51Device::carryOutAction(const cDeviceProperty& entry, unsigned& index) {
  for (const cAction& action : kActions) {
    if (action.type != entry.type) continue;
    if (write(action.command)) {
      logCrateMessage(1, action.message);
      index = 0;
    }
    return;
  }
}

// --- views ---

bool cVorlekHa51Device::deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                                      std::vector<cDeviceProperty>& rows,
                                                      const cDataTreeOptions& options) {
  cOxScopedLock lock(mMutex);
  rows.clear();
  if (parent.type == type_crate) {
    if (options.crateInformation) addCrateInformation(rows);
    return true;
  }
  if (parent.type == type_crate_configuration) return generateCrateConfiguration(parent, rows, options);
  return false;
}

bool cVorlekHa51Device::generateCrateConfiguration(const cDeviceProperty& parent,
                                                   std::vector<cDeviceProperty>& rows,
                                                   const cDataTreeOptions& options) {
  auto row = [&](int type, deviceProperty::property_data_type dataType) {
    cDeviceProperty r(serialDevice::typeNumbered(type));
    r.crateIndex = parent.crateIndex;
    r.dataType = dataType;
    r.defineUnit();
    r.writable = false;
    return r;
  };
  for (int type : {638, 639}) {
    cDeviceProperty r = row(type, deviceProperty::data_uint32);
    updateDataImpl(r);
    rows.push_back(r);
  }
  for (int type : {640, 641, 642, 643, 644, 645, 646, 647, 648, 649, 650, 622, 623, 624}) {
    cDeviceProperty r = row(type, deviceProperty::data_double);
    updateDataImpl(r);
    rows.push_back(r);
  }
  // Position 17 of the request: flagStatusBitRows.
  if (options.option18) {
    cDeviceProperty status = row(180, deviceProperty::data_uint64);
    status.auxIndex1 = 1;
    updateDataImpl(status);
    rows.push_back(status);
    for (int bit = 0; bit <= 12; ++bit) {
      cDeviceProperty r = row(625 + bit, deviceProperty::data_flags_uint64);
      r.auxIndex1 = 0;
      r.index = static_cast<uint32_t>(bit);
      updateDataImpl(r);
      rows.push_back(r);
    }
  }
  return true;
}

void cVorlekHa51Device::deviceVirtualGenerateStatusFlags(const cDeviceProperty&,
                                                         std::vector<cDeviceProperty>& badges,
                                                         const cDataTreeOptions&) {
  cOxScopedLock lock(mMutex);
  if (!mFlagConnected || mDeviceStatus == deviceProperty::status_connecting) {
    badges.push_back(textBadge("Connecting", 1));
    return;
  }
  badges.push_back(textBadge("Connected", 8));
  const uint64_t s = statusWord;
  const struct {
    uint64_t mask;
    const char* text;
  } errors[] = {{0x1, "AUX Power Failure"}, {0x1000, "HV- Error"},     {0x800, "HV+ Error"},
                {0x8, "Overtemperature"},   {0x4, "Overload"},        {0x2, "Interlock Open"}};
  bool anyError = false;
  for (const auto& error : errors) {
    if (s & error.mask) {
      badges.push_back(textBadge(error.text, 29));
      anyError = true;
    }
  }
  if (anyError) return;
  badges.push_back((s & 0x80) ? textBadge("HV On", 8) : textBadge("HV Off", 32));
  if (s & 0x10) badges.push_back(textBadge("Shutdown", 30));
  if (s & 0x20) badges.push_back(textBadge("Shutdown Reset", 30));
  if (s & 0x40) badges.push_back(textBadge("Shutdown Deactivated", 31));
  if (s & 0x100) badges.push_back(textBadge("HV Switch Active", 31));
  badges.push_back((s & 0x200) ? textBadge("Analog Setpoint", 31) : textBadge("Setpoint Disabled", 30));
}

bool cVorlekHa51Device::deviceVirtualGetDeviceFlags(const cDeviceProperty& parent,
                                                    device::cDeviceFlags& flags) {
  if (parent.type != type_crate) return false;
  {
    cOxScopedLock lock(mMutex);
    flags = mDeviceFlags;
  }
  flags.switchChannelOn = flags.switchChannelOff = true;
  flags.flag5 = flags.flag6 = flags.flag7 = true;
  flags.showStatusFlags = flags.showSettings = true;
  return true;
}

bool cVorlekHa51Device::deviceVirtualGetDeviceMenu(const cDeviceProperty& parent,
                                                   device::cDeviceMenuEntry& menu,
                                                   const device::cDeviceMenuOptions& options) {
  menu.subEntries.clear();
  if (parent.type != type_crate || !options.forToolBar) return false;
  menu.pushEntry(serialDevice::typeNumbered(153), "Shutdown request", true, false, false);
  menu.pushEntry(serialDevice::typeNumbered(127), "Shutdown reset", true, false, false);
  menu.pushEntry(serialDevice::typeNumbered(95), "Disable HV and amplifier", true, false, false);
  menu.pushEntry(serialDevice::typeNumbered(94), "Enable HV and amplifier", true, false, false);
  menu.pushEntry(serialDevice::typeNumbered(148), "Swich setpoint off", true, false, false);
  menu.pushEntry(serialDevice::typeNumbered(147), "Switch setpoint on", true, false, false);
  menu.pushEntry(serialDevice::typeNumbered(98), "Reset shutdown", true, false, false);
  return true;
}

std::string cVorlekHa51Device::deviceVirtualGenerateToolTip(const cDeviceProperty& parent,
                                                            const cDataTreeOptions& options) {
  if (parent.type != type_crate) return std::string();
  cOxScopedLock lock(mMutex);
  return generateCrateToolTip(parent, options);
}

void cVorlekHa51Device::deviceVirtualGetEnumValues(property_type type, std::vector<std::string>& texts,
                                                   std::vector<bool>& enabled) {
  cQuarnCommon::getEnumValues(cDeviceProperty(type), texts, enabled);
}

bool cVorlekHa51Device::deviceVirtualDefineSpreadsheetRow(const cDeviceProperty&,
                                                          std::vector<cDeviceProperty>&) {
  return false;
}

void cVorlekHa51Device::deviceVirtualGetAssociatedCurves(const cDeviceProperty& parent,
                                                         std::vector<zel::cCurveDefinition>& curves) {
  curves.clear();
  if (parent.type != type_system && parent.type != type_crate && parent.type != type_channel) return;
  cOxScopedLock lock(mMutex);
  for (unsigned k = 0; k < curveCount; ++k) {
    const int32_t variable = curveVariables[k];
    if (variable < 0 || variable > 9999) continue;
    zel::cCurveDefinition curve;
    curve.mPropertyType = serialDevice::typeNumbered(k == 2 || k == 3 || k == 14 ? 184
                                                     : (k >= 10 && k <= 12)      ? 59
                                                                                 : 182);
    curve.mSection = curveSection;
    curve.mVariableIndex = variable;
    curves.push_back(curve);
  }
}

}  // namespace ox3
