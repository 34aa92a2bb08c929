/* An embedding program's side of the access table, in plain C: it builds a
   section and a curve, writes and reads values through an iterator, and
   tries the table with null pointers. Each step's answer is kept so that
   the test can check them all. */

#include <string.h>

#include "tests/waveform/pluginHost/data/accessClient.h"


__attribute__((visibility("default"))) int ox_test_access_client(const _ox_wp_access_functions_type* t, int points,
                                                                  ox_test_access_report* report) {
  void* c = t->context;
  _ox_wp_value_type x, y;
  _ox_wp_prop_type prop;
  void* iterator;
  int position = 0;
  int i;
  /* Clearing also supplies the final zero of both texts, since the copies below write at most 63
     of the 64 characters. */
  memset(report, 0, sizeof(*report));
  /* The result tells where the run stopped: 1 for a table without these entries, 2 or 3 when the
     first or second iterator is refused, 0 at the end. */
  if (t->add_section == NULL || t->curve_value_iterator_define == NULL) return 1;
  report->section = t->add_section(c);
  report->curve = t->add_curve(c, report->section);

  iterator = t->curve_value_iterator_define(c, report->section, report->curve);
  if (iterator == NULL) return 2;
  memset(&x, 0, sizeof(x));
  memset(&y, 0, sizeof(y));
  x.data_type = ox_wp_data_double;
  y.data_type = ox_wp_data_double;
  /* The sums read back later can be checked exactly: four points give x = 0+1+2+3 = 6 and y = 12. */
  for (i = 0; i < points; ++i) {
    x.real_value = i;
    y.real_value = 2.0 * i;
    if (t->curve_value_iterator_write_next(c, iterator, &position, &x, &y) == 0) ++report->written;
  }
  t->curve_value_iterator_release(c, iterator);

  /* Reading takes a new iterator, so it does not go on from where writing ended. */
  iterator = t->curve_value_iterator_define(c, report->section, report->curve);
  if (iterator == NULL) return 3;
  while (t->curve_value_iterator_read_next(c, iterator, &position, &x, &y) == 0) {
    ++report->read;
    report->sum_x += x.real_value;
    report->sum_y += y.real_value;
  }
  /* The loop has already met the end; asking once more records the code and shows that the end
     stays the end. */
  report->end_code = t->curve_value_iterator_read_next(c, iterator, &position, &x, &y);
  t->curve_value_iterator_release(c, iterator);
  report->null_iterator_code = t->curve_value_iterator_read_next(c, NULL, &position, &x, &y);

  /* The entry can be null in a table, and -1 records that case. */
  report->null_name_code = t->convert_string_to_property_type ? t->convert_string_to_property_type(c, NULL) : -1;
  memset(&prop, 0, sizeof(prop));
  prop.prop_type = ox_wp_prop_variable_name;
  prop.data_type = ox_wp_data_string;
  prop.string_value = NULL;
  /* A text property without text is tried first, so the valid rename after it also shows that the
     refused call did no lasting harm. */
  report->null_text_property_code = t->add_curve_property(c, report->section, report->curve, &prop);
  prop.string_value = "client curve";
  report->rename_code = t->add_curve_property(c, report->section, report->curve, &prop);
  memset(&prop, 0, sizeof(prop));
  prop.prop_type = ox_wp_prop_variable_name;
  /* The text belongs to the access object, so it is copied into the report at once. */
  if (t->find_curve_property(c, report->section, report->curve, &prop) == 0 && prop.string_value != NULL) {
    strncpy(report->name, prop.string_value, sizeof(report->name) - 1);
  }
  strncpy(report->data_type_name, t->convert_data_type_to_string(c, ox_wp_data_double),
          sizeof(report->data_type_name) - 1);
  return 0;
}
