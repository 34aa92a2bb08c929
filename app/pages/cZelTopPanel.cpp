#include "app/pages/cZelTopPanel.h"

#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelTabs.h"
#include "app/pages/zelPageFlags.h"
#include "devices/model/cDevice.h"
#include "gui/panels/wxSidebarMainWidgetSizer.h"

namespace ox3 {

cZelTopPanel::cZelTopPanel(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(0), 0), mMainData(&data), mOwner(&owner) {
  setWidgetLabel("cZelTopPanel");
  createTopPanel();
}

void cZelTopPanel::createTopPanel() {
  mTabs = nullptr;
  mBrowserPage = nullptr;
  mSidebar = nullptr;
  mPermanentShown = false;
  // A bare book: its menu button and close button, no page-mode buttons or
  // page bitmaps, thin margins.
  mSidebarConfiguration.showBookMenuButton = true;
  mSidebarConfiguration.showPageModeButtons = false;
  mSidebarConfiguration.showPageBitmaps = false;
  mSidebarConfiguration.closeButtonWhenPermanent = true;
  mSidebarConfiguration.bookMarginHorizontal = 1;
  mSidebarConfiguration.bookMarginVertical = 1;
  mSidebar = new wxSidebarWidget(this, mSidebarConfiguration, *this, std::string());
  mSidebar->disableIndicator();
  mTabs = new cZelTabs(this, *mMainData, *this);
  configurationChanged();
  registerSizeEvent();
}

void cZelTopPanel::configurationChanged() {
  mMainData->mPageFlags[zelPageFlags::hardware_browser] = false;
  if (mSidebar == nullptr) return;
  if (!mMainData->checkIfBrowserIsUsed()) {
    mPermanentShown = false;
    mSidebar->temporaryButtonHit();
    return;
  }
  if (mBrowserPage == nullptr) {
    mBrowserPage = new cZelGenericPage(static_cast<gtkOxWidget*>(mSidebar), *mMainData, *this, 1, 0);
    mBrowserPage->setWidgetMinimumSize(200, 200);
    mSidebar->pushBackManagedWidget(mBrowserPage, "Hardware Browser", 37);
    mSidebar->configurationChanged();
    for (const auto& device : mMainData->getManagedDevices()) {
      cZelAction added(zel::act_device_added, static_cast<long long>(device->mDeviceId));
      mBrowserPage->executeAction(added);
    }
  }
  if (!mPermanentShown) {
    mPermanentShown = true;
    mSidebar->permanentButtonHit();
    mMainData->mPageFlags[zelPageFlags::hardware_browser] = true;
  }
}

bool cZelTopPanel::executeAction(cZelAction& action) {
  if (action.type == zel::act_configuration_changed) {
    configurationChanged();
    layout();
  } else if (action.type == zel::act_show_hardware_browser) {
    if (mSidebar != nullptr && mBrowserPage != nullptr) {
      mSidebar->permanentButtonHit();
      mSidebar->switchToPage(mBrowserPage);
      layout();
    }
    return true;
  }
  return mTabs != nullptr && mTabs->executeAction(action);
}

bool cZelTopPanel::zelVirtualCallBack(cZelAction& action) {
  if (!mMainData->mFlagStarted) return false;
  return mOwner->zelVirtualCallBack(action);
}

void cZelTopPanel::layout() {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  layout(width, height);
}

void cZelTopPanel::layout(int width, int height) {
  if (mTabs != nullptr && mSidebar != nullptr) {
    wxSidebarMainWidgetSizer sizer(mSidebarConfiguration);
    sizer.layout(width, height, nullptr, nullptr, mSidebar, mTabs, nullptr);
  }
  updateBrowserFlag();
}

void cZelTopPanel::on_size(int width, int height) { layout(width, height); }

bool cZelTopPanel::checkBrowserIsShown() const {
  return mSidebar != nullptr && mBrowserPage != nullptr && mSidebar->boxSizerVirtualCheckWidgetIsVisibleToSizer() &&
         mBrowserPage->boxSizerVirtualCheckWidgetIsVisibleToSizer();
}

void cZelTopPanel::updateBrowserFlag() {
  mMainData->mPageFlags[zelPageFlags::hardware_browser] = checkBrowserIsShown();
}

void cZelTopPanel::suspendPageLayout(bool resume) {
  cZelAction suspend(zel::act_suspend_page_layout, resume ? 1LL : 0LL);
  executeAction(suspend);
  layout();
}

void cZelTopPanel::sidebarWidgetVirtualResizing() { suspendPageLayout(false); }
void cZelTopPanel::sidebarWidgetVirtualResized() { suspendPageLayout(true); }

void cZelTopPanel::sidebarWidgetVirtualPermanentButtonHit() {
  if (mSidebar != nullptr) mSidebar->permanentButtonHit();
  layout();
  mOwner->zelVirtualCallBack(zel::act_page_visible_flags_changed_request);
}

void cZelTopPanel::sidebarWidgetVirtualCloseButtonHit() {
  if (mSidebar != nullptr) mSidebar->temporaryButtonHit();
  layout();
  mOwner->zelVirtualCallBack(zel::act_page_visible_flags_changed_request);
}

void cZelTopPanel::sidebarWidgetVirtualTemporaryButtonHit() {
  if (mSidebar != nullptr) mSidebar->temporaryButtonHit();
  updateBrowserFlag();
  mOwner->zelVirtualCallBack(zel::act_page_visible_flags_changed_request);
}

}  // namespace ox3
