/* A host program in plain C that reads raw files through the viewer's C
   interface as a host that follows a simulation does. Each argument is a
   step: "grow|SOURCE|TARGET" writes SOURCE over TARGET from its start, so
   that TARGET grows as a file being written does (never shorter, the
   header's count written in place); any other argument is a command,
   sent once. It prints "ready 1", then per command its text, " -> ", its
   code and its result lines in double quotes, and after a command that
   did not answer 0 (but "get_status") the error lines (notify type 7)
   the host heard for it, "error " and the text; nothing else. */
#include <stdio.h>
#include <string.h>

#include "embed/viewer/gtkDidIvovWidgetInterface.h"

/* The level of the viewer's error lines in a logger notification. */
#define RAW_FILES_ERROR_LEVEL 3u

static int rawFilesErrors = 0;

static int rawFilesNotify(void* user, const struct _ox_didivov_callback_notification_type* notification) {
  (void)user;
  if (notification->type == ox_didivov_notify_logger_message && notification->value == RAW_FILES_ERROR_LEVEL) {
    printf("error %s\n", notification->text);
    ++rawFilesErrors;
  }
  return 1;
}

/* Runs what the main loop has, in bounded rounds, for about 4 ms. */
static void rawFilesPump(void) {
  int step;
  for (step = 0; step < 50 && gtk_events_pending(); ++step) gtk_main_iteration_do(FALSE);
  g_usleep(4000);
}

/* Pumps until the viewer holds no queued command, as the README's host
   does before it sends one: "get_status" runs nothing. */
static int rawFilesAwaitReady(GtkWidget* viewer) {
  int round;
  for (round = 0; round < 5000; ++round) {
    if (gtk_didivov_execute_command(viewer, "get_status") != 11) return 1;
    rawFilesPump();
  }
  return 0;
}

static int rawFilesGrow(const char* source, const char* target) {
  char chunk[65536];
  size_t got;
  int written = 1;
  FILE* in = fopen(source, "rb");
  FILE* out = fopen(target, "r+b");
  if (out == NULL) out = fopen(target, "wb");
  if (in == NULL || out == NULL) written = 0;
  while (written && (got = fread(chunk, 1, sizeof chunk, in)) > 0) written = fwrite(chunk, 1, got, out) == got;
  if (in != NULL) fclose(in);
  if (out != NULL && fclose(out) != 0) written = 0;
  return written;
}

static void rawFilesCommand(GtkWidget* viewer, const char* command) {
  const int before = rawFilesErrors;
  const int code = gtk_didivov_execute_command(viewer, command);
  int round;
  printf("%s -> %d", command, code);
  if (code == 0) {
    const char** lines = gtk_didivov_get_command_result(viewer);
    for (; lines != NULL && *lines != NULL; ++lines) printf(" \"%s\"", *lines);
  }
  printf("\n");
  /* A command that failed says why; the line may come once the main loop
     runs. "get_status" only repeats a code and fails nothing. */
  if (strcmp(command, "get_status") == 0) return;
  for (round = 0; code != 0 && round < 5000 && rawFilesErrors == before; ++round) rawFilesPump();
}

int main(int argc, char** argv) {
  GtkWidget* window;
  GtkWidget* viewer;
  _ox_didivov_callback_type record;
  int index;

  setvbuf(stdout, NULL, _IOLBF, 0);
  if (!gtk_init_check(&argc, &argv)) return 77;
  window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
  viewer = gtk_didivov_create_widget(0, 0, 640, 480, 39);
  if (viewer == NULL) return 2;
  gtk_container_add(GTK_CONTAINER(window), viewer);
  gtk_widget_show_all(window);
  memset(&record, 0, sizeof record);
  record.notify = rawFilesNotify;
  gtk_didivov_register_callback(viewer, &record);
  printf("ready %d\n", rawFilesAwaitReady(viewer));

  for (index = 1; index < argc; ++index) {
    if (strncmp(argv[index], "grow|", 5) == 0) {
      char source[4096];
      const char* bar = strchr(argv[index] + 5, '|');
      const size_t length = bar != NULL ? (size_t)(bar - (argv[index] + 5)) : 0;
      if (bar == NULL || length >= sizeof source) return 3;
      memcpy(source, argv[index] + 5, length);
      source[length] = '\0';
      if (!rawFilesGrow(source, bar + 1)) return 4;
      continue;
    }
    rawFilesCommand(viewer, argv[index]);
  }
  gtk_didivov_destroy_widget(viewer);
  gtk_widget_destroy(window);
  return 0;
}
