#ifndef OX_APP_VIEWS_CZELDEVICESTATUS_H
#define OX_APP_VIEWS_CZELDEVICESTATUS_H

#include <string>

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"

class cZelGuiMainData;
class cZelFlagSpreadSheet;
namespace zelGenericPageImpl {
class cText;
}

namespace zelDeviceStatus {

// The status page's single page: a "Status Flags" label above one flag
// table, the label naming what the table shows. Requests of the table pass
// through unchanged to the status page's call-back. GUI thread only; the
// main data and the call-back outlive the page.
class cMainPage : public gtkOxWidget, public cZelVirtual {
 public:
  cMainPage(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack);

  // The flag table's answer. The label follows the table's first title
  // ("Status Flags" when it is empty); the page is laid out again only when
  // the label's minimum size changed.
  bool executeAction(cZelAction& action);
  const std::string& getStatusDeviceName() const;

  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction& action) override { return callBack_.zelVirtualCallBack(action); }

  zelGenericPageImpl::cText* getLabel() const { return label_; }
  cZelFlagSpreadSheet* getFlagTable() const { return table_; }
  void on_display() override;

 private:
  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  zelGenericPageImpl::cText* label_;
  cZelFlagSpreadSheet* table_;
};

}  // namespace zelDeviceStatus

// A small frame around one flag table (through its main page); no page of
// the application shows it. Until createPage it holds nothing: actions
// answer false and the device name is empty.
class cZelDeviceStatus : public gtkOxWidget {
 public:
  cZelDeviceStatus(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack);

  // Builds the main page once, spacing pixels from the frame's edges.
  void createPage(int spacing);
  bool executeAction(cZelAction& action);
  // The flag table's first title: the crate's label, or the prefix of the
  // module or channel; empty before createPage.
  std::string getStatusDeviceName() const;

  zelDeviceStatus::cMainPage* getMainPage() const { return page_; }
  void on_display() override;

 private:
  cZelGuiMainData& data_;
  cZelVirtual& callBack_;
  zelDeviceStatus::cMainPage* page_ = nullptr;
};

#endif  // OX_APP_VIEWS_CZELDEVICESTATUS_H
