#ifndef OX_APP_CONNECTIONS_CZELCONNECTDIALOG_H
#define OX_APP_CONNECTIONS_CZELCONNECTDIALOG_H

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/cOxDialogMain.h"
#include "gui/backend/gtkGenericDialog.h"

class cZelGuiMainData;
class cZelGenericPage;

namespace zelConnectDialog {

// The contents of the "Connect" dialog: the connections page alone, whose
// requests pass on to the caller's call-back. Closing (the page's "Close"
// act_close_connect_dialog, or the window's title bar) first interrupts the scan of the
// page's visible form; the forms stop their threads when they go.
class cZelConnect : public cOxDialogMain, public cZelVirtual {
 public:
  static constexpr long kMinimumWidth = 500;
  static constexpr long kMinimumHeight = 350;

  // mainData and callBack must outlive the dialog.
  cZelConnect(gtkGenericDialog* dialog, cZelGuiMainData& mainData, cZelVirtual& callBack);

  // 262 closes the dialog (answer false); the rest goes to the call-back.
  bool zelVirtualCallBack(cZelAction& action) override;
  using cZelVirtual::zelVirtualCallBack;
  // Interrupts the visible form's scan; always true.
  bool on_close() override;
  void on_commandEvent(long) override {}

  cZelGenericPage* getPage() const { return page_; }

 private:
  cZelVirtual& callBack_;
  cZelGenericPage* page_ = nullptr;  // a child of the contents
};

}  // namespace zelConnectDialog

// A modal window titled "Connect" hosting the connections page outside the
// notebook. The opener creates it, calls createDialog, runs it with
// showDialogModal and deletes it afterwards.
class cZelConnectDialog : public gtkGenericDialog {
 public:
  explicit cZelConnectDialog(gtkOxWidget* parent) : gtkGenericDialog(parent) {}

  void createDialog(cZelGuiMainData& mainData, cZelVirtual& callBack);
  // Null before createDialog.
  zelConnectDialog::cZelConnect* getConnectContents() const { return contents_; }

 private:
  zelConnectDialog::cZelConnect* contents_ = nullptr;  // a child of the dialog
};

#endif  // OX_APP_CONNECTIONS_CZELCONNECTDIALOG_H
