/* An exporter plug-in in C as the grid export tests build it. It offers
   "recx", which takes real values only, and "cplx", which takes complex
   values too. Every call is logged for the tests to read; the rows also go
   into the opened file, one line each. A file name containing "refused"
   is refused. Values are logged with %.17g, a NaN by its bit pattern. */

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

#define EXPORT __attribute__((visibility("default")))

/* Holds all entries since the last reset, each ended by a semicolon. It is shared by both
   exporters and by every file they open. */
static char call_log[16384];
/* Only its address is used, as a context that is not null; the callbacks ignore it. */
static int context_word;
static FILE* out_file;

static void log_call(const char* text) {
  size_t used = strlen(call_log);
  /* The 2 covers the semicolon and the terminating null. An entry that does not fit is dropped
     whole, so the log never ends in half an entry. */
  if (used + strlen(text) + 2 < sizeof(call_log)) {
    strcat(call_log, text);
    strcat(call_log, ";");
  }
}

static int number_text(char* buffer, size_t size, double value) {
  /* NaN is the one value that differs from itself. */
  if (value != value) {
    uint64_t bits;
    /* Copying the bytes keeps the sign and payload of the NaN, which %.17g would not show. The
       usual quiet NaN becomes nan:7ff8000000000000. */
    memcpy(&bits, &value, 8);
    return snprintf(buffer, size, "nan:%016llx", (unsigned long long)bits);
  }
  return snprintf(buffer, size, "%.17g", value);
}

static int get_plugin_property(void* context, int index, _ox_wp_prop_type* prop) {
  (void)context;
  /* From index 3 on the property stays zeroed while the result is still ox_wp_ok, so the end of
     the list shows in the property and not in the return value. */
  memset(prop, 0, sizeof(*prop));
  if (index < 3) {
    prop->data_type = ox_wp_data_string;
    prop->prop_type = index == 0 ? ox_wp_prop_plugin_name : ox_wp_prop_plugin_exporter_name;
    prop->string_value = index == 0 ? "grid exporter" : index == 1 ? "recx" : "cplx";
  }
  return ox_wp_ok;
}

static int get_exporter_property(void* context, const char* exporter, int index, _ox_wp_prop_type* prop) {
  (void)context;
  memset(prop, 0, sizeof(*prop));
  if (index == 0) {
    prop->prop_type = ox_wp_prop_plugin_exporter_option_complex_supported;
    prop->data_type = ox_wp_data_int;
    /* Gives 1 for "cplx" and 0 for every other exporter name. */
    prop->int_value = strcmp(exporter, "cplx") == 0;
  }
  if (index == 1) {
    prop->prop_type = ox_wp_prop_exporter_option;
    prop->data_type = ox_wp_data_string;
    prop->name = "digits";
    prop->string_value = "4";
  }
  return ox_wp_ok;
}

static void* exporter_open_file(void* context, const char* exporter, const char* name) {
  char line[400];
  (void)context;
  snprintf(line, sizeof(line), "open %s", exporter);
  log_call(line);
  /* The open entry is already logged here, so a refused file leaves an "open" without a "close". */
  if (strstr(name, "refused") != NULL) return NULL;
  out_file = fopen(name, "w");
  /* The stream itself is the file handle that later calls cast back. If fopen fails, the caller
     gets the same null as for a refusal. */
  return out_file;
}

static int exporter_close_file(void* context, void* file) {
  (void)context;
  fclose((FILE*)file);
  out_file = NULL;
  log_call("close");
  return ox_wp_ok;
}

static int exporter_set_option(void* context, void* file, const _ox_wp_prop_type* prop) {
  char line[128];
  (void)context;
  (void)file;
  snprintf(line, sizeof(line), "option %s=%s", prop->name, prop->string_value);
  log_call(line);
  return ox_wp_ok;
}

static int exporter_define_section_property(void* context, void* file, int section, const _ox_wp_prop_type* prop) {
  char line[160];
  (void)context;
  (void)file;
  /* A property that is not a string, or has a null one, is logged with its type and an empty text,
     which leaves a trailing space. */
  snprintf(line, sizeof(line), "section %d %d %s", section, (int)prop->prop_type,
           prop->data_type == ox_wp_data_string && prop->string_value ? prop->string_value : "");
  log_call(line);
  return ox_wp_ok;
}

static int exporter_define_curve_property(void* context, void* file, int section, int curve,
                                          const _ox_wp_prop_type* prop) {
  char line[160];
  (void)context;
  (void)file;
  /* String properties are logged without their type, all others as type=value. */
  if (prop->data_type == ox_wp_data_string) {
    snprintf(line, sizeof(line), "curve %d %d %s", section, curve, prop->string_value);
  } else {
    snprintf(line, sizeof(line), "curve %d %d %d=%lld", section, curve, (int)prop->prop_type,
             (long long)prop->int_value);
  }
  log_call(line);
  return ox_wp_ok;
}

static int exporter_write_data_row(void* context, void* file, int section, int count, const _ox_wp_value_type* values) {
  char line[1024];
  int used;
  (void)context;
  used = snprintf(line, sizeof(line), "row %d", section);
  /* One value takes at most 62 characters: 13 for the type, 24 for each of two numbers and 1 for
     the slash. Stopping 80 short of the end therefore keeps each piece whole and the remaining
     size positive. Values beyond that point are left out of the row. */
  for (int i = 0; i < count && used < (int)sizeof(line) - 80; ++i) {
    used += snprintf(line + used, sizeof(line) - (size_t)used, " %d:", (int)values[i].data_type);
    used += number_text(line + used, sizeof(line) - (size_t)used, values[i].real_value);
    if (values[i].data_type == ox_wp_data_double_complex) {
      used += snprintf(line + used, sizeof(line) - (size_t)used, "/");
      used += number_text(line + used, sizeof(line) - (size_t)used, values[i].imag_value);
    }
  }
  log_call(line);
  fprintf((FILE*)file, "%s\n", line);
  return ox_wp_ok;
}

/* Hands out the live buffer, not a copy: later calls extend the text and a reset empties it. */
EXPORT const char* ox_test_grid_plugin_log(void) { return call_log; }

EXPORT void ox_test_grid_plugin_reset(void) { call_log[0] = '\0'; }

EXPORT int ox_wp_plugin_initialize(_ox_wp_plugin_functions_type* table) {
  /* A null table or another interface version is turned down before anything is written to the
     table. */
  if (table == NULL || table->version != ox_wp_plugin_interface_version) return ox_wp_bad_index;
  table->context = &context_word;
  table->get_plugin_property = get_plugin_property;
  table->get_exporter_property = get_exporter_property;
  table->exporter_open_file = exporter_open_file;
  table->exporter_close_file = exporter_close_file;
  table->exporter_set_option = exporter_set_option;
  table->exporter_define_section_property = exporter_define_section_property;
  table->exporter_define_curve_property = exporter_define_curve_property;
  table->exporter_write_data_row = exporter_write_data_row;
  return ox_wp_ok;
}
