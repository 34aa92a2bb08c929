/*
 * Puts a title label above a flag table and wraps both in an outer frame that can exist before its
 * content does. An action goes from the frame to the main page and on to the table; the page then
 * reads the table's title back into the label. Requests travel the other way, from the table
 * through the page to the call-back given at construction, so the frame itself takes no part in
 * them.
 */
#include "app/views/cZelDeviceStatus.h"

#include "app/core/zelBackgroundDisplay.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/views/cZelFlagSpreadSheet.h"
#include "gui/framework/cOxBoxSizer.h"

namespace {

const char* const kDefaultLabel = "Status Flags";

}  // namespace

namespace zelDeviceStatus {

cMainPage::cMainPage(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(0), 0),
      data_(data),
      callBack_(callBack),
      label_(new zelGenericPageImpl::cText(this, kDefaultLabel)),
      table_(new cZelFlagSpreadSheet(this, data_, *this)) {
  setWidgetLabel("zel_status_page");
  auto* sizer = new cOxBoxSizer(2, 1);
  sizer->setRowIsGrowable(0, false);
  sizer->setManagedWidget(0, label_);
  sizer->setManagedWidget(1, table_);
  setBoxSizer(sizer);
  registerEventHandlers(true, false, false, false, false, false);
}

// The table acts first because the title comes from the contents it has just set. The minimum
// sizes are taken before and after setLabel, so a new title of the same extent changes the text
// without a new layout.
bool cMainPage::executeAction(cZelAction& action) {
  const bool answer = table_->executeAction(action);
  const std::string& title = getStatusDeviceName();
  int oldWidth = 0, oldHeight = 0, width = 0, height = 0;
  label_->getWidgetMinimumSize(oldWidth, oldHeight);
  label_->setLabel(title.empty() ? std::string(kDefaultLabel) : title);
  label_->getWidgetMinimumSize(width, height);
  if (width != oldWidth || height != oldHeight) generateLayout();
  return answer;
}

const std::string& cMainPage::getStatusDeviceName() const { return table_->getPageContents().mText1; }

void cMainPage::on_display() { zelDisplayBackground(*this); }

}  // namespace zelDeviceStatus

cZelDeviceStatus::cZelDeviceStatus(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(0), 0), data_(data), callBack_(callBack) {
  setWidgetLabel("zel_device_status");
  registerEventHandlers(true, false, false, false, false, false);
}

void cZelDeviceStatus::createPage(int spacing) {
  // A second call ends here: its spacing is ignored and the existing page stays.
  if (page_ != nullptr) return;
  page_ = new zelDeviceStatus::cMainPage(this, data_, callBack_);
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->setOffset(spacing, spacing, spacing, spacing);
  sizer->setManagedWidget(0, page_);
  setBoxSizer(sizer);
  generateLayout();
}

bool cZelDeviceStatus::executeAction(cZelAction& action) { return page_ != nullptr && page_->executeAction(action); }

std::string cZelDeviceStatus::getStatusDeviceName() const {
  return page_ != nullptr ? page_->getStatusDeviceName() : std::string();
}

void cZelDeviceStatus::on_display() { zelDisplayBackground(*this); }
