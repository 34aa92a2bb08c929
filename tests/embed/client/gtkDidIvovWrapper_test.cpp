#include "embed/client/gtkDidIvovWrapper.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "tests/embed/client/clientTestSupport.h"

namespace ox3::test {
namespace {

// A client that keeps what the viewer reported.
class clientRecordingWrapper : public gtkDidIvovWrapper {
 public:
  std::vector<std::string> calls;
  int openAnswer = 0;
  void onCloseButtonActivated() override { calls.push_back("close"); }
  void onAttachButtonActivated() override { calls.push_back("attach"); }
  void onDetachButtonActivated() override { calls.push_back("detach"); }
  void onLoggerMessage(int severity, const std::string& text) override {
    calls.push_back("log " + std::to_string(severity) + " " + text);
  }
  void onStatusBarMessage(int severity, const std::string& text) override {
    calls.push_back("status " + std::to_string(severity) + " " + text);
  }
  void onProgressMessage(const std::string& text, int value) override {
    calls.push_back("progress " + text + " " + std::to_string(value));
  }
  void onFileWasOpened(const std::string& name) override { calls.push_back("opened [" + name + "]"); }
  void onFileWasClosed(const std::string& name) override { calls.push_back("closed " + name); }
  void onAllFilesWereClosed() override { calls.push_back("all closed"); }
  void onSectionUsedForLinkChanged() override { calls.push_back("link"); }
  int onOpenFileButtonActivated() override {
    calls.push_back("open button");
    return openAnswer;
  }
  void onCurveHighlighted(const std::string& s, const std::string& c, int id, int i, int e, int b) override {
    calls.push_back("highlighted " + s + " " + c + " " + std::to_string(id) + " " + std::to_string(i) + " " +
                    std::to_string(e) + " " + std::to_string(b));
  }
};

TEST(gtkDidIvovWrapperTest, WithoutAWidgetEveryOperationFailsQuietly) {
  gtkDidIvovWrapper client;
  _ox_wp_plugin_functions_type table{};
  int width = 7, height = 9;
  EXPECT_EQ(client.cmd("get_number_of_sections"), 1);
  EXPECT_EQ(client.cmdStd("get_number_of_sections"), 1);
  EXPECT_EQ(client.getCommandResult(), nullptr);
  EXPECT_EQ(client.processCommandLine("x"), 1);
  EXPECT_EQ(client.processCommandLine(0, nullptr), 1);
  EXPECT_EQ(client.cmdOpenFiles({"a", "b"}), 1);
  EXPECT_EQ(client.cmdOpenFiles({}), 0);
  EXPECT_EQ(client.cmdClose(true), 1);
  EXPECT_EQ(client.registerWidgetCallbackFunctions(), 1);
  EXPECT_EQ(client.registerWaveformParserPlugin(&table), 1);
  EXPECT_EQ(client.getSidebarHandle(), nullptr);
  client.getBestSizeForToolbar(width, height);
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 9);
  EXPECT_EQ(client.destroyDidIvov(), 0);
  // The builder refuses an empty file name before anything is sent.
  EXPECT_EQ(client.cmdOpenFileStd(""), 1);
  int count = 42;
  EXPECT_EQ(client.cmdGetNbOfSections(count), 1);
  EXPECT_EQ(count, 42);
}

TEST(gtkDidIvovWrapperTest, NotificationsReachTheOperationOfTheirType) {
  clientRecordingWrapper client;
  const struct {
    unsigned type;
    const char* text;
    unsigned value;
    int answer;
    const char* call;
  } cases[] = {
      {1, "", 0, 0, "close"},           {2, "", 0, 0, "attach"},
      {3, "", 0, 0, "detach"},          {4, "", 0, 5, "open button"},
      {5, "x", 1, 0, nullptr},          {6, "x", 1, 0, nullptr},
      {7, "note", 3, 0, "log 3 note"},  {8, "bar", 2, 0, "status 2 bar"},
      {9, "load", 40, 0, "progress load 40"}, {10, nullptr, 0, 0, "opened []"},
      {11, "f.csv", 0, 0, "closed f.csv"}, {12, "", 0, 0, "all closed"},
      {13, "", 0, 0, "link"},           {14, "x", 0, 0, nullptr},
  };
  client.openAnswer = 5;
  for (const auto& c : cases) {
    client.calls.clear();
    const _ox_didivov_callback_notification_type record{c.type, c.text, c.value};
    EXPECT_EQ(gtk_vnt_wave_wrapper_notify(&client, &record), c.answer) << c.type;
    EXPECT_EQ(client.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.type;
  }
  client.calls.clear();
  EXPECT_EQ(gtk_vnt_wave_wrapper_notify(&client, nullptr), 0);
  EXPECT_EQ(gtk_vnt_wave_wrapper_curve_highlighted(&client, "S", nullptr, 1, 2, 0, 1), 0);
  gtk_vnt_wave_wrapper_curve_highlighted(&client, "S", "v", 4, 2, 1, 0);
  EXPECT_EQ(client.calls, std::vector<std::string>{"highlighted S v 4 2 1 0"});
  // The default drop handler refuses and leaves the dropped text as answer.
  EXPECT_EQ(gtk_vnt_wave_wrapper_drop_received(&client, "text/plain", "dropped"), nullptr);
  EXPECT_EQ(client.answerText(), "dropped");
  EXPECT_EQ(gtk_vnt_wave_wrapper_generate_drag_string(&client, nullptr), nullptr);
}

TEST(gtkDidIvovWrapperTest, TextUtilitiesFollowTheirRules) {
  gtkDidIvovWrapper client;
  std::vector<std::string> parts;
  const struct {
    const char* text;
    std::vector<std::string> parts;
  } splits[] = {{"", {}}, {"abc", {"abc"}}, {",a,,b,", {"", "a", "b"}}, {"a,,,b", {"a", "b"}}, {"a,", {"a"}}};
  for (const auto& s : splits) {
    client.splitString(s.text, ',', parts);
    EXPECT_EQ(parts, s.parts) << s.text;
  }
  std::string text = "aXbXX";
  client.replaceInString(text, "X", "XX");
  EXPECT_EQ(text, "aXXbXXXX");
  EXPECT_EQ(client.replaceDoubleQuotes("say \"hi\""), "say \\\"hi\\\"");
  EXPECT_EQ(gtkDidIvovWrapper::convertReturnCodeToString(13), "thread_error");
  EXPECT_EQ(gtkDidIvovWrapper::convertReturnCodeToString(4), "");
  EXPECT_EQ(gtkDidIvovWrapper::convertReturnCodeToString(15), "");
  EXPECT_EQ(gtkDidIvovWrapper::convertVectorToString({}), "[]");
  EXPECT_EQ(gtkDidIvovWrapper::convertVectorToString({0, 4000000000u}), "[0,4000000000]");
}

// A shown host window with the client's viewer in it, recording every
// command the client sends into a file.
class gtkDidIvovWrapperViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
    ASSERT_TRUE(client.createWidget(39));
    gtk_container_add(GTK_CONTAINER(window), client.getDidIvovWidget());
    gtk_widget_show_all(window);
    ASSERT_TRUE(clientViewerReady(client.getDidIvovWidget()));
    ASSERT_EQ(client.cmd("register_command_file \"" + recording + "\""), 0);
  }
  void TearDown() override {
    client.destroyDidIvov();
    if (window != nullptr) gtk_widget_destroy(window);
    gtkTestDrain();
  }
  std::vector<std::string> recorded() {
    EXPECT_EQ(client.cmd("unregister_command_file \"" + recording + "\""), 0);
    std::vector<std::string> lines = clientRecordedLines(recording);
    if (!lines.empty() && lines.back().rfind("unregister_command_file", 0) == 0) lines.pop_back();
    return lines;
  }

  oxTestTempDirectory dir{"clientviewer"};
  std::string recording = (dir / "recording.cmd").string();
  GtkWidget* window = nullptr;
  clientRecordingWrapper client;
};

TEST_F(gtkDidIvovWrapperViewerTest, OpenFilesQuotesNamesWithBlanksAndAnswersTheLastFailure) {
  const std::string spaced = (dir / "a b.csv").string();
  ASSERT_TRUE(clientWriteCsv(spaced));
  int before = -1;
  ASSERT_EQ(client.cmdGetNbOfSections(before), 0);
  const std::string missing = (dir / "missing.csv").string();
  // Both are handed to the worker (11) or refused; never all well.
  EXPECT_NE(client.cmdOpenFiles({spaced, missing}), 0);
  ASSERT_TRUE(gtkPumpUntil([&] {
    int now = -1;
    return client.cmdGetNbOfSections(now) == 0 && now == before + 1;
  }, 10000));
  const std::vector<std::string> lines = recorded();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "open_file \"" + spaced + "\""), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "open_file \"" + missing + "\""), lines.end());
}

TEST_F(gtkDidIvovWrapperViewerTest, BuilderMembersSendTheirLines) {
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { client.cmdCreateAnalogPlot("P", true, false); }, "add_plot \"P\" analog 1 0"},
      {[&] { client.cmdAddCurveToPlotByIdAndIndex("P", 4000000000u, 3, false); },
       "add_curve_to_plot_by_id_and_index \"P\" 4000000000 3 0"},
      {[&] { client.cmdHighlightCurveInPlotByIndex("P", "S", 3, {}, {1, 2}, true); },
       "highlight_curve_in_plot_by_index \"P\" \"S\" 3 1"},
      {[&] { client.cmdAddCurveToPlotByIndex("P", "S", 3, {0, 1}, {2, 5}, false); },
       "add_n_dimensional_curve_to_plot_by_index \"P\" \"S\" 3 [0,1] [2,5] 0"},
      {[&] { client.cmdStatusBarMessage(3, "a \"q\""); }, "show_status_bar_message 3 \"a \\\"q\\\"\""},
      {[&] { client.cmdAddCurveAnnotationToPlotByIdAndIndex("P", 1, 2, "t", 0.1); },
       "add_curve_annotation_to_plot_by_id_and_index \"P\" 1 2 point  \"t\" 0.10000000000000000555"},
      {[&] { client.cmdUnzoomPlot("P"); }, "zoom \"P\" 0% 100% 0% 100% 0% 100%"},
      {[&] { client.cmdClose(false); }, "close 0"},
  };
  for (const auto& c : cases) c.first();
  const std::vector<std::string> lines = recorded();
  for (const auto& c : cases) EXPECT_NE(std::find(lines.begin(), lines.end(), c.second), lines.end()) << c.second;
}

TEST_F(gtkDidIvovWrapperViewerTest, QueriesReadOneIntegerOrTheFirstLine) {
  int count = -1;
  ASSERT_EQ(client.cmdGetNbOfSections(count), 0);
  ASSERT_EQ(client.cmd("add_section \"client one\""), 0);
  int after = -1;
  ASSERT_EQ(client.cmdGetNbOfSections(after), 0);
  EXPECT_EQ(after, count + 1);
  std::string name = "stale";
  EXPECT_EQ(client.cmdGetSectionName(after - 1, name), 0);
  EXPECT_EQ(name, "client one");
  // Help answers several lines: no integer, the value stays.
  int value = 17;
  EXPECT_EQ(client.cmdStd("help get_number_of_sections", value), 1);
  EXPECT_EQ(value, 17);
  std::vector<std::string> lines;
  EXPECT_EQ(client.cmdStd("help get_number_of_sections", lines), 0);
  EXPECT_FALSE(lines.empty());
  // A failing query hands its code back and empties the text.
  EXPECT_NE(client.cmdGetSectionName(99, name), 0);
  EXPECT_EQ(name, "");
  EXPECT_FALSE(client.createWidget(39));
  EXPECT_FALSE(client.createMainWindow(39));
}

}  // namespace
}  // namespace ox3::test
