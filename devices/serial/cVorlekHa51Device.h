#ifndef OX_DEVICES_SERIAL_CVORLEKHA51DEVICE_H
#define OX_DEVICES_SERIAL_CVORLEKHA51DEVICE_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devices/model/zelAgentSlotType.h"
#include "devices/serial/cSerialDevice.h"
#include "devices/serial/serialDeviceValues.h"

namespace ox3 {

// One Vorlek DO51R high-voltage amplifier on a serial port: a crate-level
// unit with a 13-bit status word, two general-purpose registers and
// fifteen measured values, read in a cycle of nine "$" queries (RS GI RA
// RC RH RN RP RT RV), one per pass; switching actions queued by the GUI go
// out first in a pass (the channel list's crate switch and the Properties
// page's switch buttons are HV and amplifier on or off); a write without a
// command of the amplifier's is said as not written. A switch said as
// failed is said taken when the status word later shows it. After a quiet
// line or on a port opened anew the amplifier is asked who it is ("ID")
// before an action goes out: while nothing names itself an amplifier no
// action frame is sent, the queued actions are said as not written and
// the page names no module; the same amplifier answering again goes on
// with its values and curves, another one is said as its replacement.
// Values in V, A and deg C; NaN = not read.
//
// Every field is guarded by the device mutex; the reading thread never
// holds it while it talks to the amplifier.
class cVorlekHa51Device : public cSerialDevice {
 public:
  static constexpr unsigned curveCount = 15;
  // Positions (0-based) of the curve table.
  enum curve_position : int {
    curvePositiveSupplyVoltage,
    curveNegativeSupplyVoltage,
    curvePositiveSupplyCurrent,
    curveNegativeSupplyCurrent,
    curveDcdcVoltage,
    curve5V,
    curvePlus15V,
    curveMinus15V,
    curveAnalogSetpoint,
    curveDigitalSetpoint,
    curvePositiveTemperature,
    curveNegativeTemperature,
    curveDcdcTemperature,
    curveOutputVoltage,
    curveOutputCurrent,
  };
  static_assert(curveOutputCurrent + 1 == curveCount);
  // The kind of a curve's values: a current, a temperature or a voltage.
  static deviceProperty::property_type curvePropertyType(int curve);

  explicit cVorlekHa51Device(cZelCurveData& curves);
  ~cVorlekHa51Device() override;

  // Every value to its unread state, no curves.
  void clearValues();
  // Switched on with HV active else switched off; then, the later winning,
  // a power-supply error for bits 12 and 11, the maximum temperature for
  // bit 3, an error flag for bits 2 and 1, a power-supply error for bit 0.
  device_status_type computeModuleStatus() const;
  bool updateDataImpl(cDeviceProperty& property);

  // --- GUI side ---
  bool deviceVirtualUpdateData(cDeviceProperty& property) override;
  bool deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) override;
  bool deviceVirtualWriteData(const cDeviceProperty& property,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                              const device::cWriteDataOptions& options) override;
  // Channel-level set values queued under their crate-wide types.
  bool deviceVirtualWriteDataAllCrateChannels(const std::vector<cDeviceProperty>& properties,
                                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                     std::vector<cDeviceProperty>& rows,
                                     const cDataTreeOptions& options) override;
  // The crate property table; mutex held.
  bool generateCrateConfiguration(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                                  const cDataTreeOptions& options);
  void deviceVirtualGenerateStatusFlags(const cDeviceProperty& parent,
                                        std::vector<cDeviceProperty>& badges,
                                        const cDataTreeOptions& options) override;
  bool deviceVirtualGetDeviceFlags(const cDeviceProperty& parent,
                                   device::cDeviceFlags& flags) override;
  bool deviceVirtualGetDeviceMenu(const cDeviceProperty& parent, device::cDeviceMenuEntry& menu,
                                  const device::cDeviceMenuOptions& options) override;
  std::string deviceVirtualGenerateToolTip(const cDeviceProperty& parent,
                                           const cDataTreeOptions& options) override;
  void deviceVirtualGetEnumValues(property_type type, std::vector<std::string>& texts,
                                  std::vector<bool>& enabled) override;
  using cDevice::deviceVirtualGetEnumValues;
  bool deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& parent,
                                         std::vector<cDeviceProperty>& row) override;
  void deviceVirtualGetAssociatedCurves(const cDeviceProperty& parent,
                                        std::vector<zel::cCurveDefinition>& curves) override;
  // Nothing: the simulated amplifier's values stay at their presets.
  void deviceVirtualUpdateTimerEvent() override;
  // The section "<name>[ - <serial>]" with its fifteen variables, of this
  // connection alone; once.
  void createCurves();
  void dropCurveDefinitionsLocked() override { curveVariables.fill(-1); }

  // --- reading thread ---
  unsigned readsEndingAFailureSpell() const override;
  bool serialDeviceVirtualReadData(unsigned& index, unsigned& channel) override;
  void serialDeviceVirtualCarryOutWrite(const cDeviceProperty& write, unsigned& index) override {
    carryOutAction(write, index);
  }
  // Every queued action's outcome is counted by carryOutAction.
  bool deviceVirtualCountsWriteOutcomes() const override { return true; }
  // One action command; "Writing failed." when the amplifier refuses it.
  bool write(const std::string& command);

  // --- simulated amplifier ---
  void createAgent(zel::zel_agent_device_type type);
  void serialDeviceVirtualHandleAgentRequest(const cOxString& request, cOxString& answer,
                                             bool echo) override;
  // The value part of the reply; false for a command not understood.
  bool handleAgendRequestImpl(const cOxString& command, cOxString& value);

  // Per-query failure counts; a query is skipped once its count reaches 3.
  bool checkQueryFunctionalityIsAvailable(unsigned index) const;
  void querySucceeded(unsigned index);
  void queryFailed(unsigned index);

  uint64_t generalPurposeInput;
  uint64_t generalPurposeOutput;
  double positiveSupplyVoltage;
  double negativeSupplyVoltage;
  double positiveSupplyCurrent;
  double negativeSupplyCurrent;
  double dcdcSupplyVoltage;
  double supplyVoltage5V;
  double supplyVoltagePlus15V;
  double supplyVoltageMinus15V;
  double analogSetpointVoltage;
  double positiveStageTemperature;
  double negativeStageTemperature;
  double dcdcTemperature;
  double outputVoltage;
  double outputCurrent;
  uint64_t statusWord;
  std::vector<unsigned> queryFailureCounts;
  // Variable index per curve (order of the curve table); above 9999: none.
  std::array<int32_t, curveCount> curveVariables;

 private:
  // Its lines stand for the whole module.
  unsigned writeLogSlot() const override { return serialDevice::kAllIndices; }
  // An action as its menu labels it ("Enable HV and amplifier", also for the
  // crate's main switch, which it carries out as one), any other write as
  // every family names it.
  std::string queuedWriteSubject(const cDeviceProperty& write) const override;
  bool queryRead(const std::string& command, std::vector<cOxString>& fields);
  bool queryRead(const std::string& command, double& value);
  bool queryRead(const std::string& command, unsigned long long& value);
  // "Reading from <port> failed." once a spell of failed reads.
  void queryFailedMessage(const std::string& command, const cOxString& answer);
  // Stores under the mutex and pushes the sample of curve `curve` (0-based).
  void applyValue(double cVorlekHa51Device::*field, double value, int curve, double t);
  void runQuery(unsigned index, double t);
  // While no amplifier is identified (its model text empty): asks who
  // answers; false, with "Failed to read data from serial interface." said
  // once, when no amplifier named itself. Another amplifier in place of one
  // forgotten is taken as a replacement.
  bool identifyInPass();
  // While the amplifier is in doubt: whether the one known answers, asked
  // again ("ID"). Another one in its place is taken as it is; when what
  // answers names no amplifier the one known is forgotten, so that the page
  // names none and the next pass identifies anew. A line that stays quiet
  // keeps the amplifier, in doubt, until it answers again.
  bool knowWhoAnswers();
  // Mutex taken: nothing of the old amplifier's stays, none of its values
  // and a curve section of its own to come (createCurves).
  void takeAnotherModule();
  void carryOutAction(const cDeviceProperty& entry, unsigned& index);
  // How the status word shows a switch that went out unanswered; none for
  // an action no bit shows.
  static std::optional<cLateWrites::cLateWrite> lateActionOf(property_type shownBy, bool set, const char* message);
  // Said established only under an amplifier that named itself.
  void updateConnectionState(bool moduleNamed = true);
};

}  // namespace ox3

#endif  // OX_DEVICES_SERIAL_CVORLEKHA51DEVICE_H
