#ifndef OX_EDITOR_EMBEDDING_GTKOXTEXTEDITORINTERFACE_H
#define OX_EDITOR_EMBEDDING_GTKOXTEXTEDITORINTERFACE_H

/* The C interface through which a GTK+ 2 host program embeds the text
   editor: as a child widget inside one of its widgets or as a top-level
   window. The GtkWidget* a create function returns is the editor's id in
   every later call. Results are return codes of the system: 0 done, 1 the
   command failed or did not parse, 6 a null or empty command, 11 queued,
   12 no editor under that id, 13 another call is in progress or the call
   comes from a thread other than the editor's GTK thread.

   Every call runs in the thread that runs the GTK main loop; the calls are
   mutually exclusive (the create functions wait for the others, the rest
   answer 13 at once). Notifications run in that thread before the call
   that caused them returns, while the interface is still busy. */

#include <gtk/gtk.h>

#ifdef __cplusplus
extern "C" {
#endif

/* What the editor tells its host: type 1, close requested (text null,
   value 0); type 8, a status message (text the message, value its
   severity, 1 information ... 7). Valid for the duration of one call of
   the notify function. */
typedef struct _ox_vnttext_callback_notification_type {
  unsigned int type;
  const char* text;
  unsigned int value;
} ox_vnttext_callback_notification_type;

/* The host's call-backs; the editor copies the three words.
   widget_destroyed: once, when the editor has gone with its widget (the
   host or an ancestor destroyed it, also from inside notify, or the window
   manager closed the window that holds it); not when the process ends with
   it. Any later call with its id answers 12. */
typedef struct _ox_vnttext_callback_type {
  void* user;
  void (*widget_destroyed)(void* user);
  int (*notify)(void* user, const struct _ox_vnttext_callback_notification_type* notification);
} ox_vnttext_callback_type;

/* Creation flags: 0x02 tool bar shown, 0x04 menu bar, 0x08 notebook of
   pages, 0x10 side bar with file browser, 0x20 settings loaded at creation
   and saved at the end, 0x40 glyphs of the bitmaps black. x, y and (for
   the child widget) width and height are not used; the window takes width
   by height as its default size, a side below 1 standing for 100. Null
   when the editor cannot be made. gtk_vnttext_create_widget puts the
   editor into parent itself (a container): the host packs it nowhere
   else, which GTK would refuse with a critical. */
GtkWidget* gtk_vnttext_create_widget(GtkWidget* parent, int x, int y, int width, int height, int flags);
GtkWidget* gtk_vnttext_create_window(GtkWidget* parent, int x, int y, int width, int height, int flags);

/* A null record clears the call-backs. */
int gtk_vnttext_register_callback(GtkWidget* id, const struct _ox_vnttext_callback_type* callbacks);

/* One line of the editor command language, run to its end. A line that
   fails (1) says why in a status message (type 8, severity 2) that names
   the line. */
int gtk_vnttext_execute_command(GtkWidget* id, const char* command);

/* The result lines of the last command, null-terminated, or null when it
   left none (every command of the editor), the id is unknown or the
   interface is busy. Valid until the next call of this function for an
   editor of the same kind or the next command of the same editor. */
const char** gtk_vnttext_get_command_result(GtkWidget* id);

/* Opens every plain argument after the program name as a file; 0, or 1
   when one could not be opened (a status message, type 8, names it and
   why; the others are opened still). */
int gtk_vnttext_process_command_line(GtkWidget* id, int argc, const char* const* argv);

#ifdef __cplusplus
}
#endif

#endif /* OX_EDITOR_EMBEDDING_GTKOXTEXTEDITORINTERFACE_H */
