#ifndef OX_APP_PAGES_CZELTOPPANEL_H
#define OX_APP_PAGES_CZELTOPPANEL_H

#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/panels/wxSidebarWidget.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"

class cZelGuiMainData;
class cZelGenericPage;
class cZelTabs;

namespace ox3 {

// A page notebook beside a side bar whose one page is the hardware browser
// (a generic page of kind 1), for the GUI styles that use a browser. It
// routes actions to the notebook, shows the side bar while the style uses
// the browser and keeps the hardware-browser page flag, from which the tool
// bar greys its button. Requests reach the owner only once start-up has
// ended. The notebook, side bar and browser are children; the data and the
// owner outlive the panel. GUI thread only.
class cZelTopPanel : public gtkOxWidget, public cZelVirtual, public wxSidebarWidgetVirtual {
 public:
  cZelTopPanel(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& owner);

  void createTopPanel();
  // Creates the browser (once, fed with the managed devices) and makes the
  // side bar permanent the first time the style uses a browser.
  void configurationChanged();
  // 75 reconfigures and goes on to the notebook; 104 brings the browser to
  // the front (true); the rest is the notebook's answer.
  bool executeAction(cZelAction& action);
  bool zelVirtualCallBack(cZelAction& action) override;
  using cZelVirtual::zelVirtualCallBack;
  void layout();
  void layout(int width, int height);
  void on_size(int width, int height) override;

  cZelTabs* getTabs() const { return mTabs; }
  cZelGenericPage* getBrowserPage() const { return mBrowserPage; }
  wxSidebarWidget* getSidebar() const { return mSidebar; }
  bool checkBrowserIsShown() const;
  const wxSidebarWidgetConfiguration& getSidebarConfiguration() const { return mSidebarConfiguration; }

  // --- side-bar events ---
  void sidebarWidgetVirtualIndicatorEntered() override {}
  void sidebarWidgetVirtualIndicatorMoved() override {}
  void sidebarWidgetVirtualIndicatorClicked() override {}
  void sidebarWidgetVirtualIndicatorClicked(unsigned) override {}
  void sidebarWidgetVirtualResized() override;
  void sidebarWidgetVirtualResizing() override;
  void sidebarWidgetVirtualCloseButtonHit() override;
  void sidebarWidgetVirtualPermanentButtonHit() override;
  void sidebarWidgetVirtualStyleChanged() override { layout(); }
  void sidebarWidgetVirtualTemporaryButtonHit() override;
  void sidebarWidgetVirtualPageChanged() override { updateBrowserFlag(); }
  void sidebarWidgetVirtualSidebarShown(bool) override {}

 private:
  void updateBrowserFlag();
  void suspendPageLayout(bool resume);

  cZelGuiMainData* mMainData;
  cZelVirtual* mOwner;
  cZelTabs* mTabs = nullptr;
  cZelGenericPage* mBrowserPage = nullptr;
  wxSidebarWidget* mSidebar = nullptr;
  bool mPermanentShown = false;
  wxSidebarWidgetConfiguration mSidebarConfiguration;
};

}  // namespace ox3

#endif  // OX_APP_PAGES_CZELTOPPANEL_H
