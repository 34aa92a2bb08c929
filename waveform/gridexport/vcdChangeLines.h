#ifndef OX_WAVEFORM_GRIDEXPORT_VCDCHANGELINES_H
#define OX_WAVEFORM_GRIDEXPORT_VCDCHANGELINES_H

// The value change lines of the VCD writer of cGridExporter, made without a
// stream: millions of changes go through a buffer of their own, and a real
// value equal in every bit to the last one formatted, whose text could only
// be the same, is not formatted again.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "waveform/gridexport/cGridExporter.h"
#include "waveform/gridexport/gridNumberText.h"

namespace ox3::gridExporterVcd {

// A column's values read straight from their array when the grid lays
// them out so, and the bits of the last real value whose text was made.
struct cColumnReader {
  bool plain = false;
  exportGridSectionData::cPlainRun run;
  bool known = false;
  uint64_t lastBits = 0;

  double at(unsigned row) const { return run.at(row); }
  bool same(double value) const { return known && std::bit_cast<uint64_t>(value) == lastBits; }
  void remember(double value) {
    known = true;
    lastBits = std::bit_cast<uint64_t>(value);
  }
};

// The lines of the value changes, gathered and written in large pieces:
// a piece goes out once a line takes it to kPiece bytes or more.
class cChangeWriter {
 public:
  cChangeWriter(std::ostream& out, unsigned precision) : out_(out), precision_(precision) {}
  std::string realText(double value) const {
    std::string text;
    realText(value, text);
    return text;
  }
  // The same text into `text`, which keeps its room.
  void realText(double value, std::string& text) const {
    text.clear();
    if (std::isnan(value)) {
      text = "nan";
    } else {
      gridNumberText::appendRealText(text, value, precision_, true);
    }
  }
  void stamp(int64_t time) {
    char* const line = room(kStampRoom);
    char* at = line;
    *at++ = '#';
    at = std::to_chars(at, line + kStampRoom, time).ptr;
    *at++ = '\n';
    used_ = static_cast<size_t>(at - buffer_.data());
  }
  void text(const char* line) { append(line, std::strlen(line)); }
  void valueLine(const gridExporter::cColumn& column, const std::string& value) {
    if (column.kind == curvePlotProperties::data_string) {
      if (column.bitWidth <= 1) {
        append(value);
        append(column.vcdCode);
      } else {
        append("b", 1);
        append(value);
        append(" ", 1);
        append(column.vcdCode);
      }
    } else {
      append("r", 1);
      append(value);
      append(" ", 1);
      append(column.vcdCode);
    }
    append("\n", 1);
    if (used_ >= kPiece) flush();
  }
  // The text of a column's last real line where every text of this
  // writer's precision is that short: zero bytes after its end, so that two
  // are compared and copied whole.
  static constexpr size_t kShortText = 32;
  struct cShortText {
    char bytes[kShortText] = {};
  };
  bool textsAreShort() const { return precision_ + kLongestMarks < kShortText; }
  // The line of a real value that is a number, as realText and valueLine
  // make it; nothing when its text is the column's last one, `last`.
  void realChange(const gridExporter::cColumn& column, double value, cShortText& last) {
    char text[gridNumberText::realTextRoom(kShortText)];
    std::memset(text, 0, kShortText);
    const auto length = static_cast<size_t>(gridNumberText::writeRealText(text, value, precision_, true) - text);
    if (std::memcmp(text, last.bytes, kShortText) == 0) return;
    std::memcpy(last.bytes, text, kShortText);
    const std::string& code = column.vcdCode;
    char* at = room(kShortText + code.size() + kLineMarks);
    *at++ = 'r';
    std::memcpy(at, text, kShortText);
    at += length;
    *at++ = ' ';
    for (const char c : code) *at++ = c;
    *at++ = '\n';
    used_ = static_cast<size_t>(at - buffer_.data());
    if (used_ >= kPiece) flush();
  }
  void flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }

 private:
  static constexpr size_t kPiece = 1 << 16;
  // A time stamp's '#', its digits and its line end.
  static constexpr size_t kStampRoom = 24;
  // A real line's 'r', blank and line end.
  static constexpr size_t kLineMarks = 3;
  // A scientific text's characters beside its digits: sign, point, 'e',
  // the exponent's sign and three digits.
  static constexpr size_t kLongestMarks = 7;

  // Room for `bytes` more at the end of what is gathered.
  char* room(size_t bytes) {
    if (buffer_.size() - used_ < bytes) buffer_.resize(std::max(buffer_.size() * 2, used_ + bytes));
    return buffer_.data() + used_;
  }
  void append(const char* bytes, size_t size) {
    std::memcpy(room(size), bytes, size);
    used_ += size;
  }
  void append(const std::string& bytes) { append(bytes.data(), bytes.size()); }

  std::ostream& out_;
  unsigned precision_;
  // What is gathered: its first used_ bytes.
  std::vector<char> buffer_ = std::vector<char>(kPiece + 1024);
  size_t used_ = 0;
};

// The value changes of columns that are all plain runs of reals, found a
// block of rows at a time column by column, so that each column's values
// are read in order rather than one from every column per row, then
// written row by row exactly as the row loop writes them.
class cPlainChangeBlocks {
 public:
  cPlainChangeBlocks(std::vector<cColumnReader>& readers, std::vector<gridExporter::cColumn>& columns,
                     cChangeWriter& writer)
      : readers_(readers), columns_(columns), writer_(writer), lasts_(writer.textsAreShort() ? columns.size() : 0) {
    for (size_t k = 0; k < lasts_.size(); ++k) {
      const std::string& last = columns_[k].lastValue;
      if (last.size() >= cChangeWriter::kShortText) {
        lasts_.clear();
        break;
      }
      std::memcpy(lasts_[k].bytes, last.data(), last.size());
    }
  }
  // A row that writes its time stamp.
  void add(unsigned row, int64_t stamp) {
    rows_.push_back(row);
    stamps_.push_back(stamp);
    if (rows_.size() == kBlockRows) write();
  }
  void write() {
    const size_t n = rows_.size();
    starts_.assign(n + 1, 0);
    found_.clear();
    const bool adjacent = n > 0 && rows_.back() - rows_.front() == n - 1;
    for (size_t k = 1; k < columns_.size(); ++k) {
      cColumnReader& reader = readers_[k];
      if (adjacent && reader.known && reader.run.d != nullptr && reader.run.step == 1) {
        findInArray(reader, static_cast<unsigned>(k), reader.run.d + rows_.front(), n);
        continue;
      }
      for (size_t i = 0; i < n; ++i) {
        const double value = reader.at(rows_[i]);
        if (std::isnan(value) || reader.same(value)) continue;
        reader.remember(value);
        found_.push_back({static_cast<unsigned>(i), static_cast<unsigned>(k), value});
        ++starts_[i + 1];
      }
    }
    for (size_t i = 0; i < n; ++i) starts_[i + 1] += starts_[i];
    next_.assign(starts_.begin(), starts_.end() - 1);
    byRow_.resize(found_.size());
    for (const cChange& change : found_) byRow_[next_[change.row]++] = change;
    for (size_t i = 0; i < n; ++i) {
      writer_.stamp(stamps_[i]);
      for (size_t c = starts_[i]; c < starts_[i + 1]; ++c) writeChange(byRow_[c]);
    }
    rows_.clear();
    stamps_.clear();
    for (size_t k = 0; k < lasts_.size(); ++k) columns_[k].lastValue = lasts_[k].bytes;
  }

 private:
  static constexpr size_t kBlockRows = 4096;
  // Values compared with the last one at a time where none differs.
  static constexpr size_t kSkipRun = 4;
  struct cChange {
    unsigned row;  // position in the block
    unsigned column;
    double value;
  };

  void writeChange(const cChange& change) {
    gridExporter::cColumn& column = columns_[change.column];
    if (!lasts_.empty()) return writer_.realChange(column, change.value, lasts_[change.column]);
    writer_.realText(change.value, text_);
    if (text_ == column.lastValue) return;
    column.lastValue = text_;
    writer_.valueLine(column, text_);
  }

  static uint64_t bitsAt(const double* values, size_t i) { return std::bit_cast<uint64_t>(values[i]); }

  // The changes of column k among `n` values that lie side by side, as the
  // row loop finds them: most values repeat the last one, so runs equal to
  // it in every bit are passed over a few at a time.
  void findInArray(cColumnReader& reader, unsigned k, const double* values, size_t n) {
    uint64_t last = reader.lastBits;
    for (size_t i = 0; i < n; ++i) {
      while (i + kSkipRun <= n && ((bitsAt(values, i) ^ last) | (bitsAt(values, i + 1) ^ last) |
                                   (bitsAt(values, i + 2) ^ last) | (bitsAt(values, i + 3) ^ last)) == 0)
        i += kSkipRun;
      if (i == n) break;
      const uint64_t bits = bitsAt(values, i);
      if (bits == last || std::isnan(values[i])) continue;
      last = bits;
      found_.push_back({static_cast<unsigned>(i), k, values[i]});
      ++starts_[i + 1];
    }
    reader.lastBits = last;
  }
  std::vector<cColumnReader>& readers_;
  std::vector<gridExporter::cColumn>& columns_;
  cChangeWriter& writer_;
  std::vector<unsigned> rows_;
  std::vector<int64_t> stamps_;
  std::vector<size_t> starts_, next_;
  std::vector<cChange> found_, byRow_;
  // The columns' last texts while they are short; empty otherwise, and
  // the texts are columns' own.
  std::vector<cChangeWriter::cShortText> lasts_;
  std::string text_;
};

}  // namespace ox3::gridExporterVcd

#endif  // OX_WAVEFORM_GRIDEXPORT_VCDCHANGELINES_H
