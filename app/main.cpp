// The program: takes GTK's options and its own edition words from the
// command line, brings up GTK and the application root, opens the top
// window and runs the main loop until the window ends it.
#include <gtk/gtk.h>

#include <cstdio>

#include "app/core/cZelProgramCommandLine.h"
#include "app/core/gtkTuvoMainFrame.h"
#include "gui/backend/gtkApplicationRoot.h"

int main(int argc, char** argv) {
  // GTK's options go first, without a display, so that a wrong word is
  // reported even where no window could open.
  gtk_parse_args(&argc, &argv);
  const cZelProgramCommandLine commandLine(argc, argv);
  if (!commandLine.error().empty()) {
    std::fprintf(stderr, "oxtuvo: %s\n%s", commandLine.error().c_str(), cZelProgramCommandLine::usage().c_str());
    return 2;
  }
  if (commandLine.helpAsked()) {
    std::fputs(cZelProgramCommandLine::usage().c_str(), stdout);
    return 0;
  }
  gtk_init(&argc, &argv);
  gtkApplicationRoot root;
  auto* window = new gtkTuvoMainFrame(root, nullptr, commandLine);
  gtk_widget_show_all(window->getGtkWidget());
  gtk_main();
  delete window;
  return 0;
}
