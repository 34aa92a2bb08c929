// The real main window built from a program command line: the viewer of its
// "Waveform Viewer" page reads its options and files from that line, and
// its text-editor tab (where a command file is shown) comes into the
// page's notebook without a container still listing it. Every end of the
// program while the line's command file still runs writes the viewer's
// settings.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/core/gtkTuvoMainFrame.h"
#include "app/demo/zelDemoSettings.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelTabs.h"
#include "app/pages/zelPageFlags.h"
#include "devices/scpi/cScpiSimulatedServer.h"
#include "editor/frame/cOxTextEditor.h"
#include "editor/view/cOxScintilla.h"
#include "embed/viewer/gtkDidIvovWidget.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "tests/app/appTestSupport.h"
#include "tests/embed/client/clientTestSupport.h"
#include "tests/support/oxTestLoopback.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "viewer/commands/wxZeruZarurereCommandFileEditor.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace ox3::test {
namespace {

// Every child a container lists has that container as its parent: GTK
// aborts when it draws a container that lists a child it has lost.
void expectContainersOwnTheirChildren(GtkWidget* widget, int& checked) {
  if (!GTK_IS_CONTAINER(widget)) return;
  std::vector<GtkWidget*> children;
  gtk_container_forall(
      GTK_CONTAINER(widget),
      [](GtkWidget* child, gpointer list) { static_cast<std::vector<GtkWidget*>*>(list)->push_back(child); },
      &children);
  for (GtkWidget* child : children) {
    ++checked;
    GtkWidget* parent = gtk_widget_get_parent(child);
    EXPECT_EQ(parent, widget) << G_OBJECT_TYPE_NAME(widget) << " lists a " << G_OBJECT_TYPE_NAME(child)
                              << " that sits in " << (parent != nullptr ? G_OBJECT_TYPE_NAME(parent) : "nothing");
    if (parent == widget) expectContainersOwnTheirChildren(child, checked);
  }
}

// A command file that does not end: a pipe the test keeps open, holding one
// line. The viewer's worker waits in its read with the viewer's commands
// held, as it holds them through a file's long export.
class cEndlessCommandFile {
 public:
  explicit cEndlessCommandFile(const std::filesystem::path& path) : path_(path.string()) {
    if (::mkfifo(path_.c_str(), 0600) != 0) return;
    fd_ = ::open(path_.c_str(), O_RDWR);
    const std::string line = "# held by the test\n";
    if (fd_ >= 0 && ::write(fd_, line.data(), line.size()) != ssize_t(line.size())) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~cEndlessCommandFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  cEndlessCommandFile(const cEndlessCommandFile&) = delete;
  cEndlessCommandFile& operator=(const cEndlessCommandFile&) = delete;
  bool ready() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

class oxtuvoViewerCommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    environment.set("HOME", home.string());
  }
  void TearDown() override {
    window.reset();
    root.reset();
  }
  // The window of that command line, shown, with its viewer ready.
  cZelDidIvovWrapper* open(const std::vector<std::string>& words) {
    std::vector<const char*> argv{"oxtuvo"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    const cZelProgramCommandLine line(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(line.error(), "");
    root = std::make_unique<gtkApplicationRoot>();
    window = std::make_unique<gtkTuvoMainFrame>(*root, nullptr, line);
    gtk_widget_show_all(window->getGtkWidget());
    cZelWaveViewerTab* page = window->getController()->getTabs()->getWaveViewerPage();
    if (page == nullptr || page->getWrapper() == nullptr) return nullptr;
    EXPECT_TRUE(clientViewerReady(page->getWrapper()->getDidIvovWidget()));
    return page->getWrapper();
  }
  // Runs the main loop until the end started from it has ended it; false
  // when it did not within a minute.
  bool endFromTheMainLoop(const std::function<void(gtkTuvoMainFrame&)>& start) {
    struct cStart {
      const std::function<void(gtkTuvoMainFrame&)>* start;
      gtkTuvoMainFrame* frame;
    } begin{&start, window.get()};
    g_idle_add(
        [](gpointer data) -> gboolean {
          auto* b = static_cast<cStart*>(data);
          (*b->start)(*b->frame);
          return G_SOURCE_REMOVE;
        },
        &begin);
    bool expired = false;
    const guint limit = g_timeout_add(
        60000,
        [](gpointer flag) -> gboolean {
          *static_cast<bool*>(flag) = true;
          gtk_main_quit();
          return G_SOURCE_REMOVE;
        },
        &expired);
    gtk_main();
    if (!expired) g_source_remove(limit);
    return !expired;
  }
  // A viewer command's first result line, "" when it failed.
  static std::string ask(cZelDidIvovWrapper& viewer, const std::string& line) {
    if (viewer.cmdStd(line) != 0) return "";
    const char** results = viewer.getCommandResult();
    return results != nullptr && results[0] != nullptr ? results[0] : "";
  }

  oxTestTempDirectory home{"oxviewercmdline"};
  oxTestEnvironment environment;
  std::unique_ptr<gtkApplicationRoot> root;
  std::unique_ptr<gtkTuvoMainFrame> window;
};

TEST_F(oxtuvoViewerCommandLineTest, TheCommandFileShownInTheViewersEditorTabLeavesNoContainerListingIt) {
  const std::string commands = (home / "shown.cmd").string();
  const auto saved = home / "viewer_settings.db";
  std::ofstream(commands) << "save_configuration_file \"" << saved.string() << "\"\n";
  const std::string log = (home / "viewer.log").string();
  cZelDidIvovWrapper* viewer = open({"--hv_control", "--log", log, "--command_file=" + commands});
  ASSERT_NE(viewer, nullptr);
  // The file runs on the viewer's worker; its first step shows it in the
  // viewer's "Text Editor" tab.
  ASSERT_TRUE(gtkPumpUntil([&] { return std::filesystem::exists(saved); }, 30000))
      << "the command file of the command line did not run\n"
      << readBytes(log);
  gtkPumpFor(300);
  int checked = 0;
  expectContainersOwnTheirChildren(window->getGtkWidget(), checked);
  EXPECT_GT(checked, 20);
  // Hidden and shown again, the tab comes back the same way.
  EXPECT_EQ(viewer->cmdStd("show_text_editor 0"), 0);
  EXPECT_EQ(viewer->cmdStd("show_text_editor 1"), 0);
  gtkPumpFor(300);
  expectContainersOwnTheirChildren(window->getGtkWidget(), checked);
}

TEST_F(oxtuvoViewerCommandLineTest, FilesOfTheCommandLineOpenInTheViewerAndEditionWordsAreNotFiles) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(runNgspice(home,
                         "rc\nv1 in 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n.tran 10u 3m\n.end\n",
                         "rc.raw", false));
  const std::string raw = (home / "rc.raw").string();
  const std::vector<rawPlot> plots = decodeBinaryRaw(readBytes(raw));
  ASSERT_EQ(plots.size(), 1u);
  const std::string log = (home / "viewer.log").string();
  cZelDidIvovWrapper* viewer = open({"--tuvo_lv_hv", "--show_control_panel", "--log", log, raw});
  ASSERT_NE(viewer, nullptr);
  // The raw file is a section of its own beside the live data.
  int section = -1;
  std::string name;
  const auto rawSection = [&] {
    const int count = std::atoi(ask(*viewer, "get_number_of_sections").c_str());
    for (int i = 0; i < count; ++i) {
      const std::string candidate = ask(*viewer, "get_section_name " + std::to_string(i));
      if (std::filesystem::path(ask(*viewer, "get_section_file_name \"" + candidate + "\"")).filename() == "rc.raw") {
        section = i;
        name = candidate;
      }
    }
    return section >= 0;
  };
  ASSERT_TRUE(gtkPumpUntil(rawSection, 30000)) << ask(*viewer, "get_number_of_sections") << " sections\n"
                                                << readBytes(log);
  // Every variable of the file is a curve, the sweep (time) too.
  EXPECT_EQ(ask(*viewer, "get_section_number_of_curves \"" + name + "\""),
            std::to_string(plots[0].names.size()));
  // Edition and viewer option words are not files to open.
  EXPECT_EQ(ask(*viewer, "get_number_of_sections"), std::to_string(section + 1));
}

// "Recently Opened" holds the file the command line named, as any file the
// user opened, but never the live data of the edition ("hv_control"),
// which has a name but is no file.
TEST_F(oxtuvoViewerCommandLineTest, RecentFilesHoldTheCommandLinesFileButNoLiveData) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(runNgspice(home, "rc\nr1 in 0 1k\nv1 in 0 dc 1\n.tran 10u 1m\n.end\n", "rc.raw", false));
  // The module of the last run, whose values the live data carry.
  cScpiSimulatedServer module;
  ASSERT_NE(module.port(), 0);
  ASSERT_TRUE(zelSeedDemoSettings(module.connection()));
  cZelDidIvovWrapper* viewer = open({"--hv_control", (home / "rc.raw").string()});
  ASSERT_NE(viewer, nullptr);
  ASSERT_TRUE(gtkPumpUntil([&] { return window->getMainData().getManagedDevices().size() == 1; }, 30000));
  // The live data and the raw file: two sections.
  ASSERT_TRUE(gtkPumpUntil([&] { return std::atoi(ask(*viewer, "get_number_of_sections").c_str()) >= 2; }, 30000))
      << ask(*viewer, "get_number_of_sections");
  gtkPumpFor(500);
  const std::list<std::string>& recent =
      gtkDidIvovWidgetMemory().find(viewer->getDidIvovWidget())->getConfiguration().recentFiles;
  for (const std::string& file : recent) EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
  EXPECT_NE(std::find(recent.begin(), recent.end(), (home / "rc.raw").string()), recent.end())
      << ::testing::PrintToString(recent);
}

// The page in front once start-up has restored the module of the last run
// (the simulated SCPI module on 127.0.0.1, in the "Complete" style), for
// the command-line words after the edition word.
TEST_F(oxtuvoViewerCommandLineTest, WhatTheCommandLineNamesForTheViewerIsInFrontAfterStartUp) {
  cScpiSimulatedServer module;
  ASSERT_NE(module.port(), 0);
  ASSERT_TRUE(zelSeedDemoSettings(module.connection()));
  const std::string commands = (home / "run.cmd").string();
  std::ofstream(commands) << "get_number_of_sections\n";
  const std::string log = (home / "viewer.log").string();
  struct lineCase {
    std::vector<std::string> words;
    bool viewerInFront;
  };
  // Nothing listens there: the dialogue fails, the page is still shown.
  const uint16_t closedPort = freeLoopbackPorts();
  ASSERT_NE(closedPort, 0);
  std::vector<lineCase> cases{
      {{"--log", log}, false},
      {{"--command_file=" + commands}, true},
      {{"--socket", "127.0.0.1", std::to_string(closedPort)}, true},
  };
  if (ngspiceAvailable()) {
    ASSERT_TRUE(runNgspice(home, "rc\nr1 in 0 1k\nv1 in 0 dc 1\n.tran 10u 1m\n.end\n", "rc.raw", false));
    cases.push_back({{(home / "rc.raw").string()}, true});
  }
  for (const lineCase& c : cases) {
    std::vector<std::string> words{"--hv_control"};
    words.insert(words.end(), c.words.begin(), c.words.end());
    SCOPED_TRACE(words.back());
    ASSERT_NE(open(words), nullptr);
    cZelGuiMainData& data = window->getMainData();
    cZelTabs* tabs = window->getController()->getTabs();
    ASSERT_TRUE(data.checkIfWaveformViewerIsUsed());
    ASSERT_TRUE(gtkPumpUntil([&] { return data.getManagedDevices().size() == 1; }, 30000))
        << "the module of the last run was not restored";
    // The restored module's own pages have come and gone by now.
    gtkPumpFor(1500);
    gtkOxWidget* viewer = tabs->getWaveViewerPage();
    if (c.viewerInFront) {
      EXPECT_EQ(tabs->getCurrentNotebookPage(), viewer);
      EXPECT_TRUE(data.mPageFlags[zelPageFlags::viewer]);
    } else {
      EXPECT_NE(tabs->getCurrentNotebookPage(), viewer);
      EXPECT_FALSE(data.mPageFlags[zelPageFlags::viewer]);
    }
    window.reset();
    root.reset();
  }
}

// A regression script given at the start: its zoom, cursor and image
// exports wait until the page it made is on screen, and every line runs
// without a failure in the log.
TEST_F(oxtuvoViewerCommandLineTest, AStartFileZoomsSetsTheCursorAndExportsItsPage) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(runNgspice(home,
                         "rc\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 15u 30u)\nr1 in out 1k\nc1 out 0 10n\n"
                         ".tran 0.1u 30u\n.end\n",
                         "rc.raw", false));
  const std::string png = (home / "page.png").string(), second = (home / "again.png").string();
  const std::string commands = (home / "regress.cmd").string();
  std::ofstream(commands) << "open_file \"" << (home / "rc.raw").string() << "\"\n"
                          << "add_plot P analog 1 1\n"
                          << "add_curve_to_plot_by_name P rc.raw v(out) 0\n"
                          << "add_plot Q analog 0 1\n"
                          << "add_curve_to_plot_by_name Q rc.raw v(in) 0\n"
                          << "zoom P 5e-6 2e-5 0 1\n"
                          << "set_cursor Q 1e-5\n"
                          << "export_page_as_png P \"" << png << "\"\n"
                          << "export_page_as_png Q \"" << second << "\"\n";
  const std::string log = (home / "viewer.log").string();
  cZelDidIvovWrapper* viewer = open({"--hv_control", "--log", log, "--command_file=" + commands});
  ASSERT_NE(viewer, nullptr);
  wxDidIvovWidgetWrapper* wrapper = gtkDidIvovWidgetMemory().find(viewer->getDidIvovWidget());
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(gtkPumpUntil([&] { return readBytes(log).find("Reading command file") != std::string::npos; }, 30000))
      << readBytes(log);
  ASSERT_TRUE(gtkPumpUntil([&] { return !wrapper->checkWorkerRunning(); }, 60000)) << readBytes(log);
  const std::string said = readBytes(log);
  EXPECT_EQ(said.find(" - E - "), std::string::npos) << said;
  for (const std::string& picture : {png, second}) {
    const std::string bytes = readBytes(picture);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << picture;
  }
}

// The end is the program's own act and cannot wait for the command file
// of its line (it may export for hours): at each end the file is stopped,
// the viewer's log says so, the viewer's settings are written with what
// the user chose, and no command the user never gave is refused there.
TEST_F(oxtuvoViewerCommandLineTest, EveryEndWhileTheCommandFileHoldsTheViewerWritesItsSettings) {
  struct cEnd {
    const char* name;
    std::function<void(gtkTuvoMainFrame&)> start;
  };
  const cEnd ends[] = {
      {"Exit", [](gtkTuvoMainFrame& f) { cZelAction quit(zel::act_quit); f.zelVirtualCallBack(quit); }},
      {"the window's close", [](gtkTuvoMainFrame& f) { f.handleDelete(); }},
      {"SIGTERM", [](gtkTuvoMainFrame&) { ::kill(::getpid(), SIGTERM); }},
      {"SIGINT", [](gtkTuvoMainFrame&) { ::kill(::getpid(), SIGINT); }},
      {"SIGHUP", [](gtkTuvoMainFrame&) { ::kill(::getpid(), SIGHUP); }},
  };
  const auto settings = home / ".Marnel" / "conf.db";
  for (const cEnd& end : ends) {
    SCOPED_TRACE(end.name);
    std::filesystem::remove(settings);
    const auto file = home / (std::string("held-") + std::to_string(&end - ends) + ".cmd");
    cEndlessCommandFile held(file);
    ASSERT_TRUE(held.ready());
    const std::string log = (home / "viewer.log").string();
    std::filesystem::remove(log);
    cZelDidIvovWrapper* viewer = open({"--hv_control", "--log", log, "--command_file=" + held.path()});
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(gtkPumpUntil(
        [&] { return readBytes(log).find("Reading command file") != std::string::npos && !viewer->checkCommandsRunNow(); },
        30000))
        << "the command file does not hold the viewer\n"
        << readBytes(log);
    // A choice of the user's in the viewer's settings dialog.
    wxZeruZarurereConfiguration& chosen = gtkDidIvovWidgetMemory().find(viewer->getDidIvovWidget())->getConfiguration();
    chosen.timeZoneType = zeruZarurereConfiguration::time_zone_universal;

    ASSERT_TRUE(endFromTheMainLoop(end.start)) << "the main loop was never ended";
    const std::string said = readBytes(log);
    EXPECT_NE(said.find("Command File Execution: its host ends the viewer's session, so the file \"" + held.path() +
                        "\" is stopped; its remaining lines do not run."),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find(" - E - "), std::string::npos) << said;
    ASSERT_TRUE(std::filesystem::exists(settings)) << said;
    window.reset();
    root.reset();

    // Another viewer that reads the stored settings starts with the choice.
    GtkWidget* reader = gtk_didivov_create_widget(0, 0, 200, 200, 64);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(gtkDidIvovWidgetMemory().find(reader)->getConfiguration().timeZoneType,
              unsigned(zeruZarurereConfiguration::time_zone_universal));
    EXPECT_EQ(gtk_didivov_destroy_widget(reader), 0);
  }
}

// A signal's end waits for a dialog's loop to return; a command file run on
// the GUI thread (from the viewer's text editor) waits in such a loop, for
// as long as its "wait" says: the end stops the file instead, which runs
// no more lines, and writes the viewer's settings.
TEST_F(oxtuvoViewerCommandLineTest, ASignalDuringTheWaitOfAFileRunOnTheGuiThreadEndsAtOnce) {
  cZelDidIvovWrapper* viewer = open({"--hv_control"});
  ASSERT_NE(viewer, nullptr);
  const auto file = home / "gui.cmd";
  const auto after = home / "after_the_wait.db";
  // Longer than the main loop is given to end.
  std::ofstream(file) << "wait 120\nsave_configuration_file \"" << after.string() << "\"\n";
  gtkDidIvovWidget* widget = gtkDidIvovWidgetMemory().find(viewer->getDidIvovWidget());
  ASSERT_TRUE(endFromTheMainLoop([&](gtkTuvoMainFrame&) {
    g_timeout_add(500, [](gpointer) -> gboolean {
      ::kill(::getpid(), SIGTERM);
      return G_SOURCE_REMOVE;
    }, nullptr);
    widget->tryLockAndExecuteCommandFile(file.string());
  })) << "the main loop was never ended";
  EXPECT_FALSE(std::filesystem::exists(after));
  EXPECT_TRUE(std::filesystem::exists(home / ".Marnel" / "conf.db"));
}

// A title of a window of the program's on the screen.
bool aWindowTitled(const std::string& title) {
  GList* windows = gtk_window_list_toplevels();
  bool found = false;
  for (GList* item = windows; item != nullptr && !found; item = item->next) {
    const gchar* shown = gtk_window_get_title(GTK_WINDOW(item->data));
    found = gtk_widget_get_visible(GTK_WIDGET(item->data)) && shown != nullptr && title == shown;
  }
  g_list_free(windows);
  return found;
}

// The editor's "changed on disk" box, asked by a save over a file another
// program replaced, is open when an end signal comes: it is closed as its
// window's close closes it, keeping the text and the file on disk as they
// are, and the end goes on to its end of the main loop and both settings
// files.
TEST_F(oxtuvoViewerCommandLineTest, AnEndSignalClosesTheEditorsChangedOnDiskBoxAndEnds) {
  cZelDidIvovWrapper* viewer = open({"--hv_control"});
  ASSERT_NE(viewer, nullptr);
  const auto file = home / "ed.txt";
  std::ofstream(file) << "first\n";
  ASSERT_EQ(viewer->cmdStd("show_text_editor 1"), 0);
  ASSERT_EQ(viewer->cmdStd("show_file_in_text_editor " + file.string()), 0);
  wxZeruZarurereWidgetImpl* explorer = gtkDidIvovWidgetMemory().find(viewer->getDidIvovWidget())->getExplorer();
  ASSERT_NE(explorer, nullptr);
  cOxScintilla* view = nullptr;
  ASSERT_TRUE(gtkPumpUntil([&] {
    view = explorer->notebook()->getTextEditor()->getTextEditor()->getCurrentScintillaPage();
    cOxTextEditorAction shown(textEditorAction::req_get_file_name);
    return view != nullptr && view->executeAction(shown) && shown.getStringArgument(0) == file.string();
  }));
  // Another program writes the file anew, as an editor saving by rename.
  const auto other = home / "ed.txt.new";
  std::ofstream(other) << "another program's\n";
  std::filesystem::rename(other, file);
  view->DocumentEnd();
  view->AddText("typed\n");

  const std::string box = "File Changed";
  ASSERT_TRUE(endFromTheMainLoop([&](gtkTuvoMainFrame&) {
    // Raised from the box's own loop, once it shows.
    g_timeout_add(
        50,
        [](gpointer title) -> gboolean {
          if (!aWindowTitled(*static_cast<const std::string*>(title))) return G_SOURCE_CONTINUE;
          ::kill(::getpid(), SIGTERM);
          return G_SOURCE_REMOVE;
        },
        const_cast<std::string*>(&box));
    cOxTextEditorAction save(textEditorAction::req_save_file);
    view->executeAction(save);
  })) << "the main loop was never ended";
  EXPECT_FALSE(aWindowTitled(box));
  EXPECT_EQ(readBytes(file), "another program's\n") << "the file on disk was written over";
  EXPECT_TRUE(std::filesystem::exists(home / ".Marnel" / "conf.db"));
  EXPECT_TRUE(std::filesystem::exists(home / ".Marnel" / "hv_control_conf.db"));
}

}  // namespace
}  // namespace ox3::test
