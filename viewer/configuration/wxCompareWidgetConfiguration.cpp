/*
 * Gives the comparison columns their display names and resets the settings, with the column list
 * holding every kind in enum order.
 */
#include "viewer/configuration/wxCompareWidgetConfiguration.h"

namespace compareWidgetConfiguration {

std::string compare_column_type_to_string(compare_column_type type) {
  static const char* const names[] = {"Reference Section", "Reference Curve", "Compared Section", "Compared Curve",
                                      "Int Abs Diff",      "Int Rel Diff",    "Max Abs Diff",     "Max Rel Diff"};
  return type < nb_of_compare_columns ? names[type] : "";
}

// Negative numbers are caught before the cast to the unsigned enum; 8 and above meet the other
// overload's bound and also give "".
std::string compare_column_type_to_string(int type) {
  return type < 0 ? std::string() : compare_column_type_to_string(compare_column_type(type));
}

}  // namespace compareWidgetConfiguration

void wxCompareWidgetConfiguration::setDefaults() {
  options = {true, true, true, false, true, true, false};
  // push_back appends, so without this a second call would leave 16 columns.
  mColumns.clear();
  for (uint32_t c = 0; c < compareWidgetConfiguration::nb_of_compare_columns; ++c) mColumns.push_back(c);
}
