#ifndef OX_WAVEFORM_PLUGININTERFACE_OXDIDIVOVGTKPLUGININTERFACE_H
#define OX_WAVEFORM_PLUGININTERFACE_OXDIDIVOVGTKPLUGININTERFACE_H

/* The calling protocol between the waveform viewer (the host) and a GUI
   plug-in library that adds pages of its own. Plain C, without GTK: widget
   pointers are GtkWidget pointers passed as void*.

   A library exports up to nine functions with C linkage under the names
   below; only create_widget and get_plugin_property are required. The host
   calls them on its GUI thread only, never calls release_plugin, and keeps
   the library loaded until the process ends. */

#ifdef __cplusplus
extern "C" {
#endif

#define OX_DIDIVOV_GTK_INIT_PLUGIN "didivov_plugin_gtk_init_plugin"
#define OX_DIDIVOV_GTK_RELEASE_PLUGIN "didivov_plugin_gtk_release_plugin"
#define OX_DIDIVOV_GTK_CREATE_WIDGET "didivov_plugin_gtk_create_widget"
#define OX_DIDIVOV_GTK_GET_PLUGIN_PROPERTY "didivov_plugin_gtk_get_plugin_property"
#define OX_DIDIVOV_GTK_GET_WIDGET_PROPERTY "didivov_plugin_gtk_get_widget_property"
#define OX_DIDIVOV_GTK_EXECUTE_WIDGET_ACTION "didivov_plugin_gtk_execute_widget_action"
#define OX_DIDIVOV_GTK_REGISTER_WIDGET_CALLBACK "didivov_plugin_gtk_register_widget_callback"
#define OX_DIDIVOV_GTK_REGISTER_WAVEFORM_PARSER_FUNCTIONS "didivov_plugin_gtk_register_waveform_parser_functions"
#define OX_DIDIVOV_GTK_REGISTER_WAVEFORM_PARSER "didivov_plugin_gtk_register_waveform_parser"

/* Property ids of get_plugin_property: 1 name (text), 2 toolkit (must be
   the text "gtk"), 3 host (must be the text "didivov"), 4 number of menu
   entries (integer), 5 label of the next menu entry (text; send after 4).
   Of get_widget_property: 6 several pages allowed (integer), 7 accepted
   and unused, 8 show the page's plot (integer above 0), 9 number of curves
   the plot accepts (integer). Action ids of execute_widget_action: 13 the
   page closes, 14 attached to the notebook, 15 detached into a window. */
enum ox_didivov_gtk_property_id {
  ox_didivov_gtk_plugin_name = 1,
  ox_didivov_gtk_plugin_toolkit = 2,
  ox_didivov_gtk_plugin_host = 3,
  ox_didivov_gtk_plugin_number_of_menu_entries = 4,
  ox_didivov_gtk_plugin_menu_entry_label = 5,
  ox_didivov_gtk_widget_allows_several_pages = 6,
  ox_didivov_gtk_widget_reserved = 7,
  ox_didivov_gtk_widget_show_plot = 8,
  ox_didivov_gtk_widget_max_curves = 9,
  ox_didivov_gtk_action_close = 13,
  ox_didivov_gtk_action_attach = 14,
  ox_didivov_gtk_action_detach = 15
};

/* Value kinds of a property answer. */
enum ox_didivov_gtk_value_kind { ox_didivov_gtk_text = 0, ox_didivov_gtk_integer = 1 };

/* One property answer or one action: 32 bytes. The host clears all of it
   before every query. The text is owned by the plug-in and copied at once;
   a null text is no text. Words 1, 3 and 5 are not read. */
typedef struct _ox_didivov_gtk_property_type {
  int id;            /* word 0 */
  int unused1;       /* word 1 */
  int kind;          /* word 2: ox_didivov_gtk_value_kind */
  int unused3;       /* word 3 */
  int integer_value; /* word 4 */
  int unused5;       /* word 5 */
  const char* text;  /* byte offset 24 */
} ox_didivov_gtk_property_type;

/* Host functions handed to register_widget_callback, both called with the
   page as first argument. execute_command answers 0 on success; the result
   lines of the last command stay valid until the next call of either. */
typedef int (*ox_didivov_gtk_execute_command_function)(void* page, const char* command);
typedef const char** (*ox_didivov_gtk_get_command_result_function)(void* page);

typedef void* (*ox_didivov_gtk_init_plugin_function)(void);
typedef void (*ox_didivov_gtk_release_plugin_function)(void* context);
/* Non-zero ends the walk over indices 0, 1, 2, ... */
typedef int (*ox_didivov_gtk_get_plugin_property_function)(void* context, int index,
                                                           ox_didivov_gtk_property_type* property);
/* The application root is opaque; the parent is the page's GtkWidget.
   Returns the plug-in's GtkWidget, or null. */
typedef void* (*ox_didivov_gtk_create_widget_function)(void* context, void* application_root, void* parent,
                                                       unsigned entry);
typedef int (*ox_didivov_gtk_get_widget_property_function)(void* context, void* widget, int index,
                                                           ox_didivov_gtk_property_type* property);
typedef int (*ox_didivov_gtk_execute_widget_action_function)(void* context, void* widget,
                                                             ox_didivov_gtk_property_type* action);
typedef int (*ox_didivov_gtk_register_widget_callback_function)(
    void* context, void* widget, void* page, ox_didivov_gtk_execute_command_function execute_command,
    ox_didivov_gtk_get_command_result_function get_command_result);
/* The access table (81 pointer-sized words: 648 bytes on x86-64, 324 on a
   32-bit platform) and the parser plug-in table (27 words) of the
   waveform plug-in interface. */
typedef int (*ox_didivov_gtk_register_waveform_parser_functions_function)(void* context, void* widget,
                                                                          void* access_table);
typedef int (*ox_didivov_gtk_register_waveform_parser_function)(void* context, void* widget, void* parser_table);

/* The table by which an embedding program hands in a ready plug-in: nine
   machine words, the context first; there is no init entry. */
typedef struct _ox_didivov_gtk_plugin_type {
  void* context;
  ox_didivov_gtk_get_plugin_property_function get_plugin_property;
  ox_didivov_gtk_release_plugin_function release_plugin;
  ox_didivov_gtk_create_widget_function create_widget;
  ox_didivov_gtk_get_widget_property_function get_widget_property;
  ox_didivov_gtk_execute_widget_action_function execute_widget_action;
  ox_didivov_gtk_register_widget_callback_function register_widget_callback;
  ox_didivov_gtk_register_waveform_parser_functions_function register_waveform_parser_functions;
  ox_didivov_gtk_register_waveform_parser_function register_waveform_parser;
} ox_didivov_gtk_plugin_type;

#ifdef __cplusplus
}
#endif

#endif /* OX_WAVEFORM_PLUGININTERFACE_OXDIDIVOVGTKPLUGININTERFACE_H */
