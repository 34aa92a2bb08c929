#include "devices/serial/cQuarnZozChannel.h"

#include <cmath>

#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/model/cDevice.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3::quarnZozSerialDevice {

namespace {

constexpr uint8_t kBitManual = 0x02;
constexpr uint8_t kBitOff = 0x08;
constexpr uint8_t kBitInhibit = 0x20;
constexpr uint8_t kBitError = 0x40;
constexpr uint8_t kBitQuality = 0x80;

// A stored real changes when it differs or either side is NaN.
bool storeReal(double& field, double value) {
  if (field == value && !std::isnan(field) && !std::isnan(value)) return false;
  field = value;
  return true;
}

void setChannelReal(cDeviceProperty& property, double value) {
  property.dataType = deviceProperty::data_double;
  property.realValue = value;
  property.defineUnit();
}

void setReadOnlyReal(cDeviceProperty& property, double value) {
  setChannelReal(property, value);
  property.writable = false;
}

// A word as the property's form wants it: the whole word for the flag
// forms (the bit index picks the bit), else the bit at the index.
void setWordBit(cDeviceProperty& property, unsigned word) {
  if (property.checkIsFlag()) {
    property.setIntegerValue(static_cast<int>(word));
  } else if (property.index < 32) {
    property.setIntegerValue(static_cast<int>((word >> property.index) & 1u));
  } else {
    property.setIntegerValue(static_cast<int>(word));
  }
}

void setFlagInteger(cDeviceProperty& property, bool value) {
  property.dataType = deviceProperty::data_uint32;
  property.integerValue = value ? 1 : 0;
  property.writable = false;
}

// A ramp or trip mark recomputed from the status word.
bool markFromWord(const std::string& statusText, const char* word, bool& mark, bool& other1,
                  bool& other2) {
  mark = statusText == word;
  if (mark) other1 = other2 = false;
  return mark;
}

// A ramp or trip mark written directly.
bool writeMark(bool value, const char* word, std::string& statusText, bool& mark, bool& other1,
               bool& other2) {
  if (value == mark) return false;
  mark = value;
  statusText = "ON";
  if (mark) {
    statusText = word;
    other1 = other2 = false;
  }
  return true;
}

}  // namespace

void cChannel::clear() {
  moduleStatus = 0;
  measuredVoltage = serialDevice::kNaN;
  measuredCurrent = serialDevice::kNaN;
  voltageLimit = serialDevice::kNaN;
  currentLimit = serialDevice::kNaN;
  setVoltage = serialDevice::kNaN;
  rampSpeed = 3;
  currentTrip = serialDevice::kNaN;
  currentTripMicroRange = serialDevice::kNaN;
  softwareCurrentTrip = 0.0;
  autoStartRegister = 0;
  statusText.clear();
  rampingUp = rampingDown = tripped = false;
  statusSeverity = 1;
  errorEvent = tripEvent = inhibitEvent = softwareTripEvent = softwareTripHandled = false;
  hasTwoCurrentRanges = false;
}

uint8_t cChannel::getChannelStatus(bool connected) {
  statusSeverity = 1;
  int code;
  if (statusText == "L2H") {
    code = deviceProperty::status_ramping_up;
  } else if (statusText == "H2L") {
    code = deviceProperty::status_ramping_down;
  } else if (statusText == "TRP") {
    tripEvent = true;
    statusSeverity = 2;
    code = deviceProperty::status_current_trip;
  } else {
    code = (tripEvent || errorEvent || inhibitEvent || softwareTripEvent)
               ? deviceProperty::status_event_occurred
               : deviceProperty::status_switched_on;
    if (moduleStatus & kBitManual) code = deviceProperty::status_manual_mode;
    if (moduleStatus & kBitOff) code = deviceProperty::status_switched_off;
  }
  if (moduleStatus & kBitQuality) {
    statusSeverity = 2;
    code = deviceProperty::status_error;
  }
  if (moduleStatus & kBitError) {
    statusSeverity = 2;
    errorEvent = true;
    code = deviceProperty::status_error;
  }
  if (moduleStatus & kBitInhibit) {
    statusSeverity = 2;
    inhibitEvent = true;
    code = deviceProperty::status_external_inhibit;
  }
  if (!connected) {
    statusSeverity = 2;
    code = deviceProperty::status_connecting;
  }
  return static_cast<uint8_t>(code);
}

std::string cChannel::getChannelStatusAsString(bool connected) {
  return cDeviceProperty::getStatusTypeAsString(
      static_cast<deviceProperty::device_status_type>(getChannelStatus(connected)));
}

bool cChannel::checkMeasurementsRequired(bool connected) {
  const uint8_t code = getChannelStatus(connected);
  return !connected || code != deviceProperty::status_switched_off;
}

void cChannel::setStringChannelStatus(const std::string& text) {
  statusText = text;
  rampingUp = text == "L2H";
  rampingDown = text == "H2L";
  tripped = text == "TRP";
}

bool cChannel::updateDataImpl(cDeviceProperty& property, double nominalVoltage,
                              double nominalCurrent, bool connected) {
  switch (static_cast<int>(property.type)) {
    case 182:
      setChannelReal(property, measuredVoltage);
      return true;
    case 184:
      setChannelReal(property, measuredCurrent);
      return true;
    case 189:
      setChannelReal(property, setVoltage);
      property.writable = true;
      return true;
    case 191:
      if (hasTwoCurrentRanges) return false;
      setChannelReal(property, currentTrip);
      property.writable = true;
      return true;
    case 192:
      setChannelReal(property, rampSpeed);
      property.writable = true;
      return true;
    case 220:
      if (!hasTwoCurrentRanges) return false;
      setChannelReal(property, currentTrip);
      property.writable = true;
      return true;
    case 221:
      if (!hasTwoCurrentRanges) return false;
      setChannelReal(property, currentTripMicroRange);
      property.writable = true;
      return true;
    case 236:
    case 237:
    case 238:
    case 241:
    case 242:
    case 243:
    case 258:
      setWordBit(property, moduleStatus);
      return true;
    case 256:
      property.setIntegerValue(markFromWord(statusText, "L2H", rampingUp, rampingDown, tripped));
      return true;
    case 257:
      property.setIntegerValue(markFromWord(statusText, "H2L", rampingDown, rampingUp, tripped));
      return true;
    case 265:
      property.setIntegerValue(markFromWord(statusText, "TRP", tripped, rampingUp, rampingDown));
      return true;
    case 453: {
      const uint8_t code = getChannelStatus(connected);
      property.text = cDeviceProperty::getStatusTypeAsString(
          static_cast<deviceProperty::device_status_type>(code));
      property.integerValue = code;
      property.dataType = deviceProperty::data_text;
      property.writable = false;
      return true;
    }
    case 458:
    case 459:
    case 460:
    case 461:
      setWordBit(property, autoStartRegister);
      return true;
    case 467:
      setFlagInteger(property, tripEvent);
      return true;
    case 468:
      setFlagInteger(property, inhibitEvent);
      return true;
    case 469:
      setFlagInteger(property, errorEvent);
      return true;
    case 572:
      setChannelReal(property, softwareCurrentTrip);
      property.writable = true;
      return true;
    case 583:
      setReadOnlyReal(property, voltageLimit);
      return true;
    case 584:
      setReadOnlyReal(property, currentLimit);
      return true;
    case 585:
      setReadOnlyReal(property, nominalVoltage);
      return true;
    case 586:
      setReadOnlyReal(property, nominalCurrent);
      return true;
    default:
      property.dataType = deviceProperty::data_undefined;
      return false;
  }
}

bool cChannel::writeDataImpl(const cDeviceProperty& property, bool& changed) {
  int integer = 0;
  const bool hasInteger = property.getValueAsInteger(integer);
  const double real = property.realValue;
  switch (static_cast<int>(property.type)) {
    case 98:
    case 119:
    case 127:
      errorEvent = tripEvent = inhibitEvent = softwareTripEvent = softwareTripHandled = false;
      changed = true;
      return true;
    case 182:
      changed |= storeReal(measuredVoltage, real);
      return true;
    case 184:
      changed |= storeReal(measuredCurrent, real);
      return true;
    case 189:
      changed |= storeReal(setVoltage, real);
      return true;
    case 191:
    case 220:
      changed |= storeReal(currentTrip, real);
      return true;
    case 221:
      changed |= storeReal(currentTripMicroRange, real);
      return true;
    case 572:
      changed |= storeReal(softwareCurrentTrip, real);
      return true;
    case 583:
      changed |= storeReal(voltageLimit, real);
      return true;
    case 584:
      changed |= storeReal(currentLimit, real);
      return true;
    case 192:
      if (real >= 2.0 && real <= 255.0 && static_cast<uint8_t>(real) != rampSpeed) {
        rampSpeed = static_cast<uint8_t>(real);
        changed = true;
      }
      return true;
    case 236:
    case 237:
    case 238:
    case 241:
    case 242:
    case 243:
    case 258:
      if (hasInteger && static_cast<uint8_t>(integer) != moduleStatus) {
        moduleStatus = static_cast<uint8_t>(integer);
        changed = true;
      }
      return true;
    case 256:
      changed |= writeMark(hasInteger && integer != 0, "L2H", statusText, rampingUp, rampingDown,
                           tripped);
      return true;
    case 257:
      changed |= writeMark(hasInteger && integer != 0, "H2L", statusText, rampingDown, rampingUp,
                           tripped);
      return true;
    case 265:
      changed |= writeMark(hasInteger && integer != 0, "TRP", statusText, tripped, rampingUp,
                           rampingDown);
      return true;
    case 458:
    case 459:
    case 460:
    case 461:
      if (hasInteger && static_cast<uint8_t>(integer) != autoStartRegister) {
        autoStartRegister = static_cast<uint8_t>(integer);
        changed = true;
      }
      return true;
    case 467:
    case 468:
    case 469: {
      bool& flag = property.type == 467 ? tripEvent : property.type == 468 ? inhibitEvent : errorEvent;
      const bool value = hasInteger && integer != 0;
      if (value != flag) {
        flag = value;
        changed = true;
      }
      return true;
    }
    default:
      return false;
  }
}

void cChannel::appendCurveValue(deviceProperty::property_type type, double x, double y) const {
  for (const zel::cCurveDefinition& curve : curves) {
    if (curve.mPropertyType == type && curve.mSection != nullptr && curve.mVariableIndex >= 0)
      curve.mSection->lockAndPushData(static_cast<unsigned>(curve.mVariableIndex), x, y);
  }
}

void cChannel::addChannelCurves(std::vector<zel::cCurveDefinition>& list) const {
  list.insert(list.end(), curves.begin(), curves.end());
}

void cChannel::initializeForAgent(zel::device_interface_type kind) {
  moduleStatus = 0;
  measuredVoltage = 100.0;
  measuredCurrent = 1e-05;
  voltageLimit = 2000.0;
  if (kind >= 28 && kind <= 39) voltageLimit = 2100.0;
  if (kind == 40) voltageLimit = 3100.0;
  currentLimit = 0.006;
  switch (static_cast<unsigned>(kind)) {
    case 28: case 34: currentLimit = 0.012; break;
    case 29: case 35: currentLimit = 0.003; break;
    case 30: case 36: currentLimit = 0.0004; break;
    case 31: case 37: currentLimit = 0.0024; break;
    case 32: case 38: currentLimit = 0.00017; break;
    case 33: case 39: currentLimit = 1.9e-05; break;
    case 40: currentLimit = 0.001; break;
    default: break;
  }
  setVoltage = 500.0;
  rampSpeed = 50;
  currentTrip = 0.0005;
  currentTripMicroRange = 5e-06;
  softwareCurrentTrip = 0.0;
  autoStartRegister = 0;
  statusText = "ON";
  rampingUp = rampingDown = tripped = false;
  statusSeverity = 1;
  hasTwoCurrentRanges = cDevice::checkIsZuzInterface(kind);
}

}  // namespace ox3::quarnZozSerialDevice
