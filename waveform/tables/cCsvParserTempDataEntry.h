#ifndef OX_WAVEFORM_TABLES_CCSVPARSERTEMPDATAENTRY_H
#define OX_WAVEFORM_TABLES_CCSVPARSERTEMPDATAENTRY_H

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace ox3 {

namespace csvParserTempData {

// Kind of a cell (0 to 3) and of a column (every value).
enum col_type : uint32_t {
  col_undefined = 0,
  col_real = 1,
  col_complex = 2,
  col_string = 3,
  col_fixed_length_string = 4,
  col_time_stamp = 5,
  col_time_stamp_ms = 6,
  col_date = 7,
  col_enum = 8,
  col_enum_steady = 9,
  col_fixed_length_enum = 10,
  col_fixed_length_enum_steady = 11,
  col_index = 12
};

// Kinds 1, 2, 5, 6, 7 and 12.
bool checkIsNumericType(col_type type);

}  // namespace csvParserTempData

// One cell: its text as read, its value(s) and its kind. A value type.
class cCsvParserTempDataEntry {
 public:
  using col_type = csvParserTempData::col_type;

  cCsvParserTempDataEntry();
  // Kind 3 for a non-empty text, else the empty cell.
  explicit cCsvParserTempDataEntry(const std::string& text);
  explicit cCsvParserTempDataEntry(std::string&& text);
  cCsvParserTempDataEntry(double value, const std::string& text);
  cCsvParserTempDataEntry(double value, std::string&& text);
  cCsvParserTempDataEntry(double re, double im, const std::string& text);
  // A real cell whose text is built in place.
  cCsvParserTempDataEntry(double value, const char* text, size_t n)
      : mText(text, n), mReal(value), mImag(std::numeric_limits<double>::quiet_NaN()),
        mType(csvParserTempData::col_real) {}

  void clear();
  // Whether the cell could name a column: no complex, no non-whole number,
  // no ruler made of # * + - = ^ _ only.
  bool checkMakesSenseAsColName() const;

  std::string mText;
  double mReal;
  double mImag;
  col_type mType;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_TABLES_CCSVPARSERTEMPDATAENTRY_H
