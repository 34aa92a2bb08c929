#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "tests/embed/embedTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

namespace ox3::test {
namespace {

class wxDidIvovWidgetWrapperCommandsTest : public embedViewerFixture {
 protected:
  bool loggedError(embedRecordingHost& host, const std::string& text) {
    viewer().handleNotifications();
    for (const auto& n : host.of(7))
      if (n.value == 3 && n.text.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(wxDidIvovWidgetWrapperCommandsTest, SeveralCommandsPerTextRunPastAMisspeltOne) {
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "add_section \"first\"\nget_nuber_of_sections\r\nget_number_of_sections"),
            0);
  EXPECT_EQ(results(id), std::vector<std::string>{"1"});
  EXPECT_TRUE(loggedError(host, "Interactive Mode: parsing of the command \"get_nuber_of_sections\" failed: unknown command."));
  // A text whose only command fails to parse answers 1; the last command
  // run decides otherwise.
  EXPECT_EQ(gtk_didivov_execute_command(id, "no_such_command"), 1);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_section_name 5\nget_number_of_sections"), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_number_of_sections\nget_section_name 5"), 1);
  EXPECT_EQ(gtk_didivov_execute_command(id, "   \n\t "), 0);
}

TEST_F(wxDidIvovWidgetWrapperCommandsTest, CommentBlocksHelpAndDebugMode) {
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "comment_start"), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "help"), 0);
  EXPECT_EQ(gtk_didivov_get_command_result(id), nullptr);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_section_name 5"), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "comment_end"), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "get_section_name 5"), 1);

  EXPECT_EQ(gtk_didivov_execute_command(id, "help"), 0);
  EXPECT_GT(results(id).size(), 100u);
  EXPECT_EQ(gtk_didivov_execute_command(id, "help no_such_keyword"), 1);
  // Every option name, each line a set_option command.
  EXPECT_EQ(gtk_didivov_execute_command(id, "help set_option"), 0);
  const std::vector<std::string> options = results(id);
  ASSERT_GT(options.size(), 71u);
  EXPECT_EQ(options.front(), "set_option enable_status_bar <flag enable>");
  EXPECT_NE(std::find(options.begin(), options.end(), "set_option export_only_selected <1|0>"), options.end());
  for (const std::string& line : options) EXPECT_EQ(line.rfind("set_option ", 0), 0u) << line;
  EXPECT_EQ(gtk_didivov_execute_command(id, "# a comment line"), 0);

  EXPECT_EQ(gtk_didivov_execute_command(id, "debug_mode_on\nget_section_name 5"), 1);
  viewer().handleNotifications();
  std::vector<std::string> infos;
  for (const auto& n : host.of(7))
    if (n.text.find("Interactive Mode: ") != std::string::npos) infos.push_back(n.text);
  ASSERT_GE(infos.size(), 2u);
  EXPECT_NE(infos[infos.size() - 2].find("processing the command \"get_section_name 5\"."), std::string::npos);
  EXPECT_EQ(infos.back().rfind("Interactive Mode: the command \"get_section_name 5\" failed: ", 0), 0u) << infos.back();
  EXPECT_EQ(gtk_didivov_execute_command(id, "debug_mode_off"), 0);
}

TEST_F(wxDidIvovWidgetWrapperCommandsTest, WrapperCommandsAnswerThemselves) {
  oxTestTempDirectory dir("oxembedcsv");
  const std::string a = (dir / "a.csv").string(), b = (dir / "b.csv").string(), c = (dir / "c.csv").string();
  std::ofstream(a) << "x,y\n1,2\n2,4\n";
  std::ofstream(b) << "x,y\n1,2\n2,4\n";
  std::ofstream(c) << "x,y\n1,2\n2,5\n";
  const struct {
    std::string command;
    int code;
  } cases[] = {{"compare_csv_files \"" + a + "\" \"" + b + "\"", 0},
               {"compare_csv_files \"" + a + "\" \"" + c + "\"", 1},
               {"compare_csv_files \"" + a + "\" \"" + (dir / "missing.csv").string() + "\"", 2},
               {"use_as_drop_proxy 1", 1},
               {"set_option use_gtk_file_dialog 1", 1},
               {"shut_down_interactive_socket", 0}};
  for (const auto& entry : cases)
    EXPECT_EQ(gtk_didivov_execute_command(id, entry.command.c_str()), entry.code) << entry.command;
}

// Without debug mode, each failed command leaves exactly one error line
// that names it and says why, whether the viewer or the wrapper refused it
// and whether its handler logged an error, a warning or nothing.
TEST_F(wxDidIvovWidgetWrapperCommandsTest, EveryFailureLeavesOneLineNamingTheCommandAndWhy) {
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_section Q"), 0);
  const struct {
    const char* command;
    const char* reason;
  } cases[] = {
      {"add_section Q", "The section \"Q\" already exists."},
      {"close_section \"nosuch\"", "The section \"nosuch\" was not found."},
      {"get_section_name 5", ""},
      {"help no_such_keyword", "no keyword is named \"no_such_keyword\"."},
      {"check_instance_identifier 5", "the identifier 5 is not this viewer's."},
      {"use_as_drop_proxy 1", "the embedded viewer is no drop proxy."},
  };
  for (const auto& entry : cases) {
    viewer().handleNotifications();
    const size_t before = host.of(7).size();
    EXPECT_EQ(gtk_didivov_execute_command(id, entry.command), 1) << entry.command;
    viewer().handleNotifications();
    std::vector<std::string> errors;
    const auto lines = host.of(7);
    for (size_t n = before; n < lines.size(); ++n)
      if (lines[n].value == 3) errors.push_back(lines[n].text);
    ASSERT_EQ(errors.size(), 1u) << entry.command << ::testing::PrintToString(errors);
    const std::string named = "Interactive Mode: the command \"" + std::string(entry.command) + "\" failed: ";
    EXPECT_EQ(errors.front().rfind(named, 0), 0u) << errors.front();
    EXPECT_GT(errors.front().size(), named.size() + 1) << errors.front();
    EXPECT_EQ(errors.front().substr(named.size()).find(entry.reason), 0u) << errors.front();
  }
}

// Once a command has ended, "get_status" answers its result every time it
// is asked, until the next command: a failure the viewer's dispatcher
// told, one the wrapper told itself, a line it could not parse.
TEST_F(wxDidIvovWidgetWrapperCommandsTest, TheStatusAnswersTheLastCommandEveryTime) {
  oxTestTempDirectory dir("oxembedstatus");
  const std::string missing = (dir / "missing.raw").string();
  const struct {
    std::string command;
    int code;
  } cases[] = {
      {"open_file \"" + missing + "\"", 2},
      {"get_number_of_sections", 0},
      {"help no_such_keyword", 1},
      {"get_number_of_sections", 0},
      {"no_such_command", 1},
      {"check_instance_identifier 5", 1},
      {"compare_csv_files \"" + missing + "\" \"" + missing + "\"", 2},
      {"get_section_name 5", 1},
  };
  for (const auto& entry : cases) {
    const int code = gtk_didivov_execute_command(id, entry.command.c_str());
    // A file is read in the background: its result comes once it is read,
    // as a host polling the status meanwhile sees.
    if (code == 11)
      EXPECT_TRUE(gtkPumpUntil([&] { return gtk_didivov_execute_command(id, "get_status") != 11; }, 20000));
    else
      EXPECT_EQ(code, entry.code) << entry.command;
    for (int asked = 0; asked < 3; ++asked)
      EXPECT_EQ(gtk_didivov_execute_command(id, "get_status"), entry.code) << entry.command << ", asked " << asked;
  }
}

// A host that takes a page into a window of its own (as the program does
// with its live plots) takes it out of the viewer's notebook: its plots are
// still counted, and each plot counted can be named.
TEST_F(wxDidIvovWidgetWrapperCommandsTest, EveryPlotCountedCanBeNamed) {
  for (const char* line : {"add_plot P1 analog 1", "add_plot P2 analog 1", "add_plot P3 analog 0"})
    ASSERT_EQ(gtk_didivov_execute_command(id, line), 0) << line;
  GtkWidget* page = nullptr;
  for (auto& entry : viewer().getExplorer()->notebook()->pages())
    if (entry.second.drawArea->curveDrawWidgetVirtualGetName() == "P2") page = entry.second.widget->getGtkWidget();
  ASSERT_NE(page, nullptr);
  GtkWidget* notebook = gtk_widget_get_parent(page);
  GtkWidget* own = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* fixed = gtk_fixed_new();
  gtk_container_add(GTK_CONTAINER(own), fixed);
  const auto move = [](GtkWidget* widget, GtkWidget* from, GtkWidget* to) {
    g_object_ref(widget);
    gtk_container_remove(GTK_CONTAINER(from), widget);
    gtk_container_add(GTK_CONTAINER(to), widget);
    g_object_unref(widget);
  };
  move(page, notebook, fixed);
  gtk_widget_show_all(own);
  gtkPumpFor(100);

  ASSERT_EQ(gtk_didivov_execute_command(id, "get_number_of_plots"), 0);
  ASSERT_EQ(results(id).size(), 1u);
  const int count = std::stoi(results(id)[0]);
  std::vector<std::string> named;
  for (int k = 0; k < count; ++k) {
    EXPECT_EQ(gtk_didivov_execute_command(id, ("get_plot_name " + std::to_string(k)).c_str()), 0) << k;
    if (results(id).size() == 1) named.push_back(results(id)[0]);
  }
  std::sort(named.begin(), named.end());
  EXPECT_EQ(named, (std::vector<std::string>{"P1", "P2", "P3"}));
  EXPECT_EQ(gtk_didivov_execute_command(id, ("get_plot_name " + std::to_string(count)).c_str()), 1);
  // The host gives the page back before the viewer goes.
  move(page, fixed, notebook);
  gtk_widget_destroy(own);
}

// "show" and "make_tab_visible" answer 0 only with the viewer on screen:
// a host that shows it nowhere hears why it is not.
TEST_F(wxDidIvovWidgetWrapperCommandsTest, ShowAndMakeTabVisibleSayWhenTheViewerIsOnNoScreen) {
  embedRecordingHost host;
  ASSERT_EQ(gtk_didivov_register_callback(id, &host.record), 0);
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_plot P analog 1"), 0);
  gtk_widget_hide(window);
  gtkPumpFor(100);
  EXPECT_EQ(gtk_didivov_execute_command(id, "show"), 1);
  EXPECT_EQ(gtk_didivov_execute_command(id, "make_tab_visible P"), 1);
  EXPECT_TRUE(loggedError(host, "Interactive Mode: the command \"show\" failed: the viewer is not on screen"));
  EXPECT_TRUE(loggedError(host, "Interactive Mode: the command \"make_tab_visible P\" failed: the page is in front, but "
                                "not on screen"));
  gtk_widget_show(window);
  ASSERT_TRUE(gtkPumpUntil([&] { return gtk_widget_get_mapped(id); }, 10000));
  EXPECT_EQ(gtk_didivov_execute_command(id, "show"), 0);
  EXPECT_EQ(gtk_didivov_execute_command(id, "make_tab_visible P"), 0);
}

// The calculator's "Std Out" window is the viewer's: "close 1" takes it
// away with the viewer.
TEST_F(wxDidIvovWidgetWrapperCommandsTest, TheCalculatorsWindowGoesWithTheViewersClose) {
  const auto terminalShown = [] {
    GList* windows = gtk_window_list_toplevels();
    bool shown = false;
    for (GList* w = windows; w != nullptr; w = w->next) {
      const char* title = gtk_window_get_title(GTK_WINDOW(w->data));
      if (title != nullptr && std::string(title) == "Std Out" && gtk_widget_get_mapped(GTK_WIDGET(w->data)))
        shown = true;
    }
    g_list_free(windows);
    return shown;
  };
  ASSERT_EQ(gtk_didivov_execute_command(id, "add_algebraic_equation calc \"x = 1 + 2\""), 0);
  ASSERT_TRUE(gtkPumpUntil(terminalShown, 10000));
  EXPECT_EQ(gtk_didivov_execute_command(id, "close 1"), 0);
  EXPECT_TRUE(gtkPumpUntil([&] { return !terminalShown(); }, 10000)) << "the window stayed on screen";
}

TEST_F(wxDidIvovWidgetWrapperCommandsTest, BusyCommandLockAnswersOnlyStatusAndPanels) {
  // A second thread holds the command lock while its command waits for
  // the GUI thread, which does not run it until the checks are done.
  wxZeruZarurereWidgetImpl& explorer = *viewer().getExplorer();
  int threadCode = -1;
  std::thread holder([&] { threadCode = viewer().lockAndExecuteCommand("get_number_of_sections"); });
  const auto handedOver = [&] {
    ox3::cOxScopedLock lock(explorer.commandMutex);
    return explorer.handOverStatus == ox3::rc_undefined_status;
  };
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!handedOver() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(handedOver());

  EXPECT_EQ(viewer().lockAndExecuteCommand("get_status"), 11);
  EXPECT_EQ(viewer().lockAndExecuteCommand("get_number_of_sections"), 1);
  EXPECT_EQ(viewer().lockAndExecuteCommand("show_control_panel 1"), 0);
  int otherThread = -1;
  std::thread([&] { otherThread = viewer().lockAndExecuteCommand("show_command_logger 1"); }).join();
  EXPECT_EQ(otherThread, 1);

  ASSERT_TRUE(gtkPumpUntil([&] { return !handedOver(); }));
  holder.join();
  EXPECT_EQ(threadCode, 0);
}

}  // namespace
}  // namespace ox3::test
