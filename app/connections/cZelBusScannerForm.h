#ifndef OX_APP_CONNECTIONS_CZELBUSSCANNERFORM_H
#define OX_APP_CONNECTIONS_CZELBUSSCANNERFORM_H

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/connections/zelFoundDevices.h"
#include "app/connections/zelScannerForms.h"
#include "app/core/cZelGuiMainData.h"
#include "app/core/zelBackgroundDisplay.h"
#include "devices/scan/cScannerThread.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/widgets/oxWidgetInstances.h"

// What the members of the bus scanner family differ in.
struct cZelBusScannerTraits {
  const char* caption;
  const char* searchAllEntry;
  unsigned foundAction;       // 238 or 241
  unsigned overAction;        // 239 or 242
  unsigned portsReadyAction;  // 240 or 243
  bool portsInUseOnLookup;    // the registry's ports left out of the listing
  bool portsInUseOnPick;
  bool portsInUseOnStart;
  bool expectsSerialKind;     // 18, or 151 in the amplifier edition
  bool clearsScpiOption;      // in the Quarn ZOZ/ZUZ edition
  bool appliesPortListAtOnce;
};

// A small panel with which the user searches one kind of bus: a caption, a
// choice of the bus's ports (entry 0 searches all) and the scan object,
// whose thread reports through the form's thread queue. The form starts
// and interrupts the scan, keeps the port list current and turns found
// records into found devices of the registry, announced to the page.
//
// Always used as cZelVirtualWithTreadQueue<form>; GUI thread only. While
// the application's started mark is clear the form sends nothing.
template <class Scan>
class cZelBusScannerForm : public gtkOxWidget, public cZelVirtual {
 public:
  static constexpr long kPortLookupEvent = 20221;
  static constexpr long kPortChoiceEvent = 20444;

  ~cZelBusScannerForm() override { stopThreadsBeforeQueueCloses(); }

  // 73 stops, 88 and 337 interrupt, 336 starts (a running scan is stopped
  // at once and the new one starts, said in a line); 0 for every action.
  int executeAction(cZelAction& action);
  // On the GUI thread, what the scan thread posted.
  void executeCallBackActionFromThread(cZelAction& action);
  // Forwards to the page while the application has started; false otherwise.
  bool zelVirtualCallBack(cZelAction& action) override;
  bool checkApplicationIsStarted() const { return mainData_.mFlagStarted; }

  // Interrupts a running scan and waits at most 100 ms before cancelling
  // it; the thread queue calls it before its own members go.
  void stopThreadsBeforeQueueCloses() {
    zelScannerForms::stopScan(scan_, 100);
  }

  void enable(bool on);
  void portLookup();
  void computeMinimumSizeRecursively();
  void on_commandEvent(long id) override;
  void on_display() override;

  Scan& getScan() { return scan_; }
  gtkOxChoice& getPortChoice() { return *choice_; }

 protected:
  cZelBusScannerForm(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack,
                     const cZelBusScannerTraits& traits);

 private:
  void send(cZelAction action) {
    if (checkApplicationIsStarted()) callBack_.zelVirtualCallBack(action);
  }
  void getPorts(std::vector<std::string>& ports) {
    if constexpr (requires { scan_.getAvailableSerialPorts(ports); })
      scan_.getAvailableSerialPorts(ports);
    else
      scan_.getAvailableCanBusPorts(ports);
  }
  void rebuildPorts() {
    if constexpr (requires { scan_.createListOfAvailableSerialPorts(); })
      scan_.createListOfAvailableSerialPorts();
    else
      scan_.createListOfAvailableCanBusPorts();
  }
  void fillPortsInUse() {
    if constexpr (requires { scan_.portsAlreadyInUse; })
      mainData_.getSerialPortsAlreadyInUse(scan_.portsAlreadyInUse);
  }
  void setKind() {
    if constexpr (requires { scan_.expectedInterfaceType; })
      if (traits_.expectsSerialKind)
        scan_.expectedInterfaceType =
            mainData_.mFlagUsedInVorlekControl ? zel::interface_do51r : zel::interface_serial_port;
  }
  void takeFound();
  // Stops a running scan at once, its probe included, and says so; then
  // reaps the ended thread.
  void takeOverRunningScan();
  // Starts the scan of the port, or of every port when empty.
  void startScan(const std::string& port);

  cZelGuiMainData& mainData_;
  cZelVirtual& callBack_;
  const cZelBusScannerTraits& traits_;
  oxTextWidget* caption_;  // children of the widget
  gtkOxChoice* choice_;
  Scan scan_;
  // End notices still to come, one per scan started: only the last one is
  // the running scan's.
  unsigned endsAwaited_ = 0;
};

#include "app/connections/cZelBusScannerForm.inl"

#endif  // OX_APP_CONNECTIONS_CZELBUSSCANNERFORM_H
