// The program: brings up GTK and the application root, opens the top
// window and runs the main loop until the window ends it.
#include <gtk/gtk.h>

#include "app/core/gtkTuvoMainFrame.h"
#include "gui/backend/gtkApplicationRoot.h"

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  gtkApplicationRoot root;
  auto* window = new gtkTuvoMainFrame(root, nullptr);
  gtk_widget_show_all(window->getGtkWidget());
  gtk_main();
  delete window;
  return 0;
}
