// The real main window deleted while its live plot, a page of the embedded
// viewer, shows the simulated module's curves: the viewer's pages go
// before the data they show, whatever order the window's children go in.
#include <gtest/gtest.h>

#include <memory>

#include "app/core/gtkTuvoMainFrame.h"
#include "app/demo/zelDemoSettings.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"
#include "app/pages/cZelTabs.h"
#include "app/views/cZelMainSpreadSheet.h"
#include "app/views/cZelPlotWidgetWrapper.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "tests/app/appTestSupport.h"
#include "tests/embed/client/clientTestSupport.h"

namespace ox3::test {
namespace {

TEST(tuvoMainFrameTeardownWallClockTest, TheWindowGoesWhileTheLivePlotShowsTheModulesCurves) {
  OX_REQUIRE_DISPLAY();
  oxTestTempDirectory home{"oxteardown"};
  oxTestEnvironment environment;
  cScpiSimulatedServer module;
  ASSERT_NE(module.port(), 0);
  environment.set("HOME", home.string());
  ASSERT_TRUE(zelSeedDemoSettings(module.connection(), true));
  auto root = std::make_unique<gtkApplicationRoot>();
  auto window = std::make_unique<gtkTuvoMainFrame>(*root, nullptr);
  gtk_widget_show_all(window->getGtkWidget());
  cZelController* controller = window->getController();
  ASSERT_NE(controller, nullptr);
  cZelWaveViewerTab* viewer = controller->getTabs()->getWaveViewerPage();
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(clientViewerReady(viewer->getWrapper()->getDidIvovWidget()));
  cZelPlotWidgetWrapper* live = controller->getPlot();
  ASSERT_NE(live, nullptr);
  ASSERT_TRUE(gtkPumpUntil([&] { return !live->checkIsEmpty(); })) << "no viewer plot in the live plot";
  cZelGenericPage* channelList = controller->getTabs()->getSingleDetailsPage();
  ASSERT_NE(channelList, nullptr);
  ASSERT_TRUE(gtkPumpUntil(
      [&] {
        const cZelMainSpreadSheet* sheet =
            channelList->getContents() == nullptr ? nullptr : channelList->getContents()->getSpreadSheet();
        return sheet != nullptr && sheet->effectiveNbOfRows > 2;
      },
      20000))
      << "the module's channels never showed";
  // Readings arrive and the live plot draws them.
  gtkPumpFor(2000);
  EXPECT_GT(module.answered(), 0u);
  window.reset();
  root.reset();
}

}  // namespace
}  // namespace ox3::test
