#ifndef OX_DEVICES_CQUARNDUDIDEVICE_H
#define OX_DEVICES_CQUARNDUDIDEVICE_H

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "devices/dudi/cQuarnDudiCanFrame.h"
#include "devices/dudi/cQuarnDudiMeasurementRounds.h"
#include "devices/dudi/dudiConnectionStates.h"
#include "devices/dudi/dudiPollSteps.h"
#include "devices/model/cDevice.h"
#include "devices/model/zelAgentSlotType.h"
#include "devices/quarn/cQuarnConnectionDevice.h"

namespace ox3 {

class cZelCurveData;

// The device of one CAN bus on which Quarn modules speak DUDI and DCP. The
// bus class (serial-to-CAN adapter, SocketCAN, network gateway or PEAK USB
// adapter) supplies the port and the reading thread; this template keeps
// one module collection per module address that logged on, polls every
// module by the read schedule, sends the GUI's queued writes, decodes the
// answers into the module model and can play a simulated module itself.
//
// Invariant: at most one module collection per module address; collections
// are only ever removed all at once (reconnect). The connection data is
// guarded by the device mutex: members named ...Locked, the decoder, the
// senders and the simulated module expect the caller to hold it (or to be
// the only user, as a scan is before any reading thread exists).
template <typename Bus>
class cQuarnDudiDevice : public cQuarnConnectionDevice<Bus> {
  using Base = cQuarnConnectionDevice<Bus>;

 public:
  using typename Base::device_status_type;
  using typename Base::property_type;
  using Base::createCurvesLocked;
  using Base::mConnectionData;

  // A module with no frame from it for this long is silent: its rows say
  // "Connecting" and a write given for it is said at once and never put on
  // the wire, so a bus that loses frames in long spells makes it come and go.
  static constexpr uint64_t silenceLimitMs = 1000;
  // A module said lost is asked no more than this often.
  static constexpr uint64_t silentModuleAskIntervalMs = 1000;
  // A bus without any frame for longer than this counts as lost.
  static constexpr uint64_t busSilenceLimitMs = 3000;
  // A request not answered at all this long after it went out (longer than
  // a slow gateway's delay) counts as lost: it is asked once again, then the
  // round goes on with the next step. An answer that comes later is still
  // taken, and a module that stops answering has been asked several times
  // within its silence limit.
  static constexpr uint64_t answerWaitMs = 250;
  // The answers of one request follow each other closely: after this gap
  // behind the last one the rest count as lost and the next round reads them.
  static constexpr uint64_t answerGapMs = 50;
  // A lost bus is opened again, with the network reset that makes the
  // modules log on, this often until a frame comes.
  static constexpr uint64_t reopenIntervalMs = 1000;
  // A module's measured voltages are read at least this often, however long
  // its round takes.
  static constexpr uint64_t measureAtLeastEveryMs = 500;
  // Schedule steps (dudi::poll_step): 0-39 first round, 40-81 repeating
  // round, 82 end, 83 and 84 the measurement pair.
  static constexpr unsigned firstRoundStep = dudi::poll_first_round;
  static constexpr unsigned roundStep = dudi::poll_round;
  static constexpr unsigned curveStep = dudi::poll_curves;
  static constexpr unsigned endOfRoundStep = dudi::poll_end_of_round;
  static constexpr unsigned voltageStep = dudi::poll_measured_voltages;
  static constexpr unsigned currentStep = dudi::poll_measured_currents;
  // Channel indexes above this stand for no channel.
  static constexpr unsigned noChannelLimit = 999999;

  cQuarnDudiDevice();
  explicit cQuarnDudiDevice(cZelCurveData& curveData);
  // Whole copies for the registry: device part with its flags, transport
  // settings (never an open port or a thread), module list and write queue.
  // Defaulted in the class: clang 14 compiles out-of-class members in an
  // explicit instantiation whatever their constraints, which a bus that
  // cannot be copied fails. The instance files of copyable buses emit the
  // connection layer's copy operations these call.
  cQuarnDudiDevice(const cQuarnDudiDevice& other)
    requires std::is_copy_constructible_v<Bus>
  = default;
  cQuarnDudiDevice& operator=(const cQuarnDudiDevice& other)
    requires std::is_copy_assignable_v<Bus>
  = default;
  // Stops the reading thread before the module list goes.
  ~cQuarnDudiDevice() override;

  // Device flags 2 and 4 set, 3, 5, 6 and 7 clear.
  void init();

  // --- module registry ---
  // The first collection whose "Can Device ID" equals the address; null
  // (index = number of collections) when none.
  cDevicePropertyCollection* findFrontEndDevice(unsigned char address, unsigned& index);
  cDevicePropertyCollection* findFrontEndDevice(unsigned char address);
  // Never null: a new collection is appended for an unknown address.
  cDevicePropertyCollection* findOrCreateFrontEndDevice(unsigned char address, bool create);
  bool defineNewModule(const cQuarnDudiCanFrame& logOn);
  // False unless a three-byte log-on frame: then the module is registered,
  // answered (D8 01, object 0x12A0 = 1) and marked logged on.
  bool handleDeviceLogOn(const cQuarnDudiCanFrame& frame);
  // Kind 10 stands for the device's own kind; the result is also stored.
  zel::device_interface_type defineInterfaceTypeAfterLogOn(zel::device_interface_type kind);
  // On an open bus without a reading thread: resets the line, listens and
  // identifies every module that logs on; 10 when none did.
  zel::device_interface_type getModuleTypeImpl(zel::device_interface_type kind);
  // Open, identify, close; 10 when the bus does not open or no module answered.
  zel::device_interface_type getModuleType(zel::device_interface_type kind);
  zel::device_interface_type getModuleType(std::string port, zel::device_interface_type kind);
  // D8 00 to every module with a "Can Device ID". Overrides the bus's hook
  // where the bus has one, which not every bus does.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
  void canDeviceVirtualLogOut();
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  // Network commands C8, CC, C4 and F8 with 1 to address 0.
  void resetCanLine();
  // Serial number, firmware and description of the only module; empty
  // with none or several.
  void defineMinimumCrateInformation();

  // --- decoding (mutex held) ---
  // True when the answer stored a changed value (the channel count: when
  // present; a log-on: its handling's result).
  bool updateDeviceDataLocked(const cQuarnDudiCanFrame& frame);

  // --- reading cycle ---
  // One pass of the reading thread; always false.
  bool canDeviceVirtualReadData(unsigned& first, unsigned& second) override;

  // --- sending (reading thread) ---
  void sendDudiReadCommand(cDevicePropertyCollection& module, int address, unsigned short object);
  void sendDudiChannelReadCommand(cDevicePropertyCollection& module, int address,
                                  unsigned short object, unsigned char channel);
  // Nothing for a module without channels; else one answer per channel owed.
  void sendDudiMultiChannelReadCommand(cDevicePropertyCollection& module, int address,
                                       unsigned short object);
  void sendDcpReadCommand(cDevicePropertyCollection& module, int address, unsigned char command);
  // Logged as written first, also when the port then refuses it.
  bool logAndWriteCanRaw(const cQuarnDudiCanFrame& frame);
  // Sends a read request and notes what the module owes: `answers` more
  // replies, the last request being for `awaited`.
  void sendReadRequest(cDevicePropertyCollection& module, const cQuarnDudiCanFrame& frame,
                       uint32_t awaited, int32_t answers);
  void writeCanFramesToCommunicationLog(const cCanFrame& frame, bool writing);
  void writeCanFramesToCommunicationLog(const std::vector<cCanFrame>& frames, bool writing);
  // Refused (false, nothing sent) for a channel not below the module's
  // channel count or a polarity above 1.
  bool setChannelPolarity(cDevicePropertyCollection& module, int address, unsigned slot,
                          unsigned channel, int polarity);
  // False without a "Module Control" read before.
  bool writeModuleControlFlag(cDevicePropertyCollection& module, int address, unsigned bit,
                              bool value);
  // Refused (false, nothing sent) for a channel not below the channel
  // count or a mode outside 0 to 15.
  bool setChannelMode(cDevicePropertyCollection& module, int address, unsigned slot,
                      unsigned channel, int mode);

  // --- simulated module (caller holds the mutex or is the only user) ---
  // One simulated module of the kind, "Connection Status" 0; both indexes raised.
  bool createAgent(zel::zel_agent_device_type kind, unsigned int count);
  // Answers one host frame, appending to `replies`.
  virtual bool canDeviceVirtualHandleAgentRequest(const cQuarnDudiCanFrame& request,
                                                  std::vector<cQuarnDudiCanFrame>& replies,
                                                  zel::can_communication_error_type& error);
  // At most once a second per bus kind: log-on requests of modules that
  // wait for the host. Always false.
  virtual bool canDeviceVirtualHandleAgentRequest(std::vector<cQuarnDudiCanFrame>& replies,
                                                  zel::can_communication_error_type& error);
  bool findAndCreateAgentReplyDudiUi16(unsigned char address, property_type type,
                                       std::vector<cQuarnDudiCanFrame>& replies,
                                       cQuarnDudiCanFrame& frame, int replyAddress,
                                       unsigned short object);
  bool findAndCreateAgentReplyDudiUi32(unsigned char address, property_type type,
                                       std::vector<cQuarnDudiCanFrame>& replies,
                                       cQuarnDudiCanFrame& frame, int replyAddress,
                                       unsigned short object);
  bool findAndCreateAgentReplyDudiFloat(unsigned char address, property_type type,
                                        std::vector<cQuarnDudiCanFrame>& replies,
                                        cQuarnDudiCanFrame& frame, int replyAddress,
                                        unsigned short object);
  bool findAndCreateAgentReplyDudiString(unsigned char address, property_type type,
                                         std::vector<cQuarnDudiCanFrame>& replies,
                                         cQuarnDudiCanFrame& frame, int replyAddress,
                                         unsigned short object);
  // Parts of five characters; a text whose length is a multiple of five
  // ends with one empty part, so that the host knows it is complete.
  bool findAndCreateAgentReplyDudiMultiFrameString(unsigned char address, property_type type,
                                                   std::vector<cQuarnDudiCanFrame>& replies,
                                                   cQuarnDudiCanFrame& frame, int replyAddress,
                                                   unsigned short object);
  bool findAndCreateAgentReplyDcpString(unsigned char address, property_type type,
                                        std::vector<cQuarnDudiCanFrame>& replies,
                                        cQuarnDudiCanFrame& frame, int replyAddress,
                                        unsigned short object);

  // --- operations of the GUI (each under the mutex) ---
  // Queued, not sent; the value index rises so pages refresh at once.
  bool deviceVirtualWriteData(const cDeviceProperty& property,
                              const device::cWriteDataOptions& options) override;
  bool deviceVirtualWriteData(const std::vector<cDeviceProperty>& properties,
                              const device::cWriteDataOptions& options) override;
  using Base::deviceVirtualWriteData;
  // --- the program's end ---
  // The queued writes and, after them, those sent whose answer has not yet
  // shown them: the end waits for both.
  // Each names its module as the rows do.
  std::vector<std::string> deviceVirtualDescribeQueuedWrites() override;
  std::vector<std::string> deviceVirtualTakeQueuedWrites() override;
  // The writes sent whose read-back has not shown them, taken: none is
  // sent again.
  std::vector<std::string> deviceVirtualTakeUnconfirmedWrites() override;
  // A write is counted taken once its read-back showed it, not taken when
  // it was not confirmed or not written.
  bool deviceVirtualCountsWriteOutcomes() const override { return true; }
  // --- a question answered across a swap ---
  // The replacements of the modules in the writes' slots; a write of no
  // module counts those of every slot.
  unsigned long deviceVirtualModuleReplacements(const std::vector<cDeviceProperty>& writes) const override;
  // "<write> was not written: <name> - <serial> was replaced by <name> -
  // <serial>." for each write, its slot's last replacement named (for a
  // write of no module or of a slot never replaced, the bus's last).
  void deviceVirtualRefuseWritesForReplacedModule(const std::vector<cDeviceProperty>& writes) override;
  // "<write> was not written: <why>." for each write, as the family's own
  // lines say it (sayNotWrittenLocked).
  void deviceVirtualRefuseWrites(const std::vector<cDeviceProperty>& writes, const std::string& why) override;
  // --- the data logger ---
  // A channel's Vmeas or Imeas came in its cycle when it answered the
  // module's last measurement round of it (cQuarnDudiMeasurementRounds) on
  // a connected bus, the module responding, and its answer came since the
  // module's last logged row; other readings as a device's.
  bool deviceVirtualUpdateLoggedReadings(std::vector<cDeviceProperty>& readings) override;
  void deviceVirtualNoteLoggedRow() override;

  // --- members the reading side calls (mutex held) ---
  // Status lines are changes from the status said before: the first reading
  // after a module logged on is taken silently, and a module never read
  // leaves no line when it goes silent.
  void generateLogMessageForModuleStatusChange(unsigned slot);
  void generateLogMessageForChannelStatusChange(unsigned slot, unsigned channel);
  // `reading`: a status word came; else the module went silent or answers
  // again, which is said only after a status was said before.
  void sayModuleStatus(unsigned slot, bool reading);
  // Switches off the read steps the firmware does not offer and sets the
  // measurement interval.
  void enableOrDisableItemsDependingOnFirmwareVersion(cDevicePropertyCollection& module,
                                                      const std::string& firmware,
                                                      double release) const;

 private:
  // --- the bus class's port ---
  bool busIsOpen();
  bool readFrames(std::vector<cCanFrame>& frames);
  bool writeFrame(const cCanFrame& frame);
  // --- pieces of one pass ---
  // Step 1: opens a closed bus (a lost one at most once a reopening
  // interval, and connected only when a frame comes); whether connected.
  bool keepBusOpen(uint64_t& now);
  // A serial-to-CAN adapter's port another program holds is said once, until
  // the port opens.
  void sayPortHeldElsewhere(int error);
  bool mSaidPortHeld = false;
  // After the line reset every module's schedule starts at its first step
  // and nothing is owed; a module logged on is polled on (its log-on, should
  // the reset have logged it off, starts its reading again). On the first
  // opening (not a lost bus's) each is given a silence limit to answer in.
  void noteLineResetLocked(uint64_t now, bool opening);
  void receiveFrames(uint64_t now, bool& connected);
  // Closes a bus whose link was lost; it is opened again by itself.
  void loseBus(uint64_t now);
  void carryOutWhileOffline(const std::list<cDeviceProperty>& actions);
  void resetSchedule(cDevicePropertyCollection& module) const;
  void superviseModules(uint64_t now);
  // Gives up the answers a module owes once they are overdue; a request not
  // answered at all is asked again once.
  void settleOverdueAnswers(cDevicePropertyCollection& module, uint64_t now);
  // Carries out one action taken from the queue, or drops it said as not
  // written with its reason: no module at its slot, no CAN address, a
  // channel the module lacks, no channels, a control word not read yet, a
  // polarity or mode the module has not, no command for it. A reconnection
  // or log-out, the bus's own work while it is down, goes by unsaid.
  void executeAction(const cDeviceProperty& action, std::ostringstream& text);
  // What an action addresses; a channel the module lacks is not valid.
  struct cActionTarget {
    cDevicePropertyCollection& module;
    int address;
    unsigned slot;
    unsigned channel;
    bool channelValid;
  };
  // The steps of executeAction: a switching action, a module value or a
  // channel value of the write tables; false when the kind is not theirs.
  // `why` is left empty when the write went out, else it says why it did
  // not.
  bool executeActionOn(const cDeviceProperty& action, property_type type, const cActionTarget& target,
                       std::ostringstream& text, std::string& why);
  bool executeSwitchingAction(const cDeviceProperty& action, property_type type,
                              const cActionTarget& target, std::string& why);
  bool writeModuleValue(const cDeviceProperty& action, property_type type,
                        const cActionTarget& target, std::ostringstream& text);
  bool writeChannelValue(const cDeviceProperty& action, property_type type,
                         const cActionTarget& target, std::ostringstream& text, std::string& why);
  // A write no module of the family has a command for: the crate's main
  // switch, a reset of the crate.
  static bool isCrateCommand(const cDeviceProperty& action);
  // "the link to <connection> is down": a write taken from the queue while
  // the bus is not connected is not sent, nor later by itself.
  std::string linkDownReason() const;
  // A write queued for a module that has left the bus (silent, its page
  // "Connecting") goes nowhere, now or when the module answers again: it
  // leaves the queue said as "<what> was not written: the link to
  // <connection> is down.", as on a bus that is down.
  void refuseWritesForSilentModulesLocked();
  // The operations of the switching actions; each gives why nothing went
  // out, empty once its frames are sent.
  // Writes the channel's switch object, reads it back and logs the message.
  std::string switchChannel(const cActionTarget& target, unsigned short object, unsigned short value,
                            const char* message);
  std::string switchModuleControlFlag(const cActionTarget& target, unsigned bit, bool value,
                                      const char* on, const char* off);
  // Without the control word read, the clearing of the channels' events
  // goes out all the same and the module's does not.
  std::string clearModuleEvents(const cActionTarget& target);
  // setChannelPolarity and setChannelMode, with why they refused.
  std::string channelPolaritySet(const cActionTarget& target, int polarity);
  std::string channelModeSet(const cActionTarget& target, int mode);
  void pollModule(cDevicePropertyCollection& module, unsigned index, int address);
  // The module's next step; `lastUnanswered`: its last request got no answer.
  unsigned chooseStep(cDevicePropertyCollection& module, uint64_t now, bool lastUnanswered, bool inDoubt) const;
  void sendStep(cDevicePropertyCollection& module, unsigned index, int address, unsigned step,
                uint64_t now);
  void sendSupplyMeasurementsRead(cDevicePropertyCollection& module, int address);
  std::string writeAllChannelsSwitch(const cActionTarget& target, unsigned short value, const char* message);
  // --- decoding pieces ---
  bool decodeDcp(cDevicePropertyCollection& module, unsigned index, unsigned number,
                 const cQuarnDudiCanFrame& frame);
  bool decodeModuleObject(cDevicePropertyCollection& module, unsigned index, unsigned object,
                          const cQuarnDudiCanFrame& frame);
  bool decodeChannelObject(cDevicePropertyCollection& module, unsigned index, unsigned object,
                           const cQuarnDudiCanFrame& frame);
  // Another module logged on at the address (a module swapped), so the
  // channels' values read before are not its own: each is shown as none
  // until the module answers it.
  void forgetAnotherModulesValuesLocked(cDevicePropertyCollection& module);
  // A text missing a part is refused, not stored, and read again (the
  // step's availability counter limits how often).
  bool decodeDescriptionPart(cDevicePropertyCollection& module, const cQuarnDudiCanFrame& frame);
  void refuseDescription(cDevicePropertyCollection& module);
  // --- simulated module pieces ---
  bool handleAgentRead(cDevicePropertyCollection& module, unsigned address, unsigned object,
                       const cQuarnDudiCanFrame& request, std::vector<cQuarnDudiCanFrame>& replies,
                       zel::can_communication_error_type& error);
  bool handleAgentWrite(cDevicePropertyCollection& module, unsigned object,
                        const cQuarnDudiCanFrame& request, zel::can_communication_error_type& error);
  // The steps of handleAgentWrite. A write of the module's or a channel's
  // objects: whether it was applied; nothing for an object not theirs.
  bool applyAgentLogOn(cDevicePropertyCollection& module, const cQuarnDudiCanFrame& request);
  std::optional<bool> applyAgentModuleWrite(cDevicePropertyCollection& module, unsigned object,
                                            const cQuarnDudiCanFrame& request);
  std::optional<bool> applyAgentChannelWrite(cDevicePropertyCollection& module, unsigned object,
                                             const cQuarnDudiCanFrame& request);
  bool storeAgentChannelWord(cDevicePropertyCollection& module, unsigned object,
                             unsigned char channel, property_type type, unsigned value);
  bool handleAgentNetwork(const cQuarnDudiCanFrame& request,
                          zel::can_communication_error_type& error);

  // --- writes the module has yet to be seen to take ---
  // What the module's read-back of the written object must show for the
  // success line: the value in a channel or the module, the written bits of
  // the module's control word, or only an answer (writes whose effect no
  // read shows, such as the clearing of events).
  enum class writeCheck { channelReal, channelInteger, moduleReal, moduleInteger, moduleBits, anyAnswer };
  struct cAwaitedWrite {
    unsigned slot = 0;
    unsigned channel = cDeviceProperty::noIndex;  // noIndex: the module's or all channels
    std::vector<cQuarnDudiCanFrame> frames;       // the write, sent once more while unconfirmed
    cQuarnDudiCanFrame readBack;
    uint32_t readAwaited = 0;
    int32_t readAnswers = 1;
    unsigned short object = 0;  // what the read-back answers, write form
    property_type type{};
    writeCheck check = writeCheck::anyAnswer;
    double value = 0;
    unsigned mask = 0;
    std::string done;       // the success line
    std::string subject;    // "Vset 215 V", for the line that it was not confirmed
    std::string described;  // "Vset 215 for channel 7 of Module 0", for the end
    // How a value the module kept in place of the written one is said:
    // "2000 V" is the read-back times shownScale, then unit.
    double shownScale = 1;
    std::string unit;
    uint64_t sentAt = 0;
    bool resent = false;
    uint64_t writeTag = 0;  // whose write it is, to count its outcome for
  };
  // What a read-back shows of a write: nothing of it, the written value
  // within the module's resolution, or the module's limit in place of a
  // value beyond it.
  enum class readBackShows { other, written, clamped };
  // A write whose read-back shows nothing this long after it went out is
  // sent once more (its frame or its answer may have been lost, as a
  // request's may); after as long again it is said as not confirmed. Long
  // enough for the read-back and its one repetition.
  static constexpr uint64_t writeConfirmWaitMs = 1000;
  // A write of a module that is not read meanwhile (silent, logged off)
  // is given up after this.
  static constexpr uint64_t writeGiveUpMs = 3 * writeConfirmWaitMs;
  // The read-back of `object` of the target's channel, of every channel
  // (`allChannels`) or of the module.
  cAwaitedWrite channelReadBack(const cActionTarget& target, unsigned short object) const;
  cAwaitedWrite allChannelsReadBack(const cActionTarget& target, unsigned short object) const;
  cAwaitedWrite moduleReadBack(const cActionTarget& target, unsigned short object) const;
  // Sends the write's frames and its read-back; the success line waits for
  // the module's answer to show the write. Every older write of the same
  // object of the module or channel stops being awaited and is never sent
  // again: the last value given is the one the module is to keep.
  void sendWrite(cDevicePropertyCollection& module, cAwaitedWrite write);
  // "Vset 111 V was replaced by Vset 222 V before the module showed it."
  // for each awaited write that `newer` overrides.
  void replaceOlderWritesLocked(const cAwaitedWrite& newer);
  static bool overrides(const cAwaitedWrite& newer, const cAwaitedWrite& older);
  // An answer of the module at `index`: the writes it shows are said as done,
  // and the writes said as not confirmed that it shows as taken.
  void noteReadBackLocked(unsigned index, unsigned number, const cQuarnDudiCanFrame& frame);
  // Whether the answer `number` of module `index` reads back what `write` wrote.
  static bool answersWrite(const cAwaitedWrite& write, unsigned index, unsigned number,
                           const cQuarnDudiCanFrame& frame);
  // The first read-back of a write said as not confirmed decides: equal to
  // the value, the write is said as taken ("… (taken by the module after
  // the link came back)."); either way the watch ends, as it does when a
  // new write of the same object is sent.
  void settleLostWritesLocked(unsigned index, unsigned number, const cQuarnDudiCanFrame& frame);
  readBackShows showsWriteLocked(const cDevicePropertyCollection& module, const cAwaitedWrite& write) const;
  // A real read-back against the written value: within the resolution the
  // module keeps it to, or at the channel's nominal limit or zero where the
  // written value lies beyond it.
  static readBackShows compareReal(const cDevicePropertyCollection& holder, const cAwaitedWrite& write,
                                   double shown);
  // "Vset set to 215 V." where the module shows the written value, "Vset
  // 2100 V for channel 1 was taken as 2000 V." where it kept its limit.
  std::string takenText(const cDevicePropertyCollection& module, const cAwaitedWrite& write,
                        readBackShows shows) const;
  // The lines of the writes given up; none from the end's start.
  void settleAwaitedWritesLocked(uint64_t now);
  // Sends the module's oldest overdue write once more; whether it did. Only
  // the newest write of an object is awaited, so no older value follows a
  // newer one onto the bus.
  bool resendAwaitedWrite(cDevicePropertyCollection& module, unsigned index, uint64_t now);
  // "<subject> was not confirmed: <reason>" for each write still awaited;
  // from the end's start they are kept for the end to name.
  void giveUpAwaitedWritesLocked(const std::string& reason);
  void sayNotConfirmed(const cAwaitedWrite& write, const std::string& reason);
  void logWriteLine(const cAwaitedWrite& write, unsigned severity, const std::string& text);
  // The control word with one bit changed; none before the word was read.
  std::optional<cQuarnDudiCanFrame> controlFlagFrame(cDevicePropertyCollection& module, int address,
                                                     unsigned bit, bool value, unsigned short& word);
  // Sent, awaiting their read-back, oldest first; guarded by the device mutex.
  std::vector<cAwaitedWrite> mAwaitedWrites;
  // Said as not confirmed, watched for in the next read-back; guarded by
  // the device mutex.
  std::vector<cAwaitedWrite> mLostWrites;

  // --- who answers at a slot after it logged on anew ---
  // A module known by its serial number that logs on again may be another
  // one put in at its address: until its serial number is read, nothing
  // queued for the slot is sent, no write is sent again and no reading is
  // asked under the old module's name.
  void doubtWhoAnswersLocked(unsigned index, const cDevicePropertyCollection& module);
  bool checkInDoubtLocked(unsigned index) const { return mModulesInDoubt.count(index) != 0; }
  // The serial number's answer decides: the same module goes on as it was;
  // another one loses every value of the old one, and every write for the
  // old one ends here, each said.
  void settleWhoAnswersLocked(cDevicePropertyCollection& module, unsigned index, const cQuarnDudiCanFrame& frame);
  // The queued actions of slots in doubt go back to the queue, in order.
  void holdBackActionsInDoubtLocked(std::list<cDeviceProperty>& actions);
  // Counts the slot's replacement: "<name> - <serial> was replaced by
  // <name> - <serial>", without the stop.
  void noteReplacementLocked(unsigned index, const std::string& replaced);
  // The one line of every write that leaves the queue unsent, "<write> was
  // not written: <why>.", the write named as dudi::notWrittenSubject names
  // it: on the action's channel (its cell shows it), its module, or the bus
  // for a write of the bus or of a slot no module holds; counted as not
  // taken.
  void sayNotWrittenLocked(const cDeviceProperty& action, const std::string& why);
  // "<write> was not written: <replaced>." for each queued write of the
  // slot, "<write> was not confirmed: <replaced>." for each awaited one
  // (`replaced` as noteReplacementLocked takes it); the
  // writes said as not confirmed before are dropped: the new module's
  // read-backs show nothing of them.
  void dropWritesOfReplacedModuleLocked(unsigned index, const std::string& replaced);
  // The slot's module as a replacement names it: "<name> - <serial>".
  static std::string identityOf(const cDevicePropertyCollection& module, unsigned index, uint32_t serial);
  // By slot index, the module in doubt's identity before it logged on anew;
  // guarded by the device mutex.
  std::map<unsigned, std::string> mModulesInDoubt;
  // By slot index, how often another module took the slot and the last
  // replacement's words; the bus's last beside them. Guarded by the device
  // mutex; kept for the device's life, as the module list's places are.
  struct cSlotReplacements {
    unsigned long count = 0;
    std::string last;
  };
  std::map<unsigned, cSlotReplacements> mReplacements;
  std::string mLastReplacement;
  // The description of the queued action being carried out, for the end.
  std::string mActionDescription;

  // A module's last read request: the frame, what it owes for it, when it
  // went out, whether an answer came, and whether it is to be, or already
  // was, asked again.
  struct cOwedRequest {
    cQuarnDudiCanFrame frame;
    uint32_t awaited = cDevicePropertyCollection::noAwaitedObject;
    int32_t answers = 0;
    uint64_t sentAt = 0;
    bool answered = false;
    bool askAgain = false;
    bool repeated = false;
    // Requests in a row that got no answer at all; kept over new requests.
    unsigned unanswered = 0;
  };
  // The module's entry of mOwedRequests, made on first use; a collection
  // outside the module list gets a scratch entry.
  cOwedRequest& owedRequestOf(const cDevicePropertyCollection& module);
  // The owed request once more, as it went out before.
  void askAgain(cDevicePropertyCollection& module, cOwedRequest& owed);
  cOwedRequest mNoModuleRequest;
  // The module's place in the module list; none for a collection outside it.
  std::optional<size_t> moduleIndexOf(const cDevicePropertyCollection& module) const;

  // The module's entry of mMeasurementRounds, made on first use; a
  // collection outside the module list gets a scratch entry.
  cQuarnDudiMeasurementRounds& measurementRoundsOf(const cDevicePropertyCollection& module);
  bool readingCameInItsCycleLocked(const cDeviceProperty& reading);
  bool cameForRowLocked(const cDevicePropertyCollection& module, cQuarnDudiMeasurementRounds::reading kind,
                        unsigned channel);
  cQuarnDudiMeasurementRounds mNoModuleRounds;
  // By module index, forgotten with the owed requests at a line reset: the
  // readings from before it came in no round of the modules logged on anew.
  std::vector<cQuarnDudiMeasurementRounds> mMeasurementRounds;

  // By module index, so that a lost answer never stops a module's reading;
  // guarded by the device mutex like the modules.
  std::vector<cOwedRequest> mOwedRequests;
  // The bus's link was lost: it is opened again at mReopenTime, and counts
  // as connected only when a frame comes.
  bool mLinkLost = false;
  uint64_t mReopenTime = 0;
};

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNDUDIDEVICE_H
