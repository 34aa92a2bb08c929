/* A host of the editor alone, in plain C: it embeds one editor in its
   window through gtk_vnttext_*, sends commands and a command line that
   fail, then destroys the editor's window from inside notify. It prints
   what it saw, one line each, and nothing else. */
#include <stdio.h>
#include <string.h>

#include "editor/embedding/gtkOxTextEditorInterface.h"

static GtkWidget* hostWindow = NULL;
static int hostDestroyed = 0;
static int hostDestroyInNotify = 0;

static int hostNotify(void* user, const struct _ox_vnttext_callback_notification_type* notification) {
  (void)user;
  printf("notify %u %u %s\n", notification->type, notification->value,
         notification->text != NULL ? notification->text : "(null)");
  if (hostDestroyInNotify && hostWindow != NULL) {
    gtk_widget_destroy(hostWindow);
    hostWindow = NULL;
  }
  return 1;
}

static void hostWidgetDestroyed(void* user) {
  (void)user;
  ++hostDestroyed;
}

static void hostPump(int ms) {
  int round;
  for (round = 0; round < ms / 2; ++round) {
    int step;
    for (step = 0; step < 50 && gtk_events_pending(); ++step) gtk_main_iteration_do(FALSE);
    g_usleep(2000);
  }
}

int main(int argc, char** argv) {
  GtkWidget* editor;
  ox_vnttext_callback_type record;
  const char* arguments[] = {"host", "/nonexistent/missing.txt"};
  int round;

  setvbuf(stdout, NULL, _IOLBF, 0);
  if (!gtk_init_check(&argc, &argv)) return 77;
  hostWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(hostWindow), 400, 300);
  editor = gtk_vnttext_create_widget(hostWindow, 0, 0, 400, 300, 0x08);
  if (editor == NULL) return 2;
  gtk_widget_show_all(hostWindow);
  hostPump(100);
  memset(&record, 0, sizeof record);
  record.notify = hostNotify;
  record.widget_destroyed = hostWidgetDestroyed;
  printf("register %d\n", gtk_vnttext_register_callback(editor, &record));
  printf("help %d\n", gtk_vnttext_execute_command(editor, "help"));
  printf("frobnicate %d\n", gtk_vnttext_execute_command(editor, "frobnicate"));
  printf("command line %d\n", gtk_vnttext_process_command_line(editor, 2, arguments));
  hostDestroyInNotify = 1;
  printf("last %d\n", gtk_vnttext_execute_command(editor, "frobnicate"));
  for (round = 0; round < 5000 && hostDestroyed == 0; ++round) hostPump(4);
  hostPump(100);
  printf("destroyed %d\n", hostDestroyed);
  printf("after %d\n", gtk_vnttext_execute_command(editor, "help"));
  return 0;
}
