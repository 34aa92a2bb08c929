#ifndef OX_APP_CONNECTIONS_CZELNETWORKCANBUSSCANNER_H
#define OX_APP_CONNECTIONS_CZELNETWORKCANBUSSCANNER_H

#include <string>

#include "app/connections/zelScannerForms.h"
#include "app/core/cZelGuiMainData.h"
#include "devices/scan/cNetworkCanBusScan.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

// The bus scanner form for a network CAN gateway: the gateway's address
// and its two UDP ports in place of a port list. Action 336 looks up the
// one device behind the gateway with the field values of that moment;
// nothing is checked and nothing is disabled during the lookup.
//
// Always used as cZelVirtualWithTreadQueue<form>; GUI thread only. While
// the application's started mark is clear the form sends nothing.
class cZelNetworkCanBusScanner : public gtkOxWidget, public cZelVirtual {
 public:
  static constexpr zel::device_interface_type kNetworkCanKind = zel::interface_network_can;

  cZelNetworkCanBusScanner(gtkOxWidget* parent, cZelGuiMainData& mainData, cZelVirtual& callBack);
  ~cZelNetworkCanBusScanner() override { stopThreadsBeforeQueueCloses(); }

  // 73 stops, 88 and 337 interrupt, 336 looks up (a running lookup is
  // stopped at once, said in a line, and the new one starts once its thread
  // has ended); 0 for every action.
  int executeAction(cZelAction& action);
  void executeCallBackActionFromThread(cZelAction& action);
  bool zelVirtualCallBack(cZelAction& action) override;
  bool checkApplicationIsStarted() const { return mainData_.mFlagStarted; }
  // Stops a running lookup and waits at most 100 ms before cancelling it.
  void stopThreadsBeforeQueueCloses();

  void enable(bool on);
  void portLookup() {}
  void setExpectedInterfaceType() { scan_.expectedInterfaceType = kNetworkCanKind; }
  void computeMinimumSizeRecursively();
  void on_commandEvent(long) override {}
  void on_display() override;

  gtkOxSingleLineEdit& getAddressField() { return *address_; }
  gtkOxSingleLineEdit& getSendPortField() { return *sendPort_; }
  gtkOxSingleLineEdit& getReceivePortField() { return *receivePort_; }
  ox3::cNetworkCanBusScan& getScan() { return scan_; }

 private:
  void send(cZelAction action) {
    if (checkApplicationIsStarted()) callBack_.zelVirtualCallBack(action);
  }
  // A lookup while one runs stops that one at once, says so, and is kept
  // for its end.
  void lookUp();
  void startLookup(const std::string& address, unsigned sendPort, unsigned receivePort);
  // Drops a kept lookup, then stops a running one and waits at most
  // limitMs before cancelling it.
  void endLookup(unsigned limitMs);

  static constexpr unsigned kClosingEndLimitMs = 1000;
  static constexpr unsigned kDestroyedEndLimitMs = 100;
  static constexpr unsigned kLookup = 0;  // the lookup's index in turns_

  cZelGuiMainData& mainData_;
  cZelVirtual& callBack_;
  oxTextWidget* addressCaption_;  // children of the widget
  oxTextWidget* sendCaption_;
  oxTextWidget* receiveCaption_;
  gtkOxSingleLineEdit* address_;
  gtkOxSingleLineEdit* sendPort_;
  gtkOxSingleLineEdit* receivePort_;
  ox3::cNetworkCanBusScan scan_;
  zelScannerForms::cScanTurns turns_;
};

#endif  // OX_APP_CONNECTIONS_CZELNETWORKCANBUSSCANNER_H
