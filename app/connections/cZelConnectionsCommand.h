#ifndef OX_APP_CONNECTIONS_CZELCONNECTIONSCOMMAND_H
#define OX_APP_CONNECTIONS_CZELCONNECTIONSCOMMAND_H

#include "app/connections/zelScannerForms.h"
#include "app/core/cZelGuiMainData.h"
#include "devices/scan/cIpScan.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

// The form with which the user scans a range of IPv4 addresses for SNMP
// crates: first and last address, port and community, kept in the
// application data's scan settings. Every agent that answers the scan's
// probe becomes a found device of the registry and is listed as found at
// once, followed by a first SNMP read on the execution queue whose success
// is passed on and whose failure is said ("Reading from
// snmp://<address>:<port> failed.").
// A start that cannot run (no valid port, or a scan whose thread cannot be
// made) leaves the form idle and says why. A Start while a scan runs asks
// that scan to stop, says so ("New search started: the running scan was
// stopped.") and scans the range it was given once the stopped scan's end
// report has come: the window waits for no scan thread and cancels none.
//
// Always used as cZelVirtualWithTreadQueue<form>; GUI thread only.
class cZelConnectionsCommand : public gtkOxWidget, public cZelVirtual {
 public:
  static constexpr long kExtraWidth = 200;

  cZelConnectionsCommand(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack);
  ~cZelConnectionsCommand() override { stopThreadsBeforeQueueCloses(); }

  // The scan settings of the application data into the four fields.
  void configurationChanged();
  // 336 starts, 337 interrupts (a kept Start is dropped); 0 for every action.
  int executeAction(cZelAction& action);
  void executeCallBackActionFromThread(cZelAction& action);
  bool zelVirtualCallBack(cZelAction& action) override { return callBack_.zelVirtualCallBack(action); }
  bool checkApplicationIsStarted() const { return mainData_.mFlagStarted; }
  // Withdraws this form's queued SNMP reads and drops a kept Start, then
  // interrupts a running scan and waits at most 100 ms before cancelling it.
  void stopThreadsBeforeQueueCloses();

  // The sizer's minimum, kExtraWidth wider.
  void computeMinimumSizeRecursively();
  void on_display() override;

  gtkOxSingleLineEdit& getFirstAddressField() { return *first_; }
  gtkOxSingleLineEdit& getLastAddressField() { return *last_; }
  gtkOxSingleLineEdit& getCommunityField() { return *community_; }
  gtkOxSingleLineEdit& getPortField() { return *port_; }
  ox3::cIpScan& getScan() { return scan_; }

 private:
  void enableFields(bool on);
  void tell(cZelAction action);
  // Reads and checks the fields, stores them as the scan settings and scans
  // them, at once or after the running scan.
  void start();
  // A Start while a scan runs, or while a stopped scan's end report is
  // still to come: the running scan is asked to stop, that is said, and
  // the range is kept for the end report; true then.
  bool keepWhileScanning(const ox3::cIpScan::cRange& range);
  void startScan(const ox3::cIpScan::cRange& range);
  void scanEnded();

  cZelGuiMainData& mainData_;
  cZelVirtual& callBack_;
  oxTextWidget* firstCaption_;  // children of the widget
  oxTextWidget* lastCaption_;
  oxTextWidget* communityCaption_;
  oxTextWidget* portCaption_;
  gtkOxSingleLineEdit* first_;
  gtkOxSingleLineEdit* last_;
  gtkOxSingleLineEdit* community_;
  gtkOxSingleLineEdit* port_;
  static constexpr unsigned kDestroyedEndLimitMs = 100;
  static constexpr unsigned kRangeScan = 0;  // the scan's index in turns_
  ox3::cIpScan scan_;
  zelScannerForms::cScanTurns turns_;
};

#endif  // OX_APP_CONNECTIONS_CZELCONNECTIONSCOMMAND_H
