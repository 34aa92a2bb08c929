/* The smallest host: a window with the viewer, one command, its answer. */
#include "embed/viewer/gtkDidIvovWidgetInterface.h"
#include <stdio.h>
int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) return 77;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* viewer = gtk_didivov_create_widget(0, 0, 640, 480, 39);
  if (viewer == NULL) return 1;
  gtk_container_add(GTK_CONTAINER(window), viewer);
  gtk_widget_show_all(window);
  /* "get_status" runs nothing: asked until the viewer has started, then
     the command is sent once. */
  for (int round = 0; round < 1000 && gtk_didivov_execute_command(viewer, "get_status") == 11; ++round) {
    while (gtk_events_pending()) gtk_main_iteration();
    g_usleep(10000);
  }
  int code = gtk_didivov_execute_command(viewer, "add_section \"from the host\"");
  printf("add_section %d, sections %s\n", code,
         gtk_didivov_execute_command(viewer, "get_number_of_sections") == 0
             ? gtk_didivov_get_command_result_line(viewer, 0) : "?");
  gtk_didivov_destroy_widget(viewer);
  return code;
}
