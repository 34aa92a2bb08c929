#ifndef OX_DEVICES_SERIAL_CQUARNDIZDEVICE_H
#define OX_DEVICES_SERIAL_CQUARNDIZDEVICE_H

#include <optional>
#include <string>
#include <vector>

#include "base/text/cOxString.h"
#include "devices/model/zelAgentSlotType.h"
#include "devices/quarn/cQuarnChannel.h"
#include "devices/quarn/cQuarnModule.h"
#include "devices/serial/cSerialDevice.h"
#include "devices/serial/serialDeviceValues.h"
#include "devices/serial/quarnDizReadSteps.h"

namespace ox3 {

// One Quarn DIZ high-voltage module on a serial line, driven by SCPI text
// commands. The reading thread runs a cycle of 21 steps, one query per
// pass (two at the measurement step), after at most one queued write; the
// answers land in the generic Quarn module and channel records.
//
// Every field is guarded by the device mutex; the channel count changes
// only under it, and the reading thread never holds it while it talks to
// the module.
class cQuarnDizDevice : public cSerialDevice {
 public:
  // A channel count above this from the module is not believed.
  static constexpr unsigned maxChannels = 64;
  static constexpr unsigned stepCount = quarnDiz::read_step_count;

  explicit cQuarnDizDevice(cZelCurveData& curves);
  ~cQuarnDizDevice() override;

  // --- answer setters (reading thread); `changed` is only ever set ---
  bool setChannelNominalVoltage(std::vector<cOxString>& words, bool& changed);
  bool setChannelNominalCurrent(std::vector<cOxString>& words, bool& changed);
  bool setChannelLimitVoltage(std::vector<cOxString>& words, bool& changed);
  bool setChannelLimitCurrent(std::vector<cOxString>& words, bool& changed);
  bool setChannelVoltage(std::vector<cOxString>& words, bool& changed);
  bool setChannelCurrent(std::vector<cOxString>& words, bool& changed);
  bool setChannelVctCoefficient(std::vector<cOxString>& words, bool& changed);
  bool setChannelMeasuredVoltage(std::vector<cOxString>& words, bool& changed);
  bool setChannelMeasuredCurrent(std::vector<cOxString>& words, bool& changed);
  bool setChannelTripTime(std::vector<cOxString>& words, bool& changed);
  bool setChannelTripAction(std::vector<cOxString>& words, bool& changed);
  bool setChannelInhibitAction(std::vector<cOxString>& words, bool& changed);
  bool setChannelStatusFlags(std::vector<cOxString>& words, bool& changed);
  bool setChannelEventStatusFlags(std::vector<cOxString>& words, bool& changed);
  bool setChannelControlFlags(std::vector<cOxString>& words, bool& changed);
  bool setChannelEventMask(std::vector<cOxString>& words, bool& changed);
  // Control, status, event status, event mask; recomputes the device status.
  bool setModuleFlags(std::vector<cOxString>& words, bool& changed);
  bool setModuleTemperature(std::vector<cOxString>& words, bool& changed);
  // Module ramps in %/s; channel ramps follow from the nominal values.
  bool setModuleRamp(std::vector<cOxString>& words, bool& changed);
  // Resizes to a channel count the module reported; false (nothing
  // changed) outside 0 to 64.
  bool setChannelCount(unsigned long long count);

  // --- availability of optional steps: skipped after 3 failures in a row ---
  bool checkQueryFunctionalityIsAvailable(unsigned step) const;
  void querySucceeded(unsigned step);
  void queryFailed(unsigned step);

  // " (@0-N)" for two channels or more, else empty.
  std::string getAllChannelString() const;
  bool updateChannelName(cDeviceProperty& property);
  bool updateDataImpl(cDeviceProperty& property);

  // --- GUI side ---
  bool deviceVirtualUpdateData(cDeviceProperty& property) override;
  bool deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) override;
  bool deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& parent,
                                         std::vector<cDeviceProperty>& row) override;
  void deviceVirtualGetEnumValues(property_type type, std::vector<std::string>& texts,
                                  std::vector<bool>& enabled) override;
  using cDevice::deviceVirtualGetEnumValues;
  bool deviceVirtualWriteData(const cDeviceProperty& property,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllCrateChannels(const std::vector<cDeviceProperty>& properties,
                                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                     std::vector<cDeviceProperty>& rows,
                                     const cDataTreeOptions& options) override;
  std::string deviceVirtualGenerateToolTip(const cDeviceProperty& parent,
                                           const cDataTreeOptions& options) override;
  bool deviceVirtualGetDeviceFlags(const cDeviceProperty& parent,
                                   device::cDeviceFlags& flags) override;
  void deviceVirtualGetAssociatedCurves(const cDeviceProperty& parent,
                                        std::vector<zel::cCurveDefinition>& curves) override;
  // Section "<name> - <serial>" with Vmeas<n>, Imeas<n> and "Temperature",
  // of this connection alone; once.
  void createCurves();
  void dropCurveDefinitionsLocked() override;

  // --- reading thread ---
  bool serialDeviceVirtualReadData(unsigned& step, unsigned& channel) override;
  unsigned readsEndingAFailureSpell() const override { return quarnDiz::read_step_last_query + 1; }
  void serialDeviceVirtualCarryOutWrite(const cDeviceProperty& write, unsigned& step) override {
    carryOutWrite(write, step);
  }
  // Every queued write's outcome is counted by carryOutWrite.
  bool deviceVirtualCountsWriteOutcomes() const override { return true; }
  // One command and its echo; otherwise reportWriteFailure on the channel.
  bool write(const std::string& command, unsigned channel);

  // --- simulated module (requests serialised by the caller) ---
  // Kinds 6 and 7: six channels, interface kind 23 or 41; else kind 23.
  void createAgent(zel::zel_agent_device_type type);
  // Commands split at ";", relative ones completed from the one before.
  void serialDeviceVirtualHandleAgentRequest(const cOxString& request, cOxString& answer,
                                             bool echo) override;
  // One complete command; false when it cannot be parsed.
  bool handleAgendRequestImpl(const cOxString& command, cOxString& answer);
  // A command with a channel list: the answers of the listed channels
  // joined by ","; false when the list cannot be parsed.
  bool handleAgentChannelsRequest(const std::string& word, const std::string& value, const std::string& value2,
                                  const std::string& list, cOxString& answer);
  // One channel's answer, empty for a setting; anyChange is set when a
  // real setting changed.
  std::string handleAgentChannelRequest(cQuarnChannel& c, const std::string& word, const std::string& value,
                                        const std::string& value2, bool& anyChange);
  void handleAgentModuleRequest(const std::string& word, const std::string& value, cOxString& answer);
  // Random measurements and temperature into the model and the curves.
  void deviceVirtualUpdateTimerEvent() override;

  std::vector<cQuarnChannel> channels;
  cQuarnModule module;
  uint32_t temperatureVariable = 0xFFFFFFFFu;
  std::vector<unsigned> queryFailures;

 private:
  // Its lines stand for the whole module.
  unsigned writeLogSlot() const override { return serialDevice::kAllIndices; }
  static cQuarnChannel freshChannel();
  unsigned channelCountLocked() const { return static_cast<unsigned>(channels.size()); }
  bool setChannelReals(std::vector<cOxString>& words, bool& changed, double cQuarnChannel::*field,
                       const char* unit);
  bool setChannelWords(std::vector<cOxString>& words, bool& changed, uint32_t cQuarnCommon::*field,
                       const char* unit);
  bool setChannelIntegers(std::vector<cOxString>& words, bool& changed, int32_t cQuarnChannel::*field,
                          const char* unit);
  bool setMeasured(std::vector<cOxString>& words, bool& changed, double cQuarnChannel::*field,
                   deviceProperty::property_type type);
  bool queryRead(const std::string& command, cOxString& answer);
  void readStep(unsigned step, bool& changed);
  // Sends the write and counts its outcome: taken when the module echoed
  // it; a set value or bound whose line went out unanswered is awaited
  // until the cycle's read-backs decide it; a write without a command is
  // said as not written.
  void carryOutWrite(const cDeviceProperty& entry, unsigned& step);
  // --- the steps of carryOutWrite ---
  enum class write_target { channel, all_channels, crate };
  // The setting a write's read-back shows, and whether it is a voltage
  // (else a current).
  struct cReadBackKind {
    property_type setting;
    bool volts;
  };
  static std::optional<cReadBackKind> readBackOf(int type);
  // A write's command, the read step that follows it and what is logged where.
  struct cDizWrite {
    std::string command;
    unsigned next;
    std::string message;
    write_target target = write_target::channel;
  };
  // A queued write's value and its channel lists ",(@c)" and ",(@0-last)".
  struct cWriteValues {
    double real = 0.0;
    int integer = 0;
    std::string one;
    std::string all;
  };
  static std::optional<cDizWrite> channelWrite(int type, const cWriteValues& values);
  static std::optional<cDizWrite> allChannelsWrite(int type, const cWriteValues& values);
  // Nothing while the nominal value is unknown.
  static std::optional<cDizWrite> rampSpeedWrite(int type, double value, double nominal);
  bool carryOutModuleControlWrite(const cDeviceProperty& entry, unsigned channel, unsigned& step);
  bool sendWrite(const cDizWrite& write, unsigned channel, unsigned& step);
  // How the read-backs show a write that went out unanswered; none for a
  // write no read-back shows.
  static std::optional<cLateWrites::cLateWrite> lateWriteOf(const cDizWrite& write,
                                                            const std::optional<cReadBackKind>& shown, double value,
                                                            unsigned channel, unsigned count);
  // After a read step: the late writes its values show are said taken.
  void noteReadBacks(unsigned step);
  // While no module is identified: the module's identity, its kind, its
  // channels and curves; another module in place of one forgotten is taken
  // as a replacement (takeAnotherModule).
  void identifyInPass();
  // After the line went quiet: whether the module answering is known,
  // asked again. Another module in the old one's place is taken as it is;
  // when no DIZ names itself the module is forgotten, and the next pass
  // identifies anew.
  bool knowWhoAnswers();
  // Nothing of the old module's stays: its own channels from
  // ":READ:MOD:CHAN?", none of the old one's values, a curve section of
  // its own.
  void takeAnotherModule();
  // The channel count the module gives, its curves, and the section's name.
  void learnChannels();
  // Said established only under a module that named itself.
  void updateConnectionState(bool moduleNamed);
  void logAllChannels(unsigned severity, const std::string& text);
};

}  // namespace ox3

#endif  // OX_DEVICES_SERIAL_CQUARNDIZDEVICE_H
