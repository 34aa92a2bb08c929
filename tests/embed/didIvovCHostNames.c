/* A host in plain C whose own names are spelled as the libraries' inner
   data and helpers, and as a function of the Lexilla they carry: it links
   beside them and still drives the viewer. */
#include <stdio.h>

#include "embed/viewer/gtkDidIvovWidgetInterface.h"

const char* logo32_xpm[] = {"the host's own"};
const char* logo64_xpm[] = {"the host's own"};
const char* plot_new_16_xpm[] = {"the host's own"};
int pwf_initialize_section = 1;
int post_process_plugin_execute_command = 2;
int gtk_scinitilla_notify = 3;
int gtk_vnt_wave_wrapper_notify = 4;

/* The host's own count, not Lexilla's. */
int GetLexerCount(void) { return 2; }

int main(int argc, char** argv) {
  GtkWidget* window;
  GtkWidget* viewer;
  int round;
  int code;
  if (!gtk_init_check(&argc, &argv)) return 77;
  window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  viewer = gtk_didivov_create_widget(0, 0, 320, 240, 39);
  if (viewer == NULL) return 1;
  gtk_container_add(GTK_CONTAINER(window), viewer);
  gtk_widget_show_all(window);
  for (round = 0; round < 1000 && gtk_didivov_execute_command(viewer, "get_status") == 11; ++round) {
    while (gtk_events_pending()) gtk_main_iteration();
    g_usleep(10000);
  }
  code = gtk_didivov_execute_command(viewer, "add_section \"beside\"");
  printf("add_section %d %s %s %d\n", code, logo32_xpm[0], plot_new_16_xpm[0], GetLexerCount());
  gtk_didivov_destroy_widget(viewer);
  gtk_widget_destroy(window);
  return pwf_initialize_section + post_process_plugin_execute_command + gtk_scinitilla_notify +
                     gtk_vnt_wave_wrapper_notify == 10
             ? 0
             : 1;
}
