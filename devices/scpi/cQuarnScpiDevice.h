#ifndef OX_DEVICES_CQUARNSCPIDEVICE_H
#define OX_DEVICES_CQUARNSCPIDEVICE_H

#include <cstdint>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include "base/text/cOxString.h"
#include "devices/model/cDevice.h"
#include "devices/model/zelAgentSlotType.h"
#include "devices/quarn/cQuarnConnectionDevice.h"
#include "devices/scpi/scpiPollSteps.h"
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
class cQuarnScpiDevice : public cQuarnConnectionDevice<Interface> {
  using Base = cQuarnConnectionDevice<Interface>;

 public:
  using typename Base::device_status_type;
  using typename Base::property_type;
  using Base::createCurvesLocked;
  using Base::mConnectionData;

  // Query results.
  static constexpr int queryNoAnswer = 0;
  static constexpr int queryAnswered = 1;
  static constexpr int queryEmptyAnswer = 2;
  static constexpr int queryNotWritten = 5;
  static constexpr int queryNotANumber = 6;
  // The answer cannot be the answer to this query: it holds more lines
  // than one answer has, or the echo of another command.
  static constexpr int queryNotItsAnswer = 7;
  // Steps of the poll cycle (scpi::poll_step_type), from 0 to this.
  static constexpr unsigned lastPollStep = scpi::poll_last;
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

  // --- query layer (reading thread, no lock) ---
  // Discards the input left over from earlier queries, sends the line (CR
  // LF added unless present) and reads the answer: 1 answered, 2 empty
  // answer of a ZAV module, 0 no complete answer, 5 not written whole, 7
  // not the answer to this line (the module's identity answers no other
  // query). The line is logged only once it is fully written. After a
  // failed query the link is resynchronised first; when that fails the
  // query counts as failed (0 or 5) and its line is not sent.
  int query(const std::string& command, cOxString& answer);
  // 6 when the answer is no number, which also calls for resynchronising.
  int query(const std::string& command, cOxString& answer, unsigned long long& value);
  int query(const std::string& command, cOxString& answer, unsigned char& value);
  int query(const std::string& command, cOxString& answer, std::string& value);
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
  // getMaxErrorCount() empty reads of 10 ms in a row, and false when more
  // than the lines asked for came (answers of several queries at once).
  bool readSerialImpl(cOxString& answer, unsigned int lineCount);
  unsigned int getMaxErrorCount() const;
  // " (@0-" n-1 ")"; empty below two channels.
  std::string getAllChannelString(unsigned int channelCount) const;
  // Plain numbers, "m-e" and "m+e" with a real mantissa ("1.5E-3" is
  // 0.0015), times 10^power for the plain form.
  bool convertStringToDouble(cOxString& text, double& value, int power = 0) const;

  // --- identification ---
  // One "*IDN?" attempt; true when the module was stored. The module
  // already held, when it is the one that answers (same description and
  // serial number), stays with its channels, last values and curves.
  bool analyzeQuarnIdString(cOxString& answer);
  zel::device_interface_type getModuleTypeImpl(zel::device_interface_type kind);
  zel::device_interface_type getModuleType(zel::device_interface_type kind);
  zel::device_interface_type getModuleType(std::string connection, zel::device_interface_type kind);
  // Whether the last getModuleType(connection, kind) opened the line, and
  // whether any byte came back on it.
  bool checkPortOpened() const { return mProbeOpened; }
  bool checkHeardAnswer() const { return mBytesHeard > 0; }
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
  // The module menu of slot 0 ends with "Reset" unless asked for a tool bar.
  bool deviceVirtualGetDeviceMenu(const cDeviceProperty& property, device::cDeviceMenuEntry& menu,
                                  const device::cDeviceMenuOptions& options) override;
  void deviceVirtualCloseConnection() override {}
  // Every queued action's outcome is counted: taken once the module
  // answered after it, not taken when it was not written.
  bool deviceVirtualCountsWriteOutcomes() const override { return true; }

 private:
  static constexpr bool overTcp = std::is_same_v<Interface, cNetworkSerialInterface>;
  bool networkKind() const;
  // Raw transport access.
  bool transportIsOpen();
  int readRaw(cOxString& text);
  void discardLeftOverInput();
  // Bytes an earlier probe left in the module's input would lead the next
  // question: a line end ends that line, and what the module says to it is
  // read until the line is quiet and dropped.
  void clearLine();
  // The module answers in order, so once the answer to a query whose answer
  // is known has come, nothing a stall held back is still on the way: after
  // a failed query "*IDN?" is sent and every line is read and dropped until
  // the identity comes, within a query's give-up time. queryAnswered when
  // the answers are in step (also when no identity is known yet on this
  // link, when only identities can be on the way), else queryNoAnswer or
  // queryNotWritten.
  int resynchronise();
  // A query failed: its answer may still come, as that of a later query.
  int answersOutOfStep(int result);
  // Writes the whole line; false when any part could not be written.
  bool writeLine(const std::string& line);
  bool openTransport();
  void closeTransport();
  std::string readFailureConnection() const;
  // Reports a query of the cycle that got no usable answer (the answer on
  // one line) and clears the module's passSucceeded; false.
  bool reportReadFailure(cDevicePropertyCollection& module, const std::string& command,
                         const cOxString& answer);
  bool isKnownModuleLocked(const std::string& model, uint32_t serial) const;
  // getModuleTypeImpl's identification, the instrument set switched when
  // needed; `identity` receives the last "*IDN?" answer.
  zel::device_interface_type identifyOnLink(cOxString& identity);
  // A configured device's far end answered "*IDN?" with something that is
  // no identity of four fields: said once, until a module names itself.
  void reportNoIdentity(const cOxString& answer);
  // A poll step or identification that sent queries since `queriesBefore`
  // and reported no failed read since `failuresBefore` ends a run of
  // failed reads: the next one is said again.
  void noteStepAnswered(size_t queriesBefore, size_t failuresBefore);
  // --- pieces of a pass ---
  // A connection that is not up leaves the modules in place, shown as not
  // responding with their last values, until the module answers again. A
  // serial line that does not open is said once per outage: again only
  // after it opened, or with another reason; over TCP every attempt is.
  bool connect();
  // ": <port> is in use by another program" for a serial line another
  // program holds (errno EBUSY from the opening), else empty.
  std::string heldPortReasonLocked(int error) const;
  // The reading thread's own: the "Failed to connect to " line last said
  // for a serial line that has not opened since; empty once it opens.
  std::string mSaidConnectFailure;
  void markModuleNotRespondingLocked();
  void detectModule();
  class cActionWriter;
  // Sends the action, or with `deliver` false only says that it was not
  // written (an action taken from the queue while the link is down).
  void executeAction(const cDeviceProperty& action, unsigned& pollStep, bool deliver);
  // --- writes the module has yet to be seen to take ---
  enum class writeTarget { channel, allChannels, crate, channelOfModule };
  // What the module's own read-back shows of a channel once the write took
  // effect; unknown for writes whose effect is not read back.
  enum class writeEffect { unknown, vset, switchedOn, switchedOff };
  struct cUnconfirmedWrite {
    writeTarget to;
    unsigned channel;
    unsigned channels;  // the module's, for writes to all channels
    std::string done;   // the success line, said once the module answered
    writeEffect effect = writeEffect::unknown;
    double value = 0;   // the Vset written, for writeEffect::vset
    uint64_t writeTag = 0;  // whose write it is, to settle its outcome for
    // The action queued, to name it on a not-written line as its menu entry
    // does; a kind with no entry is named by the success line's words.
    deviceProperty::property_type kind = deviceProperty::type_undefined;
  };
  // Bytes handed to a stalled socket may reach the module late, after the
  // program said they were not written: a write goes only to a link that
  // answers, so after a query of this link went unanswered the module must
  // answer "*IDN?" in step first. False (counted as a failed query) when
  // it does not.
  bool linkAnswers();
  // The program's end took the queued writes back and named them as not
  // sent: none of them may go now.
  bool writesWithdrawn();
  // A line handed to a stalled socket has not reached the module: the
  // success line waits until the module answered on the same link after the
  // write (on a serial line its echo is that answer).
  void awaitConfirmation(cUnconfirmedWrite write);
  // Every write sent before the answer just read: its success line.
  void confirmWrites();
  // "<what> was not written: the link to <connection> is down." for each
  // write still waiting; called whenever the link goes.
  void reportUnconfirmedWritesNotWritten();
  void reportNotWritten(const cUnconfirmedWrite& write);
  std::string notWrittenText(const cUnconfirmedWrite& write) const;
  // After the link is back the module's read-back decides: a write lost
  // with its link whose effect the values read in this poll step show (Vset
  // equal to the value, the channel off for a switch-off) is said as taken,
  // on its channel, and its not-written status goes. A write stays watched
  // while its channel still shows its not-written status; nothing is sent
  // again.
  void settleLostWrites(cDevicePropertyCollection& module, unsigned step);
  bool showsEffectLocked(const cDevicePropertyCollection& module, const cUnconfirmedWrite& write) const;
  void logWriteLine(const cUnconfirmedWrite& write, unsigned severity, const std::string& text);
  class cPollReads;
  bool pollStep(cDevicePropertyCollection& module, unsigned step, bool& valuesChanged);
  void resetPollingState(cDevicePropertyCollection& module) const;
  void endOfPass(bool valuesChanged);

  uint32_t mDetectionFailures = 0;
  // Fields of a module's "*IDN?" answer: maker, model, serial, release.
  static constexpr size_t identityFieldCount = 4;
  // The reading thread's own: whether the far end's answer naming no
  // module was said since a module last named itself.
  bool mSaidNoIdentity = false;
  // The reading thread's own: the last "*IDN?" answer was no identity.
  bool mHeardNoIdentity = false;
  // The reading thread's own: queries sent and failed reads reported, and
  // whether the run of failed reads going on was said.
  size_t mQueriesSent = 0;
  size_t mReadFailures = 0;
  bool mReadFailureSaid = false;
  // The reading thread's own: whether the module answered "*IDN?" on the
  // present connection.
  bool mIdentifiedOnThisConnection = false;
  // The reading thread's own: the module's answer to "*IDN?" on the present
  // link, and whether a query failed since answers were last known to be
  // in step with the queries.
  cOxString mIdentityOnThisLink;
  bool mAnswersOutOfStep = false;
  // Of the last identification over a named connection.
  bool mProbeOpened = false;
  size_t mBytesHeard = 0;
  // Poll steps since "Connection established": a status read before the
  // first complete pass is compared with values partly from before the
  // drop, so its changes are not reported.
  unsigned mStepsSinceEstablished = 0;
  // The reading thread's own: writes sent on the present link whose success
  // line waits for the module's next answer, oldest first.
  std::vector<cUnconfirmedWrite> mUnconfirmedWrites;
  // The reading thread's own: writes with a known effect, one per channel,
  // that went with their link before the module answered and were said as
  // not written; the module may still have taken them.
  std::vector<cUnconfirmedWrite> mLostWrites;
};

}  // namespace ox3

#endif  // OX_DEVICES_CQUARNSCPIDEVICE_H
