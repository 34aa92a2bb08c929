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
  // at once, said in a line, and the new one starts once the stopped scan's
  // thread has ended); 0 for every action.
  int executeAction(cZelAction& action);
  // On the GUI thread, what the scan thread posted.
  void executeCallBackActionFromThread(cZelAction& action);
  // Forwards to the page while the application has started; false otherwise.
  bool zelVirtualCallBack(cZelAction& action) override;
  bool checkApplicationIsStarted() const { return mainData_.mFlagStarted; }

  // Stops a running scan and waits at most 100 ms before cancelling it;
  // the thread queue calls it before its own members go.
  void stopThreadsBeforeQueueCloses() { endScan(kDestroyedEndLimitMs); }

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
  // The Search (336) and the pick of a port (20444).
  void search();
  void pickPort();
  // A Search (search) while the scan runs, or while a stopped scan's end
  // is still to come, stops the running scan at once, its probe included,
  // says so in a line and is kept for that end; true then. The port list
  // and the ports in use must not change under a running scan.
  bool keepSearchWhileScanning(void (cZelBusScannerForm::*search)());
  // Drops a kept Search, then stops a running scan and waits at most
  // limitMs before cancelling it.
  void endScan(unsigned limitMs);
  // Starts the scan of the port, or of every port when empty; a scan that
  // cannot start is said and gives the form back at once.
  void startScan(const std::string& port);

  static constexpr unsigned kClosingEndLimitMs = 1000;
  static constexpr unsigned kDestroyedEndLimitMs = 100;
  static constexpr unsigned kPortScan = 0;  // the scan's index in turns_

  cZelGuiMainData& mainData_;
  cZelVirtual& callBack_;
  const cZelBusScannerTraits& traits_;
  oxTextWidget* caption_;  // children of the widget
  gtkOxChoice* choice_;
  Scan scan_;
  zelScannerForms::cScanTurns turns_;
};

#include "app/connections/cZelBusScannerForm.inl"

#endif  // OX_APP_CONNECTIONS_CZELBUSSCANNERFORM_H
