#include "app/pages/cZelGenericPageImpl.h"

#include "app/core/cZelGuiMainData.h"
#include "gui/backend/gtkOxDrawContext.h"

cZelGenericPageImpl::cZelGenericPageImpl(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack,
                                         zel::zel_page_type kind, uint32_t uniqueId)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mUniqueId(uniqueId),
      mMainData(&data),
      mCallBack(&callBack) {
  setWidgetLabel("cZelGenericPageImpl");
  createGenericPage(kind);
}

cZelGenericPageImpl::~cZelGenericPageImpl() = default;

void cZelGenericPageImpl::createGenericPage(zel::zel_page_type kind) {
  if (mOwn.mPageType >= 10 && mOwn.mPageType <= 15) return;
  mOwn = zel::cPageContents();
  mOwn.mPageType = kind;
  registerEventHandlers(true, false, false, false, false, false);
}

bool cZelGenericPageImpl::executeAction(cZelAction&) { return false; }

bool cZelGenericPageImpl::executeAction(zel::zel_action_type type) {
  cZelAction action(type);
  return executeAction(action);
}

bool cZelGenericPageImpl::zelVirtualCallBack(cZelAction& action) { return mCallBack->zelVirtualCallBack(action); }

zel::cPageContents* cZelGenericPageImpl::contents() const { return const_cast<zel::cPageContents*>(&mOwn); }

bool cZelGenericPageImpl::getDeviceFlags(ox3::device::cDeviceFlags&) { return false; }
bool cZelGenericPageImpl::getDeviceMenu(ox3::device::cDeviceMenuEntry&, const ox3::device::cDeviceMenuOptions&) {
  return false;
}
bool cZelGenericPageImpl::executeDeviceMenuEntry(const ox3::device::cDeviceMenuEntry&, bool) { return false; }
bool cZelGenericPageImpl::showPlotPage(bool show) { return show; }
void cZelGenericPageImpl::showStatusFlags(bool) {}
void cZelGenericPageImpl::showConfiguration() {}
void cZelGenericPageImpl::closeConfiguration() {}
void cZelGenericPageImpl::showLogger() {}
void cZelGenericPageImpl::configurationChanged() {}
void cZelGenericPageImpl::hideConnections() {}
void cZelGenericPageImpl::updateButtonActivation() {}
void cZelGenericPageImpl::updateHeader(bool) {}
int cZelGenericPageImpl::showCrate(cZelAction&) { return 0; }
int cZelGenericPageImpl::showSlot(cZelAction&) { return 0; }
int cZelGenericPageImpl::showChannel(cZelAction&) { return 0; }
void cZelGenericPageImpl::createStatusFlags() {}
bool cZelGenericPageImpl::checkSpreadSheetIsShown() const { return false; }
bool cZelGenericPageImpl::checkStatusIsShown() const { return false; }
bool cZelGenericPageImpl::checkPlotIsShown() const { return false; }
bool cZelGenericPageImpl::checkLoggerIsShown() const { return false; }
bool cZelGenericPageImpl::checkConfigurationIsShown() const { return false; }
bool cZelGenericPageImpl::checkNetworkConnectionIsShown() const { return false; }
void cZelGenericPageImpl::computeMinimumSizeRecursively() {}

void cZelGenericPageImpl::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
}

void cZelGenericPageImpl::on_commandEvent(long) {}

namespace zelGenericPageImpl {

cText::cText(gtkOxWidget* parent, const std::string& label)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mLeft(new oxTextWidget(this)),
      mRight(new oxTextWidget(this)) {
  setLabel(label);
}

cText::~cText() = default;

bool cText::setLabel(const std::string& label, bool& grew) {
  grew = false;
  if (label == mLabel) return false;
  mLabel = label;
  return true;
}

bool cText::setLabel(const std::string& label) {
  bool grew = false;
  return setLabel(label, grew);
}

void cText::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
}

}  // namespace zelGenericPageImpl
