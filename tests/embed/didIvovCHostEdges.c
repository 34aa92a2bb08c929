/* A host program in plain C that meets the edges of the viewer's C
   interface: a destroy from inside its own call-back, a window closed
   under it, events of a file and of highlights, calls before gtk_init and
   from a second thread, the end of a session, a query sent right after
   a file's open, a session of given commands. The first argument names
   the case, a second one a file; it prints what it saw, one "key value"
   line each, and nothing else. */
#include <inttypes.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "embed/viewer/gtkDidIvovWidgetInterface.h"

static GtkWidget* edgesWindow = NULL;
static GtkWidget* edgesViewer = NULL;
static const char* edgesCase = "";
static int edgesDestroyed = 0;
static int edgesDestroyCode = -1;
static int edgesNotifications = 0;
static int edgesListening = 0;
static int edgesFileOpened = 0;
/* Notifications that came after the host asked the viewer to go. */
static int edgesLate = 0;
/* Set while the host prints the failure lines it hears. */
static int edgesFailures = 0;
/* Set once the viewer is ready: the failures sent then destroy it. */
static int edgesArmed = 0;

/* Runs what the main loop has, in bounded rounds, for about ms. */
static void edgesPump(int ms) {
  int round;
  for (round = 0; round < ms / 2; ++round) {
    int step;
    for (step = 0; step < 50 && gtk_events_pending(); ++step) gtk_main_iteration_do(FALSE);
    g_usleep(2000);
  }
}

/* Pumps until *flag is set, at most about 20 s. */
static void edgesPumpUntil(const int* flag) {
  int round;
  for (round = 0; round < 5000 && *flag == 0; ++round) edgesPump(4);
}

/* Pumps until the viewer holds no queued command, as the README's host
   does before it sends one: "get_status" runs nothing. */
static int edgesAwaitReady(GtkWidget* viewer) {
  int round;
  for (round = 0; round < 5000; ++round) {
    if (gtk_didivov_execute_command(viewer, "get_status") != 11) return 1;
    edgesPump(4);
  }
  return 0;
}

static int edgesNotify(void* user, const struct _ox_didivov_callback_notification_type* notification) {
  (void)user;
  ++edgesNotifications;
  if (edgesDestroyCode != -1) ++edgesLate;
  if (notification->type == ox_didivov_notify_file_opened) edgesFileOpened = 1;
  if (edgesListening && (notification->type == ox_didivov_notify_progress_message ||
                         notification->type == ox_didivov_notify_file_opened))
    printf("notify %u %u %s %s\n", notification->type, notification->value,
           g_utf8_validate(notification->text, -1, NULL) ? "utf8" : "bytes", notification->text);
  if (edgesFailures && notification->type == ox_didivov_notify_logger_message &&
      strstr(notification->text, "failed") != NULL)
    printf("failure %s\n", notification->text);
  if (notification->type == ox_didivov_notify_close_button_activated ||
      notification->type == ox_didivov_notify_all_files_closed)
    printf("notify %u\n", notification->type);
  if (notification->type == ox_didivov_notify_close_button_activated && strcmp(edgesCase, "window-left") == 0)
    return 0;
  if (notification->type != ox_didivov_notify_logger_message || edgesDestroyCode != -1 || !edgesArmed) return 1;
  if (strcmp(edgesCase, "destroy-in-notify") == 0) {
    edgesDestroyCode = gtk_didivov_destroy_widget(edgesViewer);
    printf("inside %d\n", gtk_didivov_execute_command(edgesViewer, "get_number_of_sections"));
  } else if (strcmp(edgesCase, "window-in-notify") == 0) {
    edgesDestroyCode = 0;
    gtk_widget_destroy(edgesWindow);
  }
  return 1;
}

static void edgesWidgetDestroyed(void* user) {
  (void)user;
  ++edgesDestroyed;
}

/* The section's name as the host heard it from its last query. */
static char edgesSection[512];

static int edgesCurve(const char* member, const char* section, const char* curve, int exclusive) {
  printf("%s %s %s %d\n", member,
         section[0] == '\0' ? "unnamed" : strcmp(section, edgesSection) == 0 ? "named as queried" : section, curve,
         exclusive);
  return 1;
}

static int edgesHighlighted(void* u, const char* s, const char* c, int id, int index, int ex, int br) {
  (void)u, (void)id, (void)index, (void)br;
  return edgesCurve("highlighted", s, c, ex);
}

static int edgesUnhighlighted(void* u, const char* s, const char* c, int id, int index, int ex, int br) {
  (void)u, (void)id, (void)index, (void)br;
  return edgesCurve("unhighlighted", s, c, ex);
}

static void edgesMakeViewer(void) {
  _ox_didivov_callback_type record;
  edgesWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(edgesWindow), 400, 300);
  edgesViewer = gtk_didivov_create_widget(0, 0, 400, 300, 39);
  gtk_container_add(GTK_CONTAINER(edgesWindow), edgesViewer);
  gtk_widget_show_all(edgesWindow);
  memset(&record, 0, sizeof record);
  record.notify = edgesNotify;
  record.widget_destroyed = edgesWidgetDestroyed;
  record.curve_highlighted = edgesHighlighted;
  record.curve_un_highlighted = edgesUnhighlighted;
  gtk_didivov_register_callback(edgesViewer, &record);
  printf("ready %d\n", edgesAwaitReady(edgesViewer));
}

/* What the host learns after the viewer should have gone. */
static void edgesPrintEnd(void) {
  edgesPumpUntil(&edgesDestroyed);
  edgesPump(100);
  printf("destroyed %d\n", edgesDestroyed);
  printf("late %d\n", edgesLate);
  printf("after %d\n", gtk_didivov_execute_command(edgesViewer, "get_number_of_plots"));
}

static const char* edgesResult(int index) {
  const char* line = gtk_didivov_get_command_result_line(edgesViewer, (unsigned)index);
  return line != NULL ? line : "(none)";
}

static void edgesFileAndHighlights(const char* file) {
  char command[1024];
  char* section = edgesSection;
  FILE* settings;
  int code;
  edgesListening = 1;
  snprintf(command, sizeof command, "open_file \"%s\"", file);
  printf("open %d\n", gtk_didivov_execute_command(edgesViewer, command));
  edgesAwaitReady(edgesViewer);
  edgesPumpUntil(&edgesFileOpened);
  edgesPump(100);
  edgesListening = 0;
  gtk_didivov_execute_command(edgesViewer, "get_section_name 0");
  snprintf(section, sizeof edgesSection, "%s", edgesResult(0));
  printf("section %s\n", g_utf8_validate(section, -1, NULL) ? "utf8" : "bytes");
  /* The section answers to its name as the host was given it. */
  snprintf(command, sizeof command, "get_section_file_name \"%s\"", section);
  code = gtk_didivov_execute_command(edgesViewer, command);
  printf("file name %d %s %s\n", code, g_utf8_validate(edgesResult(0), -1, NULL) ? "utf8" : "bytes",
         edgesResult(0));
  snprintf(command, sizeof command, "add_plot P analog");
  printf("plot %d\n", gtk_didivov_execute_command(edgesViewer, command));
  snprintf(command, sizeof command, "add_curve_to_plot_by_name P \"%s\" v(out) 0", section);
  printf("curve %d\n", gtk_didivov_execute_command(edgesViewer, command));
  edgesPump(200);
  snprintf(command, sizeof command, "highlight_curve \"%s\" v(out) 1", section);
  printf("highlight %d\n", gtk_didivov_execute_command(edgesViewer, command));
  edgesPump(100);
  printf("unhighlight %d\n", gtk_didivov_execute_command(edgesViewer, "unhighlight_all_curves"));
  edgesPump(100);
  /* The settings' path is one the host can open, under a home of any
     name. */
  printf("save %d\n", gtk_didivov_execute_command(edgesViewer, "save_configuration_file"));
  printf("settings %d\n", gtk_didivov_execute_command(edgesViewer, "get_configuration_file_name"));
  settings = fopen(edgesResult(0), "rb");
  printf("settings %s %s\n", settings != NULL ? "opened" : "missing", edgesResult(0));
  if (settings != NULL) fclose(settings);
}

static void edgesSections(void) {
  static const char* const names[] = {"first", "direct name", "plain"};
  char command[128];
  int index;
  for (index = 0; index < 3; ++index) {
    snprintf(command, sizeof command, "add_section \"%s\"", names[index]);
    printf("add %d\n", gtk_didivov_execute_command(edgesViewer, command));
  }
  for (index = 0; index < 3; ++index) {
    snprintf(command, sizeof command, "get_section_name %d", index);
    gtk_didivov_execute_command(edgesViewer, command);
    printf("section %s\n", edgesResult(0));
  }
}

struct edgesThreadCodes {
  GtkWidget* created;
  int destroy;
  int execute;
};

static void* edgesWorker(void* data) {
  struct edgesThreadCodes* codes = (struct edgesThreadCodes*)data;
  codes->created = gtk_didivov_create_widget(0, 0, 10, 10, 39);
  codes->destroy = gtk_didivov_destroy_widget(edgesViewer);
  /* The GUI thread waits in pthread_join and runs no main loop. */
  codes->execute = gtk_didivov_execute_command(edgesViewer, "get_number_of_sections");
  return NULL;
}

static void edgesSecondThread(void) {
  struct edgesThreadCodes codes = {NULL, -1, -1};
  pthread_t worker;
  pthread_create(&worker, NULL, edgesWorker, &codes);
  pthread_join(worker, NULL);
  printf("thread create %s\n", codes.created == NULL ? "null" : "made");
  printf("thread destroy %d\n", codes.destroy);
  printf("thread execute %d\n", codes.execute);
  printf("gui execute %d\n", gtk_didivov_execute_command(edgesViewer, "get_number_of_sections"));
}

static void edgesEndSession(void) {
  int before;
  printf("end %d\n", gtk_didivov_end_session(edgesViewer));
  before = edgesNotifications;
  gtk_didivov_execute_command(edgesViewer, "add_section \"late\"");
  gtk_didivov_execute_command(edgesViewer, "no_such_command");
  edgesPump(300);
  printf("after end %d\n", edgesNotifications - before);
  /* The one call-back that outlives the session's end. */
  gtk_didivov_destroy_widget(edgesViewer);
  edgesPump(100);
  printf("destroyed %d\n", edgesDestroyed);
}

/* Each failure reaches the host named by the command's text before the
   call returns, so a host that reads its notifications right after the
   code finds the reason there: a command the parser refuses, a word of
   the wrong kind, a plot that is not there, a file that cannot be
   opened. Nothing runs the main loop between the calls. */
static void edgesFailuresNamed(void) {
  static const char* const failing[] = {"frobnicate", "set_x_axis_type P logg",
                                        "add_algebraic_curve_to_plot NOPE \"2+3\"",
                                        "open_file \"/nonexistent/file.raw\""};
  size_t index;
  edgesFailures = 1;
  for (index = 0; index < sizeof failing / sizeof failing[0]; ++index)
    printf("code %d\n", gtk_didivov_execute_command(edgesViewer, failing[index]));
  printf("status %d\n", gtk_didivov_execute_command(edgesViewer, "get_status"));
}

/* A host that waited until the viewer answered other than 11 sends a file
   to open and, at once, a query: the file is read when the open answers,
   and the query counts its section. */
static void edgesOpenThenQuery(const char* file) {
  char command[1024];
  char section[512];
  edgesPump(200);
  printf("status %d\n", gtk_didivov_execute_command(edgesViewer, "get_status"));
  snprintf(command, sizeof command, "open_file \"%s\"", file);
  printf("open %d\n", gtk_didivov_execute_command(edgesViewer, command));
  printf("count %d\n", gtk_didivov_execute_command(edgesViewer, "get_number_of_sections"));
  printf("sections %s\n", edgesResult(0));
  printf("plot %d\n", gtk_didivov_execute_command(edgesViewer, "add_plot P analog"));
  printf("plots %d\n", gtk_didivov_execute_command(edgesViewer, "get_number_of_plots"));
  printf("of plots %s\n", edgesResult(0));
  /* A reload is read before it answers too: the open sent next, which
     waits for a viewer that reads, runs at once. */
  gtk_didivov_execute_command(edgesViewer, "get_section_name 0");
  snprintf(section, sizeof section, "%s", edgesResult(0));
  snprintf(command, sizeof command, "reload_file \"%s\"", section);
  printf("reload %d\n", gtk_didivov_execute_command(edgesViewer, command));
  snprintf(command, sizeof command, "open_file \"%s\"", file);
  printf("open again %d\n", gtk_didivov_execute_command(edgesViewer, command));
  printf("status %d\n", gtk_didivov_execute_command(edgesViewer, "get_status"));
}

/* A host session that sends the given commands, then ends the session
   and destroys the viewer. */
static void edgesSessionOf(int count, char** commands) {
  int index;
  for (index = 0; index < count; ++index)
    printf("command %d\n", gtk_didivov_execute_command(edgesViewer, commands[index]));
  printf("end %d\n", gtk_didivov_end_session(edgesViewer));
}

/* What the interface says on its GLib domain, as a host that routes it
   hears it. */
static void edgesHeard(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer user) {
  (void)domain;
  (void)level;
  (void)user;
  printf("heard %s\n", message);
}

static void edgesQuiet(void) {
  GtkWidget* unknown = gtk_label_new("no viewer");
  guint handler;
  g_object_ref_sink(unknown);
  handler = g_log_set_handler("ox-embed", (GLogLevelFlags)(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                              edgesHeard, NULL);
  printf("label 0x%" PRIxPTR "\n", (uintptr_t)unknown);
  printf("null %d\n", gtk_didivov_execute_command(edgesViewer, NULL));
  printf("empty %d\n", gtk_didivov_execute_command(edgesViewer, ""));
  printf("unknown %d\n", gtk_didivov_execute_command(unknown, "get_number_of_sections"));
  g_log_remove_handler("ox-embed", handler);
  g_object_unref(unknown);
}

/* The window manager's close: a delete event whose default ends the
   window. */
static void edgesCloseByWindowManager(void) {
  GdkEvent* close = gdk_event_new(GDK_DELETE);
  close->any.window = GDK_WINDOW(g_object_ref(edgesWindow->window));
  close->any.send_event = TRUE;
  gtk_main_do_event(close);
  gdk_event_free(close);
}

static void edgesPrintSections(void) {
  gtk_didivov_execute_command(edgesViewer, "get_number_of_sections");
  printf("sections %s\n", edgesResult(0));
}

/* A top-level viewer closed by the window manager: the host's answer to
   the close says whether the viewer keeps its files. */
static void edgesMainWindowClosed(void) {
  _ox_didivov_callback_type record;
  edgesViewer = gtk_didivov_create_main_window(0, 0, 400, 300, 39);
  edgesWindow = edgesViewer;
  memset(&record, 0, sizeof record);
  record.notify = edgesNotify;
  record.widget_destroyed = edgesWidgetDestroyed;
  gtk_didivov_register_callback(edgesViewer, &record);
  gtk_widget_show_all(edgesViewer);
  printf("ready %d\n", edgesAwaitReady(edgesViewer));
  printf("add %d\n", gtk_didivov_execute_command(edgesViewer, "add_section \"kept\""));
  edgesPrintSections();
  edgesCloseByWindowManager();
  edgesPump(300);
  edgesPrintSections();
  printf("destroyed %d\n", edgesDestroyed);
  printf("destroy %d\n", gtk_didivov_destroy_widget(edgesViewer));
  edgesPump(100);
  printf("destroyed %d\n", edgesDestroyed);
  gtk_widget_destroy(edgesViewer);
}

int main(int argc, char** argv) {
  setvbuf(stdout, NULL, _IOLBF, 0);
  edgesCase = argc > 1 ? argv[1] : "";
  if (strcmp(edgesCase, "before-init") == 0) {
    printf("create %s\n", gtk_didivov_create_widget(0, 0, 10, 10, 39) == NULL ? "null" : "made");
    printf("window %s\n", gtk_didivov_create_main_window(0, 0, 10, 10, 39) == NULL ? "null" : "made");
    return 0;
  }
  if (!gtk_init_check(&argc, &argv)) return 77;
  if (strcmp(edgesCase, "window-taken") == 0 || strcmp(edgesCase, "window-left") == 0) {
    edgesMainWindowClosed();
    return 0;
  }
  edgesMakeViewer();
  if (strcmp(edgesCase, "destroy-in-notify") == 0 || strcmp(edgesCase, "window-in-notify") == 0) {
    int round;
    /* The failures raise more notifications behind the one that asks the
       viewer to go. */
    edgesArmed = 1;
    gtk_didivov_execute_command(edgesViewer, "no_such_command\nopen_file \"/nonexistent/file.raw\"");
    for (round = 0; round < 5000 && edgesDestroyCode == -1; ++round) edgesPump(4);
    printf("code %d\n", edgesDestroyCode);
    edgesPrintEnd();
    printf("destroy again %d\n", gtk_didivov_destroy_widget(edgesViewer));
  } else if (strcmp(edgesCase, "destroy") == 0) {
    printf("destroy %d\n", gtk_didivov_destroy_widget(edgesViewer));
    edgesPrintEnd();
  } else if (strcmp(edgesCase, "window-manager") == 0) {
    edgesCloseByWindowManager();
    edgesPrintEnd();
    return 0;
  } else if (strcmp(edgesCase, "file") == 0 && argc > 2) {
    edgesFileAndHighlights(argv[2]);
  } else if (strcmp(edgesCase, "session") == 0) {
    edgesSessionOf(argc - 2, argv + 2);
  } else if (strcmp(edgesCase, "open-then-query") == 0 && argc > 2) {
    edgesOpenThenQuery(argv[2]);
  } else if (strcmp(edgesCase, "sections") == 0) {
    edgesSections();
  } else if (strcmp(edgesCase, "thread") == 0) {
    edgesSecondThread();
  } else if (strcmp(edgesCase, "end-session") == 0) {
    edgesEndSession();
  } else if (strcmp(edgesCase, "failures") == 0) {
    edgesFailuresNamed();
  } else if (strcmp(edgesCase, "quiet") == 0) {
    edgesQuiet();
  }
  if (edgesDestroyCode == -1 && edgesDestroyed == 0) gtk_didivov_destroy_widget(edgesViewer);
  if (strcmp(edgesCase, "window-in-notify") != 0) gtk_widget_destroy(edgesWindow);
  return 0;
}
