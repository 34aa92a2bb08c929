/*
 * Holds table cells as two parallel sequences, a real value and a 4-byte word per cell, and turns
 * words back into texts, kinds and imaginary parts. The reals lie in mReals while mWidth is 0 and
 * in one Column per table column otherwise. Filling goes left to right through mNextColumn, and a
 * row stays plain until a cell breaks the chain of adjacent source texts, when the row's cells so
 * far get words. Words depend on the cell's index through the group bases, and run starts depend
 * on the width, so moving cells or changing the width goes through rebuild or gatherReals. Blocks
 * of rows can be filled in separate stores that write straight into a target's columns, then
 * joined in row order by appendBlock.
 */
#include "waveform/tables/cCsvCellStore.h"

#include <algorithm>
#include <stdexcept>

#include "base/memory/memoryPages.h"

namespace ox3 {

// Words and run starts hold offsets, not pointers, and text() adds them to the current mSource, so
// the source may change only while no cell refers to it. A null begin forces size 0, which makes
// the range checks refuse every text as a source span.
void cCsvCellStore::setSource(const char* begin, size_t size, std::shared_ptr<const void> owner) {
  mSource = begin;
  mSourceSize = begin == nullptr ? 0 : size;
  mSourceOwner = std::move(owner);
}

// ---- the column layout

cCsvCellStore::Column::Column(const Column& other) {
  // Reserving first gives the copy a block of its own, even when the other column is lent; its
  // room is then exactly the count.
  reserve(other.mCount);
  if (other.mCount != 0) std::memcpy(values(), other.values(), other.mCount * sizeof(double));
  mCount = other.mCount;
}

cCsvCellStore::Column& cCsvCellStore::Column::operator=(const Column& other) {
  if (this != &other) *this = Column(other);
  return *this;
}

void cCsvCellStore::Column::reserve(size_t n) {
  if (n > mRoom) setRoom(n);
}

// The first push_back into an empty column gives room for 512 values, then 768, then 1152. The
// minimum also covers a room of 1, where adding half adds nothing.
void cCsvCellStore::Column::grow(size_t n) {
  // By a half, so that a column of unknown length moves rarely; large
  // columns are mappings that mremap moves without a copy.
  setRoom(std::max({n, mRoom + mRoom / 2, kFirstRoom}));
}

// The room counts values, not bytes, and must be at least mCount, since nothing here cuts the
// count down.
void cCsvCellStore::Column::setRoom(size_t room) {
  mBlock.reserve(room * sizeof(double));
  // The values of a large read are most of the memory it takes: on small
  // pages its time grows with its rows alone, on huge pages it doubles
  // whenever the system has just handed free memory back to its host.
  mBlock.adviseSmallPages();
  // A lent column that outgrows its rows becomes an owned one: its values must be copied before
  // mLent is cleared, because values() switches to the block from then on. appendBlock then no
  // longer finds it in place and copies it value by value.
  if (mLent != nullptr) {
    if (mCount != 0) std::memcpy(mBlock.data(), mLent, mCount * sizeof(double));
    mLent = nullptr;
  }
  mRoom = room;
}

// With the room set to exactly the lent rows, the next push_back beyond them goes through grow and
// cannot write into the rows of a neighbouring block.
void cCsvCellStore::Column::lend(double* at, size_t rows) {
  mBlock = cOxValueBlock();
  mLent = at;
  mCount = 0;
  mRoom = rows;
}

void cCsvCellStore::Column::releaseBefore(size_t row) const {
  memoryPages::releaseInside(values(), values() + std::min(row, mCount));
}

// Starts at mCount, so only room not yet filled is touched; nothing happens when the rows asked
// for are already there.
void cCsvCellStore::Column::populate(size_t rows) const {
  const size_t end = std::min(rows, mRoom);
  if (end > mCount) memoryPages::populateInside(values() + mCount, values() + end);
}

// Lent values are first copied into a block of this column, as the caller must own what it gets.
// The count drops to 0, so get() gives NaN for each row, and a later push_back would land in row
// 0: take a column only when filling is over.
cCsvCellStore::ColumnValues cCsvCellStore::Column::take() {
  if (mLent != nullptr) setRoom(mCount);
  ColumnValues taken{std::move(mBlock), mCount};
  mBlock = cOxValueBlock();
  mCount = mRoom = 0;
  return taken;
}

// A change from one width to another passes through the single run, so cell i keeps its index and
// only its place changes.
void cCsvCellStore::arrangeInColumns(size_t width) {
  if (width == mWidth) return;
  if (mWidth != 0) gatherReals();
  if (width == 0) return;
  // With 1000 cells reserved, 7 held and width 4, each column gets room for 251 rows; cell 5 goes
  // to column 1, row 1, and mNextColumn becomes 3.
  const size_t n = mReals.size();
  // Room for the rows reserved or held; a column gets none before a cell of
  // it comes, whatever the width.
  const size_t rows = std::max(mReservedCells, n) / width;
  // The cells so far keep their words; rows to come may be plain.
  mRunStarts.clear();
  mRowPlain = false;
  mPlainRows = mHasTextEnds;
  std::vector<Column> columns(width);
  if (rows != 0)
    for (Column& c : columns) c.reserve(rows + 1);
  for (size_t i = 0; i < n; ++i) columns[i % width].push_back(mReals[i]);
  // Swapping with an empty vector frees the old run, which clear() would keep allocated.
  std::vector<double>().swap(mReals);
  mColumns = std::move(columns);
  // Must come before firstRunOf below, which multiplies by the runs per row set here.
  setWidth(width);
  if (mPlainRows && rows != 0) mRunStarts.reserve(firstRunOf(rows + 1));
  mNextColumn = n % width;
}

// The inverse is 2^64 / width rounded up, for place(). With width 3, cell 7 times the inverse has
// 2 in its upper 64 bits, the row, and the lower bits times 3 give column 1. For width 1 the sum
// wraps to 0, which is why place() treats that width apart. A width of 70 needs 3 runs per row.
void cCsvCellStore::setWidth(size_t width) {
  mWidth = width;
  mWidthInverse = width == 0 ? 0 : ~uint64_t{0} / width + 1;
  mRunsPerRow = (width + kPlainRun - 1) >> kPlainRunShift;
}

// The plain rows get their words first, while the width and run starts that locate their texts
// still hold. The width is reset only after real(i) has read every column; a column already taken
// yields NaN.
void cCsvCellStore::gatherReals() {
  writeAllPlainRows();
  mPlainRows = mRowPlain = false;
  std::vector<double> reals;
  reals.reserve(mRefs.size());
  for (size_t i = 0; i < mRefs.size(); ++i) reals.push_back(real(i));
  mReals = std::move(reals);
  mColumns.clear();
  setWidth(0);
  mNextColumn = 0;
}

cCsvCellStore::ColumnValues cCsvCellStore::takeColumn(size_t col) {
  if (col >= mColumns.size()) return ColumnValues{};
  return mColumns[col].take();
}

// ---- blocks of rows

void cCsvCellStore::lendRowsOf(cCsvCellStore& target, size_t firstRow, size_t rows) {
  // The addresses are fixed here, so the target's columns must not move to new room before the
  // block is joined. The target's counts stay as they are until appendBlock extends them.
  for (size_t c = 0; c < mColumns.size() && c < target.mColumns.size(); ++c)
    mColumns[c].lend(target.mColumns[c].begin() + firstRow, rows);
  mRowsTarget = &target;
  mRowsTargetFirst = firstRow;
  mRowStartsHandedOn = false;
}

void cCsvCellStore::reserveLentRows(size_t rows) {
  const size_t cells = rows * mWidth;
  if (mPlainRows) mRunStarts.reserve(firstRunOf(rows + 1));
  mRefs.reserve(cells);
  mSourceBases.reserve((cells >> kGroupShift) + 1);
}

// Equal runs per row make the indices line up: with width 70 and first row 100, the block's first
// run start belongs at entry 300 of the target. The offsets are copied unchanged, as both stores
// read the same source.
void cCsvCellStore::handRowStartsOn() {
  if (mRowsTarget == nullptr || mRunStarts.empty() || mRowsTarget->mRunsPerRow != mRunsPerRow) return;
  cOxZeroFilledArray<uint32_t>& theirs = mRowsTarget->mRunStarts;
  const size_t first = firstRunOf(mRowsTargetFirst);
  // Only the room beyond the target's rows is written: other blocks fill
  // their own rows of it at the same time, and the target grows into it
  // without clearing it.
  if (theirs.capacity() < first + mRunStarts.size() || theirs.size() > first) return;
  std::memcpy(theirs.room() + first, mRunStarts.data(), mRunStarts.size() * sizeof(uint32_t));
  mRowStartsHandedOn = true;
}

void cCsvCellStore::appendBlock(const cCsvCellStore& block, size_t firstWord) {
  const size_t base = mRefs.size();
  const size_t rowBase = mWidth == 0 ? 0 : base / mWidth;
  for (size_t c = 0; c < mColumns.size() && c < block.mColumns.size(); ++c) {
    Column& ours = mColumns[c];
    const Column& theirs = block.mColumns[c];
    // The values are already in place only if they were lent from exactly our current end, so only
    // the count grows. Blocks therefore have to be joined in row order.
    if (theirs.isLentAt(ours.end())) {
      ours.extendBy(theirs.size());
    } else {
      for (size_t r = 0; r < theirs.size(); ++r) ours.push_back(theirs.get(r));
    }
  }
  if (!block.mRunStarts.empty()) {
    // Run starts count as in place only if they were handed to this very store for this very row;
    // otherwise they are copied after the resize.
    const bool inPlace = block.mRowStartsHandedOn && block.mRowsTarget == this && block.mRowsTargetFirst == rowBase;
    const size_t first = firstRunOf(rowBase);
    mRunStarts.resize(first + block.mRunStarts.size());
    if (!inPlace)
      std::memcpy(&mRunStarts[first], block.mRunStarts.data(), block.mRunStarts.size() * sizeof(uint32_t));
  }
  // Taken before the block's texts are added: with 500 bytes held, a block text at offset 20 moves
  // to 520. Source offsets need no shift.
  const uint64_t textBase = mTexts.size();
  mTexts.insert(mTexts.end(), block.mTexts.begin(), block.mTexts.end());
  auto moved = [&](Location at) {
    if (at.where == in_texts) at.offset += textBase;
    return at;
  };
  // Cells of plain rows keep the word 0 and cost nothing here.
  mRefs.resize(base + block.size());
  for (size_t i = firstWord; i < block.size(); i = block.nextWordCell(i + 1)) {
    const uint32_t r = block.mRefs[i];
    const uint32_t kind = r & kKindMask;
    switch (r >> kPlaceShift & 3) {
      case in_none: mRefs.set(base + i, r); break;
      // A side index means something only in the block's own list, so the entry is added to ours
      // and gets a new index.
      case in_side: {
        const SideCell& side = block.mSide[r >> kLengthShift];
        mRefs.set(base + i, packSide(kind, side.imag, moved(side.text)));
        break;
      }
      // The distance in a word is relative to the base of the cell's group, and the group changes
      // with the index: block cell 0 joined at index 40 moves from group 0 to group 1, so the text
      // is located and packed again.
      default: mRefs.set(base + i, packLocation(base + i, kind, moved(block.locate(i))));
    }
  }
  mRowPlain = false;
}

size_t cCsvCellStore::nextWordCell(size_t from) const {
  // Cells given back read as empty, whatever their word.
  if (from < mReleased) return from;
  constexpr size_t kRun = 16;
  const size_t n = mRefs.size();
  const size_t last = std::min(n, mRefs.wordsEnd());
  const uint32_t* refs = mRefs.data();
  size_t i = from;
  for (; i + kRun <= last; i += kRun) {
    uint32_t any = 0;
    for (size_t k = 0; k < kRun; ++k) any |= refs[i + k];
    if (any != kPlain) break;
  }
  while (i < last && refs[i] == kPlain) ++i;
  // Reaching last means that everything after it is plain, so the answer is the size, or from
  // itself if that lies beyond.
  return i < last ? i : std::max(i, n);
}

// ---- plain rows

void cCsvCellStore::setTextEnds(const std::array<bool, 256>& ends) {
  // Texts of plain rows are found by scanning for the end bytes, so they must get words under the
  // old set before it is replaced.
  if (mHasTextEnds && ends != mTextEnds) writeAllPlainRows();
  mTextEnds = ends;
  mHasTextEnds = true;
  // Without a width there are no rows to keep plain; arrangeInColumns turns this on later, so the
  // two calls may come in either order.
  mPlainRows = mWidth != 0;
}

bool cCsvCellStore::startPlainRow(const char* text, size_t n) {
  mRowPlain = false;
  // A text before the source wraps to a huge value here and fails the range test below, so one
  // comparison covers both sides.
  const uintptr_t at = reinterpret_cast<uintptr_t>(text) - reinterpret_cast<uintptr_t>(mSource);
  if (mSource == nullptr || at >= mSourceSize || n == 0 || n > mSourceSize - at || !isTextEnd(text + n) ||
      at > 0xFFFFFFFFu)
    return false;
  mPlainRowRuns = firstRunOf(mRefs.size() / mWidth);
  // Room for all runs of the row is made at its first cell, so startPlainRun and emplaceReals can
  // write later run starts without a check.
  if (mRunStarts.size() < mPlainRowRuns + mRunsPerRow) mRunStarts.resize(mPlainRowRuns + mRunsPerRow);
  mRunStarts[mPlainRowRuns] = static_cast<uint32_t>(at);
  mPlainEnd = text + n;
  mRowPlain = true;
  return true;
}

// A false answer leaves a plain row under way as it is; emplaceReals then goes cell by cell, and
// emplaceReal writes the words.
bool cCsvCellStore::continuesPlainRowWith(const char* first, size_t firstLength, const char* last, size_t n) {
  if (!mPlainRows || mWidth == 0 || n > mWidth - mNextColumn) return false;
  // Every run start of them is within reach of its 4 bytes.
  if (mSource == nullptr || last < first || first < mSource || static_cast<uintptr_t>(last - mSource) > 0xFFFFFFFFu ||
      static_cast<size_t>(last - mSource) > mSourceSize)
    return false;
  if (mNextColumn == 0) return startPlainRow(first, firstLength);
  return mRowPlain && first == mPlainEnd + 1;
}

void cCsvCellStore::emplaceReals(const double* values, const char* const* starts, const char* last, size_t n) {
  if (n == 0) return;
  const char* const firstEnd = n > 1 ? starts[1] - 1 : last;
  if (!continuesPlainRowWith(starts[0], static_cast<size_t>(firstEnd - starts[0]), last, n)) {
    for (size_t k = 0; k < n; ++k) {
      const char* const end = k + 1 < n ? starts[k + 1] - 1 : last;
      emplaceReal(values[k], starts[k], static_cast<size_t>(end - starts[k]));
    }
    return;
  }
  for (size_t k = 0; k < n; ++k) {
    const size_t col = mNextColumn + k;
    // Column 0 is skipped because startPlainRow has stored its start. If 30 cells are in and 5
    // come, the one at k = 2 is column 32 and stores the start of run 1.
    if (col != 0 && (col & (kPlainRun - 1)) == 0)
      mRunStarts[mPlainRowRuns + (col >> kPlainRunShift)] = static_cast<uint32_t>(starts[k] - mSource);
    mColumns[col].push_back(values[k]);
  }
  mRefs.appendZeros(n);
  mNextColumn += n;
  if (mNextColumn == mWidth) mNextColumn = 0;
  mPlainEnd = last;
}

// In a table 70 wide, the cell in row 2, column 37 belongs to run 2 * 3 + 1 = 7; the scan starts
// at column 32 and passes five texts. The source's end counts as a text end, so the scan stops
// there, and a cell not reached by then reads as empty.
cCsvCellStore::Location cCsvCellStore::locatePlain(size_t i) const {
  const Place cell = place(i);
  const size_t run = firstRunOf(cell.row) + (cell.col >> kPlainRunShift);
  if (run >= mRunStarts.size()) return Location{};
  const char* const end = mSource + mSourceSize;
  const char* p = mSource + mRunStarts[run];
  for (size_t c = cell.col & ~(kPlainRun - 1);; ++c) {
    const char* q = p;
    while (!isTextEnd(q)) ++q;
    if (c == cell.col) return Location{in_source, static_cast<uint64_t>(p - mSource), static_cast<uint64_t>(q - p)};
    if (q == end) return Location{};
    p = q + 1;
  }
}

// Relies on mNextColumn being the number of cells of the row so far, so it has to run before the
// cell that breaks the row is appended.
void cCsvCellStore::writePlainRow() {
  mRowPlain = false;
  // One walk over the row's texts, so that a wide row that a text ends
  // costs a pass over its bytes, not one per cell.
  const char* const end = mSource + mSourceSize;
  const char* p = mSource + mRunStarts[mPlainRowRuns];
  for (size_t i = mRefs.size() - mNextColumn; i < mRefs.size(); ++i) {
    const char* q = p;
    while (!isTextEnd(q)) ++q;
    const Location at{in_source, static_cast<uint64_t>(p - mSource), static_cast<uint64_t>(q - p)};
    mRefs.set(i, packLocation(i, csvParserTempData::col_real, at));
    if (q == end) break;
    p = q + 1;
  }
}

void cCsvCellStore::writeAllPlainRows() {
  if (mWidth == 0) return;
  // Released cells also hold the word 0 but must go on reading as empty, so the walk starts after
  // them.
  for (size_t i = mReleased; i < mRefs.size(); ++i)
    if (mRefs[i] == kPlain) mRefs.set(i, packLocation(i, csvParserTempData::col_real, locatePlain(i)));
}

// ---- cells

size_t cCsvCellStore::bytesReserved() const {
  // Lent columns report 0 bytes, so memory owned by the target is not counted twice.
  size_t columns = 0;
  for (const Column& c : mColumns) columns += c.bytesReserved();
  return columns + mReals.capacity() * sizeof(double) + mRefs.capacity() * sizeof(uint32_t) +
         mRunStarts.capacity() * sizeof(uint32_t) +
         (mSourceBases.capacity() + mTextBases.capacity()) * sizeof(uint64_t) + mTexts.capacity() +
         mSide.capacity() * sizeof(SideCell);
}

void cCsvCellStore::reserve(size_t n) {
  mReservedCells = std::max(mReservedCells, n);
  if (mWidth == 0) mReals.reserve(n);
  for (Column& c : mColumns) c.reserve(n / mWidth + 1);
  // mPlainRows is set only while there is a width, so this division is never by 0; the extra row
  // covers an incomplete last one.
  if (mPlainRows) mRunStarts.reserve(firstRunOf(n / mWidth + 1));
  mRefs.reserve(n);
  mSourceBases.reserve((n >> kGroupShift) + 1);
}

// The text ends stay set, so the next arrangeInColumns allows plain rows again.
void cCsvCellStore::clear() {
  mReals.clear();
  mColumns.clear();
  setWidth(0);
  mNextColumn = 0;
  mReservedCells = 0;
  mRunStarts.clear();
  mPlainRows = mRowPlain = false;
  mReleased = 0;
  mRefs.clear();
  mSourceBases.clear();
  mTextBases.clear();
  mTexts.clear();
  mSide.clear();
}

void cCsvCellStore::resize(size_t n) {
  // The row under way gets its words before empty cells join it, since an empty cell has no source
  // text that a scan could step over.
  if (n >= mRefs.size()) endPlainRow();
  if (mWidth == 0) {
    mReals.resize(n, kNaN);
  } else if (n < mRefs.size()) {
    // For n = 10 and width 4, columns 0 and 1 keep 3 values and columns 2 and 3 keep 2.
    for (size_t c = 0; c < mWidth; ++c) mColumns[c].truncate(n / mWidth + (c < n % mWidth ? 1 : 0));
    mNextColumn = n % mWidth;
  } else {
    for (size_t i = mRefs.size(); i < n; ++i) appendReal(kNaN);
  }
  // The plain cells that remain are still found through their run starts, but mPlainEnd no longer
  // matches the last of them, so the rest of the row gets words.
  if (n < mRefs.size()) mRowPlain = false;
  mRefs.resize(n, kNoText);
  mReleased = std::min(mReleased, n);
}

// Affects the single run only; columns ask for small pages in setRoom.
void cCsvCellStore::adviseHugePages() {
  // A large store is written once from front to back.
  memoryPages::adviseHugeInside(mReals.data(), mReals.capacity() * sizeof(double), memoryPages::kHugePage);
}

void cCsvCellStore::populate(size_t cells) {
  if (mWidth == 0) {
    const size_t end = std::min(cells, mReals.capacity());
    if (end > mReals.size()) memoryPages::populateInside(mReals.data() + mReals.size(), mReals.data() + end);
    return;
  }
  for (const Column& c : mColumns) c.populate(cells / mWidth);
}

void cCsvCellStore::releaseBefore(size_t n) {
  n = std::min(n, mRefs.size());
  if (mWidth == 0) memoryPages::releaseInside(mReals.data(), mReals.data() + n);
  for (const Column& c : mColumns) c.releaseBefore(n / mWidth);
  mRefs.zeroBefore(n);
  // The zeroed words look like those of plain cells; this mark is what makes type() and locate()
  // read them as empty instead of scanning the source.
  mReleased = std::max(mReleased, n);
}

uint32_t cCsvCellStore::packOwnText(size_t i, uint32_t kind, const char* text, size_t n) {
  const uint64_t offset = mTexts.size();
  mTexts.insert(mTexts.end(), text, text + n);
  return packLocation(i, kind, Location{in_texts, offset, n});
}

// The first text packed in a group of 32 cells sets its base. With base 1000, a source text of 5
// bytes at 1012 gives 1 << 4 | 5 << 6 | 12 << 14 plus the kind. A text at 990, before the base,
// goes to the side list, as does one of 256 bytes.
uint32_t cCsvCellStore::packLocation(size_t i, uint32_t kind, const Location& where) {
  if (where.where == in_none || where.length == 0) return kind | kNoText;
  std::vector<uint64_t>& bases = where.where == in_source ? mSourceBases : mTextBases;
  const size_t g = i >> kGroupShift;
  if (bases.size() <= g) bases.resize(g + 1, kNoBase);
  if (bases[g] == kNoBase) bases[g] = where.offset;
  const uint64_t base = bases[g];
  if (where.offset >= base && where.offset - base <= kMaxDelta && where.length <= kMaxLength)
    return kind | where.where << kPlaceShift | static_cast<uint32_t>(where.length) << kLengthShift |
           static_cast<uint32_t>(where.offset - base) << kDeltaShift;
  return packSide(kind, kNaN, where);
}

// Entries are added and never changed or removed before clear(), so several words may share one,
// while an overwritten cell leaves its entry behind.
uint32_t cCsvCellStore::packSide(uint32_t kind, double imag, const Location& where) {
  if (mSide.size() > kMaxSide) throw std::length_error("too many cells of a table kept aside");
  mSide.push_back(SideCell{imag, where});
  return kind | in_side << kPlaceShift | static_cast<uint32_t>(mSide.size() - 1) << kLengthShift;
}

uint32_t cCsvCellStore::pack(size_t i, const Entry& entry) {
  const uint32_t kind = entry.mType & kKindMask;
  // The test compares bits: an imaginary part of 0, or a NaN with other bits, is stored in the
  // side list so that it comes back unchanged.
  if (isPlainNaN(entry.mImag)) return packText(i, kind, entry.mText.data(), entry.mText.size());
  Location where;
  if (!entry.mText.empty()) {
    where = Location{in_texts, mTexts.size(), entry.mText.size()};
    mTexts.insert(mTexts.end(), entry.mText.begin(), entry.mText.end());
  }
  return packSide(kind, entry.mImag, where);
}

cCsvCellStore::Location cCsvCellStore::locate(size_t i) const {
  const uint32_t r = mRefs[i];
  if (r == kPlain) return i < mReleased ? Location{} : locatePlain(i);
  const uint32_t where = r >> kPlaceShift & 3;
  if (where == in_side) return mSide[r >> kLengthShift].text;
  if (where == in_none) return Location{};
  const std::vector<uint64_t>& bases = where == in_source ? mSourceBases : mTextBases;
  return Location{where, bases[i >> kGroupShift] + (r >> kDeltaShift), r >> kLengthShift & kMaxLength};
}

double cCsvCellStore::imag(size_t i) const {
  const uint32_t r = mRefs[i];
  return (r >> kPlaceShift & 3) == in_side ? mSide[r >> kLengthShift].imag : kNaN;
}

// A view into mTexts holds only until another text is added, which may move the buffer.
std::string_view cCsvCellStore::text(size_t i) const {
  const Location at = locate(i);
  switch (at.where) {
    case in_source: return std::string_view(mSource + at.offset, at.length);
    case in_texts: return std::string_view(mTexts.data() + at.offset, at.length);
    default: return std::string_view();
  }
}

cCsvCellStore::Entry cCsvCellStore::operator[](size_t i) const {
  Entry entry;
  const std::string_view t = text(i);
  entry.mText.assign(t.data(), t.size());
  entry.mReal = real(i);
  entry.mImag = imag(i);
  entry.mType = type(i);
  return entry;
}

void cCsvCellStore::set(size_t i, const Entry& entry) {
  setReal(i, entry.mReal);
  mRefs.set(i, pack(i, entry));
}

void cCsvCellStore::setType(size_t i, col_type kind) {
  // The word 0 has no room for a kind or a text position, so the cell gets a full word before its
  // kind is replaced.
  if (mRefs[i] == kPlain)
    mRefs.set(i, i < mReleased ? kNoText : packLocation(i, csvParserTempData::col_real, locatePlain(i)));
  mRefs.set(i, (mRefs[i] & ~kKindMask) | kind);
}

void cCsvCellStore::copyCell(size_t to, size_t from) {
  setReal(to, real(from));
  const uint32_t r = mRefs[from];
  const uint32_t kind = type(from);
  // A side cell may be shared; any other is placed anew relative to its new
  // group.
  mRefs.set(to, (r >> kPlaceShift & 3) == in_side ? r : packLocation(to, kind, locate(from)));
}

// Words are packed against new group bases while the old ones, moved aside, still decode the old
// words; locate() would mix the two. mRefs and the run starts stay untouched until the pass ends,
// because locatePlain reads them.
template <class From>
void cCsvCellStore::rebuild(size_t n, From from, bool withReals) {
  std::vector<double> reals;
  cOxZeroFilledArray<uint32_t> refs;
  if (withReals) reals.reserve(n);
  refs.reserve(n);
  std::vector<uint64_t> oldSourceBases = std::move(mSourceBases);
  std::vector<uint64_t> oldTextBases = std::move(mTextBases);
  mSourceBases.clear();
  mTextBases.clear();
  for (size_t j = 0; j < n; ++j) {
    const size_t i = from(j);
    if (i >= mRefs.size()) {
      if (withReals) reals.push_back(kNaN);
      refs.push_back(kNoText);
      continue;
    }
    if (withReals) reals.push_back(mReals[i]);
    const uint32_t r = mRefs[i];
    if (r == kPlain) {
      refs.push_back(i < mReleased ? kNoText : packLocation(j, csvParserTempData::col_real, locatePlain(i)));
      continue;
    }
    const uint32_t where = r >> kPlaceShift & 3;
    // Such words hold no distance from a base, so they are valid at any index.
    if (where == in_side || where == in_none) {
      refs.push_back(r);
      continue;
    }
    const std::vector<uint64_t>& bases = where == in_source ? oldSourceBases : oldTextBases;
    const Location at{where, bases[i >> kGroupShift] + (r >> kDeltaShift), r >> kLengthShift & kMaxLength};
    refs.push_back(packLocation(j, r & kKindMask, at));
  }
  if (withReals) mReals = std::move(reals);
  mRefs = std::move(refs);
  mReleased = 0;
  mRowPlain = false;
}

// The columns are gathered into one run so that rebuild can index mReals directly, then dealt out
// again at the same width.
template <class From>
void cCsvCellStore::rebuildWithReals(size_t n, From from) {
  const size_t width = mWidth;
  if (width != 0) gatherReals();
  rebuild(n, from, true);
  if (width != 0) arrangeInColumns(width);
}

// Needs from <= to <= size(). Erasing [2, 5) of 10 cells leaves 7, and new cell 2 comes from old
// cell 5.
void cCsvCellStore::erase(size_t from, size_t to) {
  const size_t gap = to - from;
  rebuildWithReals(size() - gap, [&](size_t j) { return j < from ? j : j + gap; });
}

// The index ~0 is beyond any size, which rebuild turns into an empty cell.
void cCsvCellStore::insertEmpty(size_t at, size_t count) {
  rebuildWithReals(size() + count, [&](size_t j) { return j < at ? j : j < at + count ? ~size_t{0} : j - count; });
}

void cCsvCellStore::removeColumns(size_t width, const std::vector<bool>& removed) {
  if (width == 0) return;
  std::vector<size_t> kept;
  for (size_t c = 0; c < width; ++c)
    if (c >= removed.size() || !removed[c]) kept.push_back(c);
  // Rounds down, so the cells of an incomplete last row are dropped.
  const size_t rows = size() / width;
  if (kept.empty()) {
    mColumns.clear();
    setWidth(0);
    mNextColumn = 0;
    mPlainRows = false;
    return resize(0);
  }
  // With width 4 and columns 0, 2 and 3 kept, new cell 4 is row 1, second kept column, hence old
  // cell 1 * 4 + 2 = 6.
  const auto from = [&](size_t j) { return j / kept.size() * width + kept[j % kept.size()]; };
  if (mWidth != width) return rebuildWithReals(rows * kept.size(), from);
  // In the column layout the kept columns stay as they are.
  rebuild(rows * kept.size(), from, false);
  std::vector<Column> columns;
  for (const size_t c : kept) {
    columns.push_back(std::move(mColumns[c]));
    columns.back().truncate(rows);
  }
  mColumns = std::move(columns);
  setWidth(kept.size());
  mNextColumn = 0;
  mRunStarts.clear();
  mPlainRows = mHasTextEnds;
}

}  // namespace ox3
