#ifndef OX_APP_CONNECTIONS_CZELRESTOREDEVICESDIALOG_H
#define OX_APP_CONNECTIONS_CZELRESTOREDEVICESDIALOG_H

#include "devices/zel/cZelVirtual.h"
#include "gui/backend/cOxDialogMain.h"

class cZelGuiMainData;

// Asked at start when the last run's devices are not reconnected
// automatically: lists their connections; "Reconnect" sends the restore
// request (246) to the call-back, "Cancel" sends nothing.
class cZelRestoreDevicesDialog : public cOxDialogMain {
 public:
  static constexpr long kReconnect = 10113;
  static constexpr long kCancel = 10114;

  explicit cZelRestoreDevicesDialog(gtkOxWidget* dialog) : cOxDialogMain(dialog) {}

  void createDialog(cZelGuiMainData& data, cZelVirtual& callBack);
  void on_commandEvent(long id) override;

 private:
  cZelVirtual* mCallBack = nullptr;
};

#endif  // OX_APP_CONNECTIONS_CZELRESTOREDEVICESDIALOG_H
