/* A parser plug-in in C as the tests build it. It reads files ending in
   ".tst" (nothing is read from disk: the name chooses the behaviour) with
   two sections: "first" with the sweep "time", the curve "v1" and the
   x/y curve "xy"; "second" with the curve "i1". A name containing "ptr"
   hands values over by pointers, "copy" by copying, "iter" by iterator
   (the x/y curve then by copying); "db" keeps the file open and values
   are read on demand; "keep" reports that the plug-in reloads the file
   itself. Built with OX_TEST_HOSTILE the plug-in announces
   sizes that are not whole values, x and y arrays of different counts and
   a curve of 4 GiB. Calls are logged for the tests to read. */

#include <stdio.h>
#include <string.h>

#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

#define EXPORT __attribute__((visibility("default")))

/* One open file. The address of its slot is the handle the host passes back. */
typedef struct {
  int used;
  /* Kept because mode() looks for its words here on later calls. */
  char name[256];
  int changed;
  int generation; /* raised by each reload: values grow by 10 */
} test_file;

/* At most four files are open at once; a fifth parse is answered with NULL. */
static test_file files[4];
/* A section handle is the address of its own index, so the functions below read 0 or 1 back
   through it. */
static int sections[2] = {0, 1};
static char call_log[4096];
static int context_word;
static int report_changed = 1;

static const double time_values[4] = {0, 1, 2, 3};
/* Not constant: values_of writes it anew on each call. */
static double v1_values[4];
/* Three x values followed by three y values: the pairs (0, 5), (0.5, 6) and (1, 7). */
static const double xy_values[6] = {0, 0.5, 1, 5, 6, 7};
static const double i1_values[2] = {-1, 1};

static void log_call(const char* text) {
  size_t used = strlen(call_log);
  /* The 2 covers the semicolon and the final zero. An entry that does not fit is dropped whole, so
     the log never ends in half an entry. */
  if (used + strlen(text) + 2 < sizeof(call_log)) {
    strcat(call_log, text);
    strcat(call_log, ";");
  }
}

/* The word may stand anywhere in the stored name, directories included, and several words can
   apply to one file. */
static int mode(const test_file* file, const char* word) { return strstr(file->name, word) != NULL; }

/* Only the pointer is stored, so the text has to outlive the call; the callers pass literals or
   static names. The name member is left alone and is set afterwards where one is needed. */
static void set_text(_ox_wp_prop_type* prop, _ox_wp_prop_enum_type id, const char* text) {
  prop->prop_type = id;
  prop->data_type = ox_wp_data_string;
  prop->string_value = text;
}

static void set_int(_ox_wp_prop_type* prop, _ox_wp_prop_enum_type id, int64_t value) {
  prop->prop_type = id;
  prop->data_type = ox_wp_data_int;
  prop->int_value = value;
}

static int get_plugin_property(void* context, int index, _ox_wp_prop_type* prop) {
  (void)context;
  /* Past the last index the record stays all zero while the answer is still ox_wp_ok, so the end
     of a list shows in the record and not in the return code. The other property functions work
     the same way. */
  memset(prop, 0, sizeof(*prop));
  if (index == 0) set_text(prop, ox_wp_prop_plugin_name, " section plugin ");
  /* Blanks, dot and capitals come as they are, so the host has to tidy the text before it matches
     a name like "a.tst". */
  if (index == 1) set_text(prop, ox_wp_prop_plugin_handled_extension, " .TST ");
  if (index == 2) set_text(prop, ox_wp_prop_plugin_exporter_name, "csvx");
  return ox_wp_ok;
}

static int get_exporter_property(void* context, const char* exporter, int index, _ox_wp_prop_type* prop) {
  (void)context;
  (void)exporter;
  memset(prop, 0, sizeof(*prop));
  if (index == 0) {
    prop->prop_type = ox_wp_prop_plugin_exporter_option_complex_supported;
    prop->data_type = ox_wp_data_double; /* wrong type: logged, flag stays clear */
    prop->real_value = 1;
  }
  if (index == 1) {
    set_text(prop, ox_wp_prop_exporter_option, "6");
    prop->name = "precision";
  }
  return ox_wp_ok;
}

static void* parse_file(void* context, const char* name) {
  char line[300];
  (void)context;
  snprintf(line, sizeof(line), "parse %s", name);
  log_call(line);
  /* The call is already logged, but no slot is taken, so a refused file needs no release. */
  if (strstr(name, "refused") != NULL) return NULL;
  for (int i = 0; i < 4; ++i) {
    if (!files[i].used) {
      files[i].used = 1;
      snprintf(files[i].name, sizeof(files[i].name), "%s", name);
      /* A slot is used again after release. Without this reset a new file would start with the
         raised v1 values of the previous one. */
      files[i].generation = 0;
      return &files[i];
    }
  }
  return NULL;
}

/* The handle stays valid and only the generation changes: after one reload v1 reads 20 to 23
   instead of 10 to 13. */
static int reload_file(void* context, void* file) {
  (void)context;
  log_call("reload");
  ((test_file*)file)->generation += 1;
  return ox_wp_ok;
}

/* The slot is free from here on, and the next parse may return the same address for another file. */
static int release_file(void* context, void* file) {
  (void)context;
  log_call("release");
  ((test_file*)file)->used = 0;
  return ox_wp_ok;
}

static int get_file_property(void* context, void* handle, int index, _ox_wp_prop_type* prop) {
  const test_file* file = handle;
  (void)context;
  memset(prop, 0, sizeof(*prop));
  switch (index) {
    case 0: set_int(prop, ox_wp_prop_file_number_of_sections, 2); break;
    case 1: set_int(prop, ox_wp_prop_file_data_base_access, mode(file, "db")); break;
    /* The answer comes from ox_test_plugin_reset and is the same for each open file. */
    case 2: set_int(prop, ox_wp_prop_file_changed, report_changed); break;
    case 3: set_int(prop, ox_wp_prop_parser_option_export_column_vector_variable_name, 0); break;
    case 4:
      set_text(prop, ox_wp_prop_string, "unit test");
      prop->name = "origin";
      break;
    /* The file property without a name: the plug-in reloads the file itself. */
    case 5:
      if (mode(file, "keep")) set_int(prop, (_ox_wp_prop_enum_type)9, 1);
      break;
    default: break;
  }
  return ox_wp_ok;
}

static void* get_section_handle(void* context, void* file, int index) {
  (void)context;
  (void)file;
  return index >= 0 && index < 2 ? &sections[index] : NULL;
}

static int get_section_property(void* context, void* file, void* section, int index, _ox_wp_prop_type* prop) {
  const int which = *(const int*)section;
  (void)context;
  (void)file;
  memset(prop, 0, sizeof(*prop));
  switch (index) {
    case 0: set_text(prop, ox_wp_prop_section_name, which == 0 ? "first" : "second"); break;
    /* The sweep counts as a variable too: "time", "v1" and "xy" make 3. */
    case 1: set_int(prop, ox_wp_prop_section_total_number_of_variables, which == 0 ? 3 : 1); break;
    case 2: set_text(prop, ox_wp_prop_section_analysis_type, "tran"); break;
    case 3:
      if (which == 0) {
        prop->prop_type = ox_wp_prop_section_double_run_parameter;
        prop->data_type = ox_wp_data_double;
        prop->name = "temp";
        prop->real_value = 27;
      } else {
        set_int(prop, ox_wp_prop_section_alter_index, 1); /* not taken: logged */
      }
      break;
    default: break;
  }
  return ox_wp_ok;
}

static int set_section_property(void* context, void* file, void* section, const _ox_wp_prop_type* prop) {
  char line[64];
  (void)context;
  (void)file;
  /* Whatever the property type, int_value is logged; the cast matches %lld on platforms where
     int64_t is a plain long. */
  snprintf(line, sizeof(line), "identifier %d=%lld", *(const int*)section, (long long)prop->int_value);
  log_call(line);
  return ox_wp_ok;
}

static int get_variable_property(void* context, void* file, void* section, int variable, int index,
                                 _ox_wp_prop_type* prop) {
  const int which = *(const int*)section;
  (void)context;
  (void)file;
  memset(prop, 0, sizeof(*prop));
  /* Section 1 has a single variable and returns here, before the tables of section 0 are indexed.
     It reports neither a sweep flag nor a data type. */
  if (which == 1) {
    if (index == 0) set_text(prop, ox_wp_prop_variable_name, "i1");
    if (index == 1) set_int(prop, ox_wp_prop_variable_y_axis_unit, ox_wp_ampere);
    if (index == 2) set_int(prop, ox_wp_prop_variable_number_of_values, 2);
    return ox_wp_ok;
  }
  static const char* const names[3] = {"time", "v1", "xy"};
#ifdef OX_TEST_HOSTILE
  /* 600000000 doubles take 4800000000 bytes, more than a 32-bit byte count can hold; cut to 32
     bits this would read as 505032704. */
  static const int64_t counts[3] = {4, 600000000, 3};
#else
  static const int64_t counts[3] = {4, 4, 3};
#endif
  switch (index) {
    case 0: set_text(prop, ox_wp_prop_variable_name, names[variable]); break;
    case 1: set_int(prop, ox_wp_prop_variable_sweep_variable, variable == 0); break;
    case 2:
      set_int(prop, ox_wp_prop_variable_data_type,
              variable == 2 ? ox_wp_data_double_parameterized_double : ox_wp_data_double);
      break;
    /* For "xy" this counts pairs, so 3 stands for six stored numbers. */
    case 3: set_int(prop, ox_wp_prop_variable_number_of_values, counts[variable]); break;
    case 4:
      /* At this index each variable reports a different property: a unit, a colour or a scale. */
      if (variable == 0) set_int(prop, ox_wp_prop_variable_y_axis_unit, ox_wp_seconds);
      if (variable == 1) {
        set_text(prop, ox_wp_prop_variable_plot_color, "red");
      }
      if (variable == 2) {
        prop->prop_type = ox_wp_prop_variable_scale;
        prop->data_type = ox_wp_data_double;
        prop->real_value = 2;
      }
      break;
    default: break;
  }
  return ox_wp_ok;
}

/* Values of section 0's variables and section 1's one curve. */
static const double* values_of(const test_file* file, int which, int variable, unsigned* count) {
  /* The array is shared by all files, so v1 is computed for the file being asked: generation 0
     gives 10, 11, 12, 13. A pointer handed out earlier sees the values of the latest call. */
  for (int i = 0; i < 4; ++i) v1_values[i] = 10 + i + 10 * file->generation;
  if (which == 1) {
    *count = 2;
    return i1_values;
  }
  *count = variable == 2 ? 3 : 4;
  return variable == 0 ? time_values : variable == 1 ? v1_values : xy_values;
}

static int copy_variable_data(void* context, void* handle, void* section, unsigned int variable,
                              ox_wp_data_type type, void* target, unsigned int bytes) {
  const test_file* file = handle;
  char line[64];
  (void)context;
  /* Logged before anything can be refused, so a test also sees the size and type of a failed
     request. */
  snprintf(line, sizeof(line), "copy %u %d %u", variable, (int)type, bytes);
  log_call(line);
#ifdef OX_TEST_HOSTILE
  (void)file;
  (void)section;
  (void)target;
  return ox_wp_error;
#else
  if (!mode(file, "copy") && !(mode(file, "iter") && variable == 2)) return ox_wp_error;
  unsigned count = 0;
  const double* values = values_of(file, *(const int*)section, (int)variable, &count);
  /* Pairs need two doubles each: "xy" takes 2 * 3 * 8 = 48 bytes, "v1" 4 * 8 = 32 and "i1" 16. */
  const unsigned needed = (variable == 2 && *(const int*)section == 0 ? 2 : 1) * count * sizeof(double);
  /* Only the exact size is accepted; a larger target is refused as well, so nothing is ever copied
     in part. */
  if (bytes != needed) return ox_wp_error;
  memcpy(target, values, needed);
  return ox_wp_ok;
#endif
}

static int get_variable_data_pointers(void* context, void* handle, void* section, int variable,
                                      ox_wp_data_type* type, const void** x, unsigned int* x_bytes,
                                      const void** y, unsigned int* y_bytes) {
  const test_file* file = handle;
  const int which = *(const int*)section;
  unsigned count = 0;
  (void)context;
  log_call("pointers");
#ifndef OX_TEST_HOSTILE
  /* The hostile build leaves out this test and hands out pointers whatever the file is called. */
  if (!mode(file, "ptr")) return ox_wp_error;
#endif
  const double* values = values_of(file, which, variable, &count);
  /* Only the x/y curve fills x and x_bytes. For the others they stay as the caller set them, and
     only y is described. */
  if (which == 0 && variable == 2) {
    *type = ox_wp_data_double_parameterized_double;
#ifdef OX_TEST_HOSTILE
    /* Five x values against four y values: together 4.5 pairs. */
    static const double uneven[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    *x = uneven;
    *x_bytes = 5 * sizeof(double);
    *y = uneven + 5;
    *y_bytes = 4 * sizeof(double);
#else
    *x = values;
    *x_bytes = 3 * sizeof(double);
    *y = values + 3;
    *y_bytes = 3 * sizeof(double);
#endif
    return ox_wp_ok;
  }
  *type = ox_wp_data_double;
  *y = values;
  *y_bytes = count * sizeof(double);
#ifdef OX_TEST_HOSTILE
  *y_bytes += 4; /* half a value more */
#endif
  /* The pointers lead into static arrays, so the caller has nothing to free. For "v1" y_bytes is
     32, or 36 in the hostile build, which is 4.5 values. */
  return ox_wp_ok;
}

typedef struct {
  /* Index of the next value to read; -1 marks a free slot. */
  int next;
  int variable;
} test_iterator;

/* Static storage starts at 0, which means taken, so no iterator can be defined until
   ox_test_plugin_reset has set the slots to -1. */
static test_iterator iterators[8];

static void* iterator_define(void* context, void* handle, void* section, int variable) {
  const test_file* file = handle;
  (void)context;
  (void)section;
  /* NULL tells the host that this file offers no iterators. */
  if (!mode(file, "iter")) return NULL;
  for (int i = 0; i < 8; ++i) {
    if (iterators[i].next < 0) {
      iterators[i].next = 0;
      iterators[i].variable = variable;
      return &iterators[i];
    }
  }
  return NULL;
}

static int iterator_release(void* context, void* file, void* section, void* iterator) {
  (void)context;
  (void)file;
  (void)section;
  ((test_iterator*)iterator)->next = -1;
  log_call("iterator released");
  return ox_wp_ok;
}

static int iterator_read_next(void* context, void* handle, void* section, void* iterator, int reserved,
                              _ox_wp_value_type* value) {
  test_iterator* it = iterator;
  unsigned count = 0;
  (void)context;
  (void)reserved;
  /* The iterator remembers only its variable, so the section has to be the one it was defined for. */
  const int which = *(const int*)section;
  const double* values = values_of(handle, which, it->variable, &count);
  /* The end is reported as an error and the position stays put, so further reads fail the same
     way. */
  if (it->next >= (int)count) return ox_wp_error;
  memset(value, 0, sizeof(*value));
  /* The second value of v1 comes with a type a double curve cannot take. */
  value->data_type = which == 0 && it->variable == 1 && it->next == 1 ? ox_wp_data_int : ox_wp_data_double;
  value->real_value = values[it->next];
  /* The position also moves on after the value with the odd type, so the next read of "v1" gives
     its third value, 12 before any reload. */
  it->next += 1;
  return ox_wp_ok;
}

typedef struct {
  int open;
  char rows[512];
} test_export;

/* There is a single export state: each successful open returns the same address. */
static test_export export_file;

static void* exporter_open_file(void* context, const char* exporter, const char* name) {
  char line[300];
  (void)context;
  snprintf(line, sizeof(line), "open %s %s", exporter, name);
  log_call(line);
  if (strstr(name, "refused") != NULL) return NULL;
  export_file.open = 1;
  return &export_file;
}

static int exporter_close_file(void* context, void* file) {
  (void)context;
  ((test_export*)file)->open = 0;
  log_call("close");
  return ox_wp_ok;
}

static int exporter_set_option(void* context, void* file, const _ox_wp_prop_type* prop) {
  char line[128];
  (void)context;
  (void)file;
  /* Both name and string_value are printed as text, so an option has to carry the two of them. */
  snprintf(line, sizeof(line), "option %d %s=%s", (int)prop->prop_type, prop->name, prop->string_value);
  log_call(line);
  return ox_wp_ok;
}

static int exporter_define_section_property(void* context, void* file, int section, const _ox_wp_prop_type* prop) {
  char line[160];
  (void)context;
  (void)file;
  /* string_value is read only for string records; for another type it need not point to a text. */
  if (prop->data_type == ox_wp_data_string) {
    snprintf(line, sizeof(line), "section %d %d %s", section, (int)prop->prop_type, prop->string_value);
  } else {
    snprintf(line, sizeof(line), "section %d %d", section, (int)prop->prop_type);
  }
  log_call(line);
  return ox_wp_ok;
}

static int exporter_define_curve_property(void* context, void* file, int section, int curve,
                                          const _ox_wp_prop_type* prop) {
  char line[160];
  (void)context;
  (void)file;
  if (prop->data_type == ox_wp_data_string) {
    snprintf(line, sizeof(line), "curve %d %d %d %s", section, curve, (int)prop->prop_type, prop->string_value);
  } else {
    snprintf(line, sizeof(line), "curve %d %d %d %lld", section, curve, (int)prop->prop_type,
             (long long)prop->int_value);
  }
  log_call(line);
  return ox_wp_ok;
}

static int exporter_write_data_row(void* context, void* file, int section, int count, const _ox_wp_value_type* values) {
  char line[160];
  int used;
  (void)context;
  (void)file;
  used = snprintf(line, sizeof(line), "row %d", section);
  /* The loop stops once 24 characters or fewer are left. A blank and a %g number take at most 14,
     so used stays within the line and the size passed on cannot wrap. Longer rows are logged
     without their last values. */
  for (int i = 0; i < count && used < (int)sizeof(line) - 24; ++i) {
    used += snprintf(line + used, sizeof(line) - (size_t)used, " %g", values[i].real_value);
  }
  log_call(line);
  return ox_wp_ok;
}

/* This is the live buffer: later calls change the text behind the pointer, so a test that compares
   two moments has to copy it. */
EXPORT const char* ox_test_plugin_log(void) { return call_log; }

/* Clears the log and frees all iterators, but leaves open files and their generations as they are. */
EXPORT void ox_test_plugin_reset(int changed) {
  call_log[0] = '\0';
  report_changed = changed;
  for (int i = 0; i < 8; ++i) iterators[i].next = -1;
}

EXPORT int ox_wp_plugin_initialize(_ox_wp_plugin_functions_type* table) {
  /* The version is compared before anything is written, so a mismatch leaves both the table and
     the earlier log untouched. */
  if (table == NULL || table->version != ox_wp_plugin_interface_version) return ox_wp_bad_index;
  /* Initialising sets the changed report to 1 again, so a test that wants 0 has to call the reset
     after loading the plug-in. */
  ox_test_plugin_reset(1);
  table->context = &context_word;
  table->get_plugin_property = get_plugin_property;
  table->get_exporter_property = get_exporter_property;
  table->parser_parse_file = parse_file;
  table->parser_reload_file = reload_file;
  table->parser_release_file = release_file;
  table->parser_get_file_property = get_file_property;
  table->get_section_handle = get_section_handle;
  table->get_section_property = get_section_property;
  table->set_section_property = set_section_property;
  table->get_variable_property = get_variable_property;
  table->copy_variable_data = copy_variable_data;
  table->get_variable_data_pointers = get_variable_data_pointers;
  table->variable_value_iterator_define = iterator_define;
  table->variable_value_iterator_release = iterator_release;
  table->variable_value_iterator_read_next = iterator_read_next;
  table->exporter_open_file = exporter_open_file;
  table->exporter_close_file = exporter_close_file;
  table->exporter_set_option = exporter_set_option;
  table->exporter_define_section_property = exporter_define_section_property;
  table->exporter_define_curve_property = exporter_define_curve_property;
  table->exporter_write_data_row = exporter_write_data_row;
  return ox_wp_ok;
}
