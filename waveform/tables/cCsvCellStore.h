#ifndef OX_WAVEFORM_TABLES_CCSVCELLSTORE_H
#define OX_WAVEFORM_TABLES_CCSVCELLSTORE_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory/cOxValueBlock.h"
#include "base/memory/cOxZeroFilledArray.h"
#include "waveform/tables/cCsvParserTempDataEntry.h"

namespace ox3 {

// The cells of a read table in about 12.5 bytes each: the real part (8
// bytes, in one array of its own) and a 4-byte word holding the kind and
// where the text lies, relative to a position shared by 32 neighbouring
// cells (16 bytes per 32 cells). A text that is a span of the source read
// stays there (the store keeps the source alive); other texts go to a text
// buffer of the store; a cell with an imaginary part, a text longer than
// 255 bytes or one far from its neighbours' keeps them in a side list (at
// most 2^26 such cells; one more throws std::length_error). Reads give
// cells by value.
//
// The reals lie in one run until the table's width is known; then they lie
// a column each (arrangeInColumns), so that a reader can take a column's
// values whole as a curve's array, without a copy (takeColumn).
//
// A plain row, the bulk of a large numeric table, keeps no word per cell,
// only where the text of each run of kPlainRun cells of it starts (4 bytes
// per run): all its cells are reals whose texts lie in the source one after
// the other, one text end byte apart (setTextEnds). A text is found again
// by scanning from the start of its run, so that a wide row costs no more
// per cell than a narrow one.
class cCsvCellStore {
 public:
  using Entry = cCsvParserTempDataEntry;
  using col_type = csvParserTempData::col_type;

  static constexpr size_t kPlainRun = 32;

  // Texts inside [begin, begin + size) are kept as spans of it; owner keeps
  // it alive as long as the store holds such a span.
  void setSource(const char* begin, size_t size, std::shared_ptr<const void> owner);
  // The bytes that end a cell's text in the source (the separators and
  // line ends of the read): no text given to emplaceReal from the source
  // may hold one. Without this call no row is plain; plain rows stored
  // before a change of the ends keep their texts.
  void setTextEnds(const std::array<bool, 256>& ends);

  size_t size() const { return mRefs.size(); }
  bool empty() const { return mRefs.empty(); }
  // Bytes the store has taken (cells, texts and side list).
  size_t bytesReserved() const;
  void reserve(size_t n);
  // Keeps the source.
  void clear();
  // Growing adds empty cells.
  void resize(size_t n);
  const void* data() const { return mRefs.data(); }
  size_t capacity() const { return mRefs.capacity(); }
  // Whole huge pages inside the cells are advised as such (a hint).
  void adviseHugePages();
  // The pages of the reserved room for the first `cells` cells' reals are
  // taken now, in one run (a hint).
  void populate(size_t cells);
  // The reals of rows `width` cells wide go a column each (0: back into
  // one run); cells keep their indices and contents.
  void arrangeInColumns(size_t width);
  // The width the reals are arranged in; 0 while they lie in one run.
  size_t columns() const { return mWidth; }
  // The reals of one column in row order, `count` of them. The column's
  // cells read as NaN afterwards; their kinds and texts stay. Empty when
  // the reals are not arranged in columns.
  struct ColumnValues {
    cOxValueBlock block;
    size_t count = 0;
  };
  ColumnValues takeColumn(size_t col);
  // ---- a table read in blocks of whole rows
  // The reals of the `rows` rows to come go straight into `target`'s
  // columns from row `firstRow` on, which must be arranged in the same
  // width and have room for them (reserve); the target must outlive this
  // store's filling and take the block (appendBlock). Rows beyond `rows`
  // move the reals into arrays of this store.
  void lendRowsOf(cCsvCellStore& target, size_t firstRow, size_t rows);
  // Room for the cells of `rows` rows beside the lent columns, taken before
  // the filling starts: an array that moves as it grows takes the process's
  // address-space lock, which the page faults of every other filling thread
  // then wait on.
  void reserveLentRows(size_t rows);
  // Once filled, on the filling thread: where the plain rows' runs start
  // goes into the target's room too (when it has room reserved for them), so
  // that appendBlock finds them in place instead of copying them on the
  // joining thread.
  void handRowStartsOn();
  // The cells of `block`, a store of the same width and source holding
  // whole rows that follow this store's (its reals lent from here, or not),
  // come after this store's, which ends at a row's end. `firstWord` is
  // block.nextWordCell(0), found where the block was filled.
  void appendBlock(const cCsvCellStore& block, size_t firstWord);
  // Gives the memory of cells [0, n) back to the system, for a reader that
  // has copied them out in one pass and reads them no more: such cells
  // read as empty afterwards (the texts of the source and the side list
  // stay).
  void releaseBefore(size_t n);

  void push_back(const Entry& entry) {
    endPlainRow();
    appendReal(entry.mReal);
    mRefs.push_back(kNoText);
    mRefs.set(mRefs.size() - 1, pack(mRefs.size() - 1, entry));
  }
  void emplace_back() {
    endPlainRow();
    appendReal(kNaN);
    mRefs.push_back(kNoText);
  }
  // A real cell from its text bytes, the bulk of every large read.
  void emplaceReal(double value, const char* text, size_t n) {
    const size_t i = mRefs.size();
    const bool plain = mPlainRows && continuesPlainRow(text, n);
    appendReal(value);
    if (plain)
      mRefs.appendZero();
    else
      mRefs.push_back(packText(i, csvParserTempData::col_real, text, n));
  }

  // The n reals of the row under way whose texts lie one after the other
  // in the source, cell k's from starts[k] to the text end byte before
  // starts[k + 1], the last one's to `last`, a text end byte; each as
  // emplaceReal takes it, at the cost of one for a whole plain row.
  void emplaceReals(const double* values, const char* const* starts, const char* last, size_t n);

  // The first cell from `from` on that is not a real of a plain row (its
  // kind and text kept in a word of its own); size() when there is none.
  // Scans the words many at a time, so that a reader skips plain rows in
  // bulk.
  size_t nextWordCell(size_t from) const;

  Entry operator[](size_t i) const;
  double real(size_t i) const {
    if (mWidth == 0) return mReals[i];
    const Place at = place(i);
    return mColumns[at.col].get(at.row);
  }
  double imag(size_t i) const;
  col_type type(size_t i) const {
    const uint32_t r = mRefs[i];
    if (r == kPlain) return i < mReleased ? csvParserTempData::col_undefined : csvParserTempData::col_real;
    return static_cast<col_type>(r & kKindMask);
  }
  std::string_view text(size_t i) const;

  void setReal(size_t i, double value) {
    if (mWidth == 0) {
      mReals[i] = value;
      return;
    }
    const Place at = place(i);
    mColumns[at.col].set(at.row, value);
  }
  void setType(size_t i, col_type kind);
  void set(size_t i, const Entry& entry);
  // Cells [from, to) leave; count empty cells come in before cell at.
  void erase(size_t from, size_t to);
  void insertEmpty(size_t at, size_t count);
  // Cell `to` becomes cell `from` (`from` keeps its content).
  void copyCell(size_t to, size_t from);
  // Of a table `width` cells wide, the columns marked in `removed` leave
  // (in one pass).
  void removeColumns(size_t width, const std::vector<bool>& removed);

 private:
  // ref: kind in bits 0-3, place in bits 4-5, then either the length in
  // bits 6-13 and the distance from the group's base in bits 14-31, or (in
  // the side list) the side index in bits 6-31. A cell without a text sets
  // bit 6, so that only a cell of a plain row has the word 0.
  static constexpr uint32_t kPlain = 0;
  static constexpr uint32_t kNoText = uint32_t{1} << 6;
  static constexpr uint32_t kKindMask = 0xf;
  static constexpr unsigned kPlaceShift = 4;
  static constexpr unsigned kLengthShift = 6;
  static constexpr unsigned kDeltaShift = 14;
  static constexpr uint64_t kMaxLength = (uint64_t{1} << 8) - 1;
  static constexpr uint64_t kMaxDelta = (uint64_t{1} << 18) - 1;
  static constexpr uint64_t kMaxSide = (uint64_t{1} << 26) - 1;
  static constexpr unsigned kGroupShift = 5;
  static constexpr uint64_t kNoBase = ~uint64_t{0};
  enum place : uint32_t { in_none = 0, in_source = 1, in_texts = 2, in_side = 3 };
  static constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

  // The cells' words, and how far words other than the plain one reach:
  // every cell from wordsEnd() on is plain, so that a walk for words stops
  // there instead of reading a large plain rest. Every write goes through
  // set or an append, which keep that end.
  class Words {
   public:
    size_t size() const { return mWords.size(); }
    bool empty() const { return mWords.empty(); }
    const uint32_t* data() const { return mWords.data(); }
    size_t capacity() const { return mWords.capacity(); }
    size_t wordsEnd() const { return mEnd; }
    uint32_t operator[](size_t i) const { return mWords[i]; }
    void set(size_t i, uint32_t word) {
      mWords[i] = word;
      if (word != kPlain && i >= mEnd) mEnd = i + 1;
    }
    void push_back(uint32_t word) {
      mWords.push_back(word);
      if (word != kPlain) mEnd = mWords.size();
    }
    void appendZero() { mWords.appendZero(); }
    void appendZeros(size_t n) { mWords.appendZeros(n); }
    void reserve(size_t n) { mWords.reserve(n); }
    // Grown cells are plain.
    void resize(size_t n) {
      mWords.resize(n);
      mEnd = std::min(mEnd, n);
    }
    void resize(size_t n, uint32_t word) {
      const size_t old = mWords.size();
      mWords.resize(n, word);
      mEnd = word != kPlain && n > old ? n : std::min(mEnd, n);
    }
    void clear() { resize(0); }
    void zeroBefore(size_t n) { mWords.zeroBefore(n); }
    Words& operator=(cOxZeroFilledArray<uint32_t>&& words) {
      mWords = std::move(words);
      mEnd = mWords.size();
      return *this;
    }

   private:
    cOxZeroFilledArray<uint32_t> mWords;
    size_t mEnd = 0;
  };

  // The reals of one column of the column layout.
  class Column {
   public:
    Column() = default;
    Column(const Column& other);
    Column& operator=(const Column& other);
    Column(Column&&) noexcept = default;
    Column& operator=(Column&&) noexcept = default;
    size_t size() const { return mCount; }
    double get(size_t row) const { return row < mCount ? values()[row] : kNaN; }
    void set(size_t row, double value) {
      if (row < mCount) values()[row] = value;
    }
    void push_back(double value) {
      if (mCount == mRoom) grow(mCount + 1);
      values()[mCount++] = value;
    }
    void reserve(size_t n);
    void truncate(size_t n) { mCount = std::min(mCount, n); }
    // `rows` values to come are written at `at`, owned elsewhere.
    void lend(double* at, size_t rows);
    bool isLentAt(const double* at) const { return mLent == at; }
    // The next `n` values were written in place by a store lent them.
    void extendBy(size_t n) { mCount = std::min(mCount + n, mRoom); }
    double* end() const { return values() + mCount; }
    double* begin() const { return values(); }
    // The whole pages before `row` go back to the system (they read 0).
    void releaseBefore(size_t row) const;
    // The pages of the room up to `rows` get their memory now.
    void populate(size_t rows) const;
    size_t bytesReserved() const { return mLent == nullptr ? mBlock.capacity() : 0; }
    ColumnValues take();

   private:
    // The room of a column that grows cell by cell from nothing.
    static constexpr size_t kFirstRoom = 512;
    double* values() const { return mLent != nullptr ? mLent : reinterpret_cast<double*>(mBlock.data()); }
    void grow(size_t n);
    void setRoom(size_t room);
    cOxValueBlock mBlock;
    double* mLent = nullptr;
    size_t mCount = 0;
    size_t mRoom = 0;
  };
  struct Place {
    size_t row;
    size_t col;
  };
  // Row and column of cell i in the column layout, by multiplication
  // (exact for indices and widths below 2^32), since every read of a real
  // asks for them.
  Place place(size_t i) const {
    if (mWidth == 1) return Place{i, 0};
    if (i > 0xFFFFFFFFu || mWidth > 0xFFFFFFFFu) return Place{i / mWidth, i % mWidth};
    const uint64_t low = mWidthInverse * i;
    return Place{static_cast<size_t>(static_cast<unsigned __int128>(mWidthInverse) * i >> 64),
                 static_cast<size_t>(static_cast<unsigned __int128>(low) * mWidth >> 64)};
  }
  void appendReal(double value) {
    if (mWidth == 0) {
      mReals.push_back(value);
      return;
    }
    mColumns[mNextColumn].push_back(value);
    if (++mNextColumn == mWidth) mNextColumn = 0;
  }
  // The reals of the column layout back in one run.
  void gatherReals();

  // True when the cell to come (a real with this text) keeps the current
  // row plain; a row it ends gets its words.
  bool continuesPlainRow(const char* text, size_t n) {
    if (mNextColumn == 0) return startPlainRow(text, n);
    if (!mRowPlain) return false;
    const char* const end = mSource + mSourceSize;
    if (text == mPlainEnd + 1 && text < end && n <= static_cast<size_t>(end - text) && isTextEnd(text + n) &&
        ((mNextColumn & (kPlainRun - 1)) != 0 || startPlainRun(text))) {
      mPlainEnd = text + n;
      return true;
    }
    writePlainRow();
    return false;
  }
  bool startPlainRow(const char* text, size_t n);
  // Whether the n texts [first, last) of emplaceReals keep the row under
  // way plain, starting it when they are its first.
  bool continuesPlainRowWith(const char* first, size_t firstLength, const char* last, size_t n);
  // Where the run of the row under way that starts with this text starts;
  // false for a text too far into the source.
  bool startPlainRun(const char* text) {
    const auto at = static_cast<uintptr_t>(text - mSource);
    if (at > 0xFFFFFFFFu) return false;
    mRunStarts[mPlainRowRuns + (mNextColumn >> kPlainRunShift)] = static_cast<uint32_t>(at);
    return true;
  }
  // The first run of a row of the column layout.
  size_t firstRunOf(size_t row) const { return row * mRunsPerRow; }
  void setWidth(size_t width);
  bool isTextEnd(const char* at) const {
    return at == mSource + mSourceSize || mTextEnds[static_cast<unsigned char>(*at)];
  }
  // A cell other than a plain real comes: the row under way is plain no more.
  void endPlainRow() {
    if (!mRowPlain) return;
    if (mNextColumn != 0) writePlainRow();
    mRowPlain = false;
  }
  // The cells of the row under way so far get their words.
  void writePlainRow();
  // Every cell of a plain row gets its word.
  void writeAllPlainRows();

  // Where a cell's text lies, whatever its encoding.
  struct Location {
    uint32_t where = in_none;
    uint64_t offset = 0;
    uint64_t length = 0;
  };
  struct SideCell {
    double imag;
    Location text;
  };

  static bool isPlainNaN(double v) {
    uint64_t a, b;
    std::memcpy(&a, &v, 8);
    std::memcpy(&b, &kNaN, 8);
    return a == b;
  }
  uint32_t packText(size_t i, uint32_t kind, const char* text, size_t n) {
    if (n == 0) return kind | kNoText;
    const uintptr_t at = reinterpret_cast<uintptr_t>(text) - reinterpret_cast<uintptr_t>(mSource);
    if (mSource != nullptr && at < mSourceSize && n <= mSourceSize - at) {
      std::vector<uint64_t>& bases = mSourceBases;
      const size_t g = i >> kGroupShift;
      if (g < bases.size() && bases[g] != kNoBase && at >= bases[g] && at - bases[g] <= kMaxDelta &&
          n <= kMaxLength)
        return kind | in_source << kPlaceShift | static_cast<uint32_t>(n) << kLengthShift |
               static_cast<uint32_t>(at - bases[g]) << kDeltaShift;
      return packLocation(i, kind, Location{in_source, at, n});
    }
    return packOwnText(i, kind, text, n);
  }
  uint32_t packOwnText(size_t i, uint32_t kind, const char* text, size_t n);
  // Relative to the group's base where it fits (setting an unset base),
  // else in the side list.
  uint32_t packLocation(size_t i, uint32_t kind, const Location& where);
  uint32_t packSide(uint32_t kind, double imag, const Location& where);
  uint32_t pack(size_t i, const Entry& entry);
  Location locate(size_t i) const;
  // Where the text of a cell of a plain row lies, by scanning its row.
  Location locatePlain(size_t i) const;
  // The store rebuilt with cell j taken from cell from(j) (an empty cell
  // for npos), in one pass; the reals too when they lie in one run.
  template <class From>
  void rebuild(size_t n, From from, bool withReals);
  // The same with the reals, in either layout, the layout kept.
  template <class From>
  void rebuildWithReals(size_t n, From from);

  // One run while mWidth is 0, else mColumns.
  std::vector<double> mReals;
  std::vector<Column> mColumns;
  size_t mWidth = 0;
  uint64_t mWidthInverse = 0;
  size_t mNextColumn = 0;
  // Cells reserved, shared out over the columns when they are made.
  size_t mReservedCells = 0;
  Words mRefs;
  // Plain rows: where each run of a row starts (mRunsPerRow runs a row, by
  // row index; a run starting 4 GiB or more into the source is never
  // plain), the state of the row under way, and cells given back, which
  // read as empty.
  static constexpr unsigned kPlainRunShift = 5;
  static_assert(kPlainRun == size_t{1} << kPlainRunShift);
  bool mPlainRows = false;
  bool mHasTextEnds = false;
  std::array<bool, 256> mTextEnds{};
  cOxZeroFilledArray<uint32_t> mRunStarts;
  size_t mRunsPerRow = 0;
  size_t mPlainRowRuns = 0;
  // The store and row the rows are lent from (lendRowsOf), and whether the
  // run starts went there (handRowStartsOn).
  cCsvCellStore* mRowsTarget = nullptr;
  size_t mRowsTargetFirst = 0;
  bool mRowStartsHandedOn = false;
  bool mRowPlain = false;
  const char* mPlainEnd = nullptr;
  size_t mReleased = 0;
  std::vector<uint64_t> mSourceBases;
  std::vector<uint64_t> mTextBases;
  std::vector<char> mTexts;
  std::vector<SideCell> mSide;
  const char* mSource = nullptr;
  size_t mSourceSize = 0;
  std::shared_ptr<const void> mSourceOwner;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_TABLES_CCSVCELLSTORE_H
