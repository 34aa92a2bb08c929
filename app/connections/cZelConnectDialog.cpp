#include "app/connections/cZelConnectDialog.h"

#include <algorithm>

#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPage.h"
#include "gui/framework/cOxBoxSizer.h"

namespace zelConnectDialog {

namespace {
constexpr zel::zel_page_type kConnectionsPage = zel::page_connect_dialog;
constexpr unsigned kCloseRequest = zel::act_close_connect_dialog;
constexpr unsigned kInterrupt = 337;
}  // namespace

cZelConnect::cZelConnect(gtkGenericDialog* dialog, cZelGuiMainData& mainData, cZelVirtual& callBack)
    : cOxDialogMain(dialog), callBack_(callBack) {
  page_ = new cZelGenericPage(this, mainData, *this, kConnectionsPage, 0);
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->setOffset(0, 0, 0, 0);
  sizer->addManagedWidget(page_);
  setBoxSizer(sizer);
  page_->computeMinimumSizeRecursively();
  int width = 0, height = 0;
  sizer->computeMinimumSize(width, height, false);
  setWidgetMinimumSize(std::max<int>(width, kMinimumWidth), std::max<int>(height, kMinimumHeight));
}

bool cZelConnect::zelVirtualCallBack(cZelAction& action) {
  if (action.type == kCloseRequest) {
    on_close();
    closeDialog();
    return false;
  }
  return callBack_.zelVirtualCallBack(action);
}

bool cZelConnect::on_close() {
  if (page_ != nullptr) {
    cZelAction interrupt(kInterrupt);
    page_->executeAction(interrupt);
  }
  return true;
}

}  // namespace zelConnectDialog

void cZelConnectDialog::createDialog(cZelGuiMainData& mainData, cZelVirtual& callBack) {
  contents_ = new zelConnectDialog::cZelConnect(this, mainData, callBack);
  setContents("Connect", contents_);
}
