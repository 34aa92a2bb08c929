#ifndef OX_TESTS_APP_CORE_MAINFRAMEENDSTESTSUPPORT_H
#define OX_TESTS_APP_CORE_MAINFRAMEENDSTESTSUPPORT_H

// The program's ends as a person or the session starts them, and a main
// loop run until the end has ended it: shared by the tests of what the end
// does with writes still queued for the devices.
#include <signal.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "app/core/gtkTuvoMainFrame.h"
#include "tests/app/connections/loggingTestSupport.h"

namespace ox3::test {

struct cMainFrameEnd {
  const char* name;
  std::function<void(gtkTuvoMainFrame&)> start;
  bool asks;  // Exit and the window's close ask first
};

inline const std::vector<cMainFrameEnd>& mainFrameEnds() {
  static const std::vector<cMainFrameEnd> ends = {
      {"Exit", [](gtkTuvoMainFrame& f) { cZelAction quit(37); f.zelVirtualCallBack(quit); }, true},
      {"the window's close", [](gtkTuvoMainFrame& f) { f.handleDelete(); }, true},
      {"SIGTERM", [](gtkTuvoMainFrame&) { ::kill(::getpid(), SIGTERM); }, false},
      {"SIGINT", [](gtkTuvoMainFrame&) { ::kill(::getpid(), SIGINT); }, false},
      {"SIGHUP", [](gtkTuvoMainFrame&) { ::kill(::getpid(), SIGHUP); }, false},
  };
  return ends;
}

// Starts the end from the main loop and runs the loop until the end has
// ended it; false when it did not within a minute. The question of Exit and
// the close is answered Ok, its text kept in asked.
inline bool runUntilTheEnd(gtkTuvoMainFrame& frame, const cMainFrameEnd& how, std::string* asked) {
  if (how.asks) answerMessageBoxLater(GTK_RESPONSE_OK, asked);
  struct cStart {
    const cMainFrameEnd* how;
    gtkTuvoMainFrame* frame;
  } start{&how, &frame};
  g_idle_add(
      [](gpointer p) -> gboolean {
        auto* s = static_cast<cStart*>(p);
        s->how->start(*s->frame);
        return FALSE;
      },
      &start);
  bool expired = false;
  const guint limit = g_timeout_add(
      60000,
      [](gpointer flag) -> gboolean {
        *static_cast<bool*>(flag) = true;
        gtk_main_quit();
        return FALSE;
      },
      &expired);
  gtk_main();
  if (!expired) g_source_remove(limit);
  return !expired;
}

inline std::vector<std::string> mainFrameMessages(gtkTuvoMainFrame& frame) {
  std::vector<std::string> texts;
  for (const auto& message : frame.getMainData().getMessages()) texts.push_back(message.mText);
  return texts;
}

}  // namespace ox3::test

#endif  // OX_TESTS_APP_CORE_MAINFRAMEENDSTESTSUPPORT_H
