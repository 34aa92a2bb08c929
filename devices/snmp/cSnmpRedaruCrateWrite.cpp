// Writes: spreading over modules and channels, the local store into the
// tree, the SNMP SET of one property, and the messages after a write.
#include <initializer_list>

#include "base/cOxMutex.h"
#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

using snmp::isWildcard;
using snmp::kGroupDisableFineAdjust;
using snmp::kGroupDisableKill;
using snmp::kGroupEnableFineAdjust;
using snmp::kGroupEnableKill;
using snmp::kOutputClearEvents;
using snmp::kOutputResetEmergencyOff;
using snmp::kOutputSetEmergencyOff;
using snmp::kOutputSwitchOff;
using snmp::kOutputSwitchOn;

namespace {

// Wraps a switch command as a property that can be stored in the tree like any value.
cDeviceProperty integerCell(int64_t value) {
  cDeviceProperty cell;
  cell.dataType = deviceProperty::data_int32;
  cell.integerValue = value;
  return cell;
}

}  // namespace

// --- local writes ---

bool cSnmpRedaruCrate::deviceVirtualWriteData(const cDeviceProperty& property,
                                              const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  if (!writeDataImpl(property)) return false;
  // The index moves after a successful store and not after a refused one, so a rejected write does
  // not look like new data.
  ++mValueUpdateIndex;
  return true;
}

// Expects the mutex to be held. Commands are recognised by type first; other values go to the
// exact OID, then the output's row, then the module's row, and last to the type alone.
bool cSnmpRedaruCrate::writeDataImpl(const cDeviceProperty& property) {
  const int t = static_cast<int>(property.type);
  const unsigned c = property.channelIndex;
  switch (t) {
    case type_crate_main_switch:
    case type_main_switch:
      // Both type numbers address the same entry, so either one is stored under type_main_switch.
      if (!snmpTree.write(type_main_switch, property)) return false;
      {
        // Read back: an enumeration value arrives as its bit index.
        cDeviceProperty stored;
        snmpTree.find(type_main_switch, stored);
        flagSimulatedMainSwitchOn = stored.integerValue != 0;
      }
      // Only a simulated crate has a tree of its own to rebuild.
      if (flagAgentCreated) createAgentLocked(agentCrateType);
      return true;
    // The channel commands have no entries of their own. Each becomes a code written into the
    // switch column at the output's row, here for on and below for off, emergency off and its
    // reset.
    case type_switch_channel_on: return snmpTree.writeVector(type_switch, c, integerCell(kOutputSwitchOn));
    case type_switch_channel_off: return snmpTree.writeVector(type_switch, c, integerCell(kOutputSwitchOff));
    case type_channel_emergency_off: return snmpTree.writeVector(type_switch, c, integerCell(kOutputSetEmergencyOff));
    case type_channel_clear_emergency: return snmpTree.writeVector(type_switch, c, integerCell(kOutputResetEmergencyOff));
    case type_channel_clear_events: {
      const bool stored = snmpTree.writeVector(type_switch, c, integerCell(kOutputClearEvents));
      logChannelMessage(static_cast<unsigned>(findModuleIndexForOutput(c)), c, 1,
                        "Events were cleared.");
      return stored;
    }
    default:
      break;
  }
  // An OID names one entry exactly, so it takes precedence over the slot and channel index.
  if (!property.oid.empty()) return snmpTree.handleSetCurrent(0, property.oid, property);
  // The addressed output's row, or the module's row at its slot; the first
  // entry of the type would put a set value on another output.
  if (snmp::isChannelRow(c)) return snmpTree.writeVector(property.type, c, property);
  // Module rows are numbered by slot number, not by position. A module at position 0 with slot
  // number 3 is written at row 3.
  if (hasModule(property.slotIndex))
    return snmpTree.writeVector(property.type,
                                static_cast<unsigned>(modules[property.slotIndex].slotNumber),
                                property);
  return snmpTree.write(property.type, property);
}

bool cSnmpRedaruCrate::deviceVirtualWriteDataAllModuleChannels(
    const cDeviceProperty& property, const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  if (!hasModule(property.slotIndex)) return false;
  bool any = false;
  // Outputs without an entry of this type are passed over. One stored value is enough for true and
  // for moving the value index; if none is stored, the index stays.
  for (uint32_t x : modules[property.slotIndex].outputIndices) {
    std::vector<uint32_t> oid;
    if (lookUp(property.type, x, oid) &&
        snmpTree.handleSetCurrent(0, oid, property))
      any = true;
  }
  if (any) ++mValueUpdateIndex;
  return any;
}

bool cSnmpRedaruCrate::deviceVirtualWriteDataAllCrateChannels(const cDeviceProperty& property,
                                                              const device::cWriteDataOptions&) {
  cOxScopedLock lock(mMutex);
  bool any = false;
  // Same rule as for a single module, but over every output record, so the slot index of the
  // property is not looked at.
  for (const cOutput& output : outputs) {
    std::vector<uint32_t> oid;
    if (lookUp(property.type, static_cast<unsigned>(output.outputIndex),
                                oid) &&
        snmpTree.handleSetCurrent(0, oid, property))
      any = true;
  }
  if (any) ++mValueUpdateIndex;
  return any;
}

// Raw SNMP variable lists are refused as a local write; values are stored through the property
// form above.
bool cSnmpRedaruCrate::deviceVirtualWriteData(variable_list*) { return false; }

// --- spreading ---

void cSnmpRedaruCrate::deviceVirtualExtendDataToAllCrateModules(
    const std::vector<cDeviceProperty>& in, std::vector<cDeviceProperty>& out) {
  cOxScopedLock lock(mMutex);
  // The result replaces whatever out held. The two vectors must be different objects, since
  // clearing out would otherwise empty the input before it is read.
  out.clear();
  for (const cDeviceProperty& property : in) {
    // The copies are grouped by input property, with modules in ascending position: two properties
    // and three modules give six entries, the first three for the first property.
    for (size_t m = 0; m < modules.size(); ++m) {
      cDeviceProperty copy = property;
      copy.crateIndex = mDeviceId;
      copy.slotIndex = static_cast<uint32_t>(m);
      // Without a channel index the copy addresses the module itself and not one of its outputs.
      copy.channelIndex = cDeviceProperty::noIndex;
      out.push_back(std::move(copy));
    }
  }
}

void cSnmpRedaruCrate::deviceVirtualExtendDataToAllModuleChannels(
    const std::vector<cDeviceProperty>& in, std::vector<cDeviceProperty>& out) {
  cOxScopedLock lock(mMutex);
  out.clear();
  // The slot index of each property picks its module. A property whose slot holds no module adds
  // nothing to the result.
  for (const cDeviceProperty& property : in) expandToEntireSlotImpl(property.slotIndex, property, out);
}

void cSnmpRedaruCrate::deviceVirtualExtendDataToAllCrateChannels(
    const std::vector<cDeviceProperty>& in, std::vector<cDeviceProperty>& out) {
  cOxScopedLock lock(mMutex);
  out.clear();
  for (const cDeviceProperty& property : in) {
    // Appends the property for each output of the modules of one kind. Calling it twice puts all
    // modules of one kind ahead of the other, whatever their positions in the crate.
    auto expand = [&](bool quarn) {
      for (size_t m = 0; m < modules.size(); ++m)
        if (modules[m].flagIsQuarn == quarn)
          expandToEntireSlotImpl(static_cast<unsigned>(m), property, out);
    };
    switch (static_cast<int>(property.type)) {
      // Set voltages list the quarn modules first, while the default order puts them last. The
      // ramp rates go to the other modules alone, and the two bounds to the quarn modules alone.
      case type_vset: expand(true); expand(false); break;
      case type_voltage_rise_rate:
      case type_voltage_fall_rate:
      case type_current_rise_rate:
      case type_current_fall_rate:
        expand(false); break;
      case type_vbound: case type_ibound: expand(true); break;
      default: expand(false); expand(true); break;
    }
  }
}

// Appends to out without clearing it, so callers can collect several modules in one list. A
// position without a module adds nothing.
void cSnmpRedaruCrate::expandToEntireSlotImpl(unsigned modulePosition,
                                              const cDeviceProperty& property,
                                              std::vector<cDeviceProperty>& out) const {
  if (!hasModule(modulePosition)) return;
  const cModule& module = modules[modulePosition];
  property_type t = property.getBaseType();
  // On quarn modules the bounds live in the maximum columns, the same translation as in
  // updateChannelDataFromTree(). Without it the write would be looked up in a column that is not
  // the one shown.
  if (module.flagIsQuarn && t == type_vbound) t = type_maximum_terminal_voltage;
  if (module.flagIsQuarn && t == type_ibound) t = type_maximum_current;
  const int dataType = static_cast<int>(property.dataType);
  for (uint32_t x : module.outputIndices) {
    std::vector<uint32_t> oid;
    const bool found = lookUp(t, x, oid);
    // A 2-bit field shares its word with other fields, so the current word of each output is read
    // and just the two bits are exchanged. Sending the asker's word as it is would overwrite the
    // neighbouring fields with those of another output.
    if (found && (dataType == data_field_2bit || dataType == data_field_2bit_mixed)) {
      cDeviceProperty current;
      // Without the current word the other fields are unknown, so the output is left out of the
      // result.
      if (!readExact(oid, current)) continue;
      // The new bits must already stand at their place in the asker's value. With index 4 the mask
      // is 0x30; a current word 0x1B and a value 0x20 give 0x0B | 0x20 = 0x2B. An index of 62 or
      // more gives an empty mask and leaves the word as it was, which also keeps the shift below
      // the width of the type.
      const uint64_t mask = property.index < 62 ? 3ull << property.index : 0;
      current.integerValue = static_cast<int64_t>(
          (static_cast<uint64_t>(current.integerValue) & ~mask) |
          (static_cast<uint64_t>(property.integerValue) & mask));
      current.crateIndex = property.crateIndex;
      current.slotIndex = modulePosition;
      current.channelIndex = x;
      out.push_back(std::move(current));
      continue;
    }
    // An output without an entry still gets its copy, with the type and OID of the input. When
    // there is an entry, the copy carries the translated type and the exact OID.
    cDeviceProperty copy = property;
    copy.slotIndex = modulePosition;
    copy.channelIndex = x;
    if (found) {
      copy.type = t;
      copy.oid = oid;
    }
    out.push_back(std::move(copy));
  }
}

void cSnmpRedaruCrate::appendVectorProperty(unsigned crateIndex,
                                            std::vector<cDeviceProperty>& out,
                                            property_type type, unsigned row) const {
  cDeviceProperty entry;
  // The row must exist exactly as asked; if it does not, out stays as it is and the caller gets no
  // notice.
  if (!exactLookUp(type, row, entry)) return;
  entry.crateIndex = crateIndex;
  out.push_back(std::move(entry));
}

// --- the SNMP SET ---

bool cSnmpRedaruCrate::appendPropertyImpl(snmp_pdu*, const cDeviceProperty&) {
  // No SNMP transport in this system: nothing can be appended.
  return false;
}

// Turns one property into zero or more entries of an SNMP message, chosen by type. Some commands
// also change the software emergency flags, so this call can alter the crate's state and takes the
// lock.
bool cSnmpRedaruCrate::deviceVirtualAppendPropertyForWriteOperation(
    snmp_pdu* message, const cDeviceProperty& property) {
  cOxScopedLock lock(mMutex);
  // Properties that carry an OID are not handled on this path.
  if (!property.oid.empty()) return false;
  const unsigned s = property.slotIndex;
  const unsigned c = property.channelIndex;
  switch (static_cast<int>(property.type)) {
    case type_crate_main_switch:
    case type_main_switch: {
      unsigned value = 0;
      // The value is converted before the entry is looked up, so one that is no integer is refused
      // without touching the message.
      if (!property.getValueAsInteger(value)) return false;
      return appendScalar(message, type_main_switch, value);
    }
    // The crate commands use the same on and off codes as the outputs, sent to the main switch
    // entry.
    case type_switch_crate_on: return appendScalar(message, type_main_switch, kOutputSwitchOn);
    case type_switch_crate_off: return appendScalar(message, type_main_switch, kOutputSwitchOff);
    case type_switch_channel_on: return appendSwitchChannelOn(message, c);
    case type_switch_channel_off: return appendRow(message, type_switch, c, kOutputSwitchOff);
    case type_channel_emergency_off: return appendChannelEmergencyOff(message, c);
    case type_channel_clear_emergency: return appendChannelClearEmergency(message, c);
    case type_channel_clear_events:
      // The command comes with an output index, so the module is searched from it. A negative
      // position is allowed and leads to the HV path.
      return clearChannelEvents(message, findModuleIndexForOutput(c), c);
    case type_module_clear_events: return appendModuleClearEvents(message, s);
    case type_clear_events_of_all_modules:
    case type_crate_clear_events: return appendCrateClearEvents(message);
    case type_enable_fine_adjust_of_all_modules:
      // The fine adjust and kill commands go to row 0 of the groups switch, one entry for the
      // whole crate and not one per module.
      return appendRow(message, type_groups_switch, 0, kGroupEnableFineAdjust);
    case type_disable_fine_adjust_of_all_modules:
      return appendRow(message, type_groups_switch, 0, kGroupDisableFineAdjust);
    case type_enable_kill_of_all_modules:
      return appendRow(message, type_groups_switch, 0, kGroupEnableKill);
    case type_disable_kill_of_all_modules:
      return appendRow(message, type_groups_switch, 0, kGroupDisableKill);
    case type_switch_all_channels_on:
      return appendForWriteOperationSwitchAllChannelsOn(message, s, c);
    case type_switch_all_channels_off:
      return appendForWriteOperationSwitchAllChannels(message, kOutputSwitchOff, s, c);
    case type_emergency_off_of_all_channels:
      // The value index moves before the entries are appended, because the software emergency
      // flags change even if the message cannot be filled. The same holds for clearing below.
      ++mValueUpdateIndex;
      return appendForWriteOperationEmergencyOffAllChannels(message, s);
    case type_clear_emergency_of_all_channels:
      ++mValueUpdateIndex;
      return appendForWriteOperationClearEmergencyAllChannels(message, s);
    case type_on_off:
      // On/off takes nothing but the two switch codes. The other commands of the switch column
      // have their own types and are refused here.
      if (property.integerValue == kOutputSwitchOff)
        return appendForWriteOperationSwitchAllChannels(message, kOutputSwitchOff, s, c);
      if (property.integerValue == kOutputSwitchOn)
        return appendForWriteOperationSwitchAllChannelsOn(message, s, c);
      return false;
    default:
      return appendSetValue(message, property);
  }
}

// Works on a copy of the tree's entry, which supplies the OID and data type. The tree itself keeps
// the old value.
bool cSnmpRedaruCrate::appendScalar(snmp_pdu* message, property_type type, int64_t value) {
  cDeviceProperty entry;
  if (!snmpTree.find(type, entry)) return false;
  entry.integerValue = value;
  return appendPropertyImpl(message, entry);
}

// The table form of appendScalar(): the row picks the entry, and again a copy takes the value.
bool cSnmpRedaruCrate::appendRow(snmp_pdu* message, property_type type, unsigned row,
                                 int64_t value) {
  cDeviceProperty entry;
  if (!lookUp(type, row, entry)) return false;
  entry.integerValue = value;
  return appendPropertyImpl(message, entry);
}

bool cSnmpRedaruCrate::appendSwitchChannelOn(snmp_pdu* message, unsigned outputIndex) {
  const cOutput* output = findChannelFromChannelIndex(outputIndex);
  // An output under software emergency off stays off until the emergency is cleared. The check has
  // to be made here because such an output has received a plain off command and nothing but this
  // flag holds it.
  if (output != nullptr && output->flagSoftwareEmergencyOff) return false;
  return appendRow(message, type_switch, outputIndex, kOutputSwitchOn);
}

// A negative position means that no module lists the output. Other positions must be valid, as
// they are used as an index without a check.
bool cSnmpRedaruCrate::isQuarnModuleOrNone(int modulePosition) const {
  return modulePosition < 0 || modules[static_cast<size_t>(modulePosition)].flagIsQuarn;
}

// Quarn outputs, and outputs without a module, get the emergency command itself. For the others
// the emergency is kept in software: the output and its module are flagged, and the device is sent
// a plain off.
bool cSnmpRedaruCrate::appendChannelEmergencyOff(snmp_pdu* message, unsigned outputIndex) {
  const int m = findModuleIndexForOutput(outputIndex);
  if (isQuarnModuleOrNone(m)) return appendRow(message, type_switch, outputIndex, kOutputSetEmergencyOff);
  // The flags are raised before anything is appended, so the output stays barred from switching on
  // even when no message can be built.
  modules[static_cast<size_t>(m)].flagSoftwareEmergencyOff = true;
  if (cOutput* target = findChannelFromChannelIndex(outputIndex)) target->flagSoftwareEmergencyOff = true;
  return appendRow(message, type_switch, outputIndex, kOutputSwitchOff);
}

// For an output that is not quarn no message is needed: lowering the flag permits switching on
// again, but the output is not switched on. If the flag is already down, the call succeeds and the
// value index does not move.
bool cSnmpRedaruCrate::appendChannelClearEmergency(snmp_pdu* message, unsigned outputIndex) {
  const int m = findModuleIndexForOutput(outputIndex);
  if (isQuarnModuleOrNone(m))
    return appendRow(message, type_switch, outputIndex, kOutputResetEmergencyOff);
  cOutput* target = findChannelFromChannelIndex(outputIndex);
  if (target == nullptr) return false;
  if (!target->flagSoftwareEmergencyOff) return true;
  target->flagSoftwareEmergencyOff = false;
  // The module's flag is recomputed and not simply lowered, since another output of the same
  // module may still be in emergency off.
  computeFlagSoftwareEmergencyOffForModule(static_cast<unsigned>(m));
  ++mValueUpdateIndex;
  return true;
}

bool cSnmpRedaruCrate::clearChannelEvents(snmp_pdu* message, int modulePosition, unsigned outputIndex) {
  // LV outputs need the module to be known. The cast of a negative position below does no harm,
  // because the HV function does not use that argument.
  if (modulePosition >= 0 && !modules[static_cast<size_t>(modulePosition)].flagIsQuarn)
    return clearLvChannelEvents(message, static_cast<unsigned>(modulePosition), outputIndex);
  return clearHvChannelEvents(message, static_cast<unsigned>(modulePosition), outputIndex);
}

bool cSnmpRedaruCrate::appendModuleClearEvents(snmp_pdu* message, unsigned modulePosition) {
  // A slot without a module has no events to clear, which counts as success.
  if (!hasModule(modulePosition)) return true;
  const cModule& module = modules[modulePosition];
  bool all = true;
  for (uint32_t x : module.outputIndices)
    if (!clearChannelEvents(message, static_cast<int>(modulePosition), x)) all = false;
  cDeviceProperty entry;
  // The module's own events sit in a row numbered by slot number. If there is no such row, the
  // outcome of the outputs alone decides.
  if (lookUp(type_clear_events, static_cast<unsigned>(module.slotNumber), entry)) {
    entry.integerValue = 1;
    return appendPropertyImpl(message, entry);
  }
  return all;
}

// Goes through the modules one by one, the outputs first and then the module's own row. A failure
// is remembered but does not keep the remaining modules from being tried.
bool cSnmpRedaruCrate::appendCrateClearEvents(snmp_pdu* message) {
  bool result = true;
  for (size_t p = 0; p < modules.size(); ++p) {
    for (uint32_t x : modules[p].outputIndices)
      if (!clearChannelEvents(message, static_cast<int>(p), x)) result = false;
    cDeviceProperty entry;
    if (lookUp(type_clear_events, static_cast<unsigned>(modules[p].slotNumber), entry)) {
      entry.integerValue = 1;
      if (!appendPropertyImpl(message, entry)) result = false;
    }
  }
  return result;
}

// Handles plain set values of one output. Both indices must fit together: an output that the
// module at this slot does not list is refused, so a stale slot index cannot reach an output
// elsewhere.
bool cSnmpRedaruCrate::appendSetValue(snmp_pdu* message, const cDeviceProperty& property) {
  // The entry at the addressed output's row, the output index like every
  // other write.
  const unsigned s = property.slotIndex;
  const unsigned c = property.channelIndex;
  if (!hasModule(s)) return false;
  bool listed = false;
  for (uint32_t x : modules[s].outputIndices)
    if (x == c) listed = true;
  if (!listed) return false;
  cDeviceProperty entry;
  // Integer and text entries are refused, as the real value is the one field copied.
  if (!lookUp(property.type, c, entry) || !entry.checkIsReal()) return false;
  entry.realValue = property.realValue;
  return appendPropertyImpl(message, entry);
}

// Each index either narrows the choice or, as a wildcard, is ignored. Module 1 with a wildcard
// output takes all outputs of module 1; two wildcards take the whole crate. If nothing matches,
// the result is true with no entries added.
bool cSnmpRedaruCrate::appendForWriteOperationSwitchAllChannels(snmp_pdu* message,
                                                                unsigned value,
                                                                unsigned modulePosition,
                                                                unsigned outputIndex) {
  bool result = true;
  for (const cOutput& output : outputs) {
    if (!isWildcard(modulePosition) && output.modulePosition != static_cast<int>(modulePosition))
      continue;
    if (!isWildcard(outputIndex) && output.outputIndex != static_cast<int>(outputIndex)) continue;
    cDeviceProperty entry;
    if (!lookUp(type_switch, static_cast<unsigned>(output.outputIndex), entry)) {
      // A missing switch row turns the result false, and the loop goes on so that the other
      // outputs still get the command.
      result = false;
      continue;
    }
    entry.integerValue = value;
    if (!appendPropertyImpl(message, entry)) result = false;
  }
  return result;
}

bool cSnmpRedaruCrate::appendForWriteOperationSwitchAllChannelsOn(snmp_pdu* message,
                                                                  unsigned modulePosition,
                                                                  unsigned outputIndex) {
  bool result = true;
  for (const cOutput& output : outputs) {
    if (!isWildcard(modulePosition) && output.modulePosition != static_cast<int>(modulePosition))
      continue;
    if (!isWildcard(outputIndex) && output.outputIndex != static_cast<int>(outputIndex)) continue;
    // Outputs held by a software emergency off are passed over and do not count as failures. This
    // is why switching on has its own function and does not share the one above.
    if (!output.flagIsQuarn && output.flagSoftwareEmergencyOff) continue;
    cDeviceProperty entry;
    if (!lookUp(type_switch, static_cast<unsigned>(output.outputIndex), entry)) {
      result = false;
      continue;
    }
    entry.integerValue = kOutputSwitchOn;
    if (!appendPropertyImpl(message, entry)) result = false;
  }
  return result;
}

// A position without a module means the whole crate. Quarn outputs are sent the emergency command,
// the others a plain off plus the software flag.
bool cSnmpRedaruCrate::appendForWriteOperationEmergencyOffAllChannels(snmp_pdu* message,
                                                                      unsigned modulePosition) {
  bool result = true;
  for (cOutput& output : outputs) {
    if (hasModule(modulePosition) && output.modulePosition != static_cast<int>(modulePosition))
      continue;
    cDeviceProperty entry;
    const bool found =
        lookUp(type_switch, static_cast<unsigned>(output.outputIndex), entry);
    if (output.flagIsQuarn) {
      entry.integerValue = kOutputSetEmergencyOff;
      // For a quarn output the command is the only means, so a missing row is a failure.
      if (!found || !appendPropertyImpl(message, entry)) result = false;
    } else {
      if (found) {
        entry.integerValue = kOutputSwitchOff;
        if (!appendPropertyImpl(message, entry)) result = false;
      }
      // Raised with or without a switch row, since the flag is what later bars switching on. A
      // missing row is therefore no failure here.
      output.flagSoftwareEmergencyOff = true;
    }
  }
  if (hasModule(modulePosition)) {
    // The module flag follows the outputs: quarn modules are not marked, as their emergency state
    // is not kept in software.
    if (!modules[modulePosition].flagIsQuarn) modules[modulePosition].flagSoftwareEmergencyOff = true;
  } else {
    for (cModule& module : modules)
      if (!module.flagIsQuarn) module.flagSoftwareEmergencyOff = true;
  }
  return result;
}

// The software flags go down for every output in range, but a message goes to the quarn outputs
// alone. The others stay off until they are switched on again.
bool cSnmpRedaruCrate::appendForWriteOperationClearEmergencyAllChannels(snmp_pdu* message,
                                                                        unsigned modulePosition) {
  bool result = true;
  for (cOutput& output : outputs) {
    if (hasModule(modulePosition) && output.modulePosition != static_cast<int>(modulePosition))
      continue;
    output.flagSoftwareEmergencyOff = false;
    if (!output.flagIsQuarn) continue;
    cDeviceProperty entry;
    if (!lookUp(type_switch, static_cast<unsigned>(output.outputIndex), entry)) {
      result = false;
      continue;
    }
    entry.integerValue = kOutputResetEmergencyOff;
    if (!appendPropertyImpl(message, entry)) result = false;
  }
  if (hasModule(modulePosition)) {
    // The flag can be lowered without recomputing it, because all outputs of this module were
    // cleared in the loop above.
    modules[modulePosition].flagSoftwareEmergencyOff = false;
  } else {
    for (cModule& module : modules) module.flagSoftwareEmergencyOff = false;
  }
  return result;
}

// HV outputs have a clear command of their own in the switch column.
bool cSnmpRedaruCrate::clearHvChannelEvents(snmp_pdu* message, unsigned, unsigned outputIndex) {
  cDeviceProperty entry;
  if (!lookUp(type_switch, outputIndex, entry)) return false;
  entry.integerValue = kOutputClearEvents;
  return appendPropertyImpl(message, entry);
}

// LV outputs are sent an off command in place of a clear command, so the output's state has to be
// checked first.
bool cSnmpRedaruCrate::clearLvChannelEvents(snmp_pdu* message, unsigned, unsigned outputIndex) {
  cDeviceProperty status;
  if (!exactLookUp(type_status, outputIndex, status)) return false;
  // Bit 0 of the status means the output is on. Nothing is sent then, as the off command would
  // switch a running output off; the call still counts as successful.
  if (checkBitIsSet(static_cast<unsigned>(status.integerValue), 0)) return true;
  cDeviceProperty entry;
  // Without a switch row there is nothing to send and the result is true, unlike a missing status
  // row, which gives false.
  if (!lookUp(type_switch, outputIndex, entry)) return true;
  entry.integerValue = kOutputSwitchOff;
  return appendPropertyImpl(message, entry);
}

// --- messages ---

void cSnmpRedaruCrate::deviceVirtualGenerateLogMessagesAfterWriting(
    const std::vector<cDeviceProperty>& written, bool success) {
  cOxScopedLock lock(mMutex);
  for (const cDeviceProperty& p : written) {
    const unsigned s = p.slotIndex;
    const unsigned c = p.channelIndex;
    const int t = static_cast<int>(p.type);
    // Picks the log by the row that was written: the crate if the slot index says so, then the
    // module, then the single channel. The crate test comes first because a crate row has no slot
    // to log to.
    auto plain = [&](unsigned severity, const std::string& text) {
      if (snmp::isCrateRow(s)) logCrateMessage(severity, text);
      else if (!snmp::isChannelRow(c)) logSlotMessage(s, severity, text);
      else logChannelMessage(s, c, severity, text);
    };
    // After a failure each property gets one line of severity 2 on its own row. It is not spread
    // over outputs, even for commands that address many of them.
    if (!success) {
      std::string text = "Writing to device failed.";
      switch (t) {
        case type_crate_main_switch:
          text = p.integerValue != 0 ? "Failed to switch crate on." : "Failed to switch crate off."; break;
        case type_switch_channel_on: text = "Failed to switch channel on."; break;
        case type_switch_channel_off: text = "Failed to switch channel off."; break;
        case type_channel_clear_events: text = "Failed to clear channel events."; break;
        case type_module_clear_events: text = "Failed to clear module events."; break;
        case type_clear_events_of_all_modules: text = "Failed to clear crate events."; break;
        default: break;
      }
      plain(2, text);
      continue;
    }
    // Writes one line per output of the addressed module, or of the whole crate for a crate row.
    // Clearing events adds lines for the module, or for each module of the crate, because those
    // commands reach the modules' own events too.
    auto channels = [&](const std::string& text) {
      for (const cOutput& output : outputs)
        if (snmp::isCrateRow(s) || output.modulePosition == static_cast<int>(s))
          logChannelMessage(static_cast<unsigned>(output.modulePosition),
                            static_cast<unsigned>(output.outputIndex), 1, text);
      if (t == type_module_clear_events && !snmp::isCrateRow(s)) logSlotMessage(s, 1, text);
      if (t == type_clear_events_of_all_modules && snmp::isCrateRow(s))
        for (size_t m = 0; m < modules.size(); ++m) logSlotMessage(static_cast<unsigned>(m), 1, text);
    };
    // On a crate row the line goes to the quarn modules and not to the others. On a module or
    // channel row it goes to that row without regard to the kind of module.
    auto quarnModules = [&](const std::string& text) {
      if (snmp::isCrateRow(s)) {
        for (size_t m = 0; m < modules.size(); ++m)
          if (modules[m].flagIsQuarn) logSlotMessage(static_cast<unsigned>(m), 1, text);
      } else {
        plain(1, text);
      }
    };
    switch (t) {
      case type_crate_main_switch:
        plain(1, p.integerValue != 0 ? "Switched crate on." : "Switched crate off."); break;
      case type_switch_channel_on: plain(1, "Switched channel on."); break;
      case type_switch_channel_off: plain(1, "Switched channel off."); break;
      case type_channel_emergency_off: plain(1, "Emergency off."); break;
      case type_channel_clear_emergency: plain(1, "Emergency cleared."); break;
      case type_channel_clear_events: plain(1, "Cleared events."); break;
      case type_module_clear_events: channels("Cleared events."); break;
      case type_switch_crate_on: plain(1, "Switched crate on."); break;
      case type_switch_crate_off: plain(1, "Switched crate off."); break;
      case type_clear_events_of_all_modules: channels("Cleared events."); break;
      case type_enable_fine_adjust_of_all_modules: quarnModules("Fine adjust enabled."); break;
      case type_disable_fine_adjust_of_all_modules: quarnModules("Fine adjust disabled."); break;
      case type_enable_kill_of_all_modules: quarnModules("Kill enabled."); break;
      case type_disable_kill_of_all_modules: quarnModules("Kill disabled."); break;
      case type_switch_all_channels_on: channels("Switched channel on."); break;
      case type_switch_all_channels_off: channels("Switched channel off."); break;
      case type_emergency_off_of_all_channels: channels("Emergency off."); break;
      case type_clear_emergency_of_all_channels: channels("Emergency cleared."); break;
      case type_on_off:
        // The text separates zero from nonzero, in line with the off and on codes accepted when
        // the message was built.
        channels(p.integerValue != 0 ? "Switched channel on." : "Switched channel off."); break;
      default: {
        const std::string n = p.getTypeAsString();
        const std::string v = p.getValueAsString(false);
        std::string d;
        // The description carries its own trailing space, so the sentence fits in all three cases.
        // Name "Limit" and value "5" give: Successfully wrote "Limit = 5" to device. Without a
        // value the quotes hold the name alone, and without a name the text is: Successfully wrote
        // to device.
        if (!n.empty()) d = v.empty() ? "\"" + n + "\" " : "\"" + n + " = " + v + "\" ";
        plain(1, "Successfully wrote " + d + "to device.");
        break;
      }
    }
  }
}

}  // namespace ox3
