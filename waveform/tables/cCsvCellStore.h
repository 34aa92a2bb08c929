#ifndef OX_WAVEFORM_TABLES_CCSVCELLSTORE_H
#define OX_WAVEFORM_TABLES_CCSVCELLSTORE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "waveform/tables/cCsvParserTempDataEntry.h"

namespace ox3 {

// The cells of a read table in 16 bytes each: the real part and one word
// holding the kind and where the text lies. A text that is a span of the
// source read stays there (the store keeps the source alive); other texts
// go to a text buffer of the store, and a cell with an imaginary part or a
// very long text keeps both in a side list. Reads give cells by value.
class cCsvCellStore {
 public:
  using Entry = cCsvParserTempDataEntry;
  using col_type = csvParserTempData::col_type;

  // Texts inside [begin, begin + size) are kept as spans of it; owner keeps
  // it alive as long as the store holds such a span.
  void setSource(const char* begin, size_t size, std::shared_ptr<const void> owner);

  size_t size() const { return mCells.size(); }
  bool empty() const { return mCells.empty(); }
  // Bytes the store has taken (cells, texts and side list).
  size_t bytesReserved() const;
  void reserve(size_t n) { mCells.reserve(n); }
  // Keeps the source.
  void clear();
  // Growing adds empty cells.
  void resize(size_t n);
  const void* data() const { return mCells.data(); }
  size_t capacity() const { return mCells.capacity(); }
  // Whole huge pages inside the cells are advised as such (a hint).
  void adviseHugePages();

  void push_back(const Entry& entry) { mCells.push_back(pack(entry)); }
  void emplace_back() { mCells.push_back(Cell{kNaN, 0}); }
  // A real cell from its text bytes, the bulk of every large read.
  void emplaceReal(double value, const char* text, size_t n) {
    mCells.push_back(Cell{value, packText(csvParserTempData::col_real, text, n)});
  }

  Entry operator[](size_t i) const;
  double real(size_t i) const { return mCells[i].real; }
  double imag(size_t i) const;
  col_type type(size_t i) const { return static_cast<col_type>(mCells[i].ref & kKindMask); }
  std::string_view text(size_t i) const;

  void setReal(size_t i, double value) { mCells[i].real = value; }
  void setType(size_t i, col_type kind) { mCells[i].ref = (mCells[i].ref & ~kKindMask) | kind; }
  void set(size_t i, const Entry& entry) { mCells[i] = pack(entry); }
  // Cells [from, to) leave; count empty cells come in before cell at.
  void erase(size_t from, size_t to);
  void insertEmpty(size_t at, size_t count);
  // Cell `to` becomes cell `from` (`from` keeps its content).
  void copyCell(size_t to, size_t from) { mCells[to] = mCells[from]; }

 private:
  struct Cell {
    double real;
    uint64_t ref;
  };
  struct SideCell {
    double imag;
    std::string text;
  };
  // ref: kind in bits 0-3, place in bits 4-5, length in bits 6-27, offset
  // (or side index) in bits 28-63.
  static constexpr uint64_t kKindMask = 0xf;
  static constexpr unsigned kPlaceShift = 4;
  static constexpr unsigned kLengthShift = 6;
  static constexpr unsigned kOffsetShift = 28;
  static constexpr uint64_t kMaxLength = (uint64_t{1} << 22) - 1;
  static constexpr uint64_t kMaxOffset = (uint64_t{1} << 36) - 1;
  enum place : uint64_t { in_source = 0, in_texts = 1, in_side = 2 };
  static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

  static bool isPlainNaN(double v) {
    uint64_t a, b;
    std::memcpy(&a, &v, 8);
    std::memcpy(&b, &kNaN, 8);
    return a == b;
  }
  static uint64_t ref(uint64_t kind, uint64_t where, uint64_t length, uint64_t offset) {
    return kind | where << kPlaceShift | length << kLengthShift | offset << kOffsetShift;
  }
  uint64_t packText(uint64_t kind, const char* text, size_t n) {
    if (n == 0) return kind;
    const uintptr_t at = reinterpret_cast<uintptr_t>(text) - reinterpret_cast<uintptr_t>(mSource);
    if (mSource != nullptr && at < mSourceSize && n <= mSourceSize - at && n <= kMaxLength &&
        at <= kMaxOffset)
      return ref(kind, in_source, n, at);
    return packOwnText(kind, text, n);
  }
  uint64_t packOwnText(uint64_t kind, const char* text, size_t n);
  Cell pack(const Entry& entry);

  std::vector<Cell> mCells;
  std::vector<char> mTexts;
  std::vector<SideCell> mSide;
  const char* mSource = nullptr;
  size_t mSourceSize = 0;
  std::shared_ptr<const void> mSourceOwner;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_TABLES_CCSVCELLSTORE_H
