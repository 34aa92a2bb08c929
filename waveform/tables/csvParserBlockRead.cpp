// The rows of a large mapped text read on several threads. Every row ends
// at a run of line-end bytes, so a text cut right after such runs falls
// into blocks of whole rows, each lexed by a lexer of its own into a table
// of its own, its rows numbered from where the block starts and its reals
// written straight into the columns of the read's table. Where a block
// starts comes from the rows of the blocks before it: the blocks of the
// front are counted first and lexed in any order; the blocks of the tail,
// a thread's share of the text, are lexed in order by one thread, each
// from where the one before it ended, and never counted. A quoted cell
// that holds a line end breaks that: it makes a counted block's rows fewer
// than its runs, or, reaching past its block's end, is cut there. The
// blocks are joined in order once every one of them ended as the read on
// one thread would have there: at its end, with the rows counted, no
// trailer, no quoted cell cut and every validity check passed; otherwise
// the text is read again on one thread, so that whatever stops a read
// stops it at the same row and column.

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "waveform/tables/csvParserLexer.h"
#include "waveform/tables/tableTextChars.h"
#include "waveform/tables/tableTextWindows.h"

namespace ox3 {
namespace csvParser {

namespace {

// Blocks per thread: a thread the system gives less time to (a loaded
// machine) takes fewer of them, so that no thread is left with a large
// block when the others are done.
constexpr unsigned kBlocksPerThread = 4;
// Bytes counted per read of the file: well inside a core's cache.
constexpr ptrdiff_t kCountChunk = ptrdiff_t{64} << 10;
// The room the tail's rows get in the read's columns, beyond the rows its
// bytes hold at the front's rows per byte: a tail of denser rows than that
// is read again on one thread. Room never written takes no memory.
constexpr double kTailRoomFactor = 1.5;
constexpr uint64_t kTailRoomRows = 4096;

struct cRowBlock {
  const char* begin = nullptr;
  const char* end = nullptr;
  uint64_t firstRow = 0;
  // Counted, or for a block of the tail its room, then its rows once lexed.
  uint64_t rows = 0;
  std::unique_ptr<cCsvParserTempData> table;
  cCsvParserTempData::cBlockRecord record;
  // The counts of the blocks before this one, for its validity records.
  std::unique_ptr<cCsvParserTempData> before;
  // The first cell of the table that is not a plain real, found on the
  // block's thread so that the join passes plain rows over at once.
  size_t firstWord = 0;
  bool decimalComma = false;
  bool asOnOneThread = false;
};

unsigned usableCoresForBlocks() {
  const unsigned machine = std::max(1u, std::thread::hardware_concurrency());
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return machine;
  return std::min(machine, static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed))));
}

// The text cut into at most `count` blocks, each but the first starting
// right after a run of line ends.
std::vector<cRowBlock> cutAtLineEnds(const char* first, const char* last, unsigned count) {
  std::vector<cRowBlock> blocks;
  const auto bytes = static_cast<uint64_t>(last - first);
  const char* from = first;
  for (unsigned k = 1; k < count; ++k) {
    const char* p = std::max(from, first + bytes * k / count);
    while (p < last && !tableText::isLineEnd(*p)) ++p;
    while (p < last && tableText::isLineEnd(*p)) ++p;
    if (p == last) break;
    if (p == from) continue;
    blocks.emplace_back();
    blocks.back().begin = from;
    blocks.back().end = p;
    from = p;
  }
  blocks.emplace_back();
  blocks.back().begin = from;
  blocks.back().end = last;
  return blocks;
}

// The bits set in a word (std::popcount without an instruction for it is a
// call into the run-time library).
constexpr unsigned bitsSet(uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555u);
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<unsigned>((x * 0x0101010101010101u) >> 56);
}

// The runs of line ends that start in bytes[0, n), `before` being the byte
// in front of them: the bytes that are line ends after a byte that is not.
// A window at a time gives a mask of their line ends; a run starts
// at every set bit whose lower neighbour (the byte before) is clear.
uint64_t runsStartingIn(const char* bytes, size_t n, char before) {
  using tableText::isLineEnd;
  constexpr auto kWindow = static_cast<size_t>(tableText::kWindowBytes);
  uint64_t runs = 0;
  size_t i = 0;
  bool previous = isLineEnd(before);
  for (; i + kWindow <= n; i += kWindow) {
    const uint64_t ends = tableText::lineEndsOrIn(bytes + i, '\n');
    runs += bitsSet(ends & ~((ends << 1) | uint64_t{previous}));
    previous = (ends >> (kWindow - 1)) != 0;
  }
  for (; i < n; ++i) {
    const bool end = isLineEnd(bytes[i]);
    runs += end && !previous;
    previous = end;
  }
  return runs;
}

// The rows the lexer ends in [begin, end): one per run of line ends, and the
// last one of the text when no line end closes it. A mapped file's bytes
// are read through the file into a small buffer, so that counting maps no
// page the lexer maps again; other texts are counted in place.
uint64_t countRows(const cOxMemoryFile& mapped, const char* begin, const char* end, bool atTextEnd) {
  if (begin == end) return 0;
  // A block starts at the text's start or right after a run.
  char before = '\0';
  uint64_t rows = 0;
  const char* from = begin;
  if (mapped.fileDescriptor > 0 && mapped.ownedCopy == 0) {
    std::vector<char> buffer(kCountChunk);
    while (from < end) {
      const size_t want = static_cast<size_t>(std::min<ptrdiff_t>(end - from, kCountChunk));
      const ssize_t got = ::pread(mapped.fileDescriptor, buffer.data(), want, from - mapped.data);
      // A file cut short since it was mapped: the rest is counted in place.
      if (got <= 0) break;
      const auto n = static_cast<size_t>(got);
      rows += runsStartingIn(buffer.data(), n, before);
      before = buffer[n - 1];
      from += n;
    }
  }
  if (from < end) {
    rows += runsStartingIn(from, static_cast<size_t>(end - from), before);
    before = end[-1];
  }
  if (atTextEnd && !tableText::isLineEnd(before)) ++rows;
  return rows;
}

// Every work item in [0, items) done once, by `count` threads besides the
// caller that each take the next item not yet taken.
template <class Work>
void onThreads(size_t items, unsigned count, Work work) {
  std::atomic<size_t> next{0};
  auto takeBlocks = [&] {
    for (size_t k = next++; k < items; k = next++) work(k);
  };
  std::vector<std::thread> threads;
  threads.reserve(count);
  for (unsigned t = 0; t < count; ++t) {
    try {
      threads.emplace_back(takeBlocks);
    } catch (const std::system_error&) {
      // No more threads to be had: the blocks left are done here.
      break;
    }
  }
  takeBlocks();
  for (std::thread& t : threads) t.join();
}

template <class Work>
void onThreads(std::vector<cRowBlock>& blocks, unsigned count, Work work) {
  onThreads(blocks.size(), count, [&](size_t k) { work(blocks[k]); });
}

}  // namespace

template <>
bool cParser<cParserBaseMappedIteratorHandler, cParserBaseMappedIterator>::readInBlocks(
    const cParserBaseMappedIterator& begin, const cParserBaseMappedIterator& end) {
  using Iterator = cParserBaseMappedIterator;
  const unsigned columns = mTable.getNbOfCols();
  const auto bytes = static_cast<uint64_t>(end.data() - begin.data());
  if (mMapped == nullptr || columns == 0 || bytes < mBlockReadFrom || !mTable.mEntries.empty()) return false;
  const unsigned threads = mReadThreads != 0 ? mReadThreads : usableCoresForBlocks();
  if (threads < 2) return false;
  std::vector<cRowBlock> blocks = cutAtLineEnds(begin.data(), end.data(), threads * kBlocksPerThread);
  if (blocks.size() < 2) return false;
  // The calling thread takes blocks too.
  const unsigned helpers = std::min<unsigned>(threads, static_cast<unsigned>(blocks.size())) - 1;
  const size_t front = blocks.size() - blocks.size() / (helpers + 1);

  onThreads(front, helpers, [&](size_t k) {
    blocks[k].rows = countRows(*mMapped, blocks[k].begin, blocks[k].end, blocks[k].end == end.data());
  });
  uint64_t frontRows = 0;
  for (size_t k = 0; k < front; ++k) {
    blocks[k].firstRow = frontRows;
    frontRows += blocks[k].rows;
  }
  if (frontRows == 0) return false;
  const double rowsPerByte = static_cast<double>(frontRows) / static_cast<double>(blocks[front].begin - begin.data());
  for (size_t k = front; k < blocks.size(); ++k)
    blocks[k].rows = static_cast<uint64_t>(rowsPerByte * static_cast<double>(blocks[k].end - blocks[k].begin)) + 1;
  const auto tailRoom = static_cast<uint64_t>(
      kTailRoomFactor * rowsPerByte * static_cast<double>(end.data() - blocks[front].begin) + kTailRoomRows);
  const uint64_t room = frontRows + tailRoom;
  // Row indices are 32-bit.
  if (room * columns >= uint64_t{1} << 32) return false;
  mTable.reserveEntries(static_cast<size_t>(room * columns));

  const char* const dataStart = begin.getDataStart();
  // A block of the tail gets the columns' room up to their end, its cells'
  // own arrays the rows its bytes are likely to hold (block.rows before).
  const auto lexBlock = [&](cRowBlock& block, bool counted) {
    try {
      block.table = std::make_unique<cCsvParserTempData>(mTable.mLogger);
      cCsvParserTempData& table = *block.table;
      cParser lexer(table);
      lexer.takeSettingsOf(*this);
      lexer.mShortCells = mShortCells;
      table.mFlagPrnFile = mTable.mFlagPrnFile;
      table.resizeCols(columns);
      // Cells are spans of the mapped bytes from their start, as in the
      // table they join, whatever the read skipped in front (a byte-order
      // mark).
      table.mEntries.setSource(dataStart, static_cast<size_t>(end.data() - dataStart), nullptr);
      const uint64_t lent = counted ? block.rows : room - std::min(room, block.firstRow);
      table.mEntries.lendRowsOf(mTable.mEntries, block.firstRow, lent);
      table.mEntries.reserveLentRows(block.rows);
      // The pages of the rows it likely holds are taken at its start, in
      // one run on its own thread, for the reason the read on one thread
      // takes them at once (reserveCells); a fault at a time, the threads'
      // faults would also contend for the same page tables.
      table.populateEntries(static_cast<size_t>(block.rows) * columns);
      table.mRowIndex = static_cast<uint32_t>(block.firstRow);
      table.mFlagChecks = true;
      table.mBlockRecord = &block.record;
      // A record for every validity check due in the block, made room for
      // at once for the reason the cells' arrays are.
      if (mValidityRowInterval != 0)
        block.record.counts.reserve((block.rows / mValidityRowInterval + 1) * (1 + 3 * size_t{columns}));
      lexer.mMapped = mMapped;
      lexer.mReleasedTo = static_cast<uint64_t>(block.begin - mMapped->data);
      Iterator pos(dataStart, block.begin);
      const Iterator stop(dataStart, block.end);
      const bool read = lexer.parseData(pos, stop);
      // The lexer leaves up to a release step of the block's text resident;
      // over many blocks that would add up to much of the text.
      mMapped->releasePages(lexer.mReleasedTo, static_cast<uint64_t>(block.end - mMapped->data));
      block.decimalComma = lexer.mFlagDecimalCommaSeen;
      // The tail's rows are what its lexer found, within their room.
      if (!counted) block.rows = table.mRowIndex - std::min<uint64_t>(table.mRowIndex, block.firstRow);
      block.asOnOneThread = read && pos == stop && !lexer.mFlagTrailerSeen && !lexer.mFlagQuotedCellCut &&
                            table.mRowIndex == block.firstRow + block.rows && block.rows <= lent &&
                            table.mCurrentCol == 0 && table.mFlagPrnFile == mTable.mFlagPrnFile;
      table.mBlockRecord = nullptr;
      block.firstWord = table.mEntries.nextWordCell(0);
      table.mEntries.handRowStartsOn();
    } catch (...) {
      // The read on one thread meets the same failure and reports it.
      block.asOnOneThread = false;
    }
  };
  // The tail, the longest work, is taken first.
  onThreads(front + 1, helpers, [&](size_t k) {
    if (k != 0) return lexBlock(blocks[k - 1], true);
    uint64_t row = frontRows;
    for (size_t t = front; t < blocks.size(); ++t) {
      blocks[t].firstRow = row;
      lexBlock(blocks[t], false);
      if (!blocks[t].asOnOneThread) return;
      row += blocks[t].rows;
    }
  });

  if (!std::all_of(blocks.begin(), blocks.end(), [](const cRowBlock& b) { return b.asOnOneThread; })) return false;
  // Each block's validity records are checked on the threads, against the
  // counts of the blocks before it.
  for (size_t k = 0; k < blocks.size(); ++k) {
    blocks[k].before = std::make_unique<cCsvParserTempData>(mTable.mLogger);
    blocks[k].before->resizeCols(columns);
    if (k == 0) continue;
    blocks[k].before->addCounts(*blocks[k - 1].before);
    blocks[k].before->addCounts(*blocks[k - 1].table);
  }
  onThreads(blocks, helpers, [&](cRowBlock& block) {
    block.asOnOneThread = block.before->checkRecordedExpectations(block.record, mValidityRowInterval);
    std::vector<uint32_t>().swap(block.record.counts);
  });
  if (!std::all_of(blocks.begin(), blocks.end(), [](const cRowBlock& b) { return b.asOnOneThread; })) return false;
  bool decimalComma = false;
  for (cRowBlock& block : blocks) {
    mTable.appendBlock(*block.table, block.firstWord);
    for (const std::string& warning : block.record.warnings) mTable.mLogger.warnMsg(warning);
    decimalComma = decimalComma || block.decimalComma;
  }
  // The blocks' own arrays go back on the threads too.
  onThreads(blocks, helpers, [](cRowBlock& block) {
    block.table.reset();
    block.before.reset();
  });
  mFlagDecimalCommaSeen = decimalComma;
  mFlagPartlyParsed = false;
  return true;
}

}  // namespace csvParser
}  // namespace ox3
