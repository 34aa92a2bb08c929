#include <gtest/gtest.h>

#include "app/core/cZelGuiMainData.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelTabs.h"
#include "app/pages/zelPageFlags.h"
#include "tests/app/appTestSupport.h"
#include "tests/embed/client/clientTestSupport.h"

namespace ox3::test {
namespace {

class cZelTabsViewerTest : public appWindowFixture {
 protected:
  cZelTabsViewerTest() : appWindowFixture("tabsviewer", "Tabs viewer") {}
};

TEST_F(cZelTabsViewerTest, TheViewerPageIsMadeHiddenThenShownDetachedAttachedAndClosed) {
  showWindow();
  auto* tabs = new cZelTabs(holder, *data, owner);
  tabs->resizeWidget(0, 0, 800, 600);
  tabs->createTabsForSingleDeviceZuz();
  cZelWaveViewerTab* viewer = tabs->getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  ASSERT_NE(viewer->getWrapper(), nullptr);
  int index = -1;
  EXPECT_FALSE(tabs->getNotebookPageIndex(viewer, index));

  cZelAction show(89);
  tabs->executeAction(show);
  ASSERT_TRUE(tabs->getNotebookPageIndex(viewer, index));
  EXPECT_EQ(tabs->getNotebookPageText(index), "Waveform Viewer");

  cZelAction detach(31);
  EXPECT_TRUE(tabs->zelVirtualCallBack(detach));
  EXPECT_EQ(tabs->getNbOfDetachedNotebookPages(), 1);
  EXPECT_TRUE(data->mPageFlags[zelPageFlags::viewer]);
  cZelAction attach(30);
  EXPECT_TRUE(tabs->zelVirtualCallBack(attach));
  EXPECT_EQ(tabs->getNbOfDetachedNotebookPages(), 0);
  EXPECT_TRUE(tabs->getNotebookPageIndex(viewer, index));

  // Closing floats it back and takes it out, but keeps it for the plots.
  tabs->zelVirtualCallBack(detach);
  cZelAction close(29);
  EXPECT_TRUE(tabs->zelVirtualCallBack(close));
  EXPECT_EQ(tabs->getNbOfDetachedNotebookPages(), 0);
  EXPECT_FALSE(tabs->getNotebookPageIndex(viewer, index));
  EXPECT_EQ(tabs->getWaveViewerPage(), viewer);
  EXPECT_NE(viewer->getWrapper(), nullptr);
  delete tabs;
}

}  // namespace
}  // namespace ox3::test
