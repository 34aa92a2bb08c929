#include "waveform/tables/cCsvCellStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>

namespace ox3 {
namespace {

using namespace csvParserTempData;

// Every kind of cell reads back as it went in, whether its text lies in the
// source, in the store's own texts or in the side list.
TEST(cCsvCellStore, CellsReadBackWhereverTheirTextLies) {
  auto source = std::make_shared<std::string>("1.5,abc,2e3\n");
  cCsvCellStore store;
  store.setSource(source->data(), source->size(), source);
  store.emplaceReal(1.5, source->data(), 3);
  store.push_back(cCsvParserTempDataEntry(std::string("abc")));
  const std::string outside = "2e3";
  store.emplaceReal(2e3, outside.data(), outside.size());
  store.push_back(cCsvParserTempDataEntry(1.0, -2.0, "(1 -2)"));
  store.emplace_back();
  const std::string longText(5u << 20, 'x');
  store.push_back(cCsvParserTempDataEntry(std::string(longText)));
  // A span reaching past the source's end is copied, not referenced.
  store.emplaceReal(3.0, source->data() + source->size() - 1, 2);
  ASSERT_EQ(store.size(), 7u);
  source.reset();  // the store keeps the source's bytes alive

  EXPECT_EQ(store[0].mText, "1.5");
  EXPECT_EQ(store[0].mType, col_real);
  EXPECT_EQ(store[0].mReal, 1.5);
  EXPECT_TRUE(std::isnan(store[0].mImag));
  EXPECT_EQ(store[1].mText, "abc");
  EXPECT_EQ(store[1].mType, col_string);
  EXPECT_TRUE(std::isnan(store.real(1)));
  EXPECT_EQ(store.text(2), "2e3");
  EXPECT_EQ(store[3].mType, col_complex);
  EXPECT_EQ(store[3].mReal, 1.0);
  EXPECT_EQ(store[3].mImag, -2.0);
  EXPECT_EQ(store[3].mText, "(1 -2)");
  EXPECT_EQ(store[4].mType, col_undefined);
  EXPECT_TRUE(store[4].mText.empty());
  EXPECT_EQ(store[5].mText, longText);
  EXPECT_EQ(store[6].mText.size(), 2u);
  EXPECT_EQ(store[6].mText[0], '\n');
}

// Changing a cell's kind or value keeps its text; copies, erasures and
// inserted empty cells move whole cells.
TEST(cCsvCellStore, EditsKeepTheTextOfACell) {
  cCsvCellStore store;
  store.push_back(cCsvParserTempDataEntry(std::string("2020-01-01")));
  store.push_back(cCsvParserTempDataEntry(4.0, std::string("4")));
  store.setType(0, col_real);
  store.setReal(0, 1577836800.0);
  EXPECT_EQ(store[0].mText, "2020-01-01");
  EXPECT_EQ(store.type(0), col_real);
  EXPECT_EQ(store.real(0), 1577836800.0);
  store.copyCell(1, 0);
  EXPECT_EQ(store[1].mText, "2020-01-01");
  store.insertEmpty(1, 2);
  ASSERT_EQ(store.size(), 4u);
  EXPECT_EQ(store.type(1), col_undefined);
  EXPECT_EQ(store.text(3), "2020-01-01");
  store.erase(0, 3);
  ASSERT_EQ(store.size(), 1u);
  EXPECT_EQ(store.real(0), 1577836800.0);
  store.resize(3);
  EXPECT_TRUE(std::isnan(store.real(2)));
  EXPECT_TRUE(store.text(2).empty());
}

// A numeric cell whose text lies in the source takes its 8-byte value and
// about 4.5 bytes more, however far into the source it lies; texts far
// from their neighbours', long ones and removed columns read back whole.
TEST(cCsvCellStore, NumericCellsTakeLittleMoreThanTheirValue) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += std::to_string(i) + ",";
  text += std::string(300000, ' ') + "7," + std::string(300, 'y');
  auto source = std::make_shared<std::string>(text);
  cCsvCellStore store;
  store.setSource(source->data(), source->size(), source);
  store.reserve(100002);
  size_t at = 0;
  for (int i = 0; i < 100000; ++i) {
    const size_t comma = source->find(',', at);
    store.emplaceReal(i, source->data() + at, comma - at);
    at = comma + 1;
  }
  const size_t far = source->find('7', at);
  store.emplaceReal(7, source->data() + far, 1);
  store.push_back(cCsvParserTempDataEntry(std::string(source->data() + far + 2, 300)));
  EXPECT_LE(static_cast<double>(store.bytesReserved()) / static_cast<double>(store.size()), 13.0);
  EXPECT_EQ(store.text(99999), "99999");
  EXPECT_EQ(store.text(100000), "7");
  EXPECT_EQ(store.text(100001), std::string(300, 'y'));

  // Rows of three cells lose their middle column in one pass.
  std::vector<bool> removed{false, true, false};
  store.removeColumns(3, removed);
  ASSERT_EQ(store.size(), 100002u / 3 * 2);
  EXPECT_EQ(store.text(0), "0");
  EXPECT_EQ(store.text(1), "2");
  EXPECT_EQ(store.real(66666), 99999.0);
  EXPECT_EQ(store.text(66667), std::string(300, 'y'));

  // Cells given back read as empty; the others keep their content.
  store.releaseBefore(store.size() / 2);
  EXPECT_EQ(store.text(store.size() - 2), "99999");
}

// Rows of reals laid out a column each whose texts follow each other in
// the source keep no word per cell: their kinds and texts read back, and
// stay right through edits, copies, removed columns and the one-run layout.
TEST(cCsvCellStore, PlainRowsKeepTheirTextsThroughEdits) {
  auto source = std::make_shared<std::string>("1,22,333\n4.5,6e1,-7\n8,9,x\n10,11,12");
  std::array<bool, 256> ends{};
  ends[','] = ends['\n'] = true;
  const auto fill = [&](cCsvCellStore& store) {
    store.setSource(source->data(), source->size(), source);
    store.setTextEnds(ends);
    store.arrangeInColumns(3);
    for (size_t at = 0; at < source->size();) {
      size_t end = source->find_first_of(",\n", at);
      if (end == std::string::npos) end = source->size();
      const std::string text = source->substr(at, end - at);
      if (text == "x")
        store.push_back(cCsvParserTempDataEntry(text));
      else
        store.emplaceReal(std::stod(text), source->data() + at, end - at);
      at = end + 1;
    }
  };
  const std::vector<std::string> written{"1", "22", "333", "4.5", "6e1", "-7", "8", "9", "x", "10", "11", "12"};
  const auto expectTexts = [](const cCsvCellStore& store, const std::vector<std::string>& expected) {
    ASSERT_EQ(store.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(store.text(i), expected[i]) << i;
      EXPECT_EQ(store.type(i), expected[i] == "x" ? col_string : col_real) << i;
    }
  };
  cCsvCellStore store;
  fill(store);
  expectTexts(store, written);
  EXPECT_EQ(store.real(4), 60.0);

  cCsvCellStore copy;
  copy = store;
  expectTexts(copy, written);

  store.setType(1, col_time_stamp);
  EXPECT_EQ(store.type(1), col_time_stamp);
  EXPECT_EQ(store.text(1), "22");
  store.copyCell(0, 5);
  EXPECT_EQ(store.text(0), "-7");
  EXPECT_EQ(store.real(0), -7.0);

  copy.removeColumns(3, {false, true, false});
  expectTexts(copy, {"1", "333", "4.5", "-7", "8", "x", "10", "12"});
  copy.arrangeInColumns(0);
  expectTexts(copy, {"1", "333", "4.5", "-7", "8", "x", "10", "12"});
  EXPECT_EQ(copy.real(3), -7.0);

  cCsvCellStore released;
  fill(released);
  released.releaseBefore(6);
  EXPECT_EQ(released.type(0), col_undefined);
  EXPECT_TRUE(released.text(0).empty());
  EXPECT_EQ(released.text(10), "11");
}

// A walk for the cells with words of their own finds every one that comes
// after a long plain run, whichever edit wrote it, and stops at the end.
TEST(cCsvCellStore, WordsAfterPlainRowsAreFoundWhateverWroteThem) {
  std::string text;
  for (int row = 0; row < 400; ++row) text += std::to_string(row) + ",1.5,-2\n";
  auto source = std::make_shared<std::string>(text);
  std::array<bool, 256> ends{};
  ends[','] = ends['\n'] = true;
  cCsvCellStore store;
  store.setSource(source->data(), source->size(), source);
  store.setTextEnds(ends);
  store.arrangeInColumns(3);
  for (size_t at = 0; at < source->size();) {
    const size_t end = source->find_first_of(",\n", at);
    store.emplaceReal(std::stod(source->substr(at, end - at)), source->data() + at, end - at);
    at = end + 1;
  }
  const size_t n = store.size();
  ASSERT_EQ(n, 1200u);
  const auto words = [&store] {
    std::vector<size_t> found;
    for (size_t i = store.nextWordCell(0); i < store.size(); i = store.nextWordCell(i + 1)) found.push_back(i);
    return found;
  };
  EXPECT_TRUE(words().empty());
  store.setType(1000, col_time_stamp);
  EXPECT_EQ(words(), (std::vector<size_t>{1000}));
  store.set(500, cCsvParserTempDataEntry(std::string("x")));
  EXPECT_EQ(words(), (std::vector<size_t>{500, 1000}));
  store.copyCell(1100, 500);
  EXPECT_EQ(words(), (std::vector<size_t>{500, 1000, 1100}));
  store.resize(n + 2);
  EXPECT_EQ(words(), (std::vector<size_t>{500, 1000, 1100, n, n + 1}));
  store.resize(1050);
  EXPECT_EQ(words(), (std::vector<size_t>{500, 1000}));
  EXPECT_EQ(store.nextWordCell(1001), store.size());
  EXPECT_EQ(store.nextWordCell(5000), 5000u);
}

// Blocks of whole rows filled on threads of their own, their reals lent
// from the table and where their plain rows start handed on to it (or, for
// the last block, copied when joined), read back after the join as the
// table filled on one thread does.
TEST(cCsvCellStore, BlocksFilledOnThreadsJoinAsOneTable) {
  const std::string source = "1,22,333\n4.5,6e1,-7\n8,9,x\n10,11,12\n13,14,15";
  std::array<bool, 256> ends{};
  ends[','] = ends['\n'] = true;
  const auto prepare = [&](cCsvCellStore& store) {
    store.setSource(source.data(), source.size(), nullptr);
    store.setTextEnds(ends);
    store.arrangeInColumns(3);
  };
  // The cells of the rows starting at bytes [from, to) of the source.
  const auto fill = [&](cCsvCellStore& store, size_t from, size_t to) {
    for (size_t at = from; at < to;) {
      const size_t end = std::min(source.find_first_of(",\n", at), source.size());
      const std::string text = source.substr(at, end - at);
      if (text == "x")
        store.push_back(cCsvParserTempDataEntry(text));
      else
        store.emplaceReal(std::stod(text), source.data() + at, end - at);
      at = end + 1;
    }
  };
  cCsvCellStore table;
  prepare(table);
  table.reserve(15);
  const size_t secondBlock = source.find("8,"), thirdBlock = source.find("13,");
  cCsvCellStore first, second, third;
  for (cCsvCellStore* block : {&first, &second, &third}) prepare(*block);
  first.lendRowsOf(table, 0, 2);
  second.lendRowsOf(table, 2, 2);
  third.lendRowsOf(table, 4, 1);
  std::thread one([&] {
    fill(first, 0, secondBlock);
    first.handRowStartsOn();
  });
  std::thread two([&] {
    fill(second, secondBlock, thirdBlock);
    second.handRowStartsOn();
  });
  fill(third, thirdBlock, source.size());
  one.join();
  two.join();
  for (const cCsvCellStore* block : {&first, &second, &third}) table.appendBlock(*block, block->nextWordCell(0));

  cCsvCellStore alone;
  prepare(alone);
  fill(alone, 0, source.size());
  ASSERT_EQ(table.size(), 15u);
  for (size_t i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(table.text(i), alone.text(i)) << i;
    EXPECT_EQ(table.type(i), alone.type(i)) << i;
    if (alone.type(i) == col_real) {
      EXPECT_EQ(table.real(i), alone.real(i)) << i;
    }
  }
  EXPECT_EQ(table.text(13), "14");
}

// Rows wider than a run of plain cells (70 cells: runs of 32, 32 and 6)
// are plain too: every text reads back, in a row that a text breaks in
// its second run, after a join of blocks and after removed columns.
TEST(cCsvCellStore, WideRowsKeepEveryTextOfEveryRun) {
  constexpr size_t kWidth = 70, kRows = 4;
  std::vector<std::string> written;
  std::string source;
  for (size_t r = 0; r < kRows; ++r)
    for (size_t c = 0; c < kWidth; ++c) {
      written.push_back(r == 2 && c == 40 ? "x" : std::to_string(r * 1000 + c * 7) + (c % 3 ? ".5" : ""));
      source += written.back() + (c + 1 == kWidth ? "\n" : ",");
    }
  std::array<bool, 256> ends{};
  ends[','] = ends['\n'] = true;
  const auto prepare = [&](cCsvCellStore& store) {
    store.setSource(source.data(), source.size(), nullptr);
    store.setTextEnds(ends);
    store.arrangeInColumns(kWidth);
  };
  const auto fill = [&](cCsvCellStore& store, size_t firstRow, size_t rows) {
    size_t at = 0;
    for (size_t i = 0; i < firstRow * kWidth; ++i) at += written[i].size() + 1;
    for (size_t i = firstRow * kWidth; i < (firstRow + rows) * kWidth; ++i) {
      const std::string& text = written[i];
      if (text == "x")
        store.push_back(cCsvParserTempDataEntry(text));
      else
        store.emplaceReal(std::stod(text), source.data() + at, text.size());
      at += text.size() + 1;
    }
  };
  const auto expectTexts = [](const cCsvCellStore& store, const std::vector<std::string>& expected) {
    ASSERT_EQ(store.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(store.text(i), expected[i]) << i;
      EXPECT_EQ(store.type(i), expected[i] == "x" ? col_string : col_real) << i;
      if (expected[i] != "x") {
        EXPECT_EQ(store.real(i), std::stod(expected[i])) << i;
      }
    }
  };
  cCsvCellStore alone;
  prepare(alone);
  fill(alone, 0, kRows);
  expectTexts(alone, written);
  // Only the broken row keeps words of its own.
  EXPECT_EQ(alone.nextWordCell(0), 2 * kWidth);

  cCsvCellStore joined, first, second;
  for (cCsvCellStore* store : {&joined, &first, &second}) prepare(*store);
  joined.reserve(kRows * kWidth);
  first.lendRowsOf(joined, 0, 2);
  second.lendRowsOf(joined, 2, 2);
  fill(first, 0, 2);
  fill(second, 2, 2);
  first.handRowStartsOn();
  for (const cCsvCellStore* block : {&first, &second}) joined.appendBlock(*block, block->nextWordCell(0));
  expectTexts(joined, written);

  std::vector<bool> removed(kWidth);
  removed[31] = removed[32] = removed[kWidth - 1] = true;
  std::vector<std::string> kept;
  for (size_t i = 0; i < written.size(); ++i)
    if (!removed[i % kWidth]) kept.push_back(written[i]);
  alone.removeColumns(kWidth, removed);
  expectTexts(alone, kept);
}

// A column taken whole holds the column's reals in row order; the table's
// cells of that column read as NaN afterwards, the others keep theirs.
TEST(cCsvCellStore, ColumnsAreTakenWhole) {
  cCsvCellStore store;
  store.arrangeInColumns(2);
  for (int i = 0; i < 5000; ++i) store.push_back(cCsvParserTempDataEntry(i * 0.5, std::to_string(i)));
  cCsvCellStore::ColumnValues column = store.takeColumn(1);
  ASSERT_EQ(column.count, 2500u);
  const auto* values = reinterpret_cast<const double*>(column.block.data());
  for (size_t r = 0; r < column.count; ++r) ASSERT_EQ(values[r], (2 * r + 1) * 0.5) << r;
  EXPECT_TRUE(std::isnan(store.real(3)));
  EXPECT_EQ(store.text(3), "3");
  EXPECT_EQ(store.real(4), 2.0);
}

}  // namespace
}  // namespace ox3
