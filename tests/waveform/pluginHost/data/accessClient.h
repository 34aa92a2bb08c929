#ifndef OX_TESTS_WAVEFORM_PLUGINHOST_DATA_ACCESSCLIENT_H
#define OX_TESTS_WAVEFORM_PLUGINHOST_DATA_ACCESSCLIENT_H

#include "waveform/pluginInterface/oxWaveformAccessInterface.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What the C client saw, step by step. */
typedef struct ox_test_access_report {
  int section;
  int curve;
  int written;
  int read;
  double sum_x;
  double sum_y;
  int end_code;
  int null_iterator_code;
  int null_name_code;
  int null_text_property_code;
  int rename_code;
  char name[64];
  char data_type_name[64];
} ox_test_access_report;

/* Builds a section with one curve of `points` pairs (i, 2 i) through the
   table and reads it back; 0 when every step could run. */
typedef int (*ox_test_access_client_function)(const _ox_wp_access_functions_type* table, int points,
                                              ox_test_access_report* report);

#ifdef __cplusplus
}
#endif

#endif
