#ifndef OX_FUZZ_EMBED_FUZZEMBEDDEDVIEWER_H
#define OX_FUZZ_EMBED_FUZZEMBEDDEDVIEWER_H

// The embedded viewer a harness drives: made once, in a window on the
// display the environment names, with HOME in a scratch folder, and
// handed out once it has started and waits for commands (within 20 s),
// with the widget the C interface knows it by in id when one is asked
// for. Null without a display or when it never got ready.

#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "embed/viewer/gtkDidIvovWidget.h"
#include "embed/viewer/gtkDidIvovWidgetInterface.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

// Whether the viewer waits for commands with no job of its worker running:
// a file's parse started by one input has reported back, so it neither runs
// on into the next input nor holds memory when libFuzzer looks for leaks
// after the input.
inline bool fuzzEmbeddedViewerIdle(gtkDidIvovWidget& viewer) {
  wxZeruZarurereWidgetImpl* explorer = viewer.getExplorer();
  return explorer != nullptr && explorer->flagStartupDone && explorer->flagReloadEnabled &&
         explorer->flagQueueReleased && !viewer.getConfiguration().applicationBusy && explorer->filesToOpen.empty() &&
         explorer->launcher.getThreadState() != ox3::oxThread::thread_running;
}

// Runs the main loop until the viewer is idle, within the limit; false when
// it is not by then.
inline bool fuzzPumpUntilEmbeddedViewerIdle(gtkDidIvovWidget& viewer, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!fuzzEmbeddedViewerIdle(viewer)) {
    if (std::chrono::steady_clock::now() >= end) return false;
    // gtk_main_iteration_do answers whether a gtk_main() was quit, and TRUE
    // where none runs: it cannot tell an idle loop, which would spin a core.
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  return true;
}

inline gtkDidIvovWidget* fuzzStartEmbeddedViewer(const std::filesystem::path& home, GtkWidget** id = nullptr) {
  std::filesystem::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("GTK2_RC_FILES", "/dev/null", 1);
  ::setenv("NO_AT_BRIDGE", "1", 1);
  int argc = 0;
  char** argv = nullptr;
  if (gtk_init_check(&argc, &argv) == FALSE) return nullptr;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
  GtkWidget* made = gtk_didivov_create_widget(0, 0, 100, 100, 39);
  if (made == nullptr) return nullptr;
  gtk_container_add(GTK_CONTAINER(window), made);
  gtk_widget_show_all(window);
  gtkDidIvovWidget* viewer = gtkDidIvovWidgetMemory().find(made);
  if (viewer == nullptr || !fuzzPumpUntilEmbeddedViewerIdle(*viewer, std::chrono::seconds(20))) return nullptr;
  if (id != nullptr) *id = made;
  return viewer;
}

#endif  // OX_FUZZ_EMBED_FUZZEMBEDDEDVIEWER_H
