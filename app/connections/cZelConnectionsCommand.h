#ifndef OX_APP_CONNECTIONS_CZELCONNECTIONSCOMMAND_H
#define OX_APP_CONNECTIONS_CZELCONNECTIONSCOMMAND_H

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
// A start that cannot run (no valid port, or a scan that refuses to start)
// leaves the form idle and says why.
//
// Always used as cZelVirtualWithTreadQueue<form>; GUI thread only.
class cZelConnectionsCommand : public gtkOxWidget, public cZelVirtual {
 public:
  static constexpr long kExtraWidth = 200;

  cZelConnectionsCommand(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack);
  ~cZelConnectionsCommand() override { stopThreadsBeforeQueueCloses(); }

  // The scan settings of the application data into the four fields.
  void configurationChanged();
  // 336 starts, 337 interrupts; 0 for every action.
  int executeAction(cZelAction& action);
  void executeCallBackActionFromThread(cZelAction& action);
  bool zelVirtualCallBack(cZelAction& action) override { return callBack_.zelVirtualCallBack(action); }
  bool checkApplicationIsStarted() const { return mainData_.mFlagStarted; }
  // Withdraws this form's queued SNMP reads, then interrupts a running
  // scan and waits at most 100 ms before cancelling it.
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
  void start();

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
  ox3::cIpScan scan_;
};

#endif  // OX_APP_CONNECTIONS_CZELCONNECTIONSCOMMAND_H
