#ifndef OX_TESTS_VIEWER_SHELL_SHELLTESTSUPPORT_H
#define OX_TESTS_VIEWER_SHELL_SHELLTESTSUPPORT_H

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gui/backend/gtkApplicationRoot.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

namespace ox3::test {

// The program around the viewer: it allows every open (action 274) and
// records, from any thread, what the viewer tells it.
class shellRecordingHost : public wxZeruZarurereWidgetVirtual {
 public:
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    if (action.actionNumber() == 274) action.flagFound = allowOpen;
    {
      std::lock_guard<std::mutex> lock(mutex);
      actions.push_back(action);
    }
    if (onAction) onAction(action);
  }
  bool zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& text,
                                           const std::string& detail) override {
    std::lock_guard<std::mutex> lock(mutex);
    messages.push_back(std::to_string(severity) + " " + text + " | " + detail);
    return true;
  }
  bool zeruZarurereVirtualLogProgress(const std::string& text, const std::string& detail, unsigned percent,
                                      bool) override {
    std::lock_guard<std::mutex> lock(mutex);
    progress.push_back(text + " | " + detail + " | " + std::to_string(percent));
    percents.push_back(percent);
    return true;
  }

  // The actions of that number, in arrival order.
  std::vector<wxZeruZarurereAction> numbered(unsigned number) {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<wxZeruZarurereAction> found;
    for (const auto& action : actions)
      if (action.actionNumber() == number) found.push_back(action);
    return found;
  }
  size_t count(unsigned number) { return numbered(number).size(); }
  // The texts of the log messages (action 268) of that severity.
  std::vector<std::string> logged(unsigned severity) {
    std::vector<std::string> texts;
    for (const auto& action : numbered(268))
      if (action.getIntArgument(0) == severity) texts.push_back(action.getStringArgument(0));
    return texts;
  }
  bool hasMessage(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex);
    return std::find(messages.begin(), messages.end(), text) != messages.end();
  }
  void reset() {
    std::lock_guard<std::mutex> lock(mutex);
    actions.clear();
    messages.clear();
    progress.clear();
    percents.clear();
  }

  bool allowOpen = true;
  // Runs after recording, on the caller's thread.
  std::function<void(wxZeruZarurereAction&)> onAction;
  std::mutex mutex;
  std::vector<wxZeruZarurereAction> actions;
  std::vector<std::string> messages;
  std::vector<std::string> progress;
  std::vector<unsigned> percents;
};

// The threads of this process (entries of /proc/self/task).
inline int shellThreadCount() {
  int count = 0;
  if (DIR* tasks = ::opendir("/proc/self/task")) {
    while (const dirent* entry = ::readdir(tasks))
      if (entry->d_name[0] != '.') ++count;
    ::closedir(tasks);
  }
  return count;
}

// A viewer in a shown window, started, with ngspice's raw files in a
// temporary directory.
class shellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    OX_REQUIRE_DISPLAY();
    ASSERT_TRUE(dir.ok());
    configuration.autoReloadInterval = 0.0;
    app = std::make_unique<gtkApplicationRoot>();
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 900, 650);
    viewer = new wxZeruZarurereWidgetImpl(*app, window, configuration, host, 0, 0, 900, 650);
    gtk_widget_show_all(window);
    ASSERT_TRUE(gtkPumpUntil([&] { return viewer->checkWidgetIsShown(); }));
    if (startViewer) {
      viewer->startup();
      ASSERT_TRUE(gtkPumpUntil([&] { return host.count(301) == 1 && ready(); }));
    }
  }
  void TearDown() override {
    delete viewer;
    viewer = nullptr;
    if (window != nullptr) gtk_widget_destroy(window);
    gdk_flush();
    app.reset();
  }

  bool ready() const { return viewer->flagReloadEnabled && viewer->flagQueueReleased; }
  wxZeruZarurereViewerNotebook& book() const { return *viewer->notebook(); }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  // ngspice writes the circuit's binary raw file; false (with a failed
  // expectation) when it did not.
  bool simulate(const std::string& circuit, const std::string& raw) {
    const bool ran = runNgspice(dir, circuit, raw, false);
    EXPECT_TRUE(ran) << readBytes(path("ngspice.log"));
    return ran;
  }
  // Opens the names as one batch and waits until its end was shown (100
  // percent) and the viewer is ready again.
  bool openBatch(const std::list<std::string>& names, int timeoutMs = 20000) {
    size_t shown = 0;
    {
      std::lock_guard<std::mutex> lock(host.mutex);
      shown = host.percents.size();
    }
    viewer->addToFilesToOpen(names);
    viewer->checkForToFilesToOpen(true);
    return gtkPumpUntil(
        [&] {
          std::lock_guard<std::mutex> lock(host.mutex);
          const bool ended = std::find(host.percents.begin() + long(shown), host.percents.end(), 100u) !=
                             host.percents.end();
          return ended && ready() && !configuration.applicationBusy &&
                 viewer->launcher.getThreadState() != ox3::oxThread::thread_running;
        },
        timeoutMs);
  }

  bool startViewer = true;
  oxTestTempDirectory dir{"oxviewershell"};
  wxZeruZarurereConfiguration configuration;
  shellRecordingHost host;
  std::unique_ptr<gtkApplicationRoot> app;
  GtkWidget* window = nullptr;
  wxZeruZarurereWidgetImpl* viewer = nullptr;
};

// A transient run of an RC low pass: `steps` sets the number of points.
inline std::string shellTransientCircuit(const std::string& title, const std::string& step) {
  return title + "\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n.tran " + step +
         " 1m\n.end\n";
}

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_SHELL_SHELLTESTSUPPORT_H
