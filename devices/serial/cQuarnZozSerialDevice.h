#ifndef OX_DEVICES_SERIAL_CQUARNZOZSERIALDEVICE_H
#define OX_DEVICES_SERIAL_CQUARNZOZSERIALDEVICE_H

#include <optional>
#include <string>
#include <vector>

#include "devices/model/zelAgentSlotType.h"
#include "devices/serial/cQuarnZozChannel.h"
#include "devices/serial/cSerialDevice.h"

namespace ox3 {

// One Quarn ZOZ or ZUZ high-voltage module (one or two channels) on a
// serial port. The reading thread runs one pass per call: open the port,
// identify the module while its serial number is unknown, send at most one
// queued write, then one read command of the cycle T S M N A D L/LB U I V
// LS for one channel. The GUI queues writes and reads the model.
//
// Every field below and the channels are guarded by the device mutex; the
// reading thread holds it only to store, never while it waits on the line.
// The channel count changes only under the mutex.
class cQuarnZozSerialDevice : public cSerialDevice {
 public:
  using cChannel = quarnZozSerialDevice::cChannel;

  // Two cleared channels; lets the channel spreadsheet list the channels.
  explicit cQuarnZozSerialDevice(cZelCurveData& curves);
  // Stops the reading thread before anything it uses goes.
  ~cQuarnZozSerialDevice() override;

  // --- GUI side: values ---
  bool deviceVirtualUpdateData(cDeviceProperty& property) override;
  bool deviceVirtualUpdateData(std::vector<cDeviceProperty>& properties) override;
  // Builds the live curves, then starts the reading thread.
  bool deviceVirtualStartReadingOfData() override;
  // Simulated measurements into the channels and their curves.
  void deviceVirtualUpdateTimerEvent() override;

  // --- GUI side: writes (each under the mutex; true) ---
  bool deviceVirtualWriteData(const cDeviceProperty& property,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllModuleChannels(const std::vector<cDeviceProperty>& properties,
                                               const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteDataAllCrateChannels(const std::vector<cDeviceProperty>& properties,
                                              const device::cWriteDataOptions& options) override;

  // --- GUI side: views ---
  bool deviceVirtualGenerateDataTree(const cDeviceProperty& parent,
                                     std::vector<cDeviceProperty>& rows,
                                     const cDataTreeOptions& options) override;
  void deviceVirtualGenerateStatusFlags(const cDeviceProperty& parent,
                                        std::vector<cDeviceProperty>& badges,
                                        const cDataTreeOptions& options) override;
  bool deviceVirtualGetDeviceFlags(const cDeviceProperty& parent,
                                   device::cDeviceFlags& flags) override;
  std::string deviceVirtualGenerateToolTip(const cDeviceProperty& parent,
                                           const cDataTreeOptions& options) override;
  bool deviceVirtualGetDeviceMenu(const cDeviceProperty& parent, device::cDeviceMenuEntry& menu,
                                  const device::cDeviceMenuOptions& options) override;
  bool deviceVirtualDefineSpreadsheetRow(const cDeviceProperty& parent,
                                         std::vector<cDeviceProperty>& row) override;
  void deviceVirtualGetAssociatedCurves(const cDeviceProperty& parent,
                                        std::vector<zel::cCurveDefinition>& curves) override;
  // The channel configuration table of the parent's channel; mutex held.
  bool generateChannelConfiguration(const cDeviceProperty& parent,
                                    std::vector<cDeviceProperty>& rows,
                                    const cDataTreeOptions& options);
  // The live-curve section "<name> - <serial>" with Vmeas/Imeas per
  // channel, of this connection alone; nothing while a section is set or
  // without a curve store.
  void createCurves();
  void dropCurveDefinitionsLocked() override;

  // --- reading thread ---
  bool serialDeviceVirtualReadData(unsigned& index, unsigned& channel) override;
  unsigned readsEndingAFailureSpell() const override;
  void serialDeviceVirtualCarryOutWrite(const cDeviceProperty& write, unsigned& index) override {
    carryOutWrite(write, index);
  }
  // Every queued setting's outcome is counted by carryOutWrite.
  bool deviceVirtualCountsWriteOutcomes() const override { return true; }
  // Index and channel 0, cycle-complete flag set, software-trip marks cleared.
  void resetReadCommandIndex(unsigned& index, unsigned& channel);
  // A simulated module's reply to one request line.
  void serialDeviceVirtualHandleAgentRequest(const cOxString& request, cOxString& answer,
                                             bool echo) override;
  // Presets a simulated module of that variant.
  void createAgent(zel::zel_agent_device_type type);

  // --- model (caller holds the mutex) ---
  bool updateDataImpl(cDeviceProperty& property);
  // The module's own properties and those that combine the channels;
  // nothing for a property of one channel.
  std::optional<bool> updateModuleData(cDeviceProperty& property, unsigned count, bool validChannel);
  // A channel property asked for no channel in particular: the interval of
  // the channels' values, or the auto-start word they share.
  bool updateAllChannelsData(cDeviceProperty& property, unsigned count);
  // Applies a program-side value; false for an invalid channel.
  bool writeDataImpl(const cDeviceProperty& property);
  bool updateChannelName(cDeviceProperty& property);
  // Channel count, ZUZ mark and current ranges from the interface kind.
  void applyChannelLayoutLocked(unsigned kind);
  // Strips "S<n>=", stores the word, logs a status change.
  void setStringStatus(std::string& answer, unsigned channel);
  // Learns digit count and exponent of current answers (changes once).
  void getCurrentPrecisionFromString(const cOxString& answer);
  double getMaxMeasuredCurrent() const;
  static double getMaxMeasuredCurrent(int digits, int exponent);

  // --- number forms of the dialogue ---
  static std::string convertToUnsignedInt(unsigned value, unsigned width);
  // "+12345-02" for 123.45; "00000" for 0.
  static std::string convertDoubleToString(double value);
  // Mantissa of `digits` digits at 10^exponent: "12345-06" for 0.012345.
  static std::string convertDoubleToString(double value, int exponent, int digits);

  std::vector<cChannel> channels;
  bool fullCycleDone = false;
  bool connectionChanged = false;
  bool isZuz = false;
  bool integerVoltageFormat = false;
  int currentDigits = 0;
  int currentExponent = 0;
  bool currentPrecisionChanged = false;

 private:
  // "channel 1" for the first: the module's own numbering.
  std::string queuedWriteChannelName(uint32_t channel) const override;
  unsigned channelCountLocked() const { return static_cast<unsigned>(channels.size()); }
  // One read command of the cycle; false when it failed.
  void runReadCommand(unsigned index, unsigned channel);
  // The reads of runReadCommand that do more than store a value: a status
  // change is logged; a voltage beyond reason is refused; a current above
  // the software trip ramps the channel down once; the last channel's
  // micro-range read ends a full cycle.
  void readStatusByte(unsigned channel, const std::string& n);
  void readMeasuredVoltage(unsigned channel, const std::string& n, double voltageNominal);
  void readMeasuredCurrent(unsigned channel, const std::string& n);
  void readMicroRangeTripEndingCycle(unsigned channel, const std::string& n, bool zuz);
  void moveReducedCycle(unsigned& index, unsigned& channel);
  void blankChannel(unsigned channel);
  // Said established only under a module that named itself.
  void updateConnectionState(bool moduleNamed);
  // The identification of the module's dialogue (mirrored or plain).
  void askIdentity();
  // While no module is identified: the module's identity and its layout;
  // another module in place of one forgotten is taken as a replacement.
  void identifyInPass();
  // After the line went quiet: whether the module answering is known,
  // asked again. Another module in the old one's place is taken as it is;
  // when something that is no ZOZ/ZUZ answers the module is forgotten, and
  // the next pass identifies anew.
  bool knowWhoAnswers();
  // Nothing of the old module's stays: the channels and current ranges of
  // its kind, none of the old one's values, its current precision learned
  // anew, a full cycle, a curve section of its own.
  void takeAnotherModule();
  // Mutex taken: the identified kind's channel layout, the default current
  // precision, and the curve section's name.
  void takeIdentifiedLayout();
  bool queryRead(const std::string& command, std::string& value, unsigned channel);
  bool queryRead(const std::string& command, unsigned char& value, unsigned channel);
  bool queryRead(const std::string& command, double& value, unsigned channel, cOxString& raw);
  bool queryReadGetCurrentPrecision(const std::string& command, double& value, unsigned channel);
  bool queryWriteImpl(const std::string& command, std::string& answer,
                      zel::serial_read_type& result);
  void readFailed(unsigned channel);
  // Stores a real under the mutex; raises the value counter on a change.
  void storeValue(unsigned channel, double cChannel::*field, double value);
  // A register byte of the channel; the value index rises when it changes.
  void storeValue(unsigned channel, uint8_t cChannel::*field, uint8_t value);
  void pushSample(unsigned channel, deviceProperty::property_type type, double value);
  void logStatusChange(unsigned channel, const std::string& before);

  // Write step of a pass; moves index to the read-back command on success.
  // A setting counts as taken once the module answered it; a refused value
  // and a write without answer count as not taken.
  void carryOutWrite(const cDeviceProperty& entry, unsigned& index);
  // --- the steps of carryOutWrite ---
  // A queued write's channel ("n" counts from 1), its value and the module's
  // number forms, read once under the mutex.
  struct cZozWrite {
    unsigned channel = 0;
    std::string n;
    double value = 0.0;
    int digits = 0;
    int exponent = 0;
    bool integerForm = false;
    unsigned count = 0;
    double currentLimit = 0.0;
    bool zuz = false;
  };
  cZozWrite writeContext(const cDeviceProperty& entry);
  // Each sends one setting; false with the module's `result` when it was
  // not taken, true when it was or a bad value was refused and logged.
  bool writeSetVoltage(const cZozWrite& w, unsigned& index, zel::serial_read_type& result);
  // Iset, or the trip current of the uA range.
  bool writeCurrent(bool setCurrent, const cZozWrite& w, unsigned& index,
                    zel::serial_read_type& result);
  bool writeRampSpeed(const cZozWrite& w, unsigned& index, zel::serial_read_type& result);
  bool writeMilliampereRangeTrip(const cZozWrite& w, unsigned& index,
                                 zel::serial_read_type& result);
  // The auto-start flag, or a save to the EEPROM (which also sets the register).
  bool writeAutoStartRegister(const cDeviceProperty& entry, const cZozWrite& w, unsigned& index,
                              zel::serial_read_type& result);
  // "Writing failed." for a write the module refused or did not answer;
  // one whose line went out unanswered is then named with its value as not
  // confirmed; one none of whose lines went out is said as not written
  // instead. `write` is on the channel the line was for.
  void writeFailed(const cDeviceProperty& write, zel::serial_read_type result);
  // How the cycle's read-backs show a setting that went out unanswered
  // (the module may take it when a stalled line delivers it late): its
  // value to the module's resolution and its success line; none for a
  // setting the cycle does not read back.
  std::optional<cLateWrites::cLateWrite> lateWriteOf(const cDeviceProperty& entry, const cZozWrite& w) const;
  bool refuseBadValue(double value, unsigned channel, const std::string& text, double scale,
                      const char* unit);
  void confirmChannel(unsigned channel);

  bool generateChannelConfigurationLocked(const cDeviceProperty& parent,
                                          std::vector<cDeviceProperty>& rows,
                                          const cDataTreeOptions& options, double voltage,
                                          double current);
  void generateCrateConfigurationLocked(const cDeviceProperty& parent,
                                        std::vector<cDeviceProperty>& rows,
                                        const cDataTreeOptions& options);
  // The rows of deviceVirtualGenerateDataTree, one step per kind of parent.
  void generateCrateTreeLocked(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                               const cDataTreeOptions& options);
  void generateCrateStatusLocked(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows);
  bool generateModuleRowLocked(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                               const cDataTreeOptions& options);
  bool generateChannelRowsLocked(const cDeviceProperty& parent, std::vector<cDeviceProperty>& rows,
                                 const cDataTreeOptions& options);
  // For a valid channel only.
  void generateChannelStatusFlagsLocked(const cDeviceProperty& parent,
                                        std::vector<cDeviceProperty>& rows,
                                        const cDataTreeOptions& options);
  void generateChannelEventFlagsLocked(const cDeviceProperty& parent,
                                       std::vector<cDeviceProperty>& rows);
  std::string agentReply(const std::string& command, const std::string& echoText);
  // The steps of agentReply, by the form of the command: "#" or "W"; a
  // letter and a channel digit, asked or set ("D1", "D1=0500"); two letters
  // and a channel digit ("LB1", "LS1=00500").
  std::string agentModuleReply(char c, const std::string& replyText);
  std::string agentChannelReply(const std::string& command, const std::string& replyText);
  std::string agentChannelQueryReply(char c, char n, const cChannel& ch, const std::string& replyText);
  std::string agentChannelSettingReply(char c, cChannel& ch, cOxString value,
                                       const std::string& replyText);
  std::string agentTwoLetterReply(const std::string& command, const std::string& replyText);
};

}  // namespace ox3

#endif  // OX_DEVICES_SERIAL_CQUARNZOZSERIALDEVICE_H
