/*
 * Checks that cZelTopPanel makes its browser page when a style first needs it and passes requests
 * on to the owner and actions on to the notebook. Style and start-up flag live in the shared
 * application data, and action 75 makes the panel look at the style again. The notebook is reached
 * through getTabs().
 */
#include "app/pages/cZelTopPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelTabs.h"
#include "app/pages/zelPageFlags.h"
#include "devices/model/cDevice.h"
#include "tests/app/pages/pagesTestSupport.h"

namespace ox3::test {
namespace {

class cZelTopPanelTest : public pagesFixture {
 protected:
  cZelTopPanel* build() {
    panel = new cZelTopPanel(holder, *data, owner);
    panel->resizeWidget(0, 0, 900, 700);
    return panel;
  }
  bool browserFlag() const { return data->mPageFlags[zelPageFlags::hardware_browser]; }

  cZelTopPanel* panel = nullptr;
};

TEST_F(cZelTopPanelTest, TheBrowserComesWithTheFirstStyleThatUsesIt) {
  data->mGuiStyle = 0;  // "Reduced": no browser
  build();
  showWindow();
  EXPECT_EQ(panel->getBrowserPage(), nullptr);
  EXPECT_FALSE(browserFlag());
  EXPECT_FALSE(panel->getSidebarConfiguration().checkGuiUsePermanentSidebar());
  cZelAction show(104);
  EXPECT_TRUE(panel->executeAction(show)) << "nothing to show, handled all the same";
  EXPECT_EQ(panel->getBrowserPage(), nullptr);

  data->appendManagedDevice(std::make_unique<ox3::cDevice>());
  data->mGuiStyle = 1;  // "Reduced with browser"
  cZelAction changed(75);
  panel->executeAction(changed);
  cZelGenericPage* browser = panel->getBrowserPage();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->getPageType(), 1u);
  EXPECT_TRUE(panel->getSidebarConfiguration().checkGuiUsePermanentSidebar());
  EXPECT_TRUE(browserFlag());
  // The same style once more: a second browser page would show as another pointer.
  panel->executeAction(changed);
  EXPECT_EQ(panel->getBrowserPage(), browser) << "made once";
}

TEST_F(cZelTopPanelTest, RequestsWaitForStartUpAndOtherActionsGoToTheNotebook) {
  build();
  // Before start-up the request is refused and not kept: later the owner holds one 54, not two.
  cZelAction early(54);
  EXPECT_FALSE(panel->zelVirtualCallBack(early));
  EXPECT_TRUE(owner.requests.empty());
  data->mFlagStarted = true;
  owner.answer = true;
  cZelAction late(54);
  EXPECT_TRUE(panel->zelVirtualCallBack(late));
  EXPECT_EQ(owner.numbers(), std::vector<unsigned>{54});

  // Sent to the panel, 82 has to reach the tabs, which bring Messages to the front.
  cZelAction logger(82);
  panel->executeAction(logger);
  EXPECT_NE(panel->getTabs()->getMessagesPage(), nullptr);
  EXPECT_EQ(panel->getTabs()->getCurrentNotebookPage(),
            static_cast<gtkOxWidget*>(panel->getTabs()->getMessagesPage()));
}

}  // namespace
}  // namespace ox3::test
