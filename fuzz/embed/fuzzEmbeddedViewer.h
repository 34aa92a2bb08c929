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
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    wxZeruZarurereWidgetImpl* explorer = viewer == nullptr ? nullptr : viewer->getExplorer();
    if (explorer != nullptr && explorer->flagStartupDone && explorer->flagReloadEnabled &&
        explorer->flagQueueReleased && !viewer->getConfiguration().applicationBusy) {
      if (id != nullptr) *id = made;
      return viewer;
    }
    // gtk_main_iteration_do answers whether a gtk_main() was quit, and TRUE
    // where none runs: it cannot tell an idle loop, which would spin a core.
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  return nullptr;
}

#endif  // OX_FUZZ_EMBED_FUZZEMBEDDEDVIEWER_H
