#ifndef OX_EMBED_VIEWER_GTKDIDIVOVWIDGETINTERFACE_H
#define OX_EMBED_VIEWER_GTKDIDIVOVWIDGETINTERFACE_H

/* The C interface through which a GTK+ 2 host program embeds the waveform
   viewer: as a child widget that the host places in one of its containers,
   or as a top-level window. The GtkWidget* a create function returns is the
   viewer's interface id in every later call; a null id never names a
   viewer.

   Results are return codes of the plug-in interface (ox_return_code):
     0  done: what the command changes is there when the call returns.
     1  failed: nothing was done; an error line (notify type 7) says why.
        "open_file" and "reload_file" of a file read only in part (still
        being written, or cut short) answer 1 too: what the file holds is
        there when the call returns, and the error line, heard before the
        call returns, names the command and what the reader found: The raw
        file "<name>" is still being written: <N> points read.
     2  a file the command names was not found.
     6  a null or empty command text; nothing runs.
     10 timeout: the GUI thread did not take a command handed over from
        another thread within 15 s (it waits itself, or runs a long job);
        the command did not run and never will.
     11 queued: the viewer took the command and carries it out later by
        itself (a viewer that still starts, a "wait" that holds the
        commands after it, a command file or a dialogue started in the
        background). Never send it again. "get_status" answers 11 while it
        is pending, then its result; a queued command that fails says so
        in an error line (notify type 7) that names it as the host wrote
        it, when it fails: Interactive Mode: the command "<text>" failed:
        <reason>.
     12 no viewer under that id (never made, destroyed, or gone with its
        container).
     13 busy: the call did not run (another call holds the viewers, a
        command file or dialogue holds the viewer's commands, or the call
        comes from a thread that may not make it); send it again later.
   "get_status" runs nothing, so a host may ask it again and again: a
   host that waits until it answers other than 11 before it sends its
   first command never meets 11 from a viewer that starts.

   Messages: the viewer's own go to its log and, as notifications, to the
   host; nothing is written to standard output. What no viewer can carry
   (an unknown id, a create before gtk_init or from another thread) goes
   to GLib's log under the domain "ox-embed" at level MESSAGE
   (G_LOG_LEVEL_MESSAGE; g_log_set_handler takes it, standard error
   otherwise): "Could not find widget with interface id
   0x" and the id in lower-case hexadecimal. A null or empty command is
   said there too, and in the viewer's log: "0 was passed as command
   string", "The command string is an empty string.". The texts of
   notifications are valid UTF-8: a byte of a name that is none reads
   "\xHH". Result lines and the names a curve call-back is given keep the
   bytes of file and section names, which may be no UTF-8: a path answered
   opens as it is, and a section is named back by its bytes.

   Busy: the command functions and the call-back registrations share one
   process-wide gate, taken with a try-lock for the whole call. While any
   of them runs, on any thread and for any viewer, every other one answers
   13 (or null) at once; that includes a call made from a call-back that
   the viewer makes while such a call runs. What a command logs on the GUI
   thread reaches notify before gtk_didivov_execute_command returns, with
   the gate still held: a command from notify there answers 13, nothing
   runs, and the result lines the host reads after the call are that
   call's own. A registration of the call-back record from inside notify
   still answers 0 at once (see the record).

   Threads: creation, destruction, the GTK call-back record and GUI
   plug-ins belong to the thread that runs the GTK main loop (the thread of
   the first viewer); a create from another thread answers null, a destroy
   13. Commands may come from any thread: they run on the GUI thread while
   the caller waits, at most 15 s for the GUI thread to take them (10).
   Call-backs are made on the GUI thread only; the texts and records they
   receive are valid during the call only. Numbers in command lines are
   written with a '.', whatever the locale says.

   Call-backs may call the interface, also gtk_didivov_destroy_widget or
   gtk_widget_destroy on the container: the viewer then leaves at once (its
   id answers 12; inside a call-back of a host call, where that call holds
   the gate, 13) and is deleted once the call-back and the call that made
   it have returned.

   Linking: the host archive of ox-embed.pc holds the six libraries and
   the Scintilla, Lexilla and KISS FFT they carry; its only global names
   are gtk_didivov_* and gtk_vnttext_*, so that a host's own classes,
   functions and libraries of the same names (its own KISS FFT among them)
   stay the host's. */

#include <gtk/gtk.h>

#include "waveform/pluginInterface/oxDidivovGtkPluginInterface.h"
#include "waveform/pluginInterface/oxWaveformAccessInterface.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The type of a notification. For the messages the value is the level
   (type 7, ox_didivov_logger_level), the severity (type 8) or the
   percentage (type 9); 14 to 16 have no name of their own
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
/* The level of a logger message (notification type 7): 1 information,
   2 fatal error, 3 error (a failed command's line among them), 4 high
   warning (a section or curve a command named was not found, say),
   5 warning, 6 debug (the viewer's own detail beside a refusal that an
   error line names, as "Incompatible X axis units."). */
enum ox_didivov_logger_level {
  ox_didivov_log_info = 1,
  ox_didivov_log_fatal_error = 2,
  ox_didivov_log_error = 3,
  ox_didivov_log_high_warning = 4,
  ox_didivov_log_warning = 5,
  ox_didivov_log_debug = 6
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
   effect when the delivery ends.
   widget_destroyed: once, when the viewer has gone (destroy_widget, or
   GTK destroyed its container); not when the process ends with it.
   curve_highlighted, curve_un_highlighted, curve_activated: once per curve
   and plot (both parts of a complex curve are one curve); an unhighlight
   with empty names and exclusive 1 is every curve of a plot losing its
   highlight ("unhighlight_all_curves", a click beside the curves).
   cursor_values: only for the curves that the host's own data plug-in
   serves (text values over real x, data kind 5); the curves of files the
   viewer reads itself are never reported, whatever the cursors show.
   notify: nothing after gtk_didivov_end_session; widget_destroyed still
   comes once when the viewer goes after it. */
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
   permanent on the left); 16 menu bar shown; 32 reserved and ignored; 64
   the stored configuration is read at creation (before the other flags
   apply, which override it) and each change the host makes from there is
   written back by the viewer's own save, about a second later (at once by
   gtk_didivov_end_session); "read_configuration_file" and
   "save_configuration_file" then answer 1 and say why. Without 64 the file
   is neither read nor written but by those commands and the session's
   end. The program's own viewer passes 39 (1, 2, 4 and 32). */

/* A child viewer in a new GtkFixed, allocated (x, y, width, height), a side
   below 1 counting as 1; the GtkFixed is the id. Null on failure: before
   gtk_init (no display), from a thread other than the GUI thread; the
   message says why. */
GtkWidget* gtk_didivov_create_widget(int x, int y, int width, int height, int flags);
/* A top-level viewer; the GtkWindow is the id. -1 by -1 asks for the size
   stored in the configuration, a side below 100 counts as 100; x and y are
   not used. Closing the window notifies the host (type 1) and leaves the
   window to the host: a host that answers non-zero keeps the viewer as it
   is, files and all; a zero answer, or no notify, closes its files. */
GtkWidget* gtk_didivov_create_main_window(int x, int y, int width, int height, int flags);
/* 0 when the viewer went; 11 from inside one of its call-backs or while a
   command of it runs on the GUI thread, where it leaves the interface at
   once and goes when that has returned; 1 for a null or unknown id; 13
   from another thread. The container is left to the host. Once a destroy
   is asked, or the container is destroyed, the host hears nothing more
   but widget_destroyed. */
int gtk_didivov_destroy_widget(GtkWidget* id);

/* A null record clears every call-back. */
int gtk_didivov_register_callback(GtkWidget* id, const _ox_didivov_callback_type* record);
/* 1 for a null record, which leaves the previous one. */
int gtk_didivov_register_gtk_callback(GtkWidget* id, const ox_didivov_gtk_callback_type* record);

/* One or more commands of the viewer's command language, one per line;
   the code of the last command run. A null or empty command runs nothing
   and answers 6. */
int gtk_didivov_execute_command(GtkWidget* id, const char* command);
/* The result lines of the last command, ended by a null pointer; null when
   it left none (a command the viewer refused, as every one after
   gtk_didivov_end_session, leaves none), for an unknown id or when busy; a
   call answered 13 changes none. The array is shared by all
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
   file holds them or the viewer ends, 12 for an unknown id. A viewer that
   still starts or reads a file may still queue a command (11). */
int gtk_didivov_check_commands_run_now(GtkWidget* id);

/* The host's end of the viewer's session, for a host that ends: a command
   file or a dialogue that holds the viewer's commands is stopped, not
   waited for, with an info line naming it; a file whose read has ended
   counts as opened; the settings the session changed are laid over the
   file's as "save_configuration_file" lays them, at once, before the
   commands a busy viewer holds, and a session that changed nothing
   leaves the file untouched (without flag 64 the session starts at the
   viewer's creation, or at a "read_configuration_file"); then the viewer
   takes no more commands, as after "close 1", and does not notify the host;
   widget_destroyed still comes once when the viewer goes.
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
