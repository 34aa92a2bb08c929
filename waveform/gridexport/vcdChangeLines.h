#ifndef OX_WAVEFORM_GRIDEXPORT_VCDCHANGELINES_H
#define OX_WAVEFORM_GRIDEXPORT_VCDCHANGELINES_H

// The value change lines of the VCD writer of cGridExporter, made without a
// stream: millions of changes go through a buffer of their own, and a real
// value equal in every bit to the last one formatted, whose text could only
// be the same, is not formatted again.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The lines of the value changes, gathered and written in large pieces.
class cChangeWriter {
 public:
  cChangeWriter(std::ostream& out, unsigned precision) : out_(out), precision_(precision) {
    buffer_.reserve(kPiece + 256);
  }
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
    char digits[24];
    buffer_ += '#';
    buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, time).ptr);
    buffer_ += '\n';
  }
  void text(const char* line) { buffer_ += line; }
  void valueLine(const gridExporter::cColumn& column, const std::string& value) {
    if (column.kind == curvePlotProperties::data_string) {
      if (column.bitWidth <= 1) {
        buffer_ += value;
        buffer_ += column.vcdCode;
      } else {
        buffer_ += 'b';
        buffer_ += value;
        buffer_ += ' ';
        buffer_ += column.vcdCode;
      }
    } else {
      buffer_ += 'r';
      buffer_ += value;
      buffer_ += ' ';
      buffer_ += column.vcdCode;
    }
    buffer_ += '\n';
    if (buffer_.size() >= kPiece) flush();
  }
  void flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

 private:
  static constexpr size_t kPiece = 1 << 16;
  std::ostream& out_;
  unsigned precision_;
  std::string buffer_;
};

// The value changes of columns that are all plain runs of reals, found a
// block of rows at a time column by column, so that each column's values
// are read in order rather than one from every column per row, then
// written row by row exactly as the row loop writes them.
class cPlainChangeBlocks {
 public:
  cPlainChangeBlocks(std::vector<cColumnReader>& readers, std::vector<gridExporter::cColumn>& columns,
                     cChangeWriter& writer)
      : readers_(readers), columns_(columns), writer_(writer) {}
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
    for (size_t k = 1; k < columns_.size(); ++k) {
      cColumnReader& reader = readers_[k];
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
      for (size_t c = starts_[i]; c < starts_[i + 1]; ++c) {
        gridExporter::cColumn& column = columns_[byRow_[c].column];
        writer_.realText(byRow_[c].value, text_);
        if (text_ == column.lastValue) continue;
        column.lastValue = text_;
        writer_.valueLine(column, text_);
      }
    }
    rows_.clear();
    stamps_.clear();
  }

 private:
  static constexpr size_t kBlockRows = 512;
  struct cChange {
    unsigned row;  // position in the block
    unsigned column;
    double value;
  };
  std::vector<cColumnReader>& readers_;
  std::vector<gridExporter::cColumn>& columns_;
  cChangeWriter& writer_;
  std::vector<unsigned> rows_;
  std::vector<int64_t> stamps_;
  std::vector<size_t> starts_, next_;
  std::vector<cChange> found_, byRow_;
  std::string text_;
};

}  // namespace ox3::gridExporterVcd

#endif  // OX_WAVEFORM_GRIDEXPORT_VCDCHANGELINES_H
