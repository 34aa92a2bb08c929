/* A developer's GTK+ 2 front end in plain C that embeds the viewer and the
   editor through their C interfaces alone: a window titled "C Host" with
   the viewer, the editor below it and a "Close Viewer" button at the
   bottom. The viewer opens the raw file of the first argument and plots
   its v(out), the editor shows the deck of the second; the button closes
   the viewer's files, and the host's notify destroys the viewer when they
   have closed. The window manager's close ends the window and the host.
   It prints what it was told and what the calls answered, one "key value"
   line each, on standard output. */
#include <stdio.h>
#include <string.h>

#include "editor/embedding/gtkOxTextEditorInterface.h"
#include "embed/viewer/gtkDidIvovWidgetInterface.h"

static GtkWidget* hostViewer = NULL;
static GtkWidget* hostEditor = NULL;
static int hostEditorDestroyedCalls = 0;
static int hostCloseAsked = 0;
static int hostDestroyAsked = 0;
static int hostDestroyedCalls = 0;
/* Notifications that came once the host had asked the viewer to go. */
static int hostLate = 0;
static int hostWindowGone = 0;
/* Main-loop ticks since the viewer or the window went. */
static int hostTicksSinceEnd = 0;

enum {
  hostTickMs = 20,
  /* After widget_destroyed, a second call would come within these ticks. */
  hostDrainTicks = 25,
  /* The longest the host waits for widget_destroyed once its window went. */
  hostEndTicks = 1500,
  hostEditorRows = 170
};

static void hostPump(void) {
  int step;
  for (step = 0; step < 50 && gtk_events_pending(); ++step) gtk_main_iteration_do(FALSE);
}

/* The README's loop: "get_status" runs nothing and answers 11 until what
   the viewer holds has run, then its result. */
static int hostAwaitViewer(void) {
  int round;
  int code = 11;
  for (round = 0; round < 6000 && code == 11; ++round) {
    hostPump();
    code = gtk_didivov_execute_command(hostViewer, "get_status");
    if (code == 11) g_usleep(10000);
  }
  return code;
}

static int hostRun(const char* key, const char* command) {
  const int code = gtk_didivov_execute_command(hostViewer, command);
  printf("%s %d\n", key, code);
  return code;
}

static int hostNotify(void* user, const struct _ox_didivov_callback_notification_type* notification) {
  (void)user;
  if (hostDestroyAsked) ++hostLate;
  if (!hostCloseAsked || hostDestroyAsked) return 1;
  if (notification->type != ox_didivov_notify_file_closed && notification->type != ox_didivov_notify_all_files_closed)
    return 1;
  hostDestroyAsked = 1;
  printf("destroy %d\n", gtk_didivov_destroy_widget(hostViewer));
  printf("inside %d\n", gtk_didivov_execute_command(hostViewer, "get_status"));
  return 1;
}

static void hostWidgetDestroyed(void* user) {
  (void)user;
  ++hostDestroyedCalls;
  printf("widget_destroyed %d\n", hostDestroyedCalls);
}

static void hostEditorDestroyed(void* user) {
  (void)user;
  ++hostEditorDestroyedCalls;
}

static int hostHighlighted(void* user, const char* section, const char* curve, int id, int index, int exclusive,
                           int fromBrowser) {
  (void)user, (void)section, (void)id, (void)index, (void)fromBrowser;
  printf("highlighted %s %d\n", curve != NULL ? curve : "(null)", exclusive);
  return 1;
}

static void hostCloseClicked(GtkButton* button, gpointer data) {
  (void)button, (void)data;
  if (hostCloseAsked) return;
  hostCloseAsked = 1;
  hostRun("close_all", "close_all");
}

static void hostWindowDestroyed(GtkWidget* window, gpointer data) {
  (void)window, (void)data;
  hostWindowGone = 1;
  printf("window gone\n");
}

/* Once the viewer has gone (or the window with it), its old id answers
   for an unknown viewer; at the window's end the editor's answers so too,
   and the host ends. */
static gboolean hostTick(gpointer data) {
  static int reported = 0;
  (void)data;
  if (hostDestroyedCalls == 0 && !hostWindowGone) return TRUE;
  ++hostTicksSinceEnd;
  if (!reported && hostDestroyedCalls > 0 && hostTicksSinceEnd >= hostDrainTicks) {
    reported = 1;
    printf("after %d\n", gtk_didivov_execute_command(hostViewer, "get_number_of_plots"));
    printf("late %d\n", hostLate);
  }
  if (hostWindowGone && ((reported && hostEditorDestroyedCalls > 0 && hostTicksSinceEnd >= 2 * hostDrainTicks) ||
                         hostTicksSinceEnd >= hostEndTicks)) {
    printf("editor after %d\n", gtk_vnttext_execute_command(hostEditor, "help"));
    printf("calls %d\n", hostDestroyedCalls);
    printf("editor calls %d\n", hostEditorDestroyedCalls);
    gtk_main_quit();
    return FALSE;
  }
  return TRUE;
}

static int hostMakeEditor(GtkWidget* box, const char* deck) {
  GtkWidget* holder = gtk_event_box_new();
  ox_vnttext_callback_type record;
  const char* arguments[2];
  gtk_widget_set_size_request(holder, -1, hostEditorRows);
  gtk_box_pack_start(GTK_BOX(box), holder, FALSE, FALSE, 0);
  hostEditor = gtk_vnttext_create_widget(holder, 0, 0, 0, 0, 0x08);
  if (hostEditor == NULL) return 0;
  memset(&record, 0, sizeof record);
  record.widget_destroyed = hostEditorDestroyed;
  printf("editor register %d\n", gtk_vnttext_register_callback(hostEditor, &record));
  arguments[0] = "host";
  arguments[1] = deck;
  printf("deck %d\n", gtk_vnttext_process_command_line(hostEditor, 2, arguments));
  return 1;
}

static GtkWidget* hostMakeWindow(const char* deck) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* box = gtk_vbox_new(FALSE, 0);
  GtkWidget* button = gtk_button_new_with_label("Close Viewer");
  _ox_didivov_callback_type record;
  gtk_window_set_title(GTK_WINDOW(window), "C Host");
  gtk_window_set_default_size(GTK_WINDOW(window), 720, 730);
  hostViewer = gtk_didivov_create_widget(0, 0, 720, 520, 39);
  if (hostViewer == NULL) return NULL;
  gtk_box_pack_start(GTK_BOX(box), hostViewer, TRUE, TRUE, 0);
  if (!hostMakeEditor(box, deck)) return NULL;
  gtk_box_pack_end(GTK_BOX(box), button, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  g_signal_connect(button, "clicked", G_CALLBACK(hostCloseClicked), NULL);
  g_signal_connect(window, "destroy", G_CALLBACK(hostWindowDestroyed), NULL);
  memset(&record, 0, sizeof record);
  record.notify = hostNotify;
  record.widget_destroyed = hostWidgetDestroyed;
  record.curve_highlighted = hostHighlighted;
  printf("register %d\n", gtk_didivov_register_callback(hostViewer, &record));
  gtk_widget_show_all(window);
  return window;
}

/* The file opened and its v(out) on a plot of its own. */
static void hostPlot(const char* file) {
  char command[4200];
  char section[1024] = "";
  const char* line;
  snprintf(command, sizeof command, "open_file \"%s\"", file);
  if (hostRun("open", command) == 11) printf("opened %d\n", hostAwaitViewer());
  gtk_didivov_execute_command(hostViewer, "get_section_name 0");
  line = gtk_didivov_get_command_result_line(hostViewer, 0);
  if (line != NULL) snprintf(section, sizeof section, "%s", line);
  printf("section %s\n", section);
  hostRun("plot", "add_plot P analog");
  snprintf(command, sizeof command, "add_curve_to_plot_by_name P \"%s\" v(out) 0", section);
  hostRun("curve", command);
  hostRun("shown", "make_tab_visible P");
}

int main(int argc, char** argv) {
  setvbuf(stdout, NULL, _IOLBF, 0);
  if (!gtk_init_check(&argc, &argv)) return 77;
  if (argc < 3 || hostMakeWindow(argv[2]) == NULL) return 2;
  printf("ready %d\n", hostAwaitViewer());
  hostPlot(argv[1]);
  g_timeout_add(hostTickMs, hostTick, NULL);
  gtk_main();
  return 0;
}
