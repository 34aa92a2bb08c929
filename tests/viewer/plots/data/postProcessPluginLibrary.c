/* A post-process GUI plug-in of the waveform viewer, built by the test
   build in two kinds (OX_TEST_PAGE_PLUGIN_KIND): a well-behaved one whose
   widget is a GTK label, and one that answers 0 to every widget property
   index without ever ending the walk. The tests read what it saw and run
   its host's command call-back through the exported variables and
   functions. Its widget comes from the host's own GTK, found at run
   time, so the library links nothing. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stddef.h>
#include <string.h>

#include "waveform/pluginInterface/oxDidivovGtkPluginInterface.h"
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

#define EXPORT __attribute__((visibility("default")))

#define KIND_WELL_BEHAVED 0
#define KIND_ENDLESS 1

static int context_word;

/* What the tests set and read back through dlsym. */
EXPORT int ox_test_show_plot = 0;
EXPORT int ox_test_max_curves = 3;
EXPORT int ox_test_property_calls;
EXPORT int ox_test_actions[8];
EXPORT int ox_test_action_count;
EXPORT int ox_test_access_table_seen;
EXPORT void* ox_test_page;
static ox_didivov_gtk_execute_command_function execute_command;
static ox_didivov_gtk_get_command_result_function get_command_result;

EXPORT int ox_test_run_command(const char* command) {
  return execute_command == NULL ? -1 : execute_command(ox_test_page, command);
}

EXPORT const char** ox_test_command_result(void) {
  return get_command_result == NULL ? NULL : get_command_result(ox_test_page);
}

/* The call-backs as a careless plug-in calls them. */
EXPORT int ox_test_run_command_with(void* page, const char* command) {
  return execute_command == NULL ? -1 : execute_command(page, command);
}

EXPORT const char** ox_test_command_result_with(void* page) {
  return get_command_result == NULL ? NULL : get_command_result(page);
}

EXPORT void* didivov_plugin_gtk_init_plugin(void) { return &context_word; }

EXPORT int didivov_plugin_gtk_get_plugin_property(void* context, int index, ox_didivov_gtk_property_type* p) {
  (void)context;
  switch (index) {
    case 0: p->id = 1, p->kind = ox_didivov_gtk_text, p->text = "Page Lab"; return 0;
    case 1: p->id = 2, p->kind = ox_didivov_gtk_text, p->text = "gtk"; return 0;
    case 2: p->id = 3, p->kind = ox_didivov_gtk_text, p->text = "didivov"; return 0;
    case 3: p->id = 4, p->kind = ox_didivov_gtk_integer, p->integer_value = 1; return 0;
    case 4: p->id = 5, p->kind = ox_didivov_gtk_text, p->text = "Open Lab"; return 0;
    default: return 1;
  }
}

EXPORT void* didivov_plugin_gtk_create_widget(void* context, void* root, void* parent, unsigned entry) {
  (void)context, (void)root, (void)parent, (void)entry;
  typedef void* (*label_function)(const char*);
  void* symbol = dlsym(RTLD_DEFAULT, "gtk_label_new");
  label_function make = NULL;
  memcpy(&make, &symbol, sizeof make);
  return make == NULL ? NULL : make("plug-in widget");
}

EXPORT int didivov_plugin_gtk_get_widget_property(void* context, void* widget, int index,
                                                  ox_didivov_gtk_property_type* p) {
  (void)context, (void)widget;
  ++ox_test_property_calls;
  if (OX_TEST_PAGE_PLUGIN_KIND == KIND_ENDLESS) {
    p->id = 100 + index % 50;
    p->kind = ox_didivov_gtk_integer;
    return 0;
  }
  switch (index) {
    case 0: p->id = 8, p->kind = ox_didivov_gtk_integer, p->integer_value = ox_test_show_plot; return 0;
    case 1: p->id = 9, p->kind = ox_didivov_gtk_integer, p->integer_value = ox_test_max_curves; return 0;
    default: return 1;
  }
}

EXPORT int didivov_plugin_gtk_execute_widget_action(void* context, void* widget, ox_didivov_gtk_property_type* a) {
  (void)context, (void)widget;
  if (ox_test_action_count < 8) ox_test_actions[ox_test_action_count++] = a->id;
  return 0;
}

EXPORT int didivov_plugin_gtk_register_widget_callback(void* context, void* widget, void* page,
                                                       ox_didivov_gtk_execute_command_function execute,
                                                       ox_didivov_gtk_get_command_result_function result) {
  (void)context, (void)widget;
  ox_test_page = page;
  execute_command = execute;
  get_command_result = result;
  return 0;
}

EXPORT int didivov_plugin_gtk_register_waveform_parser_functions(void* context, void* widget, void* table) {
  (void)context, (void)widget;
  const unsigned char* bytes = (const unsigned char*)table;
  /* The access table's first word is the viewer's context. */
  ox_test_access_table_seen = bytes != NULL && *(void* const*)bytes != NULL;
  return 0;
}

EXPORT int didivov_plugin_gtk_register_waveform_parser(void* context, void* widget, void* table) {
  (void)context, (void)widget;
  _ox_wp_plugin_functions_type* functions = (_ox_wp_plugin_functions_type*)table;
  if (functions->version == 1) functions->context = &context_word;
  return 0;
}
