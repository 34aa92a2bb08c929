// The program: takes GTK's options and its own edition words from the
// command line, brings up GTK and the application root, opens the top
// window and runs the main loop until the window ends it.
#include <gtk/gtk.h>

#include <cstdio>
#include <string>

#include "app/core/cZelGuiMainData.h"
#include "app/core/cZelProgramCommandLine.h"
#include "app/core/cZelSettingsLock.h"
#include "app/core/gtkTuvoEndSignals.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "app/core/zelProgramExitCodes.h"
#include "gui/backend/gtkApplicationRoot.h"

namespace {
// A script that started the copy (with a command file, a socket) waits for
// its end: the question stays this long unless answered before.
constexpr guint kAnotherCopyQuestionSeconds = 5;

// The question's own time, given up when the question ends first.
class cQuestionTimeout {
 public:
  cQuestionTimeout(GtkWidget* box, guint seconds) : box_(box), source_(g_timeout_add_seconds(seconds, &expire, this)) {}
  ~cQuestionTimeout() {
    if (source_ != 0) g_source_remove(source_);
  }
  cQuestionTimeout(const cQuestionTimeout&) = delete;
  cQuestionTimeout& operator=(const cQuestionTimeout&) = delete;

 private:
  static gboolean expire(gpointer self) {
    auto* timeout = static_cast<cQuestionTimeout*>(self);
    timeout->source_ = 0;
    gtk_dialog_response(GTK_DIALOG(timeout->box_), GTK_RESPONSE_CLOSE);
    return G_SOURCE_REMOVE;
  }

  GtkWidget* box_;
  guint source_;
};

// Said where the user waits, on screen, and on standard error for a start
// from a terminal or a script.
void tellAnotherCopyRuns(const cZelSettingsLock& lock) {
  const std::string text = cZelSettingsLock::anotherCopyText(lock.settingsFile());
  std::fprintf(stderr, "oxtuvo: %s\n", text.c_str());
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                          text.c_str());
  gtk_window_set_title(GTK_WINDOW(box), cZelSettingsLock::kAnotherCopyTitle);
  // Two copies started at once: the winner's main window maps later and
  // would cover the question the user must answer.
  gtk_window_set_keep_above(GTK_WINDOW(box), TRUE);
  // A signal that ends the program ends the question as its button does:
  // the copy ends with its own code, not by the signal's default. Taken
  // before the window exists, so that no signal finds it without them.
  const gtkTuvoEndSignals endSignals(
      [box](const std::string&) { gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_CLOSE); });
  // The hint reaches the window's X hints only once the window exists.
  gtk_widget_realize(box);
  gtk_window_set_urgency_hint(GTK_WINDOW(box), TRUE);
  {
    const cQuestionTimeout timeout(box, kAnotherCopyQuestionSeconds);
    gtk_dialog_run(GTK_DIALOG(box));
  }
  // Answered, it ends the copy, which no further signal cuts short.
  gtkTuvoEndSignals::ignoreToTheExit();
  gtk_widget_destroy(box);
}

}  // namespace

int main(int argc, char** argv) {
  gtkTuvoEndSignals::failWritesPastTheFileSizeLimit();
  // GTK's options go first, without a display, so that a wrong word is
  // reported even where no window could open.
  gtk_parse_args(&argc, &argv);
  const cZelProgramCommandLine commandLine(argc, argv);
  if (!commandLine.error().empty()) {
    std::fprintf(stderr, "oxtuvo: %s\n%s", commandLine.error().c_str(), cZelProgramCommandLine::usage().c_str());
    return zelExitCode::kBadCommandLine;
  }
  if (commandLine.helpAsked()) {
    std::fputs(cZelProgramCommandLine::usage().c_str(), stdout);
    return 0;
  }
  gtk_init(&argc, &argv);
  // A second copy on the same settings would drive the devices they name
  // beside the first one and write over its files: it says so and ends,
  // before it reads or writes anything.
  cZelGuiMainData edition;
  commandLine.applyEdition(edition);
  const cZelSettingsLock lock(edition.getConfigFileName());
  if (lock.takenByAnotherCopy()) {
    tellAnotherCopyRuns(lock);
    return zelExitCode::kAnotherCopyRuns;
  }
  if (!lock.failure().empty()) std::fprintf(stderr, "oxtuvo: %s\n", lock.noLockText().c_str());
  gtkApplicationRoot root;
  auto* window = new gtkTuvoMainFrame(root, nullptr, commandLine);
  window->noteSettingsLock(lock);
  gtk_widget_show_all(window->getGtkWidget());
  gtk_main();
  // The end runs on to the exit through the windows' destruction, which
  // takes down the window's own catch of the signals.
  gtkTuvoEndSignals::ignoreToTheExit();
  // Another client may have destroyed a window of ours as the end came: the
  // windows' own destruction here then meets it gone, which ends nothing.
  gdk_error_trap_push();
  delete window;
  gdk_flush();
  gdk_error_trap_pop();
  return zelExitCode::kEnded;
}
