/*
 * Polls a serial high-voltage amplifier one query per pass and passes the readings to the GUI and
 * the curve store. serialDeviceVirtualReadData drives a pass: it opens the port, settles who
 * answers through identifyInPass or knowWhoAnswers, carries out at most one queued action and lets
 * runQuery send the command of the current step. Measured values go through applyValue, which
 * stores them under the device mutex and adds a curve sample; deviceVirtualUpdateData takes the
 * same mutex to read them. createCurves must follow identification, which supplies the section's
 * name, and precede the first query, because applyValue drops samples without a section.
 */
#include "devices/serial/cVorlekHa51Device.h"

#include <cmath>

#include "base/dateAndTime.h"
#include "devices/livedata/cOxWpDataPlugin.h"
#include "devices/livedata/cZelCurveData.h"
#include "devices/serial/serialDeviceValues.h"
#include "devices/serial/vorlekHa51QuerySteps.h"
#include "devices/serial/vorlekHa51StatusBits.h"

namespace ox3 {

using namespace deviceProperty;
using enum vorlekHa51::query_step;

namespace {

const char* const kIdentificationFailed = "Failed to read data from serial interface.";

// The commands of the read cycle, one per query step.
const char* const kQueries[query_step_count] = {"RS", "GI", "RA", "RC", "RH", "RN", "RP", "RT", "RV"};

// Indexed by curve_position, so +15V stands before -15V here although the amplifier's reply has
// them the other way round.
const char* const kCurveNames[cVorlekHa51Device::curveCount] = {
    "V(HV+)", "V(HV-)",   "I(HV+)",    "I(HV-)",    "V(dc/dc)",    "V(5V)", "V(+15V)", "V(-15V)",
    "V(in_analog)", "V(in_digital)", "Temp(HV+)", "Temp(HV-)", "Temp(dc/dc)", "V(out)", "I(out)"};

ox_wp_unit_type curveUnit(int curve) {
  switch (cVorlekHa51Device::curvePropertyType(curve)) {
    case type_imeas: return ox_wp_ampere;
    case type_module_temperature_live: return ox_wp_degree_centigrade;
    default: return ox_wp_volt;
  }
}

}  // namespace

cVorlekHa51Device::cVorlekHa51Device(cZelCurveData& curves) : cSerialDevice(curves) { clearValues(); }

// The reading thread runs this class's overrides and uses its fields, so it has to end before they
// are destroyed; a base class destructor would be too late.
cVorlekHa51Device::~cVorlekHa51Device() { stopAndEndReadingThread(); }

// Takes no lock itself: takeAnotherModule calls it with the mutex held, the constructor before the
// object is in use.
void cVorlekHa51Device::clearValues() {
  generalPurposeInput = generalPurposeOutput = 0;
  positiveSupplyVoltage = negativeSupplyVoltage = serialDevice::kNaN;
  positiveSupplyCurrent = negativeSupplyCurrent = serialDevice::kNaN;
  dcdcSupplyVoltage = supplyVoltage5V = supplyVoltagePlus15V = supplyVoltageMinus15V = serialDevice::kNaN;
  analogSetpointVoltage = serialDevice::kNaN;
  positiveStageTemperature = negativeStageTemperature = dcdcTemperature = serialDevice::kNaN;
  outputVoltage = outputCurrent = serialDevice::kNaN;
  statusWord = 0;
  // A negative index means that the curve has no variable yet; applyValue then stores the value
  // without pushing a sample.
  curveVariables.fill(-1);
}

// The tests run from weakest to strongest, each overwriting the result before it. For 0x81 bit 7
// first gives switched on, then bit 0 turns that into a power-supply error; 0x84 ends as an error
// flag.
cDevice::device_status_type cVorlekHa51Device::computeModuleStatus() const {
  device_status_type status = (statusWord & 0x80) ? status_switched_on : status_switched_off;
  if (statusWord & 0x1000) status = status_power_supply_error;
  if (statusWord & 0x800) status = status_power_supply_error;
  if (statusWord & 0x8) status = status_max_temperature_exceeded;
  if (statusWord & 0x4) status = status_error_flag;
  if (statusWord & 0x2) status = status_error_flag;
  if (statusWord & 0x1) status = status_power_supply_error;
  return status;
}

// Expects the mutex to be held, as both deviceVirtualUpdateData overloads do. Returns false, with
// the data type set to undefined, for a type that has no value here.
bool cVorlekHa51Device::updateDataImpl(cDeviceProperty& property) {
  property.updateBeforeShow = false;
  const int type = property.type;
  // A value not read yet is passed on as NaN and still counts as handled, so callers have to test
  // for NaN themselves.
  auto real = [&](double value) {
    property.dataType = deviceProperty::data_double;
    property.realValue = value;
    return true;
  };
  switch (type) {
    case type_crate:
    case type_module:
    case type_interface_kind:
    case type_serial_number:
      return cSerialDevice::updateDataImpl(property);
    case type_temperature_output_stage_positive_branch:
      return real(positiveStageTemperature);
    case type_temperature_output_stage_negative_branch:
      return real(negativeStageTemperature);
    case type_temperature_dc_dc_converter:
      return real(dcdcTemperature);
    case type_general_purpose_input:
    case type_general_purpose_output:
      property.dataType = deviceProperty::data_uint32;
      property.integerValue = static_cast<uint32_t>(type == type_general_purpose_input ? generalPurposeInput : generalPurposeOutput);
      return true;
    case type_positive_hv_supply_voltage:
      return real(positiveSupplyVoltage);
    case type_negative_hv_supply_voltage:
      return real(negativeSupplyVoltage);
    case type_positive_hv_supply_current:
      return real(positiveSupplyCurrent);
    case type_negative_hv_supply_current:
      return real(negativeSupplyCurrent);
    case type_supply_voltage_dc_dc_converter:
      return real(dcdcSupplyVoltage);
    case type_supply_voltage_5v:
      return real(supplyVoltage5V);
    case type_supply_voltage_minus_15v:
      return real(supplyVoltageMinus15V);
    case type_supply_voltage_plus_15v:
      return real(supplyVoltagePlus15V);
    case type_analog_setpoint_voltage:
      return real(analogSetpointVoltage);
    case type_output_current:
      return real(outputCurrent);
    case type_output_voltage:
      return real(outputVoltage);
    // Taken from the last status word read, so the switch shows what the amplifier reported and
    // not what was last requested.
    case type_crate_main_switch:
      property.dataType = deviceProperty::data_int32;
      property.integerValue = (statusWord & vorlekHa51::kStatusHvOn) != 0 ? 1 : 0;
      return true;
    default:
      break;
  }
  // Each flag type receives the whole status word, not its own bit. The range test relies on the
  // flag types lying together in the enum between these two names.
  if (type == type_status || (type >= type_aux_power_fails && type <= type_negative_high_voltage_error)) {
    property.setIntegerValue(static_cast<int>(static_cast<uint32_t>(statusWord)));
    return true;
  }
  property.dataType = deviceProperty::data_undefined;
  return false;
}

bool cVorlekHa51Device::deviceVirtualUpdateData(cDeviceProperty& property) {
  cOxScopedLock lock(mMutex);
  return updateDataImpl(property);
}

bool cVorlekHa51Device::deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) {
  // One lock spans the whole list, so the reading thread can't change values between two of its
  // properties.
  cOxScopedLock lock(mMutex);
  bool all = true;
  // The call stands before "&& all" so that short-circuiting can't skip it: after one property
  // fails, the rest are still updated. An empty list gives true.
  for (cDeviceProperty& property : properties) all = updateDataImpl(property) && all;
  return all;
}

void cVorlekHa51Device::createCurves() {
  cOxScopedLock lock(mMutex);
  cZelCurveData* store = mCurveData;
  // An existing section is kept, which makes repeated calls harmless. For another module the old
  // section must therefore be dropped first, as takeAnotherModule does.
  if (curveSection != nullptr || store == nullptr) return;
  const double t = serialDevice::wholeSecondsNow();
  const std::string name = serialNumber.empty() ? moduleName : moduleName + " - " + serialNumber;
  cOxWpDataSection* section = claimCurveSectionLocked(*store, name);
  curveSection = section;
  const unsigned capacity = store->getCurveBufferSize();
  for (unsigned k = 0; k < curveCount; ++k) {
    const unsigned variable = section->lockAndFindOrPushTimeVariable(
        kCurveNames[k], capacity, curveUnit(static_cast<int>(k)));
    curveVariables[k] = static_cast<int32_t>(variable);
    // Each variable starts with two NaN samples placed before the first reading: with t = 100 they
    // lie at 98 and 99, so times stay in ascending order when a real sample follows at 100.
    section->lockAndPushData(variable, t - 2.0, serialDevice::kNaN);
    section->lockAndPushData(variable, t - 1.0, serialDevice::kNaN);
  }
}

bool cVorlekHa51Device::checkQueryFunctionalityIsAvailable(unsigned index) const {
  return index >= queryFailureCounts.size() || queryFailureCounts[index] < 3;
}

void cVorlekHa51Device::querySucceeded(unsigned index) {
  if (queryFailureCounts.size() <= index) queryFailureCounts.resize(index + 1, 0);
  queryFailureCounts[index] = 0;
}

void cVorlekHa51Device::queryFailed(unsigned index) {
  if (queryFailureCounts.size() <= index) queryFailureCounts.resize(index + 1, 0);
  ++queryFailureCounts[index];
}

// --- reading thread ---

bool cVorlekHa51Device::serialDeviceVirtualReadData(unsigned& index, unsigned&) {
  const bool openedAnew = openSerialInPass();
  // A port that did not open has said why; there is nothing to read yet.
  if (!checkPortIsOpen()) return false;
  // After a quiet line or on a port opened anew another module may answer
  // here: it is asked who it is before an action goes out to it.
  if (openedAnew) putIdentityInDoubt();
  bool identified;
  {
    cOxScopedLock lock(mMutex);
    identified = !moduleType.empty();
  }
  // With no module type known the full identification runs; otherwise the known amplifier is only
  // confirmed. Either may change moduleType, which is why it is read again below when no one was
  // named.
  const bool named = identified ? knowWhoAnswers() : identifyInPass();
  cDeviceProperty entry;
  // Until an amplifier has named itself nothing else happens: no
  // connection is said established and no state is shown, and the actions
  // given before the pass are said as not written: the link being down
  // while the amplifier is kept on a quiet line, else no module being
  // identified (one in doubt that something else answered is forgotten).
  if (!named) {
    {
      cOxScopedLock lock(mMutex);
      identified = !moduleType.empty();
    }
    takeWriteForPass(!identified, identified, entry);
    updateConnectionState(false);
    return false;
  }
  const bool haveEntry = takeWriteForPass(true, true, entry);
  // Advances before the action and the query, wrapping after the last step: with nine steps, 7
  // becomes 8, and 8 goes back to the first.
  index = index + 1 >= query_step_count ? query_step_first : index + 1;
  queryFailureCounts.clear();
  if (haveEntry) {
    // index goes in by reference, so an action can change which query follows it in this same
    // pass.
    carryOutAction(entry, index);
    writeHandled();
  }
  // Leaving here skips this step's query, although index has already moved on.
  if (checkSendOnlyQueuedWrites()) {
    updateConnectionState();
    return false;
  }
  const double t = serialDevice::wholeSecondsNow();
  if (checkQueryFunctionalityIsAvailable(index)) runQuery(index, t);
  // The data logger writes a row for each cycle that ends.
  if (index == query_step_last) {
    cOxScopedLock lock(mMutex);
    setFlagCycleIsCompleteLocked(true);
  }
  updateConnectionState();
  return true;
}

bool cVorlekHa51Device::identifyInPass() {
  cOxString answer;
  const zel::device_interface_type kind = getVorlekModuleType(answer);
  bool identified;
  {
    cOxScopedLock lock(mMutex);
    identified = !moduleType.empty();
    // Without an amplifier the kind stays 10; the port keeps the speed of
    // the one last identified and the connection its kind.
    if (identified) setInterfaceKindLocked(kind);
  }
  if (!identified) {
    logCrateFailureOnce(2, kIdentificationFailed);
    // Something that answers but is no amplifier leaves the connection
    // without one.
    if (!answer.empty()) noteNotTheFamilysModule();
    return false;
  }
  settleIdentityDoubt();
  // Reached only with a module type known. A replacement must be cleared out before createCurves
  // runs, or the new readings would go on in the old module's section.
  forgetReadFailure();
  // The amplifier forgotten answers again and carries on with its values
  // and curves; another one is taken as a replacement.
  if (settleForgottenModule() == identityCheck::replaced) takeAnotherModule();
  createCurves();
  cOxScopedLock lock(mMutex);
  ++mStructureUpdateIndex;
  // createCurves leaves an existing section alone, so a section kept from before gets its current
  // name here. The expression must stay the same as the one in createCurves.
  renameCurveSectionLocked(serialNumber.empty() ? moduleName : moduleName + " - " + serialNumber);
  return true;
}

// checkWhoAnswers gets two callbacks: the first asks only for the identity, the second runs the
// full module type query and ignores the answer text. Only a replacement leaves the switch and
// goes on to reset the values and claim new curves.
bool cVorlekHa51Device::knowWhoAnswers() {
  const auto identify = [this] {
    cOxString answer;
    getVorlekModuleType(answer);
  };
  switch (checkWhoAnswers([this](bool& namedNone) { return askVorlekIdentity(namedNone); }, identify)) {
    case identityCheck::unanswered: logCrateFailureOnce(2, kIdentificationFailed); return false;
    case identityCheck::same: return true;
    case identityCheck::replaced: break;
  }
  takeAnotherModule();
  createCurves();
  return true;
}

void cVorlekHa51Device::takeAnotherModule() {
  cOxScopedLock lock(mMutex);
  clearValues();
  queryFailureCounts.clear();
  dropCurveSectionLocked();
  ++mStructureUpdateIndex;
  // clearValues writes the fields directly, bypassing applyValue, so the value index has to be
  // raised by hand for the reset to be noticed.
  ++mValueUpdateIndex;
}

unsigned cVorlekHa51Device::readsEndingAFailureSpell() const { return query_step_count; }

void cVorlekHa51Device::queryFailedMessage(const std::string& command, const cOxString& answer) {
  // Works on a copy with line ends turned into blanks, so that a reply such as "12\r\n" stays on
  // one line in the message.
  std::string shown = answer;
  for (char& c : shown) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  logCrateReadFailureOnce(command, shown);
}

// Only splits the reply; the number of fields is checked later by applyFields. fields is filled
// only when this returns true.
bool cVorlekHa51Device::queryRead(const std::string& command, std::vector<cOxString>& fields) {
  cOxString answer;
  if (queryVorlek(command, answer) != zel::serial_read_ok) {
    queryFailedMessage(command, answer);
    return false;
  }
  noteReadAnswered();
  answer.splitString(fields, ';');
  return true;
}

bool cVorlekHa51Device::queryRead(const std::string& command, double& value) {
  cOxString answer;
  // A reply that arrives but is no number counts as a failed read too, and its text goes into the
  // message. The conversion is tried only after a good read.
  if (queryVorlek(command, answer) != zel::serial_read_ok || !answer.toDouble(value)) {
    queryFailedMessage(command, answer);
    return false;
  }
  noteReadAnswered();
  return true;
}

bool cVorlekHa51Device::queryRead(const std::string& command, unsigned long long& value) {
  cOxString answer;
  if (queryVorlek(command, answer) != zel::serial_read_ok || !answer.toUint64(value)) {
    queryFailedMessage(command, answer);
    return false;
  }
  noteReadAnswered();
  return true;
}

// The member pointer lets one function serve all the measured values. curve must be a valid
// curve_position, as it indexes curveVariables unchecked.
void cVorlekHa51Device::applyValue(double cVorlekHa51Device::*field, double value, int curve, double t) {
  cOxScopedLock lock(mMutex);
  double& stored = this->*field;
  // The index rises only on a change, so an unchanged reading causes no refresh; the sample below
  // is pushed regardless, which keeps a steady value's curve running. NaN never equals anything,
  // so the first reading after a reset always counts.
  if (stored != value || std::isnan(stored) || std::isnan(value)) {
    stored = value;
    ++mValueUpdateIndex;
  }
  const int32_t variable = curveVariables[static_cast<size_t>(curve)];
  // A stopped device has closed its section; nothing may reach it then.
  if (curveSection != nullptr && mCurveData != nullptr && variable >= 0 && variable <= 9999)
    curveSection->lockAndPushDataAndReduce(static_cast<unsigned>(variable), t, value);
}

void cVorlekHa51Device::runQuery(unsigned index, double t) {
  using D = cVorlekHa51Device;
  // Describes one field of a reply: where it is stored, the factor that brings it to V, A or deg
  // C, and its curve.
  struct cField {
    double D::*field;
    double scale;
    int curve;
  };
  // Listed in the order of the reply, since fields are matched by position alone. The first four
  // rows also serve the HV supplies query, so they must stay in front. A current field of 250 is
  // stored as 0.00025 A, a temperature field of 253 as 25.3 deg C.
  const cField ra[] = {{&D::positiveSupplyVoltage, 1, curvePositiveSupplyVoltage},
                       {&D::negativeSupplyVoltage, 1, curveNegativeSupplyVoltage},
                       {&D::positiveSupplyCurrent, 1e-6, curvePositiveSupplyCurrent},
                       {&D::negativeSupplyCurrent, 1e-6, curveNegativeSupplyCurrent},
                       {&D::dcdcSupplyVoltage, 1e-3, curveDcdcVoltage},
                       {&D::supplyVoltage5V, 1e-3, curve5V},
                       {&D::supplyVoltageMinus15V, 1e-3, curveMinus15V},
                       {&D::supplyVoltagePlus15V, 1e-3, curvePlus15V},
                       {&D::analogSetpointVoltage, 1e-3, curveAnalogSetpoint},
                       {&D::positiveStageTemperature, 0.1, curvePositiveTemperature},
                       {&D::negativeStageTemperature, 0.1, curveNegativeTemperature},
                       {&D::dcdcTemperature, 0.1, curveDcdcTemperature}};
  const cField rp[] = {{&D::outputVoltage, 1, curveOutputVoltage},
                       {&D::outputCurrent, 1e-6, curveOutputCurrent}};
  const cField rt[] = {{&D::positiveStageTemperature, 0.1, curvePositiveTemperature},
                       {&D::negativeStageTemperature, 0.1, curveNegativeTemperature},
                       {&D::dcdcTemperature, 0.1, curveDcdcTemperature}};
  auto applyFields = [&](const std::vector<cOxString>& fields, const cField* table, size_t count) {
    // With a different number of fields the positions can't be matched to values, so the whole
    // reply is dropped. A single field that is no number is merely skipped and keeps its former
    // value.
    if (fields.size() != count) return;
    for (size_t i = 0; i < count; ++i) {
      double value = 0.0;
      if (fields[i].toDouble(value)) applyValue(table[i].field, value * table[i].scale, table[i].curve, t);
    }
  };
  const std::string command = kQueries[index];
  std::vector<cOxString> fields;
  double value = 0.0;
  unsigned long long word = 0;
  switch (index) {
    case query_status_word: {
      if (!queryRead(command, word)) return;
      // Both switch states are reported before the comparison with the old word, so that a pending
      // switch is also checked against a reading that changed nothing.
      noteReadBack(vorlekHa51::kHvOnSetting, serialDevice::kAllIndices, (word & vorlekHa51::kStatusHvOn) ? 1.0 : 0.0);
      noteReadBack(vorlekHa51::kSetpointOnSetting, serialDevice::kAllIndices,
                   (word & vorlekHa51::kStatusAnalogSetpoint) ? 1.0 : 0.0);
      std::string message;
      {
        // The block ends the lock before the message is logged; the text is built inside because
        // it depends on mDeviceStatus.
        cOxScopedLock lock(mMutex);
        if (word == statusWord) return;
        statusWord = word;
        const device_status_type status = computeModuleStatus();
        // Not every new word changes the status: going from 0x80 to 0x90 raises the value index
        // but stays switched on, so nothing is logged.
        if (status != mDeviceStatus) {
          mDeviceStatus = status;
          message = "Status changed to \"" + getDeviceStatusAsString() + "\".";
        }
        ++mValueUpdateIndex;
      }
      if (!message.empty())
        logChannelMessage(serialDevice::kAllIndices, serialDevice::kAllIndices, 1, message);
      return;
    }
    case query_general_purpose_input: {
      if (!queryRead(command, word)) return;
      cOxScopedLock lock(mMutex);
      if (word != generalPurposeInput) {
        generalPurposeInput = word;
        ++mValueUpdateIndex;
      }
      return;
    }
    // The sole source of the dc/dc, 5V and +/-15V supply voltages, which are thus refreshed once
    // per cycle. The other values in this reply are also read by queries of their own.
    case query_all_values:
      if (queryRead(command, fields)) applyFields(fields, ra, 12);
      return;
    case query_output_current:
      if (queryRead(command, value)) applyValue(&D::outputCurrent, value * 1e-6, curveOutputCurrent, t);
      return;
    case query_hv_supplies:
      if (queryRead(command, fields)) applyFields(fields, ra, 4);
      return;
    case query_analog_setpoint:
      if (queryRead(command, value))
        applyValue(&D::analogSetpointVoltage, value * 1e-3, curveAnalogSetpoint, t);
      return;
    case query_output:
      if (queryRead(command, fields)) applyFields(fields, rp, 2);
      return;
    case query_temperatures:
      if (queryRead(command, fields)) applyFields(fields, rt, 3);
      return;
    case query_output_voltage:
      if (queryRead(command, value)) applyValue(&D::outputVoltage, value, curveOutputVoltage, t);
      return;
    default:
      return;
  }
}

void cVorlekHa51Device::updateConnectionState(bool moduleNamed) {
  updateConnectionStateWith([this](bool) {
    // The updating flag stays set while actions are still queued and is cleared only once none is
    // left.
    if (pendingWrites.empty()) mFlagUpdating = false;
  }, moduleNamed);
}

void cVorlekHa51Device::deviceVirtualUpdateTimerEvent() {}

}  // namespace ox3
