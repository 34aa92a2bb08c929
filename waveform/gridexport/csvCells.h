#ifndef OX_WAVEFORM_GRIDEXPORT_CSVCELLS_H
#define OX_WAVEFORM_GRIDEXPORT_CSVCELLS_H

// The cells of the CSV writer of cGridExporter, made without a stream:
// millions of numbers are formatted straight into a buffer of their own,
// which goes to the stream in large pieces, and a real column that lies
// in memory is read from its array, with no text made per value.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "waveform/gridexport/cExportGridSectionData.h"
#include "waveform/gridexport/gridNumberText.h"

namespace ox3::gridExporterText {

// Bytes gathered for the stream and written in pieces of about a MiB; what
// is left goes with flush().
class cTextBuffer {
 public:
  explicit cTextBuffer(std::ostream& out) : out_(out), bytes_(kPiece) {}
  cTextBuffer(const cTextBuffer&) = delete;
  cTextBuffer& operator=(const cTextBuffer&) = delete;

  // At least n bytes to write into from the answer on; commit() takes
  // what was written up to `end`.
  char* room(size_t n) {
    if (bytes_.size() - used_ < n) {
      flush();
      if (bytes_.size() < n) bytes_.resize(n);
    }
    return bytes_.data() + used_;
  }
  void commit(const char* end) { used_ = static_cast<size_t>(end - bytes_.data()); }
  void append(const char* text, size_t n) {
    char* at = room(n);
    std::memcpy(at, text, n);
    commit(at + n);
  }
  void append(const std::string& text) { append(text.data(), text.size()); }
  void flush() {
    out_.write(bytes_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }

 private:
  static constexpr size_t kPiece = size_t{1} << 20;
  std::ostream& out_;
  std::vector<char> bytes_;
  size_t used_ = 0;
};

// The text between delimiters, a delimiter inside it doubled so that the
// text stays one field.
inline void appendDelimited(std::string& line, const std::string& text, const std::string& delimiter) {
  line += delimiter;
  if (delimiter.empty() || text.find(delimiter) == std::string::npos) {
    line += text;
  } else {
    for (size_t at = 0;;) {
      const size_t next = text.find(delimiter, at);
      if (next == std::string::npos) {
        line.append(text, at, std::string::npos);
        break;
      }
      line.append(text, at, next + delimiter.size() - at);
      line += delimiter;
      at = next + delimiter.size();
    }
  }
  line += delimiter;
}

// How a column is read: from its array of reals, as the real value of a
// sweep, or as the grid's text of the cell.
struct cCsvColumn {
  enum : int { read_text, read_sweep_value, read_plain_run };
  int read = read_text;
  curvePlotProperties::data_type kind = curvePlotProperties::unclear;
  bool exact = false;  // sweep values keep every digit they need
  exportGridSectionData::cPlainRun run;
};

// The values of the columns read from their arrays, gathered a block of
// rows at a time column by column: each array is then read in order,
// rather than one value from each of hundreds of arrays per row, which no
// cache keeps up with. Rows are asked for in increasing order.
class cPlainRows {
 public:
  cPlainRows(const std::vector<cCsvColumn>& columns, unsigned rows)
      : columns_(columns), rows_(rows), values_(columns.size() * kBlockRows) {}

  // The row's value of every column, in column order; only those of
  // columns read from arrays are set.
  const double* row(unsigned r) {
    if (r >= end_) fill(r);
    return values_.data() + size_t{r - begin_} * columns_.size();
  }

 private:
  static constexpr unsigned kBlockRows = 64;

  void fill(unsigned first) {
    begin_ = first;
    end_ = std::min(first + kBlockRows, rows_);
    const size_t n = columns_.size();
    for (size_t j = 0; j < n; ++j) {
      if (columns_[j].read != cCsvColumn::read_plain_run) continue;
      for (unsigned r = begin_; r < end_; ++r) values_[size_t{r - begin_} * n + j] = columns_[j].run.at(r);
    }
  }

  const std::vector<cCsvColumn>& columns_;
  unsigned rows_;
  unsigned begin_ = 0, end_ = 0;
  std::vector<double> values_;
};

// The cells of the rows: a number goes bare unless its text would split
// the field or the row, as a complex "(re,im)" does with a comma
// separator; texts go between the text delimiters.
class cCsvCells {
 public:
  cCsvCells(cTextBuffer& buffer, const std::string& separator, const std::string& delimiter, unsigned precision)
      : buffer_(buffer),
        separator_(separator),
        delimiter_(delimiter),
        precision_(precision),
        room_(gridNumberText::realTextRoom(precision)),
        numbersMaySplit_(!delimiter.empty() && (mayHoldNumberCharacters(separator) ||
                                                mayHoldNumberCharacters(delimiter))) {}

  void separator() {
    if (separator_.size() == 1) {
      char* at = buffer_.room(1);
      *at = separator_[0];
      buffer_.commit(at + 1);
    } else {
      buffer_.append(separator_);
    }
  }
  // Nothing for NaN, a missing value.
  void real(double value, bool exact) {
    if (std::isnan(value)) return;
    char* at = buffer_.room(room_);
    char* end = exact ? gridNumberText::writeExactRealText(at, value, precision_, true)
                      : gridNumberText::writeRealText(at, value, precision_, true);
    if (numbersMaySplit_ && splits(at, end)) {
      const std::string text(at, end);
      buffer_.commit(at);
      delimited(text);
      return;
    }
    buffer_.commit(end);
  }
  // A row whose every column is read from an array, in one piece of the
  // buffer; only when no number's text can split a field.
  bool writesRowsWhole() const { return !numbersMaySplit_; }
  void wholeRow(const double* values, const std::vector<cCsvColumn>& columns) {
    const size_t n = columns.size();
    char* out = buffer_.room(n * (room_ + separator_.size()));
    for (size_t j = 0; j < n; ++j) {
      if (j > 0) {
        std::memcpy(out, separator_.data(), separator_.size());
        out += separator_.size();
      }
      if (std::isnan(values[j])) continue;
      out = columns[j].exact ? gridNumberText::writeExactRealText(out, values[j], precision_, true)
                             : gridNumberText::writeRealText(out, values[j], precision_, true);
    }
    buffer_.commit(out);
  }
  // The grid's text of a real or complex value.
  void number(const std::string& text) {
    if (!delimiter_.empty() && splits(text.data(), text.data() + text.size())) {
      delimited(text);
    } else {
      buffer_.append(text);
    }
  }
  void delimited(const std::string& text) {
    scratch_.clear();
    appendDelimited(scratch_, text, delimiter_);
    buffer_.append(scratch_);
  }

 private:
  // Numbers are written with digits, signs, the point, "e", "inf" and
  // "nan".
  static bool mayHoldNumberCharacters(const std::string& text) {
    return text.find_first_of("0123456789+-.einfa") != std::string::npos;
  }
  bool splits(const char* begin, const char* end) const {
    const std::string_view text(begin, static_cast<size_t>(end - begin));
    return (!separator_.empty() && text.find(separator_) != std::string_view::npos) ||
           text.find(delimiter_) != std::string_view::npos || text.find_first_of("\r\n") != std::string_view::npos;
  }

  cTextBuffer& buffer_;
  const std::string& separator_;
  const std::string& delimiter_;
  unsigned precision_;
  size_t room_;
  bool numbersMaySplit_;
  std::string scratch_;
};

}  // namespace ox3::gridExporterText

#endif  // OX_WAVEFORM_GRIDEXPORT_CSVCELLS_H
