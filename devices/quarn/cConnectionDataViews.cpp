// Views of a Quarn connection: crate tree, crate properties, status flags,
// tool tips and the context menu. Module and channel views come from their
// collections.
#include <string>

#include "devices/quarn/cConnectionData.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

constexpr uint32_t expandable = 1;  // tree level of an entry that heads a group

cDeviceProperty textEntry(property_type type, const std::string& label, const std::string& text) {
  cDeviceProperty entry;
  entry.type = type;
  entry.name = label;
  entry.dataType = data_text;
  entry.text = text;
  return entry;
}

cDeviceProperty connectingEntry() {
  cDeviceProperty entry;
  entry.status = status_error_flag;
  entry.text = "Connecting";
  return entry;
}

}  // namespace

bool cConnectionData::generateDataTreeLocked(const cDeviceProperty& node,
                                             std::vector<cDeviceProperty>& entries,
                                             const cDataTreeOptions& options, bool connected,
                                             device_status_type status,
                                             const std::string& connection) const {
  entries.clear();
  const cDevicePropertyCollection* module = findModule(node);
  const cDevicePropertyCollection* channel = findChannel(node);
  switch (static_cast<int>(node.type)) {
    case type_crate:
      return generateCrateTree(node, entries, options, connected, connection);
    case type_modules:
      return generateAllSlotsTree(node, entries, options, connected);
    case type_crate_configuration:
      return generateCrateProperties(node, entries, options, status, connection);
    default:
      break;
  }
  if (module == nullptr) return false;
  switch (static_cast<int>(node.type)) {
    case type_module:
      return module->generateModuleTree(node, entries, options, connected);
    case type_channels_of_module:
    case type_channels:
      return module->generateModuleChannelTree(node, entries, options, connected);
    case type_module_status_group: return module->generateModuleStatus(node, entries, options);
    case type_module_control_group: return module->generateModuleControl(node, entries, options);
    case type_module_event_status_group:
      return module->generateModuleEventStatus(node, entries, options);
    case type_module_event_mask_group:
      return module->generateModuleEventMask(node, entries, options);
    case type_module_event_channel_mask_group:
      return module->generateModuleEventChannelMask(node, entries, options);
    case type_module_configuration: return module->generateModuleProperties(node, entries, options);
    case type_module_monitoring:
      return module->generateModuleSupervisionTree(node, entries, options, connected);
    default:
      break;
  }
  if (channel == nullptr) return false;
  switch (static_cast<int>(node.type)) {
    case type_control_flags:
      return channel->generateChannelControl(node, entries, options);
    case type_status_flags:
      return channel->generateChannelStatus(node, entries, options);
    case type_event_status_flags:
      return channel->generateChannelEventStatus(node, entries, options);
    case type_event_mask_38:
      return channel->generateChannelEventMask(node, entries, options);
    case type_channel_configuration:
      return channel->generateChannelProperties(node, entries, options);
    default:
      return false;
  }
}

bool cConnectionData::generateCrateTree(const cDeviceProperty& node,
                                        std::vector<cDeviceProperty>& entries,
                                        const cDataTreeOptions& options, bool connected,
                                        const std::string& connection) const {
  if (options.crateInformation) addCrateInformation(entries, connection);
  if (options.showModules) {
    if (!options.groupModules) {
      generateAllSlotsTree(node, entries, options, connected);
      return true;
    }
    cDeviceProperty group;
    group.type = type_modules;
    group.auxIndex1 = expandable;
    group.crateIndex = node.crateIndex;
    entries.push_back(group);
    return true;
  }
  if (options.groupChannels && options.showChannels) {
    cDeviceProperty group;
    group.type = type_channels;
    group.auxIndex1 = expandable;
    group.crateIndex = node.crateIndex;
    entries.push_back(group);
  }
  return true;
}

void cConnectionData::addCrateInformation(std::vector<cDeviceProperty>& entries,
                                          const std::string& connection) const {
  entries.push_back(textEntry(type_named_text, "Connection", connection));
  for (const cDevicePropertyCollection& module : moduleList) {
    int serial = 0;
    if (!module.getPropertyValueAsInteger(type_serial_number_525, serial)) continue;
    entries.push_back(textEntry(type_named_text, "Module", std::to_string(serial)));
  }
}

bool cConnectionData::generateAllSlotsTree(const cDeviceProperty& node,
                                           std::vector<cDeviceProperty>& entries,
                                           const cDataTreeOptions& options, bool connected) const {
  if (!options.showModules) return false;
  if (moduleList.empty()) {
    cDeviceProperty none;
    none.type = type_named_text;
    none.name = "No active modules";
    none.text = none.name;
    none.status = status_error;
    entries.push_back(none);
    return true;
  }
  for (uint32_t i = 0; i < moduleList.size(); ++i) {
    cDeviceProperty entry;
    entry.type = type_module;
    entry.name = moduleList[i].getModuleName(i);
    entry.crateIndex = node.crateIndex;
    entry.slotIndex = i;
    entry.status = moduleList[i].computeModuleStatus(connected);
    if (options.expandModules) entry.auxIndex1 = expandable;
    entries.push_back(entry);
  }
  return true;
}

bool cConnectionData::generateCrateProperties(const cDeviceProperty& /*node*/,
                                              std::vector<cDeviceProperty>& entries,
                                              const cDataTreeOptions& /*options*/,
                                              device_status_type status,
                                              const std::string& connection) const {
  cDeviceProperty state = textEntry(type_connection_status, std::string(),
                                    cDeviceProperty::getStatusTypeAsString(status));
  state.setReadWriteFromType();
  entries.push_back(state);
  cDeviceProperty name = textEntry(type_connection_name, std::string(), connection);
  name.setReadWriteFromType();
  entries.push_back(name);
  return true;
}

// -------------------------------------------------------------- status flags

bool cConnectionData::generateStatusFlagsLocked(const cDeviceProperty& node,
                                                std::vector<cDeviceProperty>& flags,
                                                const cDataTreeOptions& options,
                                                bool connected) const {
  if (node.type == type_module) return generateSlotStatusFlags(node, flags, options, connected);
  if (node.type == type_channel) return generateChannelStatusFlags(node, flags, options, connected);
  return true;
}

bool cConnectionData::generateSlotStatusFlags(const cDeviceProperty& node,
                                              std::vector<cDeviceProperty>& flags,
                                              const cDataTreeOptions& options,
                                              bool connected) const {
  if (!connected) flags.push_back(connectingEntry());
  if (const cDevicePropertyCollection* module = findModule(node)) {
    module->generateModuleStatusFlags(node, flags, options);
  }
  return true;
}

bool cConnectionData::generateChannelStatusFlags(const cDeviceProperty& node,
                                                 std::vector<cDeviceProperty>& flags,
                                                 const cDataTreeOptions& options,
                                                 bool connected) const {
  if (!connected) flags.push_back(connectingEntry());
  if (const cDevicePropertyCollection* channel = findChannel(node)) {
    channel->generateChannelStatusFlags(node, flags, options);
  }
  return true;
}

// ----------------------------------------------------------------- tool tips

std::string cConnectionData::generateToolTipLocked(const cDeviceProperty& node,
                                                   const cDataTreeOptions& options, bool connected,
                                                   device_status_type status,
                                                   const std::string& connection) const {
  switch (static_cast<int>(node.type)) {
    case type_module:
      return generateSlotToolTip(node, options, connected, status, connection);
    case type_channel:
      return generateChannelToolTip(node, options, connected, status, connection);
    case type_crate:
      return generateCrateToolTip(node, options, connected, status, connection);
    default:
      return std::string();
  }
}

std::string cConnectionData::generateCrateToolTip(const cDeviceProperty& /*node*/,
                                                  const cDataTreeOptions& options,
                                                  bool /*connected*/, device_status_type status,
                                                  const std::string& connection) const {
  std::string tip;
  if (options.toolTipName) tip = "Connection: " + connection;
  if (options.toolTipStatus) {
    if (options.toolTipName) tip += "\n";
    tip += "Status: " + cDeviceProperty::getStatusTypeAsString(status);
  }
  return tip;
}

std::string cConnectionData::generateSlotToolTip(const cDeviceProperty& node,
                                                 const cDataTreeOptions& options, bool connected,
                                                 device_status_type /*status*/,
                                                 const std::string& connection) const {
  const cDevicePropertyCollection* module = findModule(node);
  if (module == nullptr) return std::string();
  std::string tip;
  if (options.toolTipName) {
    const std::string name = module->getModuleName(node.slotIndex);
    if (!name.empty()) tip += "Name: " + name + "\n";
  }
  int serial = 0;
  if (module->getPropertyValueAsInteger(type_serial_number_525, serial) && serial > 0) {
    tip += "Serial Number: " + std::to_string(serial) + "\n";
  }
  std::string firmware;
  if (module->getPropertyValueAsString(type_firmware_528, firmware) && !firmware.empty()) {
    tip += "Firmware: " + firmware + "\n";
  }
  if (options.toolTipStatus) {
    device_status_type code = status_undefined;
    tip += "Status: " + module->getModuleStatusAsString(code, connected) + "\n";
  }
  tip += "Connection: " + connection;
  return tip;
}

std::string cConnectionData::generateChannelToolTip(const cDeviceProperty& node,
                                                    const cDataTreeOptions& options,
                                                    bool connected,
                                                    device_status_type /*status*/,
                                                    const std::string& /*connection*/) const {
  const cDevicePropertyCollection* module = findModule(node);
  const cDevicePropertyCollection* channel = findChannel(node);
  if (module == nullptr || channel == nullptr) return std::string();
  std::string tip;
  if (options.toolTipName) tip = "Name: Channel " + std::to_string(node.channelIndex);
  const std::string polarity = channel->getOutputPolarityAsString();
  if (!polarity.empty()) tip += "\nOutput Polarity: " + polarity;
  const std::string mode = channel->getOutputModeAsString();
  if (!mode.empty()) tip += "\nOutput Mode: " + mode;
  if (options.toolTipStatus) {
    device_status_type code = status_undefined;
    tip += "\nStatus: " +
           channel->getChannelStatusAsString(code, connected && module->moduleResponding);
  }
  return tip;
}

// ---------------------------------------------------------------------- menu

bool cConnectionData::getDeviceMenuLocked(const cDeviceProperty& node,
                                          device::cDeviceMenuEntry& menu,
                                          const device::cDeviceMenuOptions& options,
                                          bool /*connected*/) const {
  menu.subEntries.clear();
  if (const cDevicePropertyCollection* channel = findChannel(node)) {
    channel->getChannelDeviceMenu(node, menu, options);
  } else if (const cDevicePropertyCollection* module = findModule(node)) {
    module->getModuleDeviceMenu(node, menu, options);
  } else {
    menu.pushEntry(type_reconnect, "Reconnect", true, false, false);
  }
  return true;
}

}  // namespace ox3
