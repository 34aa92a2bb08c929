/* A host program in plain C: it embeds one viewer in its window through the
   C interface, runs commands, reads their results and prints what it saw,
   one "key value" line each. */
#include <stdio.h>
#include <string.h>

#include "embed/viewer/gtkDidIvovWidgetInterface.h"

static int cHostNotifications = 0;

static int cHostNotify(void* user, const struct _ox_didivov_callback_notification_type* notification) {
  (void)user;
  if (notification->text != NULL) ++cHostNotifications;
  return 1;
}

/* Runs what the main loop has for a moment, in bounded rounds: a plot
   that redraws keeps events coming. */
static void cHostPump(void) {
  int step;
  for (step = 0; step < 50 && gtk_events_pending(); ++step) gtk_main_iteration_do(FALSE);
}

/* Runs the command until the viewer no longer queues it (it answers 11
   while it starts), pumping the main loop in between. */
static int cHostRun(GtkWidget* viewer, const char* command) {
  int code = 11;
  int round;
  for (round = 0; round < 2000 && code == 11; ++round) {
    cHostPump();
    code = gtk_didivov_execute_command(viewer, command);
    if (code == 11) g_usleep(5000);
  }
  return code;
}

int main(int argc, char** argv) {
  GtkWidget* window;
  GtkWidget* viewer;
  _ox_didivov_callback_type record;
  const char* line;
  int round;

  setvbuf(stdout, NULL, _IOLBF, 0);
  if (!gtk_init_check(&argc, &argv)) return 77;
  window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 320, 240);
  viewer = gtk_didivov_create_widget(0, 0, 100, 100, 39);
  if (viewer == NULL) return 2;
  gtk_container_add(GTK_CONTAINER(window), viewer);
  gtk_widget_show_all(window);

  memset(&record, 0, sizeof record);
  record.notify = cHostNotify;
  printf("register %d\n", gtk_didivov_register_callback(viewer, &record));

  printf("first %d\n", cHostRun(viewer, "get_number_of_sections"));
  line = gtk_didivov_get_command_result_line(viewer, 0);
  printf("sections %s\n", line != NULL ? line : "(none)");
  printf("add %d\n", cHostRun(viewer, "add_section \"from C\""));
  cHostRun(viewer, "get_number_of_sections");
  line = gtk_didivov_get_command_result_line(viewer, 0);
  printf("sections %s\n", line != NULL ? line : "(none)");

  for (round = 0; round < 500 && viewer->allocation.width != 320; ++round) {
    cHostPump();
    g_usleep(2000);
  }
  /* The parse error comes back as a logger notification. */
  printf("unknown %d\n", gtk_didivov_execute_command(viewer, "no_such_command"));
  for (round = 0; round < 200 && cHostNotifications == 0; ++round) {
    cHostPump();
    g_usleep(2000);
  }
  printf("width %d\n", viewer->allocation.width);
  printf("destroy %d\n", gtk_didivov_destroy_widget(viewer));
  gtk_widget_destroy(window);
  printf("notified %s\n", cHostNotifications > 0 ? "yes" : "no");
  return 0;
}
