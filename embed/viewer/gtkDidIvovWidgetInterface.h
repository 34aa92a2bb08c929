#ifndef OX_EMBED_VIEWER_GTKDIDIVOVWIDGETINTERFACE_H
#define OX_EMBED_VIEWER_GTKDIDIVOVWIDGETINTERFACE_H

/* The C interface through which a GTK+ 2 host program embeds the waveform
   viewer: as a child widget that the host places in one of its containers,
   or as a top-level window. The GtkWidget* a create function returns is the
   viewer's interface id in every later call; a null id never names a
   viewer.

   Results are return codes of the plug-in interface (ox_return_code): 0
   done, 1 failed, 2 file not found, 6 a null or empty command, 11 queued,
   12 no viewer under that id, 13 busy.

   Busy: the command functions and the call-back registrations share one
   process-wide gate, taken with a try-lock for the whole call. While any
   of them runs, on any thread and for any viewer, every other one answers
   13 (or null) at once; that includes a call made from a call-back that
   the viewer makes while such a call runs.

   Threads: creation, destruction, the GTK call-back record and GUI
   plug-ins belong to the thread that runs the GTK main loop. Commands may
   come from any thread: they run on the GUI thread while the caller waits.
   Call-backs are made on the GUI thread only; the texts and records they
   receive are valid during the call only. Numbers in command lines are
   written with a '.', whatever the locale says. */

#include <gtk/gtk.h>

#include "waveform/pluginInterface/oxDidivovGtkPluginInterface.h"
#include "waveform/pluginInterface/oxWaveformAccessInterface.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The type of a notification. For the messages the value is the level,
   the severity or the percentage; 14 to 16 have no name of their own
   (ox_didivov_notify_first_unnamed + k). The text is never null. */
enum ox_didivov_notification_type {
  ox_didivov_notify_undefined = 0,
  ox_didivov_notify_close_button_activated = 1,
  ox_didivov_notify_attach_button_activated = 2,
  ox_didivov_notify_detach_button_activated = 3,
  ox_didivov_notify_open_file_button_activated = 4,
  ox_didivov_notify_logger_message = 7,
  ox_didivov_notify_status_bar_message = 8,
  ox_didivov_notify_progress_message = 9,
  ox_didivov_notify_file_opened = 10,
  ox_didivov_notify_file_closed = 11,
  ox_didivov_notify_all_files_closed = 12,
  ox_didivov_notify_section_used_for_link_changed = 13,
  ox_didivov_notify_first_unnamed = 14
};
typedef struct _ox_didivov_callback_notification_type {
  unsigned int type;
  const char* text;
  unsigned int value;
} _ox_didivov_callback_notification_type;

typedef int (*ox_didivov_curve_callback_function)(void* user, const char* section_name, const char* curve_name,
                                                  int section_id, int curve_index, int exclusive, int from_browser);

/* The host's viewer call-backs, ten words; a null member is a call-back
   the viewer does not make. user_data is handed back as the first
   argument of each. notify answers non-zero when the host took the
   notification; a zero answer to type 4 makes the viewer show its own file
   dialog. A registration made from inside notify answers 0 and takes
   effect when the delivery ends. */
typedef struct _ox_didivov_callback_type {
  void* user_data;
  void (*widget_destroyed)(void* user);
  ox_didivov_curve_callback_function curve_highlighted;
  ox_didivov_curve_callback_function curve_un_highlighted;
  ox_didivov_curve_callback_function curve_activated;
  const char* (*drop_received)(void* user, const char* target, const char* text);
  const char* (*generate_drag_string)(void* user, const char* text);
  void (*cursor_values)(void* user, const char* plot_name, const char** pairs);
  void* reserved;
  int (*notify)(void* user, const struct _ox_didivov_callback_notification_type* notification);
} _ox_didivov_callback_type;

typedef void (*ox_didivov_gtk_page_callback_function)(void* user, const char* name, GtkWidget* page);

/* The host's notebook call-backs, copied as a whole by each registration. */
typedef struct _ox_didivov_gtk_callback_type {
  void* user_data;
  ox_didivov_gtk_page_callback_function tab_ctrl_page_added;
  ox_didivov_gtk_page_callback_function tab_ctrl_page_removed;
  ox_didivov_gtk_page_callback_function tab_ctrl_page_changed;
  ox_didivov_gtk_page_callback_function ensure_page_visible;
} ox_didivov_gtk_callback_type;

/* The part of the viewer a widget-info record asks for. */
enum ox_didivov_widget_info_kind {
  ox_didivov_info_browser = 1,
  ox_didivov_info_tool_bar = 2,
  ox_didivov_info_tool_bar_best_size = 3,
  ox_didivov_info_menu_bar = 4,
  ox_didivov_info_tab_control = 7,
  ox_didivov_info_measurements = 8,
  ox_didivov_info_page_parameters = 9,
  ox_didivov_info_page_layout = 10,
  ox_didivov_info_side_bar = 11
};

/* Asked with a kind of ox_didivov_widget_info_kind; the viewer answers a
   null handle and zero sizes. */
typedef struct _ox_didivov_gtk_widget_info_type {
  int kind;
  int reserved1;
  GtkWidget* handle;
  int width;
  int height;
  int reserved2;
} ox_didivov_gtk_widget_info_type;

/* Create flags: 1 no command-line mode; 2 tool bar permanent at the top
   (else in the side bar); 4 notebook with tabs; 8 temporary side bar (else
   permanent on the left); 16 menu bar shown; 32 reserved; 64 the stored
   configuration is read at creation (before the other flags apply) and
   written back when it changes. */

/* A child viewer in a new GtkFixed, allocated (x, y, width, height), a side
   below 1 counting as 1; the GtkFixed is the id. Null on failure. */
GtkWidget* gtk_didivov_create_widget(int x, int y, int width, int height, int flags);
/* A top-level viewer; the GtkWindow is the id. -1 by -1 asks for the size
   stored in the configuration, a side below 100 counts as 100; x and y are
   not used. Closing the window notifies the host (type 1) and leaves the
   window to the host. */
GtkWidget* gtk_didivov_create_main_window(int x, int y, int width, int height, int flags);
/* 0, or 1 for a null or unknown id. The container is left to the host. */
int gtk_didivov_destroy_widget(GtkWidget* id);

/* A null record clears every call-back. */
int gtk_didivov_register_callback(GtkWidget* id, const _ox_didivov_callback_type* record);
/* 1 for a null record, which leaves the previous one. */
int gtk_didivov_register_gtk_callback(GtkWidget* id, const ox_didivov_gtk_callback_type* record);

/* One or more commands of the viewer's command language, one per line;
   the code of the last command run. */
int gtk_didivov_execute_command(GtkWidget* id, const char* command);
/* The result lines of the last command, ended by a null pointer; null when
   it left none, for an unknown id or when busy. The array is shared by all
   viewers and overwritten by the next call; the lines stay valid until the
   viewer's next command. */
const char** gtk_didivov_get_command_result(GtkWidget* id);
/* Line index of the last command's results; null past the last line. */
const char* gtk_didivov_get_command_result_line(GtkWidget* id, unsigned int index);
/* 0 whenever the id is known. */
int gtk_didivov_process_command_line(GtkWidget* id, int argc, const char** argv);

/* A settings file the host keeps open (its own configuration): no export
   of the viewer writes over it, and one that names it fails with an error
   line that names the file. The viewer's own configuration files are
   protected from the start. 0, 6 for a null or empty name, 12 for an
   unknown id. */
int gtk_didivov_protect_settings_file(GtkWidget* id, const char* file_name);

/* 1 when a command given now runs at once: no command file holds the
   viewer's commands (a command dialogue takes them a line at a time, so
   "get_status" answers 11 while the host's commands still run); 0 while a
   file holds them or the viewer ends, 12 for an unknown id. */
int gtk_didivov_check_commands_run_now(GtkWidget* id);

/* The host's end of the viewer's session, for a host that ends: a command
   file or a dialogue that holds the viewer's commands is stopped, not
   waited for, with an info line naming it; the viewer's settings are
   written as "save_configuration_file" writes them; then the viewer takes
   no more commands, as after "close 1", and does not notify the host.
   0; 1 when the settings could not be written or the session has ended
   already, 13 while another call holds the viewers, 12 for an unknown id. */
int gtk_didivov_end_session(GtkWidget* id);

void gtk_didivov_get_widget_info(GtkWidget* id, ox_didivov_gtk_widget_info_type* info);
/* A plug-in the host loaded itself; 0 whenever the id is known. */
int gtk_didivov_register_plugin(GtkWidget* id, const ox_didivov_gtk_plugin_type* plugin);
/* Fills the access table of the viewer's waveform data with the access
   functions of gtkDidIvovWidgetAccess.h, the id as context; 1 for an
   unknown id or a null table. */
int gtk_didivov_get_waveform_parser(GtkWidget* id, _ox_wp_access_functions_type* table);

#ifdef __cplusplus
}
#endif

#endif /* OX_EMBED_VIEWER_GTKDIDIVOVWIDGETINTERFACE_H */
