#ifndef OX_WAVEFORM_TABLES_CSVSEPARATORKINDS_H
#define OX_WAVEFORM_TABLES_CSVSEPARATORKINDS_H

#include <cstdint>

namespace ox3::csvParser {

// Separator type of the CSV reader and of the viewer's parser options.
using SepT = uint32_t;

enum separator_type : SepT {
  sep_automatic = 0,
  sep_comma = 1,
  sep_tab = 2,
  sep_space = 3,
  sep_multiple_space = 4,
  sep_semicolon = 5,
  sep_colon = 6,
  sep_tab_or_space = 7,
  sep_tab_or_multiple_space = 8,
  sep_other = 9,
  sep_tab_space_or_comma = 10,
  sep_tab_space_or_comma_alias = 11
};

}  // namespace ox3::csvParser

#endif  // OX_WAVEFORM_TABLES_CSVSEPARATORKINDS_H
