#include "devices/quarn/cQuarnChannel.h"

#include "devices/zel/zelPageTypes.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/model/registerBits.h"

namespace ox3 {

using namespace deviceProperty;

namespace {

constexpr int32_t noChannelBit = cQuarnCommon::noBitProperty;

// The registers' bit layouts: the property kind of each bit, bit 0 first.
const std::vector<int32_t> channelStatusTypes = {
    238, 239, 240, 235, 255, 260, 267, 268,
    263, 270, 264, 269, 243, 265, 271, 272};
const std::vector<int32_t> channelEventStatusTypes = {
    noChannelBit, 480,          470,          471,          472,          473,          474,          475,
    noChannelBit, 481,          476,          477,          468,          467,          478,          479};
const std::vector<int32_t> channelEventMaskTypes = {
    noChannelBit, 495,          486,          487,          488,          noChannelBit, 489,          490,
    noChannelBit, 496,          491,          492,          484,          483,          493,          494};
const std::vector<int32_t> channelControlTypes = {
    noChannelBit, noChannelBit, noChannelBit, 445, cQuarnCommon::alwaysPlaceholder, 447};

quarnCommon::register_kind channelRegisterOf(int t) {
  using quarnCommon::register_kind;
  if (t == type_channel_status_on ||
      (t >= type_channel_status_positive_polarity && t <= type_channel_status_input_error) ||
      t == type_channel_status_external_inhibit_detected || t == type_channel_status_ramping ||
      t == type_channel_status_emergency_off_260 ||
      (t >= type_channel_status_low_current_measurement_range &&
       t <= type_channel_status_current_trip_occurred_265) ||
      (t >= 267 && t <= type_channel_status_voltage_limit_exceeded)) {
    return register_kind::status;
  }
  if (t == type_channel_control_on || t == type_channel_control_emergency_off)
    return register_kind::control;
  if (t >= type_channel_event_current_trip_occurred && t <= type_channel_event_arc_management_error)
    return register_kind::event_status;
  if (t >= type_channel_event_mask_current_trip &&
      t <= type_channel_event_mask_arc_management_error)
    return register_kind::event_mask;
  return register_kind::none;
}

void fillReal(cDeviceProperty& request, double value, bool writable) {
  request.realValue = value;
  request.dataType = data_double;
  request.defineUnit();
  request.writable = writable;
}

}  // namespace

bool cQuarnChannel::hidesArcBits() const {
  return deviceKind == zel::interface_diz || deviceKind == zel::interface_diz_avoiding_timeout;
}

std::vector<int32_t> cQuarnChannel::withoutArcBits(std::vector<int32_t> types) const {
  if (hidesArcBits()) types[1] = types[9] = noChannelBit;
  return types;
}

cQuarnChannel::device_status_type cQuarnChannel::getChannelStatus(bool connected) const {
  const uint32_t s = statusBits;
  if (!connected) return status_connecting;
  if (testBit(s, 12)) return status_external_inhibit;
  if (testBit(s, 2)) return status_input_error;
  if (testBit(s, 5)) return status_error;
  if (testBit(s, 13)) return status_current_trip;
  if (testBit(s, 10) || testBit(s, 11) || testBit(s, 14) || testBit(s, 15)) return status_event_occurred;
  if (testBit(s, 4)) {
    return rampDirection.follow(measuredVoltage, setVoltage);
  }
  if (testBit(s, 7)) return status_constant_voltage;
  if (testBit(s, 6)) return status_constant_current;
  if (testBit(s, 3)) return status_switched_on;
  return status_switched_off;
}

bool cQuarnChannel::writeDataImpl(const cDeviceProperty& property, bool& changed) {
  const int t = property.type;
  switch (t) {
    case type_vterm: storeReal(property.realValue, measuredVoltage, changed); return true;
    case type_imeas: storeReal(property.realValue, measuredCurrent, changed); return true;
    case type_vset: storeReal(property.realValue, setVoltage, changed); return true;
    case type_iset: storeReal(property.realValue, setCurrent, changed); return true;
    case type_maximum_terminal_voltage:
      storeReal(property.realValue, maximumTerminalVoltage, changed);
      return true;
    case type_maximum_current: storeReal(property.realValue, maximumCurrent, changed); return true;
    case type_delayed_trip_time:
    case type_delayed_trip_action:
    case type_supervision_external_inhibit_action: {
      int32_t& stored = t == type_delayed_trip_time     ? delayedTripTime
                        : t == type_delayed_trip_action ? delayedTripAction
                                                        : externalInhibitAction;
      if (property.integerValue != static_cast<int64_t>(stored)) {
        stored = static_cast<int32_t>(static_cast<uint32_t>(property.integerValue));
        changed = true;
      }
      return true;
    }
    default:
      break;
  }
  return storeRegister(channelRegisterOf(t), property, changed);
}

bool cQuarnChannel::updateDataImpl(cDeviceProperty& request, bool connected) const {
  const int t = request.type;
  switch (t) {
    case type_vterm: fillReal(request, measuredVoltage, false); return true;
    case type_imeas: fillReal(request, measuredCurrent, false); return true;
    case type_voltage_ramp_speed: fillReal(request, voltageRampSpeed, false); return true;
    case type_current_ramp_speed: fillReal(request, currentRampSpeed, false); return true;
    case type_nominal_voltage: fillReal(request, nominalVoltage, false); return true;
    case type_nominal_current: fillReal(request, nominalCurrent, false); return true;
    case type_vset: fillReal(request, setVoltage, true); return true;
    case type_iset: fillReal(request, setCurrent, true); return true;
    case type_maximum_terminal_voltage:
      fillReal(request, maximumTerminalVoltage, true);
      return true;
    case type_maximum_current: fillReal(request, maximumCurrent, true); return true;
    case type_delayed_trip_time:
      request.integerValue = delayedTripTime;
      request.dataType = data_int32;
      request.defineUnit();
      request.writable = true;
      return true;
    case type_supervision_external_inhibit_action:
    case type_delayed_trip_action:
      request.integerValue =
          t == type_supervision_external_inhibit_action ? externalInhibitAction : delayedTripAction;
      request.dataType = data_enum_int32;
      request.defineUnit();
      request.writable = true;
      return true;
    case type_status_453: {
      const device_status_type status = getChannelStatus(connected);
      request.text = cDeviceProperty::getStatusTypeAsString(status);
      request.integerValue = status;
      request.dataType = data_text;
      request.writable = false;
      return true;
    }
    default:
      break;
  }
  if (readRegister(channelRegisterOf(t), request)) return true;
  request.dataType = data_undefined;
  return false;
}

void cQuarnChannel::appendCurveValue(cZelCurveData& /*curveData*/, property_type type, double x,
                                     double y) {
  for (const zel::cCurveDefinition& curve : curves) {
    if (curve.mPropertyType != type || curve.mSection == nullptr) continue;
    curve.mSection->lockAndPushData(static_cast<unsigned>(curve.mVariableIndex), x, y);
  }
}

void cQuarnChannel::addChannelCurves(std::vector<zel::cCurveDefinition>& target) const {
  target.insert(target.end(), curves.begin(), curves.end());
}

bool cQuarnChannel::generateChannelStatus(const cDeviceProperty& node,
                                          std::vector<cDeviceProperty>& entries,
                                          const cDataTreeOptions& options) const {
  appendRegisterFlags(node, entries, options, statusBits, withoutArcBits(channelStatusTypes));
  return true;
}

bool cQuarnChannel::generateChannelEventStatus(const cDeviceProperty& node,
                                               std::vector<cDeviceProperty>& entries,
                                               const cDataTreeOptions& options) const {
  appendRegisterFlags(node, entries, options, eventStatusBits, withoutArcBits(channelEventStatusTypes));
  return true;
}

bool cQuarnChannel::generateChannelEventMask(const cDeviceProperty& node,
                                             std::vector<cDeviceProperty>& entries,
                                             const cDataTreeOptions& options) const {
  appendRegisterFlags(node, entries, options, eventMaskBits, withoutArcBits(channelEventMaskTypes));
  return true;
}

bool cQuarnChannel::generateChannelControl(const cDeviceProperty& node,
                                           std::vector<cDeviceProperty>& entries,
                                           const cDataTreeOptions& options) const {
  appendRegisterFlags(node, entries, options, controlBits, channelControlTypes);
  return true;
}

bool cQuarnChannel::generateChannelConfiguration(const cDeviceProperty& node,
                                                 std::vector<cDeviceProperty>& entries,
                                                 const cDataTreeOptions& /*options*/,
                                                 bool connected) const {
  auto place = [&node](cDeviceProperty& entry) {
    entry.slotIndex = cDeviceProperty::noIndex;
    entry.crateIndex = node.crateIndex;
    entry.channelIndex = node.channelIndex;
  };
  entries.push_back(groupEntry(type_values));
  for (int column = zel::column_status; column <= zel::column_software_current_trip; ++column) {
    const property_type type = zel::spreadsheet_column_type_to_device_property_type(
        static_cast<zel::spreadsheet_column_type>(column));
    if (type == type_vterm || type == type_imeas || type == type_voltage_ramp_speed ||
        type == type_current_ramp_speed || type == type_status_453)
      continue;
    cDeviceProperty entry(type);
    updateDataImpl(entry, connected);
    if (entry.dataType == data_undefined) continue;
    place(entry);
    entry.defineUnit();
    entries.push_back(entry);
  }
  entries.push_back(groupEntry(type_output_supervision));
  for (property_type type :
       {type_delayed_trip_time, type_delayed_trip_action, type_supervision_external_inhibit_action}) {
    cDeviceProperty entry(type);
    updateDataImpl(entry, connected);
    place(entry);
    entries.push_back(entry);
  }
  appendConfigurationMask(type_event_mask_38, node, entries, withoutArcBits(channelEventMaskTypes));
  return true;
}

}  // namespace ox3
