// The real main window of the HV control edition over the simulated SCPI
// module on 127.0.0.1, reconnected twice as the connection field does it:
// the program's own plot requests to its embedded viewer leave on the
// Messages page the legend placement once and no refusal of the viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/gtkTuvoMainFrame.h"
#include "app/demo/zelDemoSettings.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelTabs.h"
#include "app/views/cZelPlotWidgetWrapper.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "tests/app/appTestSupport.h"
#include "tests/embed/client/clientTestSupport.h"

namespace ox3::test {
namespace {

constexpr const char* kLegendText =
    "The legend of plots made from now on is \"No Legend\"; the plots shown keep theirs.";

class cPlotRequestsRun {
 public:
  cPlotRequestsRun() { environment_.set("HOME", home_.string()); }
  ~cPlotRequestsRun() {
    window_.reset();
    root_.reset();
  }

  void start() {
    ASSERT_TRUE(zelSeedDemoSettings(module.connection()));
    const char* argv[] = {"oxtuvo", kDemoEditionWord};
    root_ = std::make_unique<gtkApplicationRoot>();
    window_ = std::make_unique<gtkTuvoMainFrame>(*root_, nullptr, cZelProgramCommandLine(2, argv));
    gtk_widget_show_all(window_->getGtkWidget());
    cZelController* controller = window_->getController();
    ASSERT_NE(controller, nullptr);
    cZelWaveViewerTab* viewer = controller->getTabs()->getWaveViewerPage();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(clientViewerReady(viewer->getWrapper()->getDidIvovWidget()));
    ASSERT_TRUE(gtkPumpUntil([&] { return !controller->getPlot()->checkIsEmpty(); }, 20000))
        << "no viewer plot in the live plot";
    ASSERT_TRUE(gtkPumpUntil([&] { return established() == 1; }, 20000)) << "the module was not reconnected";
  }
  // What the connection field does with a connection typed in: every
  // controlled device closed, then a new one taken under control.
  void reconnect() {
    const size_t before = established();
    cZelGuiMainData& data = window_->getMainData();
    cZelAction closeAll(zel::act_remove_managed_devices);
    window_->getController()->zelVirtualCallBack(closeAll);
    std::unique_ptr<cDevice> made = data.createNewDevice(zel::interface_network_scpi);
    ASSERT_NE(made, nullptr);
    made->initForNetworkScpi(module.connection());
    cDevice* found = data.appendFoundDevice(std::move(made));
    ASSERT_NE(found, nullptr);
    cZelAction control(zel::act_add_controlled_device, static_cast<long long>(found->mDeviceId));
    window_->getController()->zelVirtualCallBack(control);
    ASSERT_TRUE(gtkPumpUntil([&] { return established() > before; }, 20000)) << "the module was not connected again";
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& message : window_->getMainData().getMessages()) texts.push_back(message.mText);
    return texts;
  }

  cScpiSimulatedServer module;

 private:
  size_t established() const {
    const std::vector<std::string> texts = messages();
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), "Connection established."));
  }

  oxTestTempDirectory home_{"oxplotrequests"};
  oxTestEnvironment environment_;
  std::unique_ptr<gtkApplicationRoot> root_;
  std::unique_ptr<gtkTuvoMainFrame> window_;
};

TEST(tuvoMainFramePlotRequestsWallClockTest, ReconnectsLeaveTheLegendPlacementOnceAndNoRefusal) {
  OX_REQUIRE_DISPLAY();
  cPlotRequestsRun run;
  ASSERT_NE(run.module.port(), 0);
  ASSERT_NO_FATAL_FAILURE(run.start());
  for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(run.reconnect());
  // Readings arrive and the pages ask for what they show.
  gtkPumpFor(2000);
  const std::vector<std::string> texts = run.messages();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), kLegendText), 1) << testing::PrintToString(texts);
  for (const std::string& text : texts) {
    EXPECT_EQ(text.find("already exists"), std::string::npos) << text;
    EXPECT_EQ(text.find("Interactive Mode"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace ox3::test
