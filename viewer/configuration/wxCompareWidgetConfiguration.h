#ifndef OX_VIEWER_CONFIGURATION_WXCOMPAREWIDGETCONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXCOMPAREWIDGETCONFIGURATION_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ox3 {
class cDataBaseSerializer;
}  // namespace ox3

namespace compareWidgetConfiguration {

// The column kinds a comparison between two curves can list.
enum compare_column_type : unsigned {
  reference_section = 0,
  reference_curve = 1,
  compared_section = 2,
  compared_curve = 3,
  int_abs_diff = 4,
  int_rel_diff = 5,
  max_abs_diff = 6,
  max_rel_diff = 7,
  nb_of_compare_columns = 8
};

// "Reference Section" ... "Max Rel Diff"; "" for 8 and any other value.
std::string compare_column_type_to_string(compare_column_type type);
std::string compare_column_type_to_string(int type);

}  // namespace compareWidgetConfiguration

// The comparison settings held by the post-processing record: seven
// switches and the list of columns (compare_column_type values) a
// comparison shows. Nothing of it is stored: the post-processing record
// calls serializedeserialize at its place, which reads and writes no
// byte, so every start begins with the defaults. A plain value.
class wxCompareWidgetConfiguration {
 public:
  // Defaults in order: true, true, true, false, true, true, false.
  std::array<bool, 7> options{};
  std::vector<uint32_t> mColumns;

  wxCompareWidgetConfiguration() { setDefaults(); }

  // The seven defaults and the columns 0 to 7 in order.
  void setDefaults();
  void serializedeserialize(ox3::cDataBaseSerializer&) {}
};

#endif  // OX_VIEWER_CONFIGURATION_WXCOMPAREWIDGETCONFIGURATION_H
