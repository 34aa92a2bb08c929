#ifndef OX_DEVICES_SERIAL_CSERIALDEVICE_H
#define OX_DEVICES_SERIAL_CSERIALDEVICE_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/cOxMutex.h"
#include "base/text/cOxString.h"
#include "devices/ports/cSerialPortDevice.h"
#include "devices/serial/cLateWrites.h"
#include "devices/serial/serialReadType.h"
#include "devices/transports/cReadingThreadDevice.h"

class cOxWpDataSection;

namespace ox3 {

class cZelCurveData;

// Base of every device on a plain serial port (ZOZ/ZUZ, DIZ, DO51R): the
// port, the reading thread, the identity of the module behind the port,
// the three dialogues (plain, mirrored, DO51R frame), identification and
// the crate information rows.
//
// The port has three states: closed (descriptor 0), open (positive), and
// a failed open (negative). Only the reading thread, or identification
// before it starts, talks to the port; while the thread runs the port is
// closed by the thread itself, at its end or when the line is lost, and
// each pass opens it again by its name, so a module whose adapter was
// unplugged comes back once it is plugged in again. Every wait on the port
// looks at the stop flag every 10 ms, so a stopped thread ends well within
// the 100 ms join limit.
//
// Every answer is read for its own question: what waits in the input
// before a question is written is dropped, and an answer whose echo is not
// the question's (the late answers a stalled line releases at once) is
// dropped with everything that follows it until the line is quiet, so a
// value comes only from its own answer.
//
// The GUI's writes wait in pendingWrites; the reading thread sends one per
// pass, or says it at once as not written and drops it: while the port is
// gone (it cannot be opened), while the module that answers is in doubt and
// does not say who it is, and while no module is identified on the port. So
// no write is held across a quiet line to go out minutes later, and none
// reaches a module it was not given for. A write whose bytes went out but
// whose acknowledgement did not come is named with its value as not
// confirmed; the module may still take it, and the family's read-backs
// decide (cLateWrites): its outcome is awaited until they do, and a
// read-back that shows it says it taken. A write the module has no command
// for is said as not written. From the moment the program's end asks for it the thread
// sends only those writes, and the end takes back and names what it could
// not send, apart from what went out unconfirmed.
//
// A copy carries the identity and settings, never the open port or the
// thread: it starts closed, with an unstarted thread.
class cSerialDevice : public cReadingThreadDevice {
 public:
  static constexpr unsigned joinLimitMs = 100;
  static constexpr unsigned pollIntervalMs = 10;
  // How long a reading thread that only sends writes waits for the next.
  static constexpr unsigned sendOnlyIdleMs = 10;
  // Polls of one wait (about 3 s).
  static constexpr unsigned maxPolls = 300;
  // An answer that grows past this without its line ends is given up.
  static constexpr size_t maxAnswerBytes = 4096;
  static constexpr size_t receiveBufferSize = 1024;

  cSerialDevice();
  explicit cSerialDevice(cZelCurveData& curves);
  cSerialDevice(const cSerialDevice& other);
  cSerialDevice& operator=(const cSerialDevice&) = delete;
  // Stops and ends the thread, then closes a port the thread left open.
  ~cSerialDevice() override;

  // Device part and stop flag cleared, kind 10, name "Serial Device", no
  // identity, NaN nominal values; port and error counter stay.
  void clear();
  // The four identity texts and the two nominal values.
  void copyData(const cSerialDevice& other);

  // --- port ---
  // Closes the current port and takes fd (0 is a descriptor like any
  // other); false for fd < 0, else initSerial.
  bool setFileDesciptor(int fd, zel::device_interface_type kind);
  // True at once when open; else opens the port name read-write, no
  // controlling terminal, non-blocking, and sets it up for the device's kind.
  bool openSerial();
  bool openSerial(const std::string& port);
  // The reading pass's open: a closed port, or one whose open failed, is
  // opened by its name and the structure index rises. True when the port
  // opened in this call: the module behind it may be another one.
  bool openSerialInPass();
  // Raw 8N1 at the kind's speed; the settings found are restored on close.
  // False when they cannot be applied (the descriptor stays stored).
  bool initSerial(int fd, zel::device_interface_type kind);
  // Under the device mutex: settings restored, pending data discarded,
  // closed; the descriptor becomes 0 in every case.
  void closeFileDesciptor();
  // 0 closed, negative after a failed open, else the open descriptor.
  int getFileDescriptor() const;
  bool checkPortIsOpen() const { return mLine.checkSerialPortIsOpen(); }
  // One write; true when every byte went out. Not logged.
  bool writeCmd(const std::string& text);
  // One write; the count written (-1 on failure); what went out is logged as sent.
  int writeToFd(const std::string& text);
  // One read of at most 1024 bytes: -1 when closed; else the read's count
  // after leading NUL bytes, with text set (without trailing NUL bytes)
  // when it is above 0 and left alone otherwise.
  int readFromFd(cOxString& text);
  // Termios speed code of the kind (9600 bit/s for every unlisted kind).
  static unsigned getExpectedBaudRate(zel::device_interface_type kind);
  unsigned getMaxErrorCount() const { return maxPolls; }

  // --- reading ---
  // Closes the curve section and lets it go, nothing being pushed into it
  // after; the channels' curve definitions stay.
  bool deviceVirtualStopReadingOfData() override;
  // While the thread runs only asks it to stop (it closes the port at its
  // end); otherwise closes the port.
  void deviceVirtualCloseConnection() override;
  bool deviceVirtualCheckLinkIsUp() override;
  // One protocol step; the base does nothing.
  virtual bool serialDeviceVirtualReadData(unsigned& step, unsigned& channel);
  // Sends one queued write as the module's commands; step may move to the
  // read that checks it. The base sends nothing.
  virtual void serialDeviceVirtualCarryOutWrite(const cDeviceProperty& write, unsigned& step);
  // Answer of a simulated module to one request line; the base answers "????".
  virtual void serialDeviceVirtualHandleAgentRequest(const cOxString& request, cOxString& answer,
                                                     bool echo);

  // --- the program's end ---
  // The write being sent, then the queued ones, oldest first, one line
  // each ("Vset 1601 V for channel 2").
  std::vector<std::string> deviceVirtualDescribeQueuedWrites() override;
  // The same, taken out of the queue; no write is taken from it after.
  // The write being sent counts as taken only while none of its bytes went
  // out; after this none of the writes named goes.
  std::vector<std::string> deviceVirtualTakeQueuedWrites() override;
  // The write being sent whose bytes went out and whose answer has not come,
  // and those sent while the end waited that went unacknowledged.
  std::vector<std::string> deviceVirtualTakeUnconfirmedWrites() override;
  // While on, each pass sends the next queued write and reads nothing; a
  // write waits in the queue while the line is down.
  void deviceVirtualSetSendOnlyQueuedWrites(bool on) override { mSendOnlyQueuedWrites = on; }

  // --- queries (reading thread or identification only) ---
  // Mirrored dialogue for kinds 42 to 45, plain otherwise.
  zel::serial_read_type query(const std::string& command, cOxString& answer);
  zel::serial_read_type query(const std::string& command, cOxString& answer,
                              unsigned long long& value);
  zel::serial_read_type query(const std::string& command, cOxString& answer,
                              unsigned char& value);
  zel::serial_read_type query(const std::string& command, cOxString& answer, std::string& text);
  // 6 when the answer is not a number of the modules' form.
  zel::serial_read_type query(const std::string& command, cOxString& answer, double& value);
  zel::serial_read_type query(const std::string& command, unsigned long long& value);
  zel::serial_read_type query(const std::string& command, unsigned char& value);
  zel::serial_read_type query(const std::string& command, double& value);
  zel::serial_read_type queryImpl(const std::string& command, cOxString& answer);
  zel::serial_read_type queryWaitForMirroredByte(const std::string& command, cOxString& answer);
  // The DO51R "$" frame. The frame coming back as it went is its echo and
  // no answer: serial_read_no_answer, counted as an unanswered question.
  zel::serial_read_type queryVorlek(const std::string& command, cOxString& answer);
  // A line whose only answer is its echo (a DIZ setting): ok when the echo
  // came; serial_read_not_its_answer, after resynchronise, when another
  // line came. Not counted as a failed query; a failure ends the run of
  // answers in step all the same.
  zel::serial_read_type sendEchoedLine(const std::string& line);
  // Collects text until it holds `lineFeeds` line feeds (true); false after
  // 300 polls, 4096 bytes or a stop. The answer is logged as received.
  bool readSerialImpl(cOxString& answer, unsigned lineFeeds);
  // The same, keeping (and counting) what answer already holds.
  bool readTheRestSerialImpl(cOxString& answer, unsigned lineFeeds);
  // Whether `answer` is the module's answer to `sent`: its first line is the
  // echo of `sent` (blanks and line ends aside) and no more than `lines`
  // lines came; `afterEcho` is then where the rest begins.
  static bool holdsItsEcho(const std::string& sent, const std::string& answer, unsigned lines, size_t& afterEcho);
  // Modules' number form: sign, mantissa, then "-" or "+" and the decimal
  // exponent; without exponent the value times 10^power. A leading sign
  // is removed from text.
  static bool convertStringToDouble(cOxString& text, double& value, int power);
  static bool convertStringToDouble(cOxString& text, double& value);

  // --- identification (never while another thread uses the port) ---
  // Resets the identity, takes fd at the speed of kind, clears the line and
  // probes; the kind found.
  zel::device_interface_type getModuleType(int fd, zel::device_interface_type kind);
  // Bytes left in the module's input by an earlier probe would lead the
  // next question: a line end ends that line, and what the module says to
  // it is read until the line is quiet and dropped.
  void clearLine();
  // Whether any byte came back since the last getModuleType(fd, kind) began.
  bool checkHeardAnswer() const { return mBytesHeard > 0; }
  // SCPI (when the option allows), then ZOZ/ZUZ plain, then mirrored.
  // Each probe sets the kind to 10 at its start and stores the kind it
  // found; when no module names itself the kind stays 10, while the
  // connection keeps the kind of the module last identified on it
  // (getConnectionKind): its name, what is stored of it and the dialogue
  // its family's next probe speaks.
  zel::device_interface_type getModuleType();
  zel::device_interface_type getScpiModuleType(cOxString& answer);
  zel::device_interface_type getZuzModuleType(cOxString& answer);
  zel::device_interface_type getZuzModuleTypeMirroredCommunication(cOxString& answer);
  zel::device_interface_type getVorlekModuleType(cOxString& answer);
  bool analyzeQuarnIdString(cOxString& answer);

  // --- crate information (caller holds the device mutex) ---
  void addCrateInformation(std::vector<cDeviceProperty>& rows) const;
  std::string generateCrateToolTip(const cDeviceProperty& row,
                                   const cDataTreeOptions& options) const;
  // Identity properties (20, 29, 88, 93, 314, 397); false for any other type.
  bool updateDataImpl(cDeviceProperty& property) const;
  // Identity of a simulated module of the kind.
  void initializeForAgent(zel::device_interface_type kind);
  // The device status once connected; before, "Identified" for a module a
  // scan found that nothing reads, else "Connecting".
  deviceProperty::device_status_type getShownStatus() const;
  // The text of getShownStatus.
  std::string getSerialStatusText() const;
  // While the line is down (not answered yet, or lost): the one badge
  // "Connecting" in its error colour, so that no badge of the last values
  // read stays green; while the line is up but the readings are stale
  // (checkAnyReadingIsStale) the one badge "Without Readings" in the same
  // colour; true in either case. getShownStatus likewise gives
  // "Connecting" for a connected module whose readings are stale.
  bool addLinkDownBadge(std::vector<cDeviceProperty>& badges) const;

  // Identity of the module behind the port, stored under the device mutex.
  std::string moduleName;
  std::string moduleType;
  std::string firmwareRelease;
  std::string serialNumber;
  double nominalVoltage;
  double nominalCurrent;
  // Failed queries in a row (reading thread only).
  unsigned errorCount = 0;
  // Queries answered in step in a row, none failing between them (reading
  // thread only). A lost connection is said established again only after
  // two: a line that brings each answer one question late answers a
  // question asked twice in a row, never two different ones.
  unsigned answeredInARow = 0;
  cOxWpDataSection* curveSection = nullptr;  // owned by the curve store
  // The GUI's writes not taken by the reading thread yet, oldest first;
  // under the device mutex.
  std::list<cDeviceProperty> pendingWrites;
  // How many of pendingWrites were given before the pass under way began
  // (under the device mutex): a write given while the pass asks its
  // question waits for the next pass, which asks again.
  size_t mWritesGivenBeforePass = 0;

  // One module answers on the line, whatever the writes' slots.
  unsigned long deviceVirtualModuleReplacements(const std::vector<cDeviceProperty>&) const override {
    return mModuleReplacements;
  }
  // "<write> was not written: <name> - <serial> was replaced by <name> -
  // <serial>." on each write's channel, the last replacement named.
  void deviceVirtualRefuseWritesForReplacedModule(const std::vector<cDeviceProperty>& writes) override;
  // Each on the write's channel as the family's own lines say it.
  void deviceVirtualRefuseWrites(const std::vector<cDeviceProperty>& writes, const std::string& why) override;

 protected:
  // Mutex held: the oldest queued write becomes the one being sent; false
  // with none, or after the end took the writes back.
  bool takeNextWriteLocked(cDeviceProperty& write);
  // The write taken is done (sent, refused or failed, each said by the family).
  void writeHandled();
  // What became of the write being sent: none of its lines went out whole,
  // the last one went out and no answer of the module's to it came, or the
  // module answered it (taken or refused).
  enum class writeFate { notSent, unanswered, answered };
  writeFate checkWriteFate() const;
  // "Vset 1234 V for channel 1": the write as every line names it
  // (writeWords), with the family's name of its channel.
  std::string describeWrite(const cDeviceProperty& write) const;
  // "<write> was not written: the link to <connection> is down." on the
  // write's channel, for a write none of whose bytes could go out.
  void reportNotWritten(const cDeviceProperty& write);
  // "<write> was not confirmed: no acknowledgement came from <port>." on
  // the write's channel, for a write that went out unacknowledged.
  void reportNotConfirmed(const cDeviceProperty& write);
  // The write being sent failed: said as not written when none of its lines
  // went out, else "Writing failed." on (slot, channel), followed by
  // reportNotConfirmed when the module did not answer it, or naming the
  // write and the module when what it answered was no acknowledgement.
  void reportWriteFailure(unsigned slot, unsigned channel);
  // "<write> was not taken by <module> on <port>: <why>.", for a write the
  // module answered with something other than an acknowledgement.
  std::string notTakenText(const cDeviceProperty& write, const std::string& why) const;
  // "<write> was not written: <module> has no command for it." on the
  // write's channel, counted as not taken.
  void reportNoCommand(const cDeviceProperty& write);
  // "<write> was not written: <why>." on the write's channel, counted as
  // not taken.
  void reportNotSent(const cDeviceProperty& write, const std::string& why);
  // The pass's write (reading thread only). While the module that answers
  // is in doubt (`known` false) or none is `identified`, every queued write
  // is said as not written, "... the link to <connection> is down." or
  // "... no module is identified on <port>.", and dropped (never during
  // the end, which names them), and none is taken. Else the oldest becomes
  // the one being sent; false with none.
  bool takeWriteForPass(bool known, bool identified, cDeviceProperty& write);

  // --- writes the module may take late (reading thread only) ---
  // Counts the outcome of the write being sent, which failed: not taken;
  // or, when its line went out unanswered and `late` says how the module's
  // read-backs show it, awaited while they decide. Before writeHandled.
  void countFailedWrite(std::optional<cLateWrites::cLateWrite> late);
  // A newer write of the setting to the channel goes out: the late writes
  // it replaces end as not taken.
  void replaceLateWrites(deviceProperty::property_type setting, uint32_t channel);
  // A read-back of the module's: each late write it shows is said taken
  // ("… (taken by the module after the link came back).").
  void noteReadBack(deviceProperty::property_type setting, uint32_t channel, double value);
  // Whether a late write waits for a read-back of that setting and channel,
  // or for any: the family keeps reading it back meanwhile.
  bool checkWatchingLateWrite(deviceProperty::property_type setting, uint32_t channel) const {
    return mLateWrites.watches(setting, channel);
  }
  bool checkWatchingLateWrites() const { return !mLateWrites.empty(); }
  // --- who answers after the line went quiet (reading thread only) ---
  // A question no answer came to, a line lost or a port that did not open
  // leaves in doubt which module answers next: another one may have been
  // plugged in its place. The family asks the module who it is before it
  // takes a reading from it again.
  bool checkIdentityInDoubt() const { return mIdentityInDoubt; }
  // The family asked the module who it is and it named itself.
  void settleIdentityDoubt() { mIdentityInDoubt = false; }
  // A port opened anew may hold another module than the one known.
  void putIdentityInDoubt() { mIdentityInDoubt = true; }
  // What answered did not name itself as the family's module: its answers
  // count as failed queries, so that the connection is said lost and the
  // port opened anew, and the module that answers next is in doubt.
  void noteNotTheFamilysModule();
  enum class identityCheck { unanswered, same, replaced };
  // Mutex held: what tells one module on the line from another, its serial
  // number or, for a module that gives none (a DO51R), its name and type;
  // empty while no module is identified.
  std::string moduleKeyLocked() const;
  // The module in doubt did not name itself as the one known: its identity
  // is forgotten (kept aside, to tell the next module from it), so that
  // the family identifies again; until a module names itself the page
  // names none, and the connection is no longer established ("Connection
  // lost." when it was).
  void forgetModuleInDoubt();
  // The family's identification named a module after one was forgotten:
  // the same one again, or another, said as askIdentityAgain says a
  // replacement; `same` with none forgotten, `unanswered` with none named.
  identityCheck settleForgottenModule();
  // Asks the module its key (moduleKeyLocked) with `askKey`, which changes
  // nothing the GUI reads. None came: unanswered, and the doubt stays. The
  // one known: the same module. Another: the family's identification
  // `identify` stores what the module says of itself (should it fail, the
  // identity known before stays and so does the doubt); the writes that
  // the old module's read-backs were to show end as not taken, and "<name>
  // - <serial> was replaced by <name> - <serial>." is said on the crate (a
  // module without a serial number named by its name, and its type where
  // the name does not end with it).
  identityCheck askIdentityAgain(const std::function<std::optional<std::string>()>& askKey,
                                 const std::function<void()>& identify);
  // While the module is in doubt, askIdentityAgain with `askKey`, which
  // sets its `namedNone` when what answered names no module of the family
  // (a whole answer in step that is another's, or the question's echo
  // alone twice with no byte between): then the module is forgotten
  // (forgetModuleInDoubt). A line that stays quiet, answers late or out of
  // step, or whose module refuses a question garbled on it, keeps its
  // module named and in doubt. `same` while nothing is in doubt.
  identityCheck checkWhoAnswers(const std::function<std::optional<std::string>(bool& namedNone)>& askKey,
                                const std::function<void()>& identify);
  // The family's askKey forms for checkWhoAnswers. The serial number a
  // ZOZ/ZUZ gives in its "#" answer ("????", "?WCN" and "? UMAX" are the
  // module refusing a question garbled on the line), or a DIZ in its
  // "*IDN?" answer; none without a well-formed answer.
  std::optional<std::string> askZozSerialNumber(bool& namedNone);
  std::optional<std::string> askDizSerialNumber(bool& namedNone);
  // The key of the DO51R that answers "ID" (its name and type). A reply
  // whose every line is a DO51R frame ("$", a digit, more) is the
  // amplifier's, its status or a late answer; any other reply names no
  // amplifier (another module's echo or refusal).
  std::optional<std::string> askVorlekIdentity(bool& namedNone);
  // Mutex held: the curve section is closed and let go; the family's curve
  // definitions stay (a stop).
  void closeCurveSectionLocked();
  // Mutex held: the old module's curve section is closed and let go with
  // the family's curves in it (dropCurveDefinitionsLocked), so that the
  // family's createCurves makes the new module's own.
  void dropCurveSectionLocked();
  // Mutex held: a new section of the store, named `name` or, while another
  // connection fills an open section of that name (the same module seen on
  // two ports, or simulated ones alike), `name` and " (2)", " (3)" ... Each
  // connection fills a section of its own: another one's module leaving
  // closes only that one's, which the viewer's next reload frees.
  cOxWpDataSection* claimCurveSectionLocked(cZelCurveData& store, const std::string& name);
  // Mutex held: curveSection takes the module's name, as the claim gives it.
  void renameCurveSectionLocked(const std::string& name);
  // Mutex held: the family forgets every curve of the section let go.
  virtual void dropCurveDefinitionsLocked() {}
  // The program's end began: a pass that was under way reads nothing more.
  bool checkSendOnlyQueuedWrites() const { return mSendOnlyQueuedWrites; }
  // The channel as the family names it to the user, in a queued write's line.
  virtual std::string queuedWriteChannelName(uint32_t channel) const;
  // What the write does as the family's menus name it, in every line about
  // it; the kind's words (getWriteSubject) unless the family has its own.
  virtual std::string queuedWriteSubject(const cDeviceProperty& write) const { return write.getWriteSubject(); }
  // The slot of the family's channel lines about its writes.
  virtual unsigned writeLogSlot() const { return 0; }
  // Kind and status 8 under the device mutex, as a successful probe leaves them.
  void storeIdentifiedKind(zel::device_interface_type kind);
  // The kind; the one it replaces, when kind 10 takes its place, stays the
  // connection's kind (mLastIdentifiedInterfaceType).
  void setInterfaceKindLocked(zel::device_interface_type kind);
  // Under the device mutex: kind 10, as every probe begins.
  void beginProbe();
  // Posts a failed read on the channel unless the same text was posted in
  // this spell of failures, so a dead line does not flood.
  // None while the port did not open: its own failure line says why.
  void logReadFailure(unsigned channel, const std::string& text);
  // The same for a crate message; true when it was posted.
  bool logCrateFailureOnce(unsigned severity, const std::string& text);
  // True when the failure is to be said: not said yet in this spell, and
  // the spell has not said many others.
  bool noteFailureToSay(const std::string& text);
  // "Reading from <port> failed." on the crate once, and the exchange at
  // severity 6; none while the port did not open. True when posted.
  bool logCrateReadFailureOnce(const std::string& command, const std::string& answer);
  // After a pass: the device counts as disconnected after more than five
  // failed queries in a row and as connected again once two queries in a
  // row were answered in step; at
  // either change the value index rises and "Connection lost." (severity 2)
  // or "Connection established." (1, never while the port is not open) is
  // posted for all channels. While
  // disconnected the port is closed after each pass, so that the next one
  // opens the port by its name: a line replugged is a new one.
  // `locked(changed)` runs under the same hold of the device mutex, for the
  // device's own bookkeeping. Without `mayEstablish` (no module named
  // itself) a connection is never said established.
  template <class Locked>
  void updateConnectionStateWith(Locked locked, bool mayEstablish = true) {
    const char* message = nullptr;
    unsigned severity = 1;
    {
      cOxScopedLock lock(mMutex);
      message = takeConnectionChangeLocked(severity, mayEstablish);
      closeLostLineLocked();
      locked(message != nullptr);
    }
    logConnectionChange(message, severity);
  }
  // A new spell of failures begins: a module identified, say.
  void forgetReadFailure() {
    mReadFailuresSaid.clear();
    mReadsAnsweredSinceFailure = 0;
  }
  // A read of the cycle answered. The spell of failures ends only once a
  // cycle's queries were answered in a row, so that a line that answers
  // some of them (every other one, or each one question late) says its
  // failures once, not at each failure after an answer.
  void noteReadAnswered() {
    if (++mReadsAnsweredSinceFailure >= readsEndingAFailureSpell()) forgetReadFailure();
  }
  // The queries of the family's read cycle.
  virtual unsigned readsEndingAFailureSpell() const { return 1; }
  // The curves of a channel row (type 32: that channel's) or of a module
  // row (19, 20: every channel's), added to curves; none for another row.
  template <class Channel>
  static void addAssociatedCurves(const cDeviceProperty& parent,
                                  const std::vector<Channel>& channels,
                                  std::vector<zel::cCurveDefinition>& curves) {
    if (parent.type == deviceProperty::type_channel) {
      if (parent.channelIndex < channels.size())
        channels[parent.channelIndex].addChannelCurves(curves);
    } else if (parent.type == deviceProperty::type_system || parent.type == deviceProperty::type_crate) {
      for (const Channel& channel : channels) channel.addChannelCurves(curves);
    }
  }

 private:
  // A serial port that can also take a descriptor opened elsewhere.
  class cLine : public cSerialPortDevice {
   public:
    void adopt(int fd) { descriptor = fd; }
  };

  // A pass of the family, or while the end waits only the next queued write.
  void readingStep(unsigned& step, unsigned& channel) override;
  void sendQueuedWriteOnly(unsigned& step);
  // Late writes settled as not taken, and all of them when the reading ends.
  void endLateWrites(const std::vector<cLateWrites::cLateWrite>& ended);
  // A port that cannot be opened is gone: the writes waiting for it are
  // said as not written and dropped (never during the end, which names them).
  void dropWritesWhileThePortIsGone();
  // Another module answers on the line: the writes queued for the one it
  // replaced are said as not written ("<write> was not written: <replaced>")
  // and dropped, never sent to the new one.
  void dropWritesOfTheReplacedModule(const std::string& replaced);
  // No module can take the writes given before this pass: each is said as
  // "<write> was not written: <why>." on its channel, dropped and counted as
  // not taken; never during the end, which names them.
  void refuseQueuedWrites(const std::string& why);
  // Every queued write said so and dropped, the end or not.
  void dropQueuedWrites(const std::string& why);
  void sayNotWritten(const std::list<cDeviceProperty>& dropped, const std::string& why);
  // "the link to <connection> is down"
  std::string lineDownReason() const;
  // "no module is identified on <port>"
  std::string noModuleReason() const;
  // --- answers in step with their questions ---
  // What the line holds before a question is written: the late answer of
  // an earlier one. Logged as received and dropped.
  void discardLeftOverInput();
  // After an answer that is not the question's: what follows on the line
  // belongs to earlier questions too, and is read until the line is quiet
  // (or about 3 s) and dropped.
  void resynchronise();
  // Before a line is written: false when the end took the writes back and
  // the write being sent has not gone out (it was named as not sent); else
  // the write being sent counts as gone out, waiting for its answer, from
  // this moment, so that the end never names it as not sent while its
  // bytes go. lineNotSent takes that back when no byte went.
  bool beginLine();
  void lineNotSent();
  void noteLineAnswered();
  // A question no answer came to (unless a stop cut the wait): counted as a
  // failed query, and the module that answers next is in doubt.
  void noteUnanswered();
  // A query answered in step: the failures in a row end.
  void noteAnsweredInStep();
  // A query that failed without being counted as a failed query (no echo
  // in the mirrored dialogue, its early refusal, an echoed line not
  // echoed): the answers before it are no longer in step with the next.
  void breakAnswersInStep();
  std::vector<std::string> describeQueuedWritesLocked() const;
  unsigned pauseBetweenStepsMs() const override { return 1; }
  bool checkReadingPortIsOpen() override { return checkPortIsOpen(); }
  void endOfReading() override;
  // Waits one poll interval; true when a stop was asked.
  bool pollWait() const;
  zel::serial_read_type classifyZozAnswer(const cOxString& answer) const;
  // The change of updateConnectionStateWith: its text and severity, or null.
  const char* takeConnectionChangeLocked(unsigned& severity, bool mayEstablish);
  void closeLostLineLocked();
  // Posts such a text outside the mutex; nothing for null.
  void logConnectionChange(const char* message, unsigned severity);
  // Takes the echo of `sent` off the answer and trims it; false, counted as a
  // failed query and followed by resynchronise, when the first line is not
  // the echo of `sent` or more lines than the echo and the answer came.
  bool stripEcho(const std::string& sent, cOxString& answer);

  // What a module says of itself; the device's fields, under the mutex.
  struct cIdentity {
    std::string moduleName;
    std::string moduleType;
    std::string firmwareRelease;
    std::string serialNumber;
    double nominalVoltage;
    double nominalCurrent;
    zel::device_interface_type kind;
    deviceProperty::device_status_type status;
    std::string key;  // moduleKeyLocked
  };
  // "<name> - <serial>", or the name (and type) of a module without one.
  static std::string replacementName(const cIdentity& identity);
  cIdentity identityLocked() const;
  void restoreIdentityLocked(const cIdentity& identity);
  // Mutex held, or before the device is shared: the identity of no module,
  // named "Serial Device", its texts empty and its nominal values NaN.
  void clearIdentity();
  // Mutex held: the replacement of `before` counted; its line.
  std::string noteReplacementLocked(const cIdentity& before);
  // The replaced module's late writes end, the line is said on the crate and
  // the writes queued for it are said as not written.
  void endReplacedModule(const std::string& replaced);
  // The question who answers got its echo alone (`echoBytes` of it): true
  // when the one before did too and nothing else came between them.
  bool checkEchoAloneAgain(size_t echoBytes);
  // Whether the far end's meeting of `question` names no module of the
  // family: a whole answer in step that is not `named`, or the echo alone
  // again (checkEchoAloneAgain).
  bool checkAnswerNamesNone(zel::serial_read_type result, const cOxString& answer, const std::string& question,
                            bool named);

  cLine mLine;
  bool mIdentityInDoubt = false;  // reading thread only
  // The module forgotten while in doubt; reading thread only.
  std::optional<cIdentity> mForgottenIdentity;
  std::atomic<unsigned long> mModuleReplacements{0};
  // "<name> - <serial> was replaced by <name> - <serial>", of the last
  // replacement; under the device mutex.
  std::string mLastReplacement;
  bool mOpenFailed = false;
  int mOpenError = 0;  // of the last open that failed
  size_t mBytesHeard = 0;  // received since the identification began
  // mBytesHeard as the last question who answers got its echo and
  // nothing after it; none after any other answer. Reading thread only.
  std::optional<size_t> mEchoAloneHeardAt;
  std::vector<char> mReceiveBuffer;
  // The failures said in this spell: a line whose failures alternate (a
  // read and the question who answers) says each once.
  std::set<std::string> mReadFailuresSaid;  // reading thread only
  unsigned mReadsAnsweredSinceFailure = 0;  // reading thread only
  // The write being sent, and whether its line went out and was answered.
  struct cWriteInFlight {
    cDeviceProperty write;
    bool sent = false;
    bool answered = false;
    bool named = false;  // by the end, as sent and not confirmed
  };
  std::optional<cWriteInFlight> mWriteInFlight;  // under the mutex
  // Lines of writes sent unacknowledged while the end waited; under the mutex.
  std::vector<std::string> mUnconfirmedAtEnd;
  bool mWritesWithdrawn = false;                  // under the mutex
  cLateWrites mLateWrites;                        // reading thread only
  std::atomic<bool> mSendOnlyQueuedWrites{false};
};

}  // namespace ox3

#endif  // OX_DEVICES_SERIAL_CSERIALDEVICE_H
