#ifndef OX_APP_CONNECTIONS_CZELDEVICESCANNER_H
#define OX_APP_CONNECTIONS_CZELDEVICESCANNER_H

#include <set>
#include <string>
#include <vector>

#include "app/connections/cZelConnectionLineEdit.h"
#include "app/connections/zelScannerForms.h"
#include "app/core/cZelGuiMainData.h"
#include "devices/scan/cDeviceScan.h"
#include "devices/scan/cIpScan.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxChoice.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

namespace ox3 {

// The form through which the user chooses a connection kind and finds the
// devices reachable over it: a port choice for the port-based kinds, the
// connection editor (complete-only) for the SNMP and network SCPI kinds.
// It runs the combined device scan and the network scan in their own
// threads and turns every device they identify into a found device of the
// registry, announced to the page.
//
// Idle or scanning: every start disables the form and only the scan's end
// report makes it idle again; a scan that refuses to start ends at once.
// The periodic port lookup lists names only and rebuilds the choice only
// when the set of ports changed.
//
// Always used as cZelVirtualWithTreadQueue<form>; GUI thread only.
class cZelDeviceScanner : public gtkOxWidget, public cZelVirtual {
 public:
  static constexpr long kPortLookupEvent = 20221;
  static constexpr long kPortChoiceEvent = 20444;
  static constexpr long kKindChoiceEvent = 20445;
  static constexpr long kEditorEvent = 20446;
  static constexpr long kEditorConnectEvent = 20450;

  cZelDeviceScanner(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack);
  ~cZelDeviceScanner() override { stopThreadsBeforeQueueCloses(); }

  void clearChoice();
  void portLookup();
  void enable(bool on);
  // Kinds 161 to 169, 336 start, 337 and 88 interrupt, 73 stop, 276 tick;
  // 0 for every action. A start while a scan runs stops that scan at once,
  // says so, and starts its own once the stopped scan's thread has ended.
  int executeAction(cZelAction& action);
  void on_commandEvent(long id) override;
  // The editor's connect request (35); the rest goes to the page. A
  // connection confirmed before the program has started is scanned at the
  // first tick (276), unless the kind changes or the form closes first.
  bool zelVirtualCallBack(cZelAction& action) override;
  void executeCallBackActionFromThread(cZelAction& action);
  bool checkApplicationIsStarted() const { return mainData_.mFlagStarted; }
  // Withdraws this form's queued SNMP reads, then stops the running scans
  // and waits at most 100 ms for each before cancelling it.
  void stopThreadsBeforeQueueCloses();
  void on_display() override;

  zel::device_interface_type getKind() const { return deviceScan_.expectedInterfaceType; }
  bool getFlagEnabled() const { return enabled_; }
  gtkOxChoice* getKindChoice() { return kindChoice_; }
  gtkOxChoice& getPortChoice() { return *portChoice_; }
  cZelConnectionComboBox& getEditor() { return *editor_; }
  cDeviceScan& getDeviceScan() { return deviceScan_; }
  cIpScan& getNetworkScan() { return ipScan_; }

 private:
  void send(cZelAction action) {
    if (checkApplicationIsStarted()) callBack_.zelVirtualCallBack(action);
  }
  void changeKind(unsigned action);
  bool editorShown() const;
  void start();
  void pickPort();
  // Scans a connection the editor completed. While a scan runs, one other
  // than the scan's own is not scanned, and a line naming it says so.
  void connect(const std::string& completed);
  // A Search (search) while a scan runs, or while a stopped scan's end is
  // still to come, stops the running scans at once, their probes included,
  // says so in a line and is kept for the last of their ends; true then.
  bool keepSearchWhileScanning(void (cZelDeviceScanner::*search)());
  // Drops a kept Search, then stops the running scans and waits at most
  // limitMs for each before cancelling it.
  void endScans(unsigned limitMs);
  // Starts a scan; one that refuses ends at once as a failed scan.
  void startDeviceScan(const std::string& target);
  void startNetworkScan(const std::string& connection);
  void scanRefused(const std::string& why = std::string());
  // Every new record is listed as found, said ("Found <name>.") and, for
  // SNMP and network modules, remembered; a found SNMP agent also gets its
  // first read queued, whose reply is not waited for.
  void takeFound(std::vector<cDevice>& records, bool networkScan);
  void announceFound(cDevice& device);
  // A failed first read of a found agent: "Reading from
  // snmp://<address>:<port> failed."
  void sayReadFailed(const cZelAction& reply);
  void layOut();
  // The ports of the current kind, without those of registered devices.
  // Serial ports are opened for the UART test only when their names
  // changed since the last listing.
  void listPorts(std::vector<std::string>& ports);

  cZelGuiMainData& mainData_;
  cZelVirtual& callBack_;
  oxTextWidget* kindLabel_ = nullptr;  // children of the widget; the kind
  gtkOxChoice* kindChoice_ = nullptr;  // row only in the Tuvo LV|HV edition
  oxTextWidget* portPrompt_ = nullptr;
  gtkOxChoice* portChoice_ = nullptr;
  oxTextWidget* connectionPrompt_ = nullptr;
  cZelConnectionComboBox* editor_ = nullptr;
  cDeviceScan deviceScan_;
  cIpScan ipScan_;
  bool enabled_ = true;
  std::string connectionAtStart_;  // confirmed before the program started; empty: none
  std::string scannedConnection_;  // of the form's last scan of a confirmed connection
  std::string lastScannedPort_;
  std::vector<std::string> ports_;
  std::vector<std::string> listedNames_;  // serial port names of the last UART test
  bool namesListed_ = false;
  static constexpr unsigned kDeviceScan = 0;  // the scans' indices in turns_
  static constexpr unsigned kNetworkScan = 1;
  static constexpr unsigned kClosingEndLimitMs = 1000;
  static constexpr unsigned kDestroyedEndLimitMs = 100;
  zelScannerForms::cScanTurns turns_;
};

}  // namespace ox3

#endif  // OX_APP_CONNECTIONS_CZELDEVICESCANNER_H
