#include "app/embedding/tuvoMainFrameCmdInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/gtkTuvoMainFrame.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelTabs.h"
#include "tests/app/appTestSupport.h"
#include "tests/embed/client/clientTestSupport.h"

namespace ox3::test {
namespace {

using cmdInterfaceBuilder = didIvovWrapper<tuvoMainFrame::cCmdInterface>;

// The program's main window with its controller; what reaches the viewer
// is read back from the viewer page's own recording.
class tuvoMainFrameCmdInterfaceTest : public testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment.set("HOME", home.string());
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<gtkTuvoMainFrame>(*root, nullptr);
    gtk_widget_show_all(window->getGtkWidget());
    controller = window->getController();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->getTabs(), nullptr);
    viewer = controller->getTabs()->getWaveViewerPage();
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer->getWrapper(), nullptr);
    ASSERT_TRUE(clientViewerReady(viewer->getWrapper()->getDidIvovWidget()));
    ASSERT_EQ(viewer->getWrapper()->cmdStd("register_command_file \"" + recording + "\""), 0);
  }
  void TearDown() override {
    window.reset();
    root.reset();
  }
  std::vector<std::string> recorded() {
    EXPECT_EQ(viewer->getWrapper()->cmdStd("unregister_command_file \"" + recording + "\""), 0);
    std::vector<std::string> lines = clientRecordedLines(recording);
    if (!lines.empty() && lines.back().rfind("unregister_command_file", 0) == 0) lines.pop_back();
    return lines;
  }

  oxTestTempDirectory home{"oxcmdinterface"};
  oxTestEnvironment environment;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<gtkTuvoMainFrame> window;
  cZelController* controller = nullptr;
  cZelWaveViewerTab* viewer = nullptr;
  std::string recording = (home / "recording.cmd").string();
};

TEST_F(tuvoMainFrameCmdInterfaceTest, BuiltLinesReachTheViewerThroughTheController) {
  cmdInterfaceBuilder builder(controller);
  const struct {
    std::function<int()> call;
    const char* line;
  } cases[] = {
      {[&] { return builder.cmdCreateAnalogPlot("from app", true, true); }, "add_plot \"from app\" analog 1 1"},
      {[&] { return builder.cmdClearPlot("from app"); }, "clear_plot \"from app\""},
      {[&] { return builder.cmdSetOptionShowExitButton(false); }, "set_option show_exit_button 0"},
      {[&] { return builder.cmdStatusBarMessage(1, "say \"hi\""); }, "show_status_bar_message 1 \"say \\\"hi\\\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.call(), 0) << c.line;
  std::vector<std::string> expected;
  for (const auto& c : cases) expected.emplace_back(c.line);
  EXPECT_EQ(recorded(), expected);
  // The plot the application asked for is the viewer's.
  int plots = 0;
  ASSERT_EQ(viewer->getWrapper()->cmdStd("get_number_of_plots", plots), 0);
  bool named = false;
  for (int i = 0; i < plots && !named; ++i) {
    std::string name;
    named = viewer->getWrapper()->cmdStd("get_plot_name " + std::to_string(i), name) == 0 && name == "from app";
  }
  EXPECT_TRUE(named);
}

// No result lines come back through the application: the integer query
// fails after a line that ran, the text and list queries succeed empty.
TEST_F(tuvoMainFrameCmdInterfaceTest, QueriesRunButReadNoResults) {
  cmdInterfaceBuilder builder(controller);
  int count = 77;
  EXPECT_EQ(builder.cmdGetNbOfSections(count), 1);
  EXPECT_EQ(count, 77);
  std::string name = "stale";
  EXPECT_EQ(builder.cmdGetSectionName(0, name), 0);
  EXPECT_EQ(name, "");
  std::vector<std::string> lines{"stale"};
  EXPECT_EQ(builder.cmdStd("get_number_of_plots", lines), 0);
  EXPECT_TRUE(lines.empty());
  // Without a count the builder creates nothing.
  EXPECT_EQ(builder.cmdCreatePlotIfEmpty(), 1);
  EXPECT_EQ(recorded(), (std::vector<std::string>{"get_number_of_sections", "get_section_name 0",
                                                  "get_number_of_plots", "get_number_of_plots"}));
}

TEST(tuvoMainFrameCmdInterface, WithoutControllerEveryLineFails) {
  cmdInterfaceBuilder builder;
  EXPECT_EQ(builder.getController(), nullptr);
  EXPECT_EQ(builder.cmdUnzoom(), 1);
  std::string text = "stale";
  EXPECT_EQ(builder.cmdStd("get_status", text), 1);
  EXPECT_EQ(text, "");
  EXPECT_EQ(builder.cmdOpenFileStd("a b.csv"), 1);
}

// The line travels as action 64 with the line as its only argument; a
// receiver that does not take it makes the line fail.
TEST(tuvoMainFrameCmdInterface, EachLineIsOneAction64) {
  cRecordingOwner owner;
  cmdInterfaceBuilder builder(&owner);
  EXPECT_EQ(builder.cmdZoomIn(), 1);
  owner.answer = true;
  EXPECT_EQ(builder.cmdClosePlot("p q"), 0);
  ASSERT_EQ(owner.requests.size(), 2u);
  const cZelAction& sent = owner.requests.back();
  EXPECT_EQ(sent.type, 64u);
  EXPECT_EQ(sent.stringArguments, (std::vector<std::string>{"close_plot \"p q\""}));
  EXPECT_TRUE(sent.intArguments.empty());
  EXPECT_EQ(sent.mDevice, nullptr);
  EXPECT_EQ(sent.mContext, nullptr);
  EXPECT_TRUE(sent.mProperties.empty());
}

}  // namespace
}  // namespace ox3::test
