#ifndef OX_TESTS_GUI_GTKTESTSUPPORT_H
#define OX_TESTS_GUI_GTKTESTSUPPORT_H

#include <gtk/gtk.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "tests/support/oxTestTempDirectory.h"

namespace ox3::test {

// Opens GTK once per test program on the display the environment names,
// with no theme file and a fresh HOME, so that no user setting reaches the
// tests. False when there is no display: such tests skip.
inline bool gtkTestInit() {
  static const bool opened = [] {
    static oxTestTempDirectory home("oxguihome");
    ::setenv("GTK2_RC_FILES", "/dev/null", 1);
    ::setenv("HOME", home.string().c_str(), 1);
    // GLib keeps the first home it reads for good: read now, it is this
    // program-long folder, never one a test sets and removes again.
    g_get_home_dir();
    ::setenv("NO_AT_BRIDGE", "1", 1);
    int argc = 0;
    char** argv = nullptr;
    return gtk_init_check(&argc, &argv) != FALSE;
  }();
  return opened;
}

// Runs the pending GTK events without blocking, for at most 200 ms: once an
// application root exists its event source always reports ready.
inline void gtkTestDrain() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  while (gtk_events_pending() && std::chrono::steady_clock::now() < end) gtk_main_iteration_do(FALSE);
}

// Runs a step once from the main loop after ms milliseconds, also from the
// nested loop of a modal dialog. The id removes a step that has not run;
// the step is freed either way.
inline guint gtkTestLater(int ms, std::function<void()> step) {
  auto* held = new std::function<void()>(std::move(step));
  return g_timeout_add_full(
      G_PRIORITY_DEFAULT, ms,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return FALSE;
      },
      held, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

// The folder a file chooser stands in, empty while it has read none.
inline std::string gtkTestChooserFolder(GtkWidget* chooser) {
  gchar* folder = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser));
  std::string shown = folder != nullptr ? folder : "";
  g_free(folder);
  return shown;
}

// Answers the next file chooser dialog from a GLib timeout, so also from
// inside its modal run. Showing the chooser and reading its folder both
// wait on the main loop, which a loaded machine delays: it looks every
// 20 ms until a visible chooser exists (with eWait::folderKnown: one that
// also names its current folder), then runs the answer on it once. A
// chooser that shows but gets no further within 20 s is cancelled without
// the answer, so that its test fails instead of hanging in the modal run.
// Destroying it stops the looking.
class gtkTestFileChooserAnswer {
 public:
  enum class eWait { shown, folderKnown };
  // Gets the chooser; answers it with gtk_dialog_response, acceptFile or acceptInFolder.
  using answerFunction = std::function<void(GtkWidget* chooser)>;

  gtkTestFileChooserAnswer() = default;
  gtkTestFileChooserAnswer(eWait wait, answerFunction answer) { answerNext(wait, std::move(answer)); }
  ~gtkTestFileChooserAnswer() { stop(); }
  gtkTestFileChooserAnswer(const gtkTestFileChooserAnswer&) = delete;
  gtkTestFileChooserAnswer& operator=(const gtkTestFileChooserAnswer&) = delete;

  // Looks for the next chooser from now on, in place of an answer not yet given.
  void answerNext(eWait wait, answerFunction answer) {
    stop();
    wait_ = wait;
    answer_ = std::move(answer);
    answered_ = picking_ = seen_ = false;
    source_ = g_timeout_add(20, &gtkTestFileChooserAnswer::tick, this);
  }

  // From within the answer: selects file and accepts the chooser once it
  // reports the file selected, which it does only after reading the folder.
  void acceptFile(std::string file) {
    pick_ = std::move(file);
    pickName_.clear();
    picking_ = true;
  }
  // From within the answer: moves the chooser to folder, then names name
  // there and accepts, once the chooser stands in the folder; a move asked
  // for while it still reads its first folder can be lost.
  void acceptInFolder(std::string folder, std::string name) {
    pick_ = std::move(folder);
    pickName_ = std::move(name);
    picking_ = true;
  }

  // True once the answer has run and the file it picked, if any, was accepted.
  bool answered() const { return answered_; }

 private:
  using clock = std::chrono::steady_clock;

  static gboolean tick(gpointer self) { return static_cast<gtkTestFileChooserAnswer*>(self)->step() ? TRUE : FALSE; }

  static GtkWidget* shownChooser() {
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* w = windows; w != nullptr && found == nullptr; w = w->next)
      if (GTK_IS_FILE_CHOOSER_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
        found = GTK_WIDGET(w->data);
    g_list_free(windows);
    return found;
  }

  // False ends the looking.
  bool step() {
    GtkWidget* chooser = shownChooser();
    if (chooser == nullptr) return true;
    const clock::time_point now = clock::now();
    if (!seen_) {
      seen_ = true;
      giveUpAt_ = now + std::chrono::seconds(20);
    }
    if (now >= giveUpAt_) {
      g_printerr("file chooser not ready within 20 s: cancelled\n");
      gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
      return finish(false);
    }
    if (picking_) return pickStep(chooser, now);
    if (wait_ == eWait::folderKnown && gtkTestChooserFolder(chooser).empty()) return true;
    answer_(chooser);
    if (!picking_) return finish(true);
    reselectAt_ = now;
    return pickStep(chooser, now);
  }

  // Selecting a file or a folder restarts the read of the folder: it is
  // repeated only every 200 ms, so that a slow read still ends.
  bool pickStep(GtkWidget* chooser, clock::time_point now) {
    GtkFileChooser* files = GTK_FILE_CHOOSER(chooser);
    const bool inFolder = !pickName_.empty();
    bool ready = false;
    if (inFolder) {
      ready = gtkTestChooserFolder(chooser) == pick_;
    } else {
      gchar* selected = gtk_file_chooser_get_filename(files);
      ready = selected != nullptr && pick_ == selected;
      g_free(selected);
    }
    if (ready) {
      if (inFolder) gtk_file_chooser_set_current_name(files, pickName_.c_str());
      gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
      return finish(true);
    }
    if (now >= reselectAt_) {
      if (inFolder)
        gtk_file_chooser_set_current_folder(files, pick_.c_str());
      else
        gtk_file_chooser_set_filename(files, pick_.c_str());
      reselectAt_ = now + std::chrono::milliseconds(200);
    }
    return true;
  }

  bool finish(bool answered) {
    answered_ = answered;
    source_ = 0;
    return false;
  }

  void stop() {
    if (source_ != 0) g_source_remove(source_);
    source_ = 0;
  }

  eWait wait_ = eWait::shown;
  answerFunction answer_;
  std::string pick_, pickName_;
  bool picking_ = false, seen_ = false, answered_ = false;
  clock::time_point giveUpAt_, reselectAt_;
  guint source_ = 0;
};

}  // namespace ox3::test

#define OX_REQUIRE_DISPLAY()                                               \
  do {                                                                     \
    if (!ox3::test::gtkTestInit()) GTEST_SKIP() << "no display for GTK";   \
  } while (0)

#endif  // OX_TESTS_GUI_GTKTESTSUPPORT_H
