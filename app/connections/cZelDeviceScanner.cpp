#include "app/connections/cZelDeviceScanner.h"

#include "gui/backend/gtkOxDrawContext.h"

namespace ox3 {

cZelDeviceScanner::cZelDeviceScanner(gtkOxWidget* parent, cZelGuiMainData& mainData,
                                     cZelVirtual& callBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mainData_(mainData),
      callBack_(callBack),
      deviceScan_(*this),
      ipScan_(*this) {
  setWidgetLabel("cZelDeviceScanner");
}

void cZelDeviceScanner::stopThreadsBeforeQueueCloses() {}
void cZelDeviceScanner::clearChoice() {}
void cZelDeviceScanner::portLookup() {}
void cZelDeviceScanner::enable(bool on) { enabled_ = on; }
int cZelDeviceScanner::executeAction(cZelAction&) { return 0; }
void cZelDeviceScanner::on_commandEvent(long) {}
bool cZelDeviceScanner::zelVirtualCallBack(cZelAction& action) {
  return callBack_.zelVirtualCallBack(action);
}
void cZelDeviceScanner::executeCallBackActionFromThread(cZelAction&) {}

void cZelDeviceScanner::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
}

}  // namespace ox3
