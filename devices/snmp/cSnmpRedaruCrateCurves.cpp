// Live curves: sampling, the curves of a row, curve rows, and the timer
// event that moves the simulated values.
#include <cmath>

#include "base/cOxMutex.h"
#include "base/cOxRandom64.h"
#include "base/dateAndTime.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/quarn/cDevicePropertyCollection.h"
#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

using snmp::pt;

namespace {

// Seconds, compared with the millisecond clock divided by 1000. The slow interval is twice the
// fast one, and a slow tick also counts as a fast one.
constexpr double kSlowSeconds = 0.48;
constexpr double kFastSeconds = 0.24;

// Relies on the integer types standing side by side in the enumeration, from data_uint32 to
// data_int64.
bool isIntegerKind(deviceProperty::property_data_type type) {
  return type >= deviceProperty::data_uint32 && type <= deviceProperty::data_int64;
}

// A curve without a section or with a negative variable index is dropped silently. The test must
// come before the cast, since -1 as unsigned would become a huge index.
void push(const zel::cCurveDefinition& curve, double t, double value) {
  if (curve.mSection != nullptr && curve.mVariableIndex >= 0)
    curve.mSection->lockAndPushData(static_cast<unsigned>(curve.mVariableIndex), t, value);
}

void pushReduced(const zel::cCurveDefinition& curve, double t, double value) {
  if (curve.mSection != nullptr && curve.mVariableIndex >= 0)
    curve.mSection->lockAndPushDataAndReduce(static_cast<unsigned>(curve.mVariableIndex), t,
                                             value);
}

}  // namespace

// Does not take mMutex itself: deviceVirtualUpdateTimerEvent calls it with the lock held, once the
// new values are in the tree.
void cSnmpRedaruCrate::updateCurveValues() {
  if (mCurveData.load() == nullptr) return;
  const double t = static_cast<double>(get_time_stamp_ms_precision()) / 1000.0;
  bool slow = false, fast = false;
  // A slow tick restarts both timers. With both at 10.00, a call at 10.30 is fast only and moves
  // the second timer to 10.30; a call at 10.50 is slow and fast and sets both to 10.50, so the
  // next fast tick is due at 10.74.
  if (t >= lastCurveUpdateTimes[0] + kSlowSeconds) {
    lastCurveUpdateTimes[0] = lastCurveUpdateTimes[1] = t;
    slow = fast = true;
  }
  if (t >= lastCurveUpdateTimes[1] + kFastSeconds) {
    lastCurveUpdateTimes[1] = t;
    fast = true;
  }
  if (!slow && !fast) return;
  const bool connected = mFlagConnected;

  for (const cModule& module : modules) {
    if (!(module.flagIsQuarn ? fast : slow)) continue;
    for (const cSnmpOutputCurve& curve : module.curves) {
      // Without a connection or a readable entry the sample is still pushed, as kNan, so the curve
      // gets a point for this time too.
      double value = snmp::kNan;
      cDeviceProperty entry;
      if (connected && readExact(curve.oid, entry)) value = entry.realValue;
      push(curve, t, value);
    }
  }

  double powerSum = 0.0;
  for (const cOutput& output : outputs) {
    if (!(output.flagIsQuarn ? fast : slow)) continue;
    for (const cSnmpOutputCurve& curve : output.curves) {
      double value = snmp::kNan;
      if (connected) {
        // Terminal power is not read from the tree but taken from the result of
        // computePowerForAllChannels. An unusable value is plotted but kept out of the sum, which
        // one NaN would spoil.
        if (curve.mPropertyType == type_output_terminal_power_live) {
          value = output.terminalPower;
          if (snmp::isUsable(value)) powerSum += value;
        } else if (cDeviceProperty entry; readExact(curve.oid, entry)) {
          // Integer entries carry their reading in integerValue, where -30000 is turned into kNan
          // instead of being plotted as a number.
          if (isIntegerKind(entry.dataType))
            value = entry.integerValue == -30000 ? snmp::kNan : static_cast<double>(entry.integerValue);
          else
            value = entry.realValue;
        }
      }
      push(curve, t, value);
    }
  }

  // The crate sums are pushed on slow ticks only. A slow tick sets fast as well, so no output was
  // skipped above and powerSum covers them all.
  if (crateCurveSection == nullptr || !slow) return;
  pushReduced(crateCurveDefinitions[0], t, powerSum);
  // The identifiers are looked up once and then reused: 8 rows with two entries each give 16,
  // voltage at even positions and current at the odd position after it.
  if (curveOids.empty()) {
    for (unsigned r = 1; r <= 8; ++r) {
      for (property_type type : {type_measurement_voltage, type_measurement_current}) {
        std::vector<uint32_t> oid;
        // A failed lookup still adds an empty entry, because leaving it out would shift the
        // voltage and current pairs behind it.
        if (!lookUp(type, r, oid)) oid.clear();
        curveOids.push_back(std::move(oid));
      }
    }
  }
  double auxiliary = 0.0;
  for (size_t i = 0; i + 1 < curveOids.size(); i += 2) {
    cDeviceProperty voltage, current;
    // An unreadable voltage or current counts as 0, so its pair adds nothing: 5.0 and 2.0 add
    // 10.0, while 5.0 with no current adds 0.
    const double v = readExact(curveOids[i], voltage) ? voltage.realValue : 0.0;
    const double a = readExact(curveOids[i + 1], current) ? current.realValue : 0.0;
    auxiliary += v * a;
  }
  pushReduced(crateCurveDefinitions[1], t, auxiliary);
}

// Holds mMutex from the first change to the last sample, so the curves show the values written in
// this same event.
void cSnmpRedaruCrate::deviceVirtualUpdateTimerEvent() {
  const uint64_t now = get_time_stamp_ms_precision();
  cOxRandom64 random(now == 0 ? 11 : now);
  cOxScopedLock lock(mMutex);
  // Raises a counter by reading its entry and writing it back under the same oid. A property the
  // tree does not hold is skipped, not created.
  auto bump = [](cSnmpTree& tree, property_type type, int64_t step) {
    cDeviceProperty entry;
    if (!tree.find(type, entry)) return;
    entry.integerValue += step;
    tree.handleSetCurrent(0, entry.oid, entry);
  };
  bump(snmpTree, type_power_supply_operating_time, 1);
  bump(systemTree, type_system_up_time, 101);

  for (const cModule& module : modules) {
    const unsigned slot = static_cast<unsigned>(module.slotNumber);
    // The lookup supplies the oid to write to; type and value are then replaced. With a random
    // share of 0.5, base 30 and spread 10 give 35. Modules without flagIsQuarn get 0.0 where the
    // row exists.
    auto store = [&](property_type type, double base, double spread) {
      const double value = module.flagIsQuarn ? base + spread * random.uniform() : 0.0;
      cDeviceProperty entry;
      if (!lookUp(type, slot, entry)) return;
      entry.dataType = deviceProperty::data_double;
      entry.realValue = value;
      entry.integerValue = 0;
      snmpTree.handleSetCurrent(0, entry.oid, entry);
    };
    store(type_module_temperature_329, 30.0, 10.0);
    store(type_module_supply_voltage_24v, 24.0, 1.0);
    store(type_module_supply_voltage_5v, 5.0, 1.0);
  }

  for (const cOutput& output : outputs) {
    for (const cSnmpOutputCurve& curve : output.curves) {
      if (curve.oid.empty()) continue;
      const double r = random.uniform();
      cDeviceProperty value;
      // Temperatures are stored as whole numbers, so 35.7 becomes 35. The type data_int64 makes
      // updateCurveValues read integerValue; realValue holds the same number for readers of that
      // field.
      if (curve.checkIsTemperature()) {
        value.dataType = deviceProperty::data_int64;
        value.integerValue = static_cast<int64_t>(30.0 + 10.0 * r);
        value.realValue = static_cast<double>(value.integerValue);
      } else if (curve.checkIsCurrent()) {
        value.dataType = deviceProperty::data_double;
        // For r = 0.5 this gives 5e-10 on a flagIsQuarn output and 5e-4 on the others.
        value.realValue = output.flagIsQuarn ? 0.001 * r * 1e-6 : 0.001 * r;
      } else {
        value.dataType = deviceProperty::data_double;
        value.realValue = output.flagIsQuarn ? 6000.0 * r : r;
      }
      snmpTree.handleSetCurrent(0, curve.oid, value);
    }
  }
  ++mValueUpdateIndex;
  updateCurveValues();
}

// --- curves of a row ---

void cSnmpRedaruCrate::deviceVirtualGetAssociatedCurves(
    const cDeviceProperty& row, std::vector<zel::cCurveDefinition>& curves) {
  cOxScopedLock lock(mMutex);
  // The list is replaced, not extended, so a row that matches nothing below yields an empty list.
  curves.clear();
  // A row that names a known channel is settled here, and its type then only filters that
  // channel's curves. The branches below serve rows whose channelIndex finds no output.
  if (const cOutput* output = findChannelFromChannelIndex(row.channelIndex)) {
    addChannelCurves(row, curves, *output);
    return;
  }
  auto moduleOutputs = [&](const cModule& module) {
    for (uint32_t x : module.outputIndices)
      if (const cOutput* output = findChannelFromChannelIndex(x)) addChannelCurves(row, curves, *output);
  };
  const int t = static_cast<int>(row.type);
  if (t == type_system || t == type_crate) {
    for (const cModule& module : modules) moduleOutputs(module);
  } else if (t == type_module || (t >= type_voltage_curves && t <= type_temperature_curves)) {
    if (hasModule(row.slotIndex)) moduleOutputs(modules[row.slotIndex]);
  } else if ((t >= type_module_temperature_live && t <= type_module_supply_24v_live) || t == type_module_monitoring) {
    if (hasModule(row.slotIndex)) {
      // The module's own curves come first, then those of its outputs. For type_module_monitoring,
      // addChannelCurves picks temperature and power; type_module_temperature_live has no case
      // there and adds no output curves.
      modules[row.slotIndex].getAssociatedCurvesLocked(row, curves);
      moduleOutputs(modules[row.slotIndex]);
    }
  } else if (t == type_crate_monitoring) {
    // Entry 0 is the power sum and entry 1 the auxiliary sum, in the order updateCurveValues fills
    // them.
    curves.push_back(crateCurveDefinitions[0]);
    curves.push_back(crateCurveDefinitions[1]);
  } else if (t == 77) {
    curves.push_back(crateCurveDefinitions[0]);
  } else if (t == 78) {
    curves.push_back(crateCurveDefinitions[1]);
  }
}

// Appends only, so that several outputs can be gathered into one list; clearing it is left to the
// caller.
void cSnmpRedaruCrate::addChannelCurves(const cDeviceProperty& row,
                                        std::vector<zel::cCurveDefinition>& curves,
                                        const cOutput& output) const {
  const int t = static_cast<int>(row.type);
  for (const cSnmpOutputCurve& curve : output.curves) {
    bool wanted = false;
    switch (t) {
      case type_system: case type_crate: case type_module: case type_channel: wanted = true; break;
      case type_module_monitoring:
        wanted = curve.checkIsTemperature() || curve.checkIsPower(); break;
      case type_voltage_curves: case type_output_voltage_live: wanted = curve.checkIsVoltage(); break;
      case type_output_voltage_curves:
      case type_output_terminal_voltage_live:
        // Sense curves pass checkIsVoltage too, so they must be excluded here, while the case
        // above takes both kinds.
        wanted = curve.checkIsVoltage() && !curve.checkIsSense(); break;
      case type_sense_voltage_curves:
      case type_output_sense_voltage_live:
        wanted = curve.checkIsSense(); break;
      case type_current_curves: case type_output_current_live: wanted = curve.checkIsCurrent(); break;
      case type_power_curves: case type_output_terminal_power_live: wanted = curve.checkIsPower(); break;
      case type_temperature_curves:
      case type_output_temperature_live:
        wanted = curve.checkIsTemperature(); break;
      default: break;
    }
    if (wanted) curves.push_back(curve);
  }
}

// Adds at most one row, which stands for the whole module: the first output at this slot that has
// the curve column is enough. Returns whether a row was added.
bool cSnmpRedaruCrate::addCurveToSlot(const cDeviceProperty& parent,
                                      std::vector<cDeviceProperty>& rows,
                                      const cDataTreeOptions&, const cModule& module,
                                      property_type curveColumn, property_type rowType) const {
  for (const cOutput& output : outputs) {
    int variable = 0;
    if (output.modulePosition != static_cast<int>(parent.slotIndex) ||
        !output.getPropertyValueAsInteger(curveColumn, variable))
      continue;
    cDeviceProperty row(rowType);
    row.crateIndex = parent.crateIndex;
    row.slotIndex = parent.slotIndex;
    row.channelIndex = parent.channelIndex;
    const unsigned n = static_cast<unsigned>(module.outputIndices.size());
    // The name spans channels 0 to n - 1, so 8 outputs give 0 to 7. The test for n > 0 keeps the
    // unsigned subtraction from wrapping around on a module without outputs.
    row.name = cDevicePropertyCollection::getCurveName(curveColumn, 0, n > 0 ? n - 1 : 0);
    row.status = deviceProperty::status_blank;
    rows.push_back(std::move(row));
    return true;
  }
  return false;
}

// The output is found by outputIndex, while channelNumber serves only the name. On false, rows is
// left untouched.
bool cSnmpRedaruCrate::addCurveToChannel(const cDeviceProperty& parent,
                                         std::vector<cDeviceProperty>& rows,
                                         const cDataTreeOptions&, unsigned outputIndex,
                                         property_type curveColumn, property_type rowType,
                                         unsigned channelNumber) const {
  const cOutput* output = findChannelFromChannelIndex(outputIndex);
  int variable = 0;
  if (output == nullptr || !output->getPropertyValueAsInteger(curveColumn, variable)) return false;
  cDeviceProperty row(rowType);
  row.crateIndex = parent.crateIndex;
  row.slotIndex = parent.slotIndex;
  // deviceVirtualGetAssociatedCurves finds the output again through this index, so it must be the
  // output index and not the channel number.
  row.channelIndex = outputIndex;
  row.name = cDevicePropertyCollection::getCurveName(curveColumn, channelNumber, channelNumber);
  row.integerValue = variable;
  row.status = deviceProperty::status_blank;
  rows.push_back(std::move(row));
  return true;
}

// --- adjustments of measured values ---

void cSnmpRedaruCrate::adjustImeas() {
  cDeviceProperty zero;
  zero.dataType = deviceProperty::data_double;
  zero.realValue = 0.0;
  for (cOutput& output : outputs) {
    const unsigned x = static_cast<unsigned>(output.outputIndex);
    if (output.flagIsQuarn) {
      cDeviceProperty entry;
      // Noise is flattened to an exact zero whether the output is on or off: 4e-16 becomes 0,
      // 2e-12 stays.
      if (lookUp(type_imeas, x, entry) && std::fabs(entry.realValue) < 1e-15)
        snmpTree.handleSetCurrent(0, entry.oid, zero);
    } else if (!output.flagOn) {
      // The powers are cleared along with the current because computePowerForAllChannels skips
      // outputs that are off and would leave their last power standing.
      snmpTree.writeVector(type_imeas, x, zero);
      output.sensePower = 0.0;
      output.terminalPower = 0.0;
    }
  }
}

void cSnmpRedaruCrate::adjustVterm() { zeroOffOutputs(type_vterm); }

void cSnmpRedaruCrate::adjustVsense() { zeroOffOutputs(type_vmeas); }

// Acts only on outputs that are off and lack flagIsQuarn. It depends on flagOn, which
// computeAllChannelsStatus takes from the status word.
void cSnmpRedaruCrate::zeroOffOutputs(property_type type) {
  cDeviceProperty zero;
  zero.dataType = deviceProperty::data_double;
  zero.realValue = 0.0;
  for (cOutput& output : outputs) {
    if (output.flagIsQuarn || output.flagOn) continue;
    snmpTree.writeVector(type, static_cast<unsigned>(output.outputIndex), zero);
    output.sensePower = 0.0;
    output.terminalPower = 0.0;
  }
}

}  // namespace ox3
