#include "app/connections/cZelNetworkCanBusScanner.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/connections/zelFoundDevices.h"
#include "app/connections/zelScannerForms.h"
#include "app/core/zelBackgroundDisplay.h"
#include "gui/framework/cOxBoxSizer.h"

namespace {

// 0 for a text that is not a whole number.
unsigned portOf(const gtkOxSingleLineEdit& field) {
  unsigned long long value = 0;
  if (!field.getText().toUint64(value)) return 0;
  return static_cast<unsigned>(value);
}

}  // namespace

cZelNetworkCanBusScanner::cZelNetworkCanBusScanner(gtkOxWidget* parent, cZelGuiMainData& mainData,
                                                   cZelVirtual& callBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mainData_(mainData),
      callBack_(callBack),
      scan_(*this, mainData) {
  setWidgetLabel("cZelNetworkCanBusScanner");
  auto sizer = std::make_unique<cOxBoxSizer>(3, 2);
  sizer->setGrowableDefaults(false, true);
  sizer->setColIsGrowable(0, false);
  sizer->maxPaddingVer = 0;
  sizer->maxPaddingHor = 20;
  addressCaption_ = new oxTextWidget(this, ox3::cOxString("Network CAN interface IP"));
  sendCaption_ = new oxTextWidget(this, ox3::cOxString("Send port (IP->CAN)"));
  receiveCaption_ = new oxTextWidget(this, ox3::cOxString("Receive port (CAN->IP)"));
  address_ = new gtkOxSingleLineEdit(this, 0);
  sendPort_ = new gtkOxSingleLineEdit(this, 0);
  receivePort_ = new gtkOxSingleLineEdit(this, 0);
  address_->setText(ox3::cOxString("192.168.0.10"));
  sendPort_->setText(ox3::cOxString("10002"));
  receivePort_->setText(ox3::cOxString("10001"));
  for (cOxBoxSizerVirtual* child : std::vector<cOxBoxSizerVirtual*>{
           addressCaption_, address_, sendCaption_, sendPort_, receiveCaption_, receivePort_})
    sizer->addManagedWidget(child);
  setBoxSizer(sizer.release());
  computeMinimumSizeRecursively();
  registerEventHandlers(true, false, false, false, false, false);
}

void cZelNetworkCanBusScanner::stopThreadsBeforeQueueCloses() { endLookup(kDestroyedEndLimitMs); }

void cZelNetworkCanBusScanner::endLookup(unsigned limitMs) {
  turns_.dropKept();
  if (scan_.getFlagRunning()) scan_.endScan(limitMs);
}

void cZelNetworkCanBusScanner::computeMinimumSizeRecursively() {
  zelScannerForms::fitMinimumSizeToSizer(*this);
}

bool cZelNetworkCanBusScanner::zelVirtualCallBack(cZelAction& action) {
  if (!checkApplicationIsStarted()) return false;
  return callBack_.zelVirtualCallBack(action);
}

void cZelNetworkCanBusScanner::enable(bool on) {
  zelScannerForms::requestForFormEnabled(on, [this](cZelAction action) { send(std::move(action)); });
  address_->enableWidget(on);
  sendPort_->enableWidget(on);
  receiveCaption_->enableWidget(on);
  receiveCaption_->redrawRequired(true, false);
}

int cZelNetworkCanBusScanner::executeAction(cZelAction& action) {
  switch (action.type) {
    case zel::act_closing: endLookup(kClosingEndLimitMs); break;
    case zel::act_interrupt:
    case zel::act_interrupt_search:
      turns_.dropKept();
      if (scan_.getFlagRunning()) scan_.interrupt();
      send(cZelAction(zel::act_progress_request, std::string("Newtork CAN lookup interrupted."),
                      100LL));
      break;
    case zel::act_start_search: lookUp(); break;
    default:
      break;
  }
  return 0;
}

void cZelNetworkCanBusScanner::lookUp() {
  const std::string address = address_->getText();
  const unsigned sendPort = portOf(*sendPort_);
  const unsigned receivePort = portOf(*receivePort_);
  const bool running = scan_.getFlagRunning();
  // The field values of the click are looked up once the stopped lookup's thread has ended.
  const bool kept = turns_.keepWhileBusy(
      running, [this, address, sendPort, receivePort] { startLookup(address, sendPort, receivePort); });
  if (!kept) {
    startLookup(address, sendPort, receivePort);
  } else if (running) {
    scan_.stop();
    send(cZelAction(zel::act_status_message_request, std::string(zelScannerForms::kSearchTakenOverText),
                    std::string(), 1LL));
  }
}

void cZelNetworkCanBusScanner::startLookup(const std::string& address, unsigned sendPort,
                                           unsigned receivePort) {
  setExpectedInterfaceType();
  const bool started = scan_.scan(address, sendPort, receivePort);
  // A lookup whose thread could not be made has posted its end all the same.
  turns_.recordStart(kLookup, started, !started);
  if (started) return;
  send(zelScannerForms::scanRefusedMessage());
  enable(true);
}

void cZelNetworkCanBusScanner::executeCallBackActionFromThread(cZelAction& action) {
  const unsigned type = action.type;
  if (type >= zel::act_log_message_request && type <= zel::act_progress_with_interrupt_request) {
    send(action);
  } else if (type == zel::act_crate_message_request) {
    send(cZelAction(zel::act_log_message_request, action.getStringArgument(0),
                    action.getIntArgument(1)));
  } else if (type == zel::act_adapter_scan_found) {
    std::vector<decltype(zelFoundDevices::recordOf(&scan_))> records;
    scan_.getSucceeded(records);
    zelFoundDevices::adopt(mainData_, records, [this](ox3::cDevice& device) {
      send(cZelAction(zel::act_found_device, static_cast<long long>(device.mDeviceId)));
      send(cZelAction(zel::act_status_message_request, "Found " + device.getDeviceName() + ".",
                      std::string(), 1LL));
    });
  } else if (type == zel::act_adapter_scan_over) {
    // The end of a lookup that a new Search took over: the new one runs on.
    if (!turns_.takeEnd(kLookup)) return;
    if (scan_.getFlagCompleted()) enable(true);
    if (!scan_.getFlagInterrupted())
      send(cZelAction(zel::act_progress_request, std::string("Network CAN lookup complete."),
                      100LL));
  }
}

void cZelNetworkCanBusScanner::on_display() { zelDisplayBackground(*this); }
