/* A GUI plug-in of the waveform viewer, built in several kinds by the
   test build (OX_TEST_GUI_PLUGIN_KIND) from this one file, which includes
   nothing but the plug-in header. Each kind answers the property walk as
   its name says and counts the calls it gets. */
#include "waveform/pluginInterface/oxDidivovGtkPluginInterface.h"

/* Keeps the symbol visible to dlsym even when the library is built with hidden visibility. */
#define EXPORT __attribute__((visibility("default")))

#define KIND_FULL 0
#define KIND_MINIMAL 1
#define KIND_CAPITAL_TOOLKIT 2
#define KIND_OTHER_HOST 3
#define KIND_NULL_TEXTS 4
#define KIND_NULL_TOOLKIT 5
#define KIND_ENDLESS 6
#define KIND_NO_CREATE 7
#define KIND_INTEGER_LABEL 8

/* What the tests read back through dlsym. */
EXPORT int ox_test_property_calls;
/* Counts the calls that arrived with a record not fully zeroed; it stays 0 if the host clears the
   record before each call. */
EXPORT int ox_test_dirty_records;
EXPORT void* ox_test_context_seen;

/* Fills only the fields a text answer needs. The integer keeps what the caller left there. */
static void answer_text(ox_didivov_gtk_property_type* p, int id, const char* text) {
  p->id = id;
  p->kind = ox_didivov_gtk_text;
  p->text = text;
}

static void answer_integer(ox_didivov_gtk_property_type* p, int id, int value) {
  p->id = id;
  p->kind = ox_didivov_gtk_integer;
  p->integer_value = value;
}

/* One walk of answers: the ids and values given per index, then the end. */
static int walk(int index, ox_didivov_gtk_property_type* p) {
  /* A return of 0 means the record holds an answer, and 1 ends the walk. */
  switch (OX_TEST_GUI_PLUGIN_KIND) {
    case KIND_FULL:
      switch (index) {
        case 0: answer_text(p, 1, "Eye Lab"); return 0;
        case 1: answer_text(p, 2, "gtk"); return 0;
        case 2: answer_text(p, 3, "didivov"); return 0;
        case 3: answer_integer(p, 4, 2); return 0;
        /* The same id comes three times in a row, so a reader that keeps one text per id would
           lose two of these entries. */
        case 4: answer_text(p, 5, "Open Eye"); return 0;
        case 5: answer_text(p, 5, "Open Jitter"); return 0;
        case 6: answer_text(p, 5, "Third"); return 0;
        /* An id that no other kind answers with, placed after the useful ones. */
        case 7: answer_integer(p, 77, 1); return 0;
        default: return 1;
      }
    case KIND_MINIMAL:
    case KIND_NO_CREATE:
      return 1;
    case KIND_CAPITAL_TOOLKIT:
      /* Same id as the "gtk" answer of the full kind, differing only in case. */
      if (index == 0) answer_text(p, 2, "GTK");
      return index == 0 ? 0 : 1;
    case KIND_OTHER_HOST:
      if (index == 0) answer_text(p, 2, "gtk");
      if (index == 1) answer_text(p, 3, "other");
      return index <= 1 ? 0 : 1;
    case KIND_NULL_TEXTS:
      /* The null texts are still reported as answers (return 0), and a proper text follows the
         null one under the same id. */
      switch (index) {
        case 0: answer_text(p, 1, 0); return 0;
        case 1: answer_integer(p, 4, 2); return 0;
        case 2: answer_text(p, 5, 0); return 0;
        case 3: answer_text(p, 5, "Second"); return 0;
        default: return 1;
      }
    case KIND_NULL_TOOLKIT:
      if (index == 0) answer_text(p, 2, 0);
      return index == 0 ? 0 : 1;
    case KIND_ENDLESS:
      /* Returns 0 at each index without filling in an answer, so a caller that waits for the 1
         would not stop. */
      return 0;
    case KIND_INTEGER_LABEL:
      switch (index) {
        case 0: answer_integer(p, 4, 2); return 0;
        /* Id 5 arrives once as an integer and then as a text, so the id alone does not tell which
           field holds the value. */
        case 1: answer_integer(p, 5, 9); return 0;
        case 2: answer_text(p, 5, "Only"); return 0;
        default: return 1;
      }
    default:
      return 1;
  }
}

EXPORT int didivov_plugin_gtk_get_plugin_property(void* context, int index, ox_didivov_gtk_property_type* p) {
  ++ox_test_property_calls;
  ox_test_context_seen = context;
  /* The check must come before the spare words are dirtied and before walk fills the record,
     otherwise the plug-in would count its own writes. */
  if (p->id != 0 || p->unused1 != 0 || p->kind != 0 || p->unused3 != 0 || p->integer_value != 0 || p->unused5 != 0 ||
      p->text != 0)
    ++ox_test_dirty_records;
  /* Dirty the spare words: the host must clear them again. */
  p->unused1 = p->unused3 = p->unused5 = 7;
  return walk(index, p);
}

#if OX_TEST_GUI_PLUGIN_KIND != KIND_NO_CREATE
/* Hands the parent back as the new widget, so the caller can recognise its own pointer.
   KIND_NO_CREATE lacks this symbol altogether. */
EXPORT void* didivov_plugin_gtk_create_widget(void* context, void* application_root, void* parent, unsigned entry) {
  (void)context, (void)application_root, (void)entry;
  return parent;
}
#endif

#if OX_TEST_GUI_PLUGIN_KIND == KIND_FULL
/* Only the address matters: it gives init a non-null context that can be compared with
   ox_test_context_seen. */
static int context_object;
EXPORT void* didivov_plugin_gtk_init_plugin(void) { return &context_object; }
EXPORT void didivov_plugin_gtk_release_plugin(void* context) { (void)context; }
EXPORT int didivov_plugin_gtk_get_widget_property(void* context, void* widget, int index,
                                                  ox_didivov_gtk_property_type* p) {
  (void)context, (void)widget, (void)index, (void)p;
  /* Ends the widget's property walk at the very first index, with the same 1 that ends the plug-in
     walk. */
  return 1;
}
EXPORT int didivov_plugin_gtk_execute_widget_action(void* context, void* widget, ox_didivov_gtk_property_type* a) {
  (void)context, (void)widget, (void)a;
  return 0;
}
EXPORT int didivov_plugin_gtk_register_widget_callback(void* context, void* widget, void* page,
                                                       ox_didivov_gtk_execute_command_function execute,
                                                       ox_didivov_gtk_get_command_result_function result) {
  (void)context, (void)widget, (void)page, (void)execute, (void)result;
  return 0;
}
EXPORT int didivov_plugin_gtk_register_waveform_parser_functions(void* context, void* widget, void* table) {
  (void)context, (void)widget, (void)table;
  return 0;
}
EXPORT int didivov_plugin_gtk_register_waveform_parser(void* context, void* widget, void* table) {
  (void)context, (void)widget, (void)table;
  return 0;
}
#endif
