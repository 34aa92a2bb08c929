#include "app/connections/cZelConnectionsCommand.h"

#include <memory>
#include <string>
#include <vector>

#include "app/connections/zelFoundDevices.h"
#include "app/connections/zelScannerForms.h"
#include "app/connections/zelSnmpRangeFields.h"
#include "app/core/zelBackgroundDisplay.h"
#include "gui/framework/cOxBoxSizer.h"

cZelConnectionsCommand::cZelConnectionsCommand(gtkOxWidget* parent, cZelGuiMainData& mainData,
                                               cZelVirtual& callBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mainData_(mainData),
      callBack_(callBack),
      scan_(*this) {
  setWidgetLabel("cZelConnectionsCommand");
  auto sizer = std::make_unique<cOxBoxSizer>(2, 4);
  sizer->setGrowableDefaults(false, true);
  sizer->setColIsGrowable(0, false);
  sizer->setColIsGrowable(2, false);
  sizer->maxPaddingVer = 0;
  sizer->maxPaddingHor = 5;
  firstCaption_ = new oxTextWidget(this, ox3::cOxString("First Ip Address"));
  lastCaption_ = new oxTextWidget(this, ox3::cOxString("Last Ip Address"));
  communityCaption_ = new oxTextWidget(this, ox3::cOxString("SNMP Community"));
  portCaption_ = new oxTextWidget(this, ox3::cOxString("SNMP Port"));
  first_ = new gtkOxSingleLineEdit(this, 0);
  last_ = new gtkOxSingleLineEdit(this, 0);
  community_ = new gtkOxSingleLineEdit(this, 0);
  port_ = new gtkOxSingleLineEdit(this, 0);
  for (cOxBoxSizerVirtual* child : std::vector<cOxBoxSizerVirtual*>{
           firstCaption_, first_, lastCaption_, last_, portCaption_, port_, communityCaption_, community_})
    sizer->addManagedWidget(child);
  setBoxSizer(sizer.release());
  computeMinimumSizeRecursively();
  registerEventHandlers(true, false, false, false, false, false);
  configurationChanged();
}

void cZelConnectionsCommand::tell(cZelAction action) { callBack_.zelVirtualCallBack(action); }

void cZelConnectionsCommand::stopThreadsBeforeQueueCloses() {
  mainData_.removeAllSnmpRequests(this);
  turns_.dropKept();
  if (scan_.getFlagRunning()) scan_.endScan(kDestroyedEndLimitMs);
}

void cZelConnectionsCommand::configurationChanged() {
  first_->setText(ox3::cOxString(mainData_.mScanFirstAddress));
  last_->setText(ox3::cOxString(mainData_.mScanLastAddress));
  community_->setText(ox3::cOxString(mainData_.mSnmpCommunity));
  port_->setText(ox3::cOxString(std::to_string(mainData_.mSnmpPort)));
}

void cZelConnectionsCommand::computeMinimumSizeRecursively() {
  int width = 1, height = 1;
  if (cOxBoxSizer* sizer = getBoxSizer()) sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(width + kExtraWidth, height);
}

void cZelConnectionsCommand::enableFields(bool on) {
  for (gtkOxSingleLineEdit* field : {first_, last_, community_, port_}) field->enableWidget(on);
}

int cZelConnectionsCommand::executeAction(cZelAction& action) {
  if (action.type == zel::act_start_search) {
    start();
  } else if (action.type == zel::act_interrupt_search) {
    turns_.dropKept();
    scan_.interrupt();
    enableFields(true);
  }
  return 0;
}

namespace {

constexpr long long kRefusalSeverity = 2;

}  // namespace

void cZelConnectionsCommand::start() {
  ox3::cIpScan::cRange range;
  const std::string fault = zelSnmpRangeFields::read(
      {first_->getText(), last_->getText(), port_->getText(), community_->getText()}, range);
  if (!fault.empty()) {
    tell(cZelAction(zel::act_status_message_request, fault, std::string(), kRefusalSeverity));
    return;
  }
  mainData_.mScanFirstAddress = range.firstAddress;
  mainData_.mScanLastAddress = range.lastAddress;
  mainData_.mSnmpCommunity = range.community;
  mainData_.mSnmpPort = range.port;
  mainData_.mFlagOptionsChanged = true;
  if (keepWhileScanning(range)) return;
  startScan(range);
}

bool cZelConnectionsCommand::keepWhileScanning(const ox3::cIpScan::cRange& range) {
  const bool running = scan_.getFlagRunning();
  // The range of the click is scanned, whatever the fields hold by then.
  if (!turns_.keepWhileBusy(running, [this, range] { startScan(range); })) return false;
  enableFields(false);
  if (running) {
    scan_.stop();
    tell(cZelAction(zel::act_status_message_request, std::string(zelScannerForms::kSearchTakenOverText),
                    std::string(), 1LL));
  }
  return true;
}

void cZelConnectionsCommand::startScan(const ox3::cIpScan::cRange& range) {
  callBack_.zelVirtualCallBack(zel::act_clear_found_devices);
  callBack_.zelVirtualCallBack(zel::act_enable_start_search, 0);
  callBack_.zelVirtualCallBack(zel::act_enable_interrupt_search, 1);
  const bool started = scan_.scan(range.firstAddress, range.lastAddress, range.port, range.community);
  // A scan whose thread could not be made has posted its end all the same.
  turns_.recordStart(kRangeScan, started, !started && scan_.getFlagCompleted());
  if (!started) {
    tell(cZelAction(zel::act_status_message_request, "Scan could not be started.", std::string(),
                    3LL));
    callBack_.zelVirtualCallBack(zel::act_enable_start_search, 1);
    callBack_.zelVirtualCallBack(zel::act_enable_interrupt_search, 0);
    enableFields(true);
    return;
  }
  enableFields(false);
  tell(cZelAction(zel::act_status_message_request, "Staring SNMP port scan ...", std::string(),
                  1LL));
}

void cZelConnectionsCommand::scanEnded() {
  // The end of a scan that a new Start took over: the new one runs on.
  if (!turns_.takeEnd(kRangeScan)) return;
  scan_.getFlagCompleted();
  callBack_.zelVirtualCallBack(zel::act_enable_start_search, 1);
  callBack_.zelVirtualCallBack(zel::act_enable_interrupt_search, 0);
  if (scan_.getFlagInterrupted())
    tell(cZelAction(zel::act_status_message_request, "SNMP port scan interrupted.", std::string(),
                    2LL));
  else
    tell(cZelAction(zel::act_status_message_request, "SNMP port scan completed.", std::string(),
                    1LL));
  enableFields(true);
}

void cZelConnectionsCommand::executeCallBackActionFromThread(cZelAction& action) {
  if (action.type == zel::act_ip_scan_over) {
    scanEnded();
  } else if (action.type == zel::act_found_device) {
    std::vector<ox3::cDevice> records;
    scan_.getSucceeded(records);
    // Every agent that answers the probe is listed: without an SNMP
    // transport the program cannot tell a crate from another agent.
    zelFoundDevices::adopt(mainData_, records, [this](ox3::cDevice& device) {
      cZelAction read(zel::act_snmp_read);
      read.mDevice = &device;
      mainData_.queueSnmpRequest(this, read, false);
      callBack_.zelVirtualCallBack(zel::act_found_device, static_cast<int>(device.mDeviceId));
    });
  } else if (action.type == zel::act_snmp_read_succeeded) {
    callBack_.zelVirtualCallBack(action);
  } else if (action.type == zel::act_snmp_read_failed) {
    // Nothing to say of an agent a new scan has taken off the list.
    if (const ox3::cDevice* device = zelScannerForms::stillFound(mainData_, action.mDevice))
      tell(cZelAction(zel::act_status_message_request, zelScannerForms::readFailedText(*device), std::string(),
                      zelScannerForms::kReadFailedSeverity));
  }
}

void cZelConnectionsCommand::on_display() { zelDisplayBackground(*this); }
