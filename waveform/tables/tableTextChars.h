#ifndef OX_WAVEFORM_TABLES_TABLETEXTCHARS_H
#define OX_WAVEFORM_TABLES_TABLETEXTCHARS_H

#include <limits>

namespace ox3::tableText {

// The value of a cell that holds no number.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

constexpr bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

constexpr bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace ox3::tableText

#endif
