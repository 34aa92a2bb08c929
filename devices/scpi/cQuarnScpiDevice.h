#ifndef OX_DEVICES_CQUARNSCPIDEVICE_H
#define OX_DEVICES_CQUARNSCPIDEVICE_H

#include <cstdint>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include "base/cOxLoggerCallBack.h"
#include "base/text/cOxString.h"
#include "devices/model/cDevice.h"
#include "devices/model/zelAgentSlotType.h"
#include "devices/quarn/cConnectionData.h"
#include "devices/transports/cNetworkSerialInterface.h"
#include "devices/transports/cSerialBusInterface.h"

namespace ox3 {

class cZelCurveData;

// The device of one Quarn module that speaks SCPI over a serial line
// (cSerialBusInterface) or TCP (cNetworkSerialInterface). The transport
// owns the line and the reading thread; this template identifies the
// module by "*IDN?", polls it in 30 steps, sends the GUI's queued writes as
// SCPI commands and answers the GUI from its connection data. It can also
// play a simulated module that answers request lines.
//
// Invariant: at most one module collection, at index 0. The connection
// data is guarded by the device mutex; queries wait for their answers
// without it, on the reading thread only.
template <typename Interface>
class cQuarnScpiDevice : public Interface, public cOxLoggerCallBack {
 public:
  using property_type = deviceProperty::property_type;
  using device_status_type = deviceProperty::device_status_type;

  // Query results.
  static constexpr int queryNoAnswer = 0;
  static constexpr int queryAnswered = 1;
  static constexpr int queryEmptyAnswer = 2;
  static constexpr int queryNotWritten = 5;
  static constexpr int queryNotANumber = 6;
  // Steps of the poll cycle, 0 to 29.
  static constexpr unsigned lastPollStep = 29;
  // A module reporting more channels than this is not believed.
  static constexpr unsigned long long maximumChannelCount = 64;
  // Failed detections in a row after which the transport is closed, so that
  // the next pass connects anew.
  static constexpr unsigned detectionFailureLimit = 5;
  static constexpr unsigned failurePauseMs = 300;

  cQuarnScpiDevice();
  explicit cQuarnScpiDevice(cZelCurveData& curveData);
  // Stops the reading thread before the connection data goes.
  ~cQuarnScpiDevice() override;

  // Device flags 2 and 4 set, 3, 5, 6 and 7 clear.
  void init();
  std::vector<cDevicePropertyCollection>& modules() { return mConnectionData.moduleList; }
  const std::vector<cDevicePropertyCollection>& modules() const {
    return mConnectionData.moduleList;
  }
  std::list<cDeviceProperty>& executionQueue() { return mConnectionData.actionQueue; }

  // --- query layer (reading thread, no lock) ---
  // Sends the line (CR LF added unless present) and reads the answer:
  // 1 answered, 2 empty answer of a ZAV module, 0 no complete answer, 5 not
  // written whole. The line is logged only once it is fully written.
  int query(const std::string& command, cOxString& answer);
  int query(const std::string& command, cOxString& answer, unsigned long long& value);
  int query(const std::string& command, cOxString& answer, unsigned char& value);
  int query(const std::string& command, cOxString& answer, std::string& value);
  // 6 when the answer is no number.
  int query(const std::string& command, cOxString& answer, double& value);
  // The cycle's query: a failure is reported as crate messages and clears
  // the module's passSucceeded.
  bool queryRead(cDevicePropertyCollection& module, const std::string& command,
                 unsigned long long& value);
  bool queryRead(cDevicePropertyCollection& module, const std::string& command, cOxString& value);
  // Sends a setting; on the serial line waits for its echo. A line that is
  // not written whole or not echoed is reported "Writing failed." for
  // module 0 and the channel, and resets the module's polling state.
  bool write(cDevicePropertyCollection& module, const std::string& command, unsigned channel);
  // Collects text until `lineCount` line feeds arrived; false after
  // getMaxErrorCount() empty reads of 10 ms in a row.
  bool readSerialImpl(cOxString& answer, unsigned int lineCount);
  unsigned int getMaxErrorCount() const;
  // " (@0-" n-1 ")"; empty below two channels.
  std::string getAllChannelString(unsigned int channelCount) const;
  // Plain numbers, "m-e" and "m+e" with a real mantissa ("1.5E-3" is
  // 0.0015), times 10^power for the plain form.
  bool convertStringToDouble(cOxString& text, double& value, int power = 0) const;

  // --- identification ---
  // One "*IDN?" attempt; true when the module was stored.
  bool analyzeQuarnIdString(cOxString& answer);
  zel::device_interface_type getModuleTypeImpl(zel::device_interface_type kind);
  zel::device_interface_type getModuleType(zel::device_interface_type kind);
  zel::device_interface_type getModuleType(std::string connection, zel::device_interface_type kind);
  void enableOrDisableItemsDependingOnFirmwareVersion(cDevicePropertyCollection& module,
                                                      const std::string& firmware, double release,
                                                      bool& hvmiccNeeded) const;
  void enableOrDisableItemsDependingOnFirmwareVersion(cDevicePropertyCollection& module,
                                                      bool& hvmiccNeeded) const;
  // Takes the mutex: serial number, firmware and description of the module.
  void defineMinimumCrateInformation();

  // --- reading cycle ---
  bool serialDeviceVirtualReadData(unsigned& pollStep, unsigned& passChannel) override;
  void serialDeviceVirtualLogOut() override {}
  void generateLogMessageForChannelStatusChange(unsigned slot);
  void generateLogMessageForModuleStatusChange(unsigned slot);
  // Log-only forms; nothing is sent.
  bool setChannelMode(cDevicePropertyCollection& module, int address, unsigned slot,
                      unsigned channel, int mode);
  bool setChannelPolarity(cDevicePropertyCollection& module, int address, unsigned slot,
                          unsigned channel, int polarity);
  bool writeModuleControlFlag(cDevicePropertyCollection& module, int address, unsigned bit,
                              bool value);

  // --- simulated module (caller holds the mutex or owns the device) ---
  bool createAgent(zel::zel_agent_device_type kind, unsigned int count);
  // One request line in, the reply line out (empty: nothing to send).
  void serialDeviceVirtualHandleAgentRequest(const cOxString& request, cOxString& reply,
                                             bool flag) override;

  // --- operations of the GUI (each under the mutex) ---
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& request,
                                     std::vector<cDeviceProperty>& tree,
                                     const cDataTreeOptions& options) override;
  bool deviceVirtualUpdateData(cDeviceProperty& property) override;
  bool deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) override;
  std::string deviceVirtualGenerateToolTip(const cDeviceProperty& property,
                                           const cDataTreeOptions& options) override;
  void deviceVirtualGenerateStatusFlags(const cDeviceProperty& property,
                                        std::vector<cDeviceProperty>& flags,
                                        const cDataTreeOptions& options) override;
  bool deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& property,
                                         std::vector<cDeviceProperty>& row) override;
  unsigned deviceVirtualGetHardwareType(const cDeviceProperty&) const override { return 2; }
  // Queued, not sent.
  bool deviceVirtualWriteData(const cDeviceProperty& property,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllModuleChannels(const cDeviceProperty& property,
                                               const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllModuleChannels(const std::vector<cDeviceProperty>& properties,
                                               const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllCrateChannels(const cDeviceProperty& property,
                                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllCrateChannels(const std::vector<cDeviceProperty>& properties,
                                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllCrateModules(const std::vector<cDeviceProperty>& properties,
                                             const device::cWriteDataOptions& options) override;
  void deviceVirtualExtendDataToAllModuleChannels(const std::vector<cDeviceProperty>&,
                                                  std::vector<cDeviceProperty>&) override {}
  void deviceVirtualExtendDataToAllCrateChannels(const std::vector<cDeviceProperty>&,
                                                 std::vector<cDeviceProperty>&) override {}
  void deviceVirtualGetEnumValues(const cDeviceProperty& property, std::vector<std::string>& texts,
                                  std::vector<bool>& enabled) override;
  using Interface::deviceVirtualGetEnumValues;
  bool deviceVirtualWriteData(::variable_list*) override { return false; }
  void deviceVirtualGenerateLogMessagesAfterWriting(const std::vector<cDeviceProperty>&,
                                                    bool) override {}
  bool deviceVirtualGetUpdateInformation(bool, unsigned&, unsigned&, std::string&) override {
    return false;
  }
  void deviceVirtualGetUpdateComplete(bool) override {}
  bool deviceVirtualAppendPropertyForWriteOperation(::snmp_pdu*, const cDeviceProperty&) override {
    return false;
  }
  bool deviceVirtualGetDeviceFlags(const cDeviceProperty& property,
                                   device::cDeviceFlags& flags) override;
  // The module menu of slot 0 ends with "Reset" unless asked for a tool bar.
  bool deviceVirtualGetDeviceMenu(const cDeviceProperty& property, device::cDeviceMenuEntry& menu,
                                  const device::cDeviceMenuOptions& options) override;
  void deviceVirtualGetAssociatedCurves(const cDeviceProperty& property,
                                        std::vector<zel::cCurveDefinition>& curves) override;
  void deviceVirtualUpdateTimerEvent() override {}
  void deviceVirtualCloseConnection() override {}

  bool updateDataImpl(cDeviceProperty& property);
  bool updateConnectionStatusStringAndType(cDeviceProperty&) const { return false; }
  void generateCrateStatusFlags(const cDeviceProperty& property,
                                std::vector<cDeviceProperty>& flags,
                                const cDataTreeOptions& options);
  bool createCurves();
  bool createCurvesLocked(unsigned slot, cDevicePropertyCollection& module);
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override;

  cConnectionData mConnectionData;

 private:
  static constexpr bool overTcp = std::is_same_v<Interface, cNetworkSerialInterface>;
  device_status_type displayedStatus() const;
  bool networkKind() const;
  // Raw transport access.
  bool transportIsOpen();
  int readRaw(cOxString& text);
  // Writes the whole line; false when any part could not be written.
  bool writeLine(const std::string& line);
  bool openTransport();
  void closeTransport();
  std::string readFailureConnection() const;
  // --- pieces of a pass ---
  bool connect();
  void detectModule();
  void executeAction(const cDeviceProperty& action, unsigned& pollStep);
  bool pollStep(cDevicePropertyCollection& module, unsigned step, bool& valuesChanged);
  void resetPollingState(cDevicePropertyCollection& module) const;
  void endOfPass(bool valuesChanged);

  uint32_t mDetectionFailures = 0;
};

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNSCPIDEVICE_H
