/*
 * Runs the search form for devices on serial ports, CAN adapters and the network. The chosen
 * connection kind decides whether the form shows a port list or a connection editor; a search then
 * goes to deviceScan_ or, for SNMP, to ipScan_. Both scans report back through
 * executeCallBackActionFromThread, where found records enter the application data and end reports
 * enable the form again. A Search during a running scan stops that scan and is kept in turns_
 * until its end report has come. The form is disabled before a scan starts, and enabled_ tells
 * connect whether a new one may begin.
 */
#include "app/connections/cZelDeviceScanner.h"

#include <list>
#include <memory>
#include <utility>

#include "app/connections/zelFoundDevices.h"
#include "app/connections/zelScannerForms.h"
#include "app/core/zelBackgroundDisplay.h"
#include "devices/ports/cUsbDeviceScan.h"
#include "gui/framework/cOxBoxSizer.h"

namespace ox3 {
namespace {

// Ties the action that selects a kind to the interface type scanned for; portLookup says whether
// selecting it asks for a port listing at once rather than at the next tick.
struct cKindRow {
  unsigned action;
  zel::device_interface_type kind;
  bool portLookup;
};

// The rows decide the kind, not the action names: act_scan_network_scpi selects
// interface_usb_can_125k, while act_scan_kind_169 selects interface_network_scpi. Their order is
// the order of the entries in the kind choice, and the first row has to stay the SNMP one, because
// the constructor selects entry 0 and sets interface_snmp to match.
constexpr cKindRow kKinds[] = {
    {zel::act_scan_kind_168, zel::interface_snmp, false},
    {zel::act_scan_kind_167, zel::interface_zav, true},
    {zel::act_scan_kind_169, zel::interface_network_scpi, true},
    {zel::act_scan_network_scpi, zel::interface_usb_can_125k, false},
    {zel::act_scan_usb_can, zel::interface_usb_can_250k, false},
    {zel::act_scan_serial_can, zel::interface_serial_can_125k, true},
    {zel::act_scan_serial_ports, zel::interface_serial_can_250k, true},
    {zel::act_scan_socket_can, zel::interface_socket_can, false},
};

// Null for an action without a row. changeKind uses the result unchecked, so each action that
// executeAction passes to it needs a row in kKinds.
const cKindRow* rowOf(unsigned action) {
  for (const cKindRow& row : kKinds)
    if (row.action == action) return &row;
  return nullptr;
}

// Prompt and search-all entry of a port-based kind.
void textsOf(zel::device_interface_type kind, std::string& prompt, std::string& entry) {
  if (kind == zel::interface_serial_can_125k || kind == zel::interface_serial_can_250k) {
    prompt = "Select a serial CAN adapter";
    entry = "Search all serial ports";
  } else if (kind == zel::interface_usb_can_250k || kind == zel::interface_usb_can_125k) {
    prompt = "Select a USB CAN adapter";
    entry = "Search all USB CAN adapters";
  } else if (kind == zel::interface_socket_can) {
    prompt = "Select a socket CAN port";
    entry = "Search all socket can ports";
  } else {
    prompt = "Select a serial port";
    entry = "Search all serial ports";
  }
}

// Serial CAN adapters count too, since they also sit on a serial port that another connection may
// already hold.
bool isSerialKind(zel::device_interface_type kind) {
  return cDevice::checkIsSerialInterface(kind) || cDevice::checkIsSerialCanInterface(kind);
}

// A connection confirmed while the form scans is not scanned: the scans
// of one form run one after the other.
std::string notScannedWhileScanningText(const std::string& connection) {
  return "The connection \"" + connection +
         "\" is not scanned now: a scan still runs; press Return again once it has ended.";
}

// Why the network scan takes no connection the editor completed: a port
// the editor keeps as typed (0) is one no agent answers on.
std::string networkScanRefusal(const std::string& connection) {
  // A connection that can be read gives an empty text: the refusal then had another cause than the
  // connection. After a failed read the range is still looked at, because a filled address with
  // port 0 shows that the port was the obstacle.
  cIpScan::cRange range;
  if (cIpScan::readConnection(connection, range)) return std::string();
  // The community stays off the screen, as in every refusal of a connection.
  if (range.port == 0 && !range.firstAddress.empty())
    return "0 is no port an agent answers on (snmp://" + range.firstAddress + ":0).";
  return connection + " names no address and port to scan.";
}

}  // namespace

// Builds the widgets, sets the starting kind and only then calls clearChoice, which needs the
// prompts, the port choice and the editor to exist. The kind row is made only when
// mFlagUsedInSingleDeviceTuvoLvHv is set; otherwise its two pointers must not be used unchecked.
cZelDeviceScanner::cZelDeviceScanner(gtkOxWidget* parent, cZelGuiMainData& mainData,
                                     cZelVirtual& callBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mainData_(mainData),
      callBack_(callBack),
      deviceScan_(*this),
      ipScan_(*this) {
  setWidgetLabel("cZelDeviceScanner");
  const bool kindRow = mainData_.mFlagUsedInSingleDeviceTuvoLvHv;
  if (kindRow) {
    kindLabel_ = new oxTextWidget(this, cOxString("Connection type"));
    kindChoice_ = new gtkOxChoice(this, kKindChoiceEvent, false);
    // USB kinds are offered only if the USB library can be initialised. Without it two entries are
    // missing and later ones move up, so an entry's index is no index into kKinds.
    const bool usb = cUsbDeviceScan(deviceScan_.usbLibraryName).init();
    for (const cKindRow& row : kKinds) {
      const bool usbKind = row.kind == zel::interface_usb_can_125k || row.kind == zel::interface_usb_can_250k;
      if (usbKind && !usb) continue;
      kindChoice_->pushText(cOxString(cZelGuiMainData::getConnectionTypeName(row.action)));
    }
    kindChoice_->setChoice(0);
  }
  portPrompt_ = new oxTextWidget(this, cOxString());
  portChoice_ = new gtkOxChoice(this, kPortChoiceEvent, false);
  connectionPrompt_ = new oxTextWidget(this, cOxString());
  editor_ = new cZelConnectionComboBox(this, mainData_, *this, kEditorEvent);
  deviceScan_.expectedInterfaceType = zel::interface_snmp;
  lastScannedPort_.clear();
  clearChoice();

  // Two widgets per line, a caption and its field: six widgets fill 3 by 2 with the kind row, four
  // fill 2 by 2 without it.
  auto sizer = std::make_unique<cOxBoxSizer>(kindRow ? 3 : 2, 2);
  sizer->setGrowableDefaults(false, true);
  sizer->setColIsGrowable(0, false);
  sizer->maxPaddingVer = 0;
  sizer->maxPaddingHor = 20;
  if (kindRow) {
    sizer->addManagedWidget(kindLabel_);
    sizer->addManagedWidget(kindChoice_);
  }
  sizer->addManagedWidget(portPrompt_);
  sizer->addManagedWidget(portChoice_);
  sizer->addManagedWidget(connectionPrompt_);
  sizer->addManagedWidget(editor_);
  setBoxSizer(sizer.release());
  layOut();
  registerEventHandlers(true, false, false, false, false, false);

  if (mainData_.mFlagUsedInQuarnZozZuzControl)
    deviceScan_.curveData.lockAndSetFlagOptionScpiIsAvailable(false);
  // The first lookup is queued rather than run inside the constructor. While the editor is shown
  // it ends at once, as the port choice is hidden.
  insertCommandEvent(kPortLookupEvent);
  editor_->setEventIdForChange(kEditorEvent);
  enable(true);
}

// The SNMP reads were queued with this form as their owner in takeFound, so they have to be
// withdrawn before the form goes away.
void cZelDeviceScanner::stopThreadsBeforeQueueCloses() {
  mainData_.removeAllSnmpRequests(this);
  endScans(kDestroyedEndLimitMs);
}

// The kept Search is dropped first, or the end of the scan stopped here could start it. The limit
// is passed to each running scan in turn, not shared between them.
void cZelDeviceScanner::endScans(unsigned limitMs) {
  turns_.dropKept();
  if (deviceScan_.getFlagRunning()) deviceScan_.endScan(limitMs);
  if (ipScan_.getFlagRunning()) ipScan_.endScan(limitMs);
}

void cZelDeviceScanner::layOut() {
  zelScannerForms::fitMinimumSizeToSizer(*this);
  generateLayout();
}

// Tells the two modes of the form apart: true while a connection is typed, false while a port is
// picked.
bool cZelDeviceScanner::editorShown() const { return editor_ != nullptr && editor_->getFlagShown(); }

// Sets the form up for the current kind and empties whatever was chosen before. SNMP and network
// SCPI get the editor, every other kind the port list. The shown flags set here are what
// editorShown and portLookup go by, so they have to change together with the widgets.
void cZelDeviceScanner::clearChoice() {
  if (editor_ == nullptr || portChoice_ == nullptr) return;
  editor_->setDefaultNetworkScheme(std::string());
  editor_->setFlagAcceptWildcardOnIpLastPosition(false);
  const zel::device_interface_type kind = getKind();
  if (kind == zel::interface_snmp || kind == zel::interface_network_scpi) {
    const bool snmp = kind == zel::interface_snmp;
    const std::string scheme = snmp ? "snmp" : "network-scpi";
    // Event 0 silences the editor while its text and list are replaced. A kEditorEvent raised by
    // this would end in handleReturnPressed and could start a scan nobody asked for. The event is
    // set back once the list is filled.
    editor_->setEventIdForChange(0);
    editor_->clear();
    editor_->setText(cOxString());
    connectionPrompt_->setLabel(
        cOxString(snmp ? "Define a SNMP connection" : "Define a network SCPI connection"));
    editor_->setPlaceholderText(
        cOxString(snmp ? "snmp://<ip>:<port>:<community>" : "network-scpi://<ip>:<port>"));
    editor_->setDefaultNetworkScheme(scheme);
    editor_->setFlagAcceptWildcardOnIpLastPosition(true);
    // Only remembered connections that begin with the scheme and "://" are suggested; rfind with
    // position 0 tests the start of the text and nothing further on.
    for (const std::string& previous : mainData_.mPreviouslyConnectedDevices)
      if (previous.rfind(scheme + "://", 0) == 0) editor_->pushText(cOxString(previous));
    if (!snmp) editor_->pushText(cOxString("network-scpi://192.168.16.221:10001"));
    editor_->setEventIdForChange(kEditorEvent);
    portPrompt_->setFlagShown(false);
    portChoice_->setFlagShown(false);
    connectionPrompt_->setFlagShown(true);
    editor_->setFlagShown(true);
    portPrompt_->hideWidget();
    portChoice_->hideWidget();
    connectionPrompt_->showWidget();
    editor_->showWidget();
  } else {
    std::string prompt, entry;
    textsOf(kind, prompt, entry);
    portPrompt_->setLabel(cOxString(prompt));
    portChoice_->clear();
    ports_.clear();
    // The search-all entry takes index 0, so port i of ports_ is entry i + 1. start, pickPort and
    // portLookup all count on this shift.
    portChoice_->pushText(cOxString(entry));
    portChoice_->setChoice(0);
    portPrompt_->setFlagShown(true);
    portChoice_->setFlagShown(true);
    connectionPrompt_->setFlagShown(false);
    editor_->setFlagShown(false);
    portPrompt_->showWidget();
    portChoice_->showWidget();
    connectionPrompt_->hideWidget();
    editor_->hideWidget();
  }
  layOut();
}

// Leaves the result empty while a device scan runs. For serial kinds it first compares the port
// names alone and repeats the previous result if they are unchanged, which spares a full listing
// at every tick. The other kinds are listed each time.
void cZelDeviceScanner::listPorts(std::vector<std::string>& ports) {
  const zel::device_interface_type kind = getKind();
  if (deviceScan_.getFlagRunning()) return;
  if (isSerialKind(kind)) {
    std::set<std::string> inUse;
    mainData_.getSerialPortsAlreadyInUse(inUse);
    std::list<std::string> candidates;
    deviceScan_.portCandidates.getCandidates(candidates);
    std::vector<std::string> names;
    // Ports held by existing connections are left out: with candidates A, B and C and B in use,
    // the names are A and C. Releasing B changes the names and so leads to a new listing.
    for (const std::string& name : candidates)
      if (inUse.count(name) == 0) names.push_back(name);
    // namesListed_ separates "never listed" from "listed and found none"; an empty listedNames_
    // alone could mean either.
    if (namesListed_ && names == listedNames_) {
      ports = ports_;
      return;
    }
    listedNames_ = names;
    namesListed_ = true;
    deviceScan_.portsAlreadyInUse = inUse;
  }
  deviceScan_.createListOfAvailableSerialPorts();
  deviceScan_.getAvailableSerialPorts(ports);
}

// Refreshes the port list without disturbing the user: nothing happens while the list is hidden or
// open, or while a device scan runs, and an unchanged result leaves the widget as it is.
void cZelDeviceScanner::portLookup() {
  if (portChoice_ == nullptr || !portChoice_->getFlagShown() || portChoice_->checkPopupIsShown() ||
      deviceScan_.getFlagRunning())
    return;
  // Read before clearChoice, which empties the list and selects the search-all entry.
  const cOxString remembered = portChoice_->getText();
  std::vector<std::string> fresh;
  listPorts(fresh);
  if (fresh == ports_) return;
  clearChoice();
  ports_ = fresh;
  // Finds the earlier choice again by name. If B was selected and the new ports are A, B and C,
  // entry 2 is selected; if B is gone, the value stays 0 and the search-all entry is selected.
  unsigned selected = 0;
  for (size_t i = 0; i < ports_.size(); ++i) {
    portChoice_->pushText(cOxString(ports_[i]));
    if (selected == 0 && ports_[i] == remembered) selected = static_cast<unsigned>(i + 1);
  }
  portChoice_->setChoice(selected);
}

// Also records the state in enabled_, which is how connect knows that a scan is under way. Each
// path that passes false must therefore lead to a later call with true, through an end report or
// scanRefused.
void cZelDeviceScanner::enable(bool on) {
  zelScannerForms::requestForFormEnabled(on, [this](cZelAction action) { send(std::move(action)); });
  if (portChoice_ != nullptr) portChoice_->enableWidget(on);
  enabled_ = on;
}

void cZelDeviceScanner::changeKind(unsigned action) {
  const cKindRow* row = rowOf(action);
  // A Search kept for the end of a stopped scan, or a connection kept for
  // the first tick, was one of the old kind.
  turns_.dropKept();
  connectionAtStart_.clear();
  scannedConnection_.clear();
  send(cZelAction(zel::act_clear_found_devices));
  // Has to be set before clearChoice, which lays out the form for the new kind. Forgetting the
  // last port and the listed names lets the same port be picked again and forces a fresh listing.
  deviceScan_.expectedInterfaceType = row->kind;
  lastScannedPort_.clear();
  namesListed_ = false;
  clearChoice();
  if (row->portLookup) insertCommandEvent(kPortLookupEvent);
}

// Takes the actions of the surrounding program: a change of kind, Search, interrupt, closing and
// the regular tick.
int cZelDeviceScanner::executeAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_scan_socket_can:
    case zel::act_scan_serial_can:
    case zel::act_scan_serial_ports:
    case zel::act_scan_network_scpi:
    case zel::act_scan_usb_can:
    case zel::act_scan_kind_167:
    case zel::act_scan_kind_168:
    case zel::act_scan_kind_169: changeKind(action.type); break;
    case zel::act_start_search: start(); break;
    case zel::act_interrupt:
    case zel::act_interrupt_search:
      // Dropped before the scans are interrupted; otherwise their end would start the kept Search,
      // although the user wanted everything to stop.
      turns_.dropKept();
      if (deviceScan_.getFlagRunning()) {
        deviceScan_.interrupt();
        send(cZelAction(zel::act_progress_request, std::string("Scan interrupted."), 100LL));
      }
      if (ipScan_.getFlagRunning()) {
        ipScan_.interrupt();
        send(
            cZelAction(zel::act_progress_request, std::string("Network scan interrupted."), 100LL));
      }
      break;
    case zel::act_closing:
      // A connection still waiting for the first tick must not start a scan while the program
      // closes.
      connectionAtStart_.clear();
      endScans(kClosingEndLimitMs);
      break;
    case zel::act_update_tick:
      // std::exchange empties the member before connect runs, so the waiting connection is tried
      // once and not again at each tick.
      if (!connectionAtStart_.empty()) connect(std::exchange(connectionAtStart_, std::string()));
      insertCommandEvent(kPortLookupEvent);
      break;
    default:
      break;
  }
  return 0;
}

// Returns true if the Search was put off, in which case the caller has to leave at once. The
// search is passed as a member function and called again from its beginning, so it reads the
// fields as they are by then, not as they were when it was kept.
bool cZelDeviceScanner::keepSearchWhileScanning(void (cZelDeviceScanner::*search)()) {
  // Both flags are read before anything is stopped, as they decide below which scan to stop and
  // whether to say so. If neither scan runs, the Search can still be kept, but then nothing is
  // stopped or announced.
  const bool device = deviceScan_.getFlagRunning();
  const bool network = ipScan_.getFlagRunning();
  const bool kept = turns_.keepWhileBusy(device || network, [this, search] {
    // Every stopped scan has ended: the Search runs on an idle form.
    enable(true);
    (this->*search)();
  });
  if (!kept) return false;
  if (device) deviceScan_.stop();
  if (network) ipScan_.stop();
  if (device || network)
    send(cZelAction(zel::act_status_message_request, std::string(zelScannerForms::kSearchTakenOverText),
                    std::string(), 1LL));
  return true;
}

// With the editor shown, the scan is started indirectly: handleReturnPressed completes the text,
// the editor reports kCompletedAction to zelVirtualCallBack, and that calls connect. For ports the
// scan is started here.
void cZelDeviceScanner::start() {
  if (keepSearchWhileScanning(&cZelDeviceScanner::start)) return;
  send(cZelAction(zel::act_clear_found_devices));
  if (editorShown()) {
    editor_->handleReturnPressed();
    // A text that completes nothing starts no scan: the Search says why.
    if (editor_->completedAddress().empty())
      scanRefused(zelScannerForms::untakenConnectionReason(std::string(editor_->getText()),
                                                           editor_->defaultNetworkScheme()));
    return;
  }
  const unsigned chosen = portChoice_->getChoice();
  // Only the search-all entry refreshes the list first. For a chosen port a rebuild could shift
  // the entries, and the index already read would then name another port.
  if (chosen == 0) portLookup();
  enable(false);
  std::vector<std::string> ports;
  deviceScan_.getAvailableSerialPorts(ports);
  // Entry 1 means ports[0]. Entry 0, or an index the scan's list no longer reaches, starts a
  // search without a port name, for which interrupting is enabled.
  if (chosen >= 1 && chosen <= ports.size()) {
    startDeviceScan(ports[chosen - 1]);
  } else {
    send(cZelAction(zel::act_enable_interrupt_search, 1LL));
    startDeviceScan(std::string());
  }
}

// Scans a port as soon as it is picked. The search-all entry waits for an explicit Search, and
// picking the last scanned port again does nothing until changeKind clears lastScannedPort_.
void cZelDeviceScanner::pickPort() {
  const unsigned chosen = portChoice_->getChoice();
  if (chosen < 1 || chosen > ports_.size() || ports_[chosen - 1] == lastScannedPort_) return;
  if (keepSearchWhileScanning(&cZelDeviceScanner::pickPort)) return;
  enable(false);
  lastScannedPort_ = ports_[chosen - 1];
  startDeviceScan(lastScannedPort_);
}

// Scans a completed connection if the form is idle. SNMP goes to the network scan; a network SCPI
// connection goes to the device scan as its target.
void cZelDeviceScanner::connect(const std::string& completed) {
  if (!enabled_) {
    // Leaving the field confirms its connection once more: the one being
    // scanned is no news.
    if (completed != scannedConnection_)
      send(cZelAction(zel::act_status_message_request, notScannedWhileScanningText(completed), std::string(), 1LL));
    return;
  }
  enable(false);
  scannedConnection_ = completed;
  if (getKind() == zel::interface_snmp)
    startNetworkScan(completed);
  else
    startDeviceScan(completed);
}

// The caller has already disabled the form, so a scan that does not start must enable it again
// through scanRefused, as no regular end would do so. turns_ is told of the outcome either way,
// because takeEnd later judges end reports by it.
void cZelDeviceScanner::startDeviceScan(const std::string& target) {
  const bool started = deviceScan_.scan(target);
  turns_.recordStart(kDeviceScan, started, !started && deviceScan_.getFlagCompleted());
  if (!started) scanRefused();
}

// Follows startDeviceScan step by step, but adds a reason when the connection itself is what could
// not be scanned.
void cZelDeviceScanner::startNetworkScan(const std::string& connection) {
  const bool started = ipScan_.scan(connection);
  turns_.recordStart(kNetworkScan, started, !started && ipScan_.getFlagCompleted());
  if (!started) scanRefused(networkScanRefusal(connection));
}

void cZelDeviceScanner::scanRefused(const std::string& why) {
  send(zelScannerForms::scanRefusedMessage(why));
  enable(true);
}

// Receives what the form's own widgets report. The editor's completed connection is handled here;
// everything else goes on to callBack_, but only once the application has started, and until then
// the answer is false.
bool cZelDeviceScanner::zelVirtualCallBack(cZelAction& action) {
  if (action.type == cZelConnectionComboBox::kCompletedAction) {
    // The page that shows what a scan finds takes it only once the
    // program has started: the connection waits for the first tick.
    if (checkApplicationIsStarted())
      connect(editor_->completedAddress());
    else
      connectionAtStart_ = editor_->completedAddress();
    return true;
  }
  if (!checkApplicationIsStarted()) return false;
  return callBack_.zelVirtualCallBack(action);
}

void cZelDeviceScanner::on_commandEvent(long id) {
  switch (id) {
    case kKindChoiceEvent: {
      const cOxString text = kindChoice_ != nullptr ? kindChoice_->getText() : cOxString();
      // Finds the action by comparing the entry's text with the names that filled the list,
      // because an index would be wrong when the USB entries are missing.
      for (unsigned action : {165u, 166u, 162u, 163u, 161u, 167u, 168u, 169u})
        if (text == cZelGuiMainData::getConnectionTypeName(action)) {
          cZelAction change(action);
          executeAction(change);
          break;
        }
      break;
    }
    case kPortLookupEvent:
      portLookup();
      break;
    case kPortChoiceEvent:
      pickPort();
      break;
    case kEditorEvent:
      // A second event puts the Return off until the editor's change event has been dealt with,
      // instead of calling back into the editor from within it.
      if (editorShown()) insertCommandEvent(kEditorConnectEvent);
      break;
    case kEditorConnectEvent:
      editor_->handleReturnPressed();
      break;
    default:
      break;
  }
}

// Hands the records to the application data and then treats each device it gets back. Agents from
// the network scan also get a first SNMP read, queued under this form so that
// stopThreadsBeforeQueueCloses can withdraw it.
void cZelDeviceScanner::takeFound(std::vector<cDevice>& records, bool networkScan) {
  zelFoundDevices::adopt(mainData_, records, [&](cDevice& device) {
    if (networkScan) {
      cZelAction read(zel::act_snmp_read);
      // The request carries the device's address; a failure reply brings it back, and
      // sayReadFailed uses it to look the device up.
      read.mDevice = &device;
      mainData_.queueSnmpRequest(this, read, false);
    }
    announceFound(device);
  });
}

// Every agent that answers the probe is listed: without an SNMP transport
// the program cannot tell a crate from another agent.
void cZelDeviceScanner::announceFound(cDevice& device) {
  send(cZelAction(zel::act_found_device, static_cast<long long>(device.mDeviceId)));
  send(cZelAction(zel::act_status_message_request, "Found " + device.getDeviceName() + ".", std::string(), 1LL));
  // Remembered connections return as suggestions in the editor when clearChoice fills its list.
  // Ports and CAN adapters are not remembered here.
  if (device.checkIsSnmpInterface() || cDevice::checkIsSerialNetworkInterface(device.mInterfaceType))
    mainData_.pushPreviouslyConnectedDevice(device.getConnectionAsString());
}

// The device pointer in the reply may be out of date, so it is passed through stillFound and only
// the result is used.
void cZelDeviceScanner::sayReadFailed(const cZelAction& reply) {
  // Nothing to say of an agent a new search has taken off the list.
  if (const cDevice* device = zelScannerForms::stillFound(mainData_, reply.mDevice))
    send(cZelAction(zel::act_status_message_request, zelScannerForms::readFailedText(*device), std::string(),
                    zelScannerForms::kReadFailedSeverity));
}

// Takes the reports of both scans and of the queued SNMP reads. Messages and progress are passed
// on, found records are fetched from the scan that reported them, and an end report enables the
// form.
void cZelDeviceScanner::executeCallBackActionFromThread(cZelAction& action) {
  std::vector<cDevice> records;
  switch (action.type) {
    case zel::act_log_message_request:
    case zel::act_status_message_request:
    case zel::act_progress_request:
    case zel::act_progress_with_interrupt_request: send(action); break;
    case zel::act_crate_message_request:
      // A crate message holds the crate as its first integer and a second value after it. Only the
      // text and that second value go on, so the log entry is tied to no crate.
      send(cZelAction(zel::act_log_message_request, action.getStringArgument(0),
                      action.getIntArgument(1)));
      break;
    case zel::act_found_device:
      ipScan_.getSucceeded(records);
      takeFound(records, true);
      break;
    case zel::act_ip_scan_over:
      // The end of a scan that a new Search took over: the new one runs on.
      if (!turns_.takeEnd(kNetworkScan)) break;
      // An interrupted scan enables the form as well once it has completed, but skips the
      // "complete" text, since executeAction has already reported the interruption.
      if (ipScan_.getFlagCompleted()) enable(true);
      if (!ipScan_.getFlagInterrupted())
        send(cZelAction(zel::act_progress_request, std::string("Network scan complete."), 100LL));
      break;
    case zel::act_snmp_read_failed: sayReadFailed(action); break;
    case zel::act_device_scan_found:
      deviceScan_.getSucceeded(records);
      takeFound(records, false);
      break;
    case zel::act_device_scan_over:
      // Handled like the end of the network scan, with kDeviceScan as the index, so the end of one
      // kind of scan is never counted for the other.
      if (!turns_.takeEnd(kDeviceScan)) break;
      if (deviceScan_.getFlagCompleted()) enable(true);
      if (!deviceScan_.getFlagInterrupted())
        send(cZelAction(zel::act_progress_request, std::string("Scan complete."), 100LL));
      break;
    default:
      break;
  }
}

void cZelDeviceScanner::on_display() { zelDisplayBackground(*this); }

}  // namespace ox3
