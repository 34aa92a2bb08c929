#ifndef OX_TESTS_GUI_GTKTESTSUPPORT_H
#define OX_TESTS_GUI_GTKTESTSUPPORT_H

#include <gtk/gtk.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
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

}  // namespace ox3::test

#define OX_REQUIRE_DISPLAY()                                               \
  do {                                                                     \
    if (!ox3::test::gtkTestInit()) GTEST_SKIP() << "no display for GTK";   \
  } while (0)

#endif  // OX_TESTS_GUI_GTKTESTSUPPORT_H
