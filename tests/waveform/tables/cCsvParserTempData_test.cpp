/*
 * Feeds small tables cell by cell into cCsvParserTempData and checks what it makes of them: the
 * column count, names and kinds, date merging, enumerations, column removal and the tree of nested
 * sweeps. Data goes in through addRow, which turns each text into one add call and then closes the
 * row. The width comes either from resizeCols beforehand or from the first row that holds a real.
 * Analysis, removal or sweep calls then work on the stored rows, and the tests read the outcome
 * from the columns, entries and comment lines. Further tables within a test share the fixture's
 * logger, and so its sink.
 */
#include "waveform/tables/cCsvParserTempData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTimeZone.h"
#include "tests/support/oxTestWorkCount.h"

namespace ox3 {
namespace {

using namespace csvParserTempData;

// Cells of one row: numbers as reals, "(re im)" as complex, "" as empty,
// anything else as text.
void addRow(cCsvParserTempData& t, const std::vector<std::string>& cells, bool comment = false) {
  // The mark applies to the row now open, so it is set before the first cell goes in.
  if (comment) t.markCurrentRowAsCommentLine("");
  for (const std::string& cell : cells) {
    double re = 0, im = 0;
    char* end = nullptr;
    if (cell.empty()) {
      t.addEmptyValue();
    } else if (cell[0] == '(' && std::sscanf(cell.c_str(), "(%lf %lf)", &re, &im) == 2) {
      t.addComplexValue(re, im, cell);
    } else if ((re = std::strtod(cell.c_str(), &end)), end != cell.c_str() && *end == '\0') {
      // The comma operator assigns re first and then tests end. The number must use up the whole
      // cell: "1.6e9" is a real, while "2020-12-25" stops after 2020 and is stored as text, which
      // is what the date tests rely on.
      t.addDoubleValue(re, cell);
    } else {
      t.addStringValue(cell);
    }
  }
  // Closes the row even when it is short; a later addRow then starts on a fresh one.
  t.newDataLine();
}

// Holds one table and a sink for its log messages. The member order matters: t is built from
// logger, so logger comes before it, and sink outlives both because members are destroyed in
// reverse order. The sink is detached again after each test.
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override { logger.setLoggerCallBack(&sink); }
  void TearDown() override { logger.setLoggerCallBack(nullptr); }
  test::oxTestLoggerSink sink;
  cOxLogger logger;
  cCsvParserTempData t{logger};
};

TEST_F(TableTest, FirstRowWithARealDefinesTheColumns) {
  addRow(t, {"a", "b", "c"});
  EXPECT_EQ(t.getNbOfCols(), 0u);
  addRow(t, {"1", "2", "3", "4"});
  EXPECT_EQ(t.getNbOfCols(), 4u);
  // Two rows of four: the text row, stored before the width was known, is filled up with one
  // undefined cell.
  EXPECT_EQ(t.mEntries.size(), 8u);
  EXPECT_EQ(t.getDataEntry(0, 3).mType, col_undefined);

  cCsvParserTempData u(logger);
  addRow(u, {"a", "b", "c", "d", "e"});
  addRow(u, {"(1 2)"});
  // A complex cell does not settle the width. The next row does, and all its cells count, the text
  // "x" included, which gives four.
  EXPECT_EQ(u.getNbOfCols(), 0u);
  addRow(u, {"x", "1", "2", "3"});
  EXPECT_EQ(u.getNbOfCols(), 4u);
  // The five texts lose their fifth, the complex row gains three empties.
  EXPECT_EQ(u.mEntries.size(), 12u);
  EXPECT_EQ(u.getDataEntry(0, 3).mText, "d");
}

TEST_F(TableTest, SurplusCellsAreDroppedCountedAndWarned) {
  t.resizeCols(2);
  addRow(t, {"1", "2", "3"});  // row 0: warned, not counted
  addRow(t, {"1", "2", "3", "4"});
  addRow(t, {"x", "y", "z"}, true);
  addRow(t, {"1"});
  EXPECT_EQ(t.mNbRowsTooLong, 2u);
  // Only the last row, with one cell for two columns, is short.
  EXPECT_EQ(t.mNbRowsIncomplete, 1u);
  EXPECT_TRUE(t.mCommentLines[0].mFlagMoreEntriesThanCols);
  EXPECT_TRUE(sink.has(5, "CSV Parser : The entry 3 in row 0 exceeds the number of defined columns."))
      << sink.all();
  EXPECT_EQ(sink.count("CSV Parser : The entry 4 in row 1 exceeds the number of defined columns."), 1);
  EXPECT_EQ(sink.messages.size(), 3u) << sink.all();
  // Four rows of two columns: surplus cells take no room, and the short last row is padded.
  EXPECT_EQ(t.mEntries.size(), 8u);
  t.addEmptyValue();
  t.addEmptyValue();
  t.addEmptyValue();
  // Five reals and two empties stored, three empties offered.
  EXPECT_EQ(t.getNumberOfDoubleNonEmptyEntries(), 4u);
}

TEST_F(TableTest, ColumnNames) {
  t.resizeCols(3);
  addRow(t, {"#", "x", "y"}, true);
  addRow(t, {"time", "---", "v(out)"}, true);
  addRow(t, {"2", "2.5", "#1"}, true);
  addRow(t, {"1", "2", "3"});
  // Starts at a value no row here has, so the 0 expected below must have been written by the call.
  unsigned index = 9;
  // The lone "#" is no name, which leaves "x" and "y".
  EXPECT_EQ(t.getNumberOfColNamesFromFirstCommentRow(index), 2u);
  EXPECT_EQ(index, 0u);
  EXPECT_TRUE(cCsvParserTempDataEntry(2.0, "2").checkMakesSenseAsColName());
  EXPECT_FALSE(cCsvParserTempDataEntry(2.5, "2.5").checkMakesSenseAsColName());
  EXPECT_FALSE(cCsvParserTempDataEntry("#").checkMakesSenseAsColName());
  EXPECT_TRUE(cCsvParserTempDataEntry("#1").checkMakesSenseAsColName());
  // The result is false although two names are set: "---" is no name, so column 1 stays unnamed.
  EXPECT_FALSE(t.defineColNamesFromCommentRow(1));
  EXPECT_EQ(t.mCols[0].mName, "time");
  EXPECT_EQ(t.mCols[1].mName, "");
  EXPECT_EQ(t.mCols[2].mName, "v(out)");
  // There are only three comment rows, so row 7 does not exist and the call reports failure.
  EXPECT_FALSE(t.defineColNamesFromCommentRow(7));

  cCsvParserTempData u(logger);
  u.resizeCols(2);
  addRow(u, {"1", "2"});
  addRow(u, {"3", "4"});
  addRow(u, {"a", "b"}, true);
  // The comment row comes after data, so it is not taken for a header.
  EXPECT_EQ(u.getNumberOfColNamesFromFirstCommentRow(index), 0u);
  EXPECT_EQ(index, 0u);
  // A whole number passes the check of a single cell, yet a first row made of numbers alone offers
  // no names.
  EXPECT_EQ(u.getNumberOfColNamesFromFirstNonCommentRow(), 0u);

  cCsvParserTempData v(logger);
  v.resizeCols(2);
  addRow(v, {"note"}, true);
  addRow(v, {"t", "v"});
  addRow(v, {"1", "2"});
  EXPECT_EQ(v.getNumberOfColNamesFromFirstNonCommentRow(), 2u);
  EXPECT_TRUE(v.defineColNamesFromFirstNonCommentRow(false));
  EXPECT_EQ(v.mCols[1].mName, "v");
  // The row that gave the names is now a comment line itself, so it no longer counts as data.
  ASSERT_EQ(v.mCommentLines.size(), 2u);
  EXPECT_EQ(v.mCommentLines[1].mRow, 1u);
}

TEST_F(TableTest, FitCheckWantsOneKindToDominate) {
  t.resizeCols(1);
  for (int i = 0; i < 6; ++i) addRow(t, {"1"});
  for (int i = 0; i < 4; ++i) addRow(t, {"a"});
  // Six reals in ten rows are enough. In the next table the largest kind has four of ten, which is
  // not.
  EXPECT_TRUE(t.checkDataFitsExpectations(0, 0, 0));
  cCsvParserTempData u(logger);
  u.resizeCols(1);
  for (int i = 0; i < 4; ++i) addRow(u, {"1"});
  for (int i = 0; i < 3; ++i) addRow(u, {"(1 2)"});
  for (int i = 0; i < 3; ++i) addRow(u, {"a"});
  EXPECT_FALSE(u.checkDataFitsExpectations(0, 0, 0));
  EXPECT_TRUE(u.checkDataFitsExpectations(7, 0, 0));  // row 10 is no multiple of 7
  // Ten is no multiple of 30 either, so the mixed table passes without being judged.
  EXPECT_TRUE(u.checkDataFitsExpectations(30, 0, 0));
}

TEST_F(TableTest, ColumnKinds) {
  t.resizeCols(6);
  addRow(t, {"time", "a", "b", "c", "d", "e"}, true);
  addRow(t, {"1", "1", "(1 2)", "x", "", "1"});
  addRow(t, {"2", "a", "1", "1", "", "(1 1)"});
  addRow(t, {"time", "a", "b", "c", "d", "e"});  // a repeated header
  addRow(t, {"3", "2", "2", "2", "", "3"});
  addRow(t, {"4", "3", "3", "y", "5", "4"});
  t.analyzeColumnTypes();
  // The values run 1, 2, 3, 4 only because the repeated header is taken out of the data first.
  EXPECT_EQ(t.mCols[0].mType, col_index);
  // A single text among reals makes the whole column text; likewise a single complex cell makes
  // columns 2 and 5 complex.
  EXPECT_EQ(t.mCols[1].mType, col_string);
  EXPECT_EQ(t.mCols[2].mType, col_complex);
  EXPECT_EQ(t.mCols[3].mType, col_string);
  EXPECT_EQ(t.mCols[4].mType, col_real);
  EXPECT_EQ(t.mCols[5].mType, col_complex);
  // One filled cell in four data rows; neither the comment row nor the repeated header is counted.
  EXPECT_DOUBLE_EQ(t.mCols[4].mFillRatio, 0.25);
  EXPECT_EQ(t.mCommentLines.size(), 2u);

  // A column is no index if it has a gap, if it is unnamed and starts at 2, or if its name speaks
  // against it, as "time" does for the same values that pass as "Index".
  for (const auto& [values, name, kind] :
       std::vector<std::tuple<std::vector<std::string>, std::string, col_type>>{
           {{"0", "1", "2", "4"}, "", col_real},
           {{"2", "3", "4"}, "", col_real},
           {{"1", "2", "3"}, "time", col_real},
           {{"1", "2", "3"}, "Index", col_index}}) {
    cCsvParserTempData u(logger);
    u.resizeCols(1);
    u.mCols[0].mName = name;
    for (const std::string& v : values) addRow(u, {v});
    u.analyzeColumnTypes();
    EXPECT_EQ(u.mCols[0].mType, kind) << name;
  }
  cCsvParserTempData prn(logger);
  prn.mFlagPrnFile = true;
  prn.resizeCols(2);
  prn.mCols[0].mName = "Index";
  for (const char* v : {"5", "6", "7"}) addRow(prn, {v, "1"});
  prn.analyzeColumnTypes();
  // With mFlagPrnFile set, a column named Index is accepted although it starts at 5.
  EXPECT_EQ(prn.mCols[0].mType, col_index);
}


// A header written again every few rows among many other comment rows:
// each repetition is found at once and the comment list is not shifted
// for it, so four times the rows cost about four times the work.
TEST_F(TableTest, RepeatedHeadersCostInProportionToTheRows) {
  test::oxTestWorkCount counter;
  uint64_t work[2] = {};
  for (int i = 0; i < 2; ++i) {
    const int rows = i == 0 ? 300 : 1200;
    cCsvParserTempData u(logger);
    u.resizeCols(3);
    for (int k = 0; k < rows; ++k) addRow(u, {"note", std::to_string(k), "c"}, true);
    addRow(u, {"time", "a", "b"}, true);
    for (int k = 0; k < rows; ++k) {
      addRow(u, {std::to_string(k), "1", "2"});
      addRow(u, {"time", "a", "b"});
    }
    // Only the copying and the analysis are counted; filling u through addRow stays outside.
    work[i] = counter.of([&] {
      cCsvParserTempData copy(logger);
      copy.resizeCols(3);
      copy.mEntries = u.mEntries;
      copy.mCommentLines = u.mCommentLines;
      copy.analyzeColumnTypes();
      // The notes, the first header and each repetition: 300 + 1 + 300 = 601 for the small table.
      // The last repetition is the last row, at index 300 + 1 + 600 - 1 = 900.
      ASSERT_EQ(copy.mCommentLines.size(), 2u * rows + 1);
      EXPECT_EQ(copy.mCommentLines.back().mRow, 3u * rows);
      EXPECT_EQ(copy.mCols[0].mType, col_index);
    });
  }
  // Work in proportion gives a ratio near 4 and quadratic work one near 16, so 8 tells them apart
  // with room for noise.
  EXPECT_LT(static_cast<double>(work[1]) / static_cast<double>(work[0]), 8.0) << work[0] << " and " << work[1];
}
TEST_F(TableTest, TimeStampColumnsAndDateMerging) {
  // The expected seconds below are UTC, so the zone is fixed for the whole test.
  test::oxTestTimeZone utc("UTC");
  cCsvParserTempData s(logger);
  s.resizeCols(3);
  s.mCols[0].mName = "Time";
  s.mCols[1].mName = "time stamp";
  s.mCols[2].mName = "time";
  addRow(s, {"1.6e9", "1.6e12", "0"});
  addRow(s, {"1.7e9", "1.7e12", "1e-3"});
  s.removeEmptyColumns(false, true);
  EXPECT_EQ(s.mCols[0].mType, col_time_stamp);
  EXPECT_EQ(s.mCols[1].mType, col_time_stamp_ms);
  // Millisecond stamps are rescaled to seconds: 1.7e12 becomes 1.7e9.
  EXPECT_DOUBLE_EQ(s.getDataEntry(1, 1).mReal, 1.7e9);
  // The name alone does not make a time stamp; 0 and 1e-3 stay plain reals.
  EXPECT_EQ(s.mCols[2].mType, col_real);

  t.resizeCols(4);
  addRow(t, {"2020-12-25", "10:30:00", "1", "a"});
  addRow(t, {"2020-12-26", "11:00:30", "2", "b"});
  // Date and time of day become one column, so four columns turn into three, but the merge is not
  // counted as a removal.
  EXPECT_EQ(t.removeEmptyColumns(false, false), 0u);
  ASSERT_EQ(t.getNbOfCols(), 3u);
  EXPECT_EQ(t.mCols[0].mType, col_date);
  // Midnight of 25 December 2020 is 1608854400, and 10:30 adds 37800 seconds.
  EXPECT_DOUBLE_EQ(t.getDataEntry(0, 0).mReal, 1608892200.0);
  EXPECT_DOUBLE_EQ(t.getDataEntry(1, 0).mReal, 1608980430.0);
  EXPECT_EQ(t.mCols[1].mType, col_real);
  EXPECT_EQ(t.mCols[2].mType, col_fixed_length_string);
  EXPECT_EQ(t.getDataEntry(1, 2).mText, "b");

  cCsvParserTempData d(logger);
  d.resizeCols(2);
  addRow(d, {"2020-12-25 10:30:00", "1"});
  addRow(d, {"2020-12-26 10:30:00", "2"});
  d.removeEmptyColumns(false, true);
  EXPECT_EQ(d.mCols[0].mType, col_time_stamp);
  EXPECT_EQ(d.mDateType, 5u);
}

TEST_F(TableTest, AmbiguousDatesAreReadAgainWithTheOrderFound) {
  test::oxTestTimeZone utc("UTC");
  t.resizeCols(2);
  addRow(t, {"01.02.2020", "1"});
  addRow(t, {"02.02.2020", "2"});
  // The first two rows can be read either way round. 13 cannot be a month, so this row settles
  // that the day comes first, and row 0 must then change from 2 January to 1 February.
  addRow(t, {"13.02.2020", "3"});
  t.removeEmptyColumns(false, false);
  EXPECT_EQ(t.mCols[0].mType, col_date);
  EXPECT_EQ(t.mDateType, 4u);
  EXPECT_DOUBLE_EQ(t.getDataEntry(0, 0).mReal, 1580515200.0);  // 1 February 2020
}

TEST_F(TableTest, EnumerationsAndTheirIndices) {
  t.resizeCols(2);
  for (int i = 0; i < 100; ++i) addRow(t, {i < 40 ? "low" : (i < 80 ? "high" : "mid"), "1"});
  t.removeEmptyColumns(false, true);
  EXPECT_EQ(t.mCols[0].mType, col_enum_steady);
  EXPECT_EQ(t.mCols[0].mValues.size(), 3u);
  // Cells get the position of their text in this list, regardless of case: "high" matches "HIGH"
  // and becomes 1. "mid" is not listed and becomes 255.
  t.generateEnumDataType(0, {"low", "HIGH"});
  EXPECT_EQ(t.getDataEntry(0, 0).mReal, 0.0);
  EXPECT_EQ(t.getDataEntry(50, 0).mReal, 1.0);
  EXPECT_EQ(t.getDataEntry(90, 0).mReal, 255.0);
  EXPECT_EQ(t.mCols[0].mNbValueChanges, 4u);

  cCsvParserTempData u(logger);
  u.resizeCols(2);
  for (int i = 0; i < 10; ++i) addRow(u, {"v" + std::to_string(i), "1"});
  u.removeEmptyColumns(false, true);
  // Ten different texts in ten rows are no enumeration; they all have two characters.
  EXPECT_EQ(u.mCols[0].mType, col_fixed_length_string);
}

TEST_F(TableTest, RemovingColumns) {
  t.resizeCols(4);
  t.mCols[1].mName = "a";
  t.mCols[3].mName = "c";
  addRow(t, {"0", "", "x", "1"});
  addRow(t, {"1", "", "y", "2"});
  addRow(t, {"2", "", "z", "3"});
  // The index goes with the empty column, as three non-empty columns exist;
  // column 2 is unnamed and kept, so the names stay by position.
  EXPECT_EQ(t.removeEmptyColumns(true, false), 2u);
  ASSERT_EQ(t.getNbOfCols(), 2u);
  EXPECT_EQ(t.mCols[0].mName, "");
  EXPECT_EQ(t.mCols[1].mName, "a");
  EXPECT_EQ(t.getDataEntry(2, 0).mText, "z");
  EXPECT_EQ(t.getDataEntry(2, 1).mReal, 3.0);

  cCsvParserTempData u(logger);
  u.resizeCols(4);
  u.mCols[0].mName = "index";
  u.mCols[2].mName = "r1";
  u.mCols[3].mName = "r2";
  for (int i = 0; i < 3; ++i) addRow(u, {std::to_string(i), "(1 2)", "5", "6"});
  // The index and the complex column go as well, so only the two reals stay, and here their names
  // move with them.
  u.removeEmptyAndStringColumns();
  ASSERT_EQ(u.getNbOfCols(), 2u);
  EXPECT_EQ(u.mCols[0].mName, "r1");
  EXPECT_EQ(u.getDataEntry(2, 1).mReal, 6.0);

  // A named column empty on every row takes its name along: every kept
  // column is named, whatever the removed one is called.
  cCsvParserTempData v(logger);
  v.resizeCols(4);
  for (const char* name : {"a", "b", "c", "d"}) v.mCols[name[0] - 'a'].mName = name;
  for (int i = 0; i < 3; ++i) addRow(v, {std::to_string(i + 1), "", std::to_string(i + 2), std::to_string(i + 3)});
  EXPECT_EQ(v.removeEmptyColumns(false, false), 1u);
  ASSERT_EQ(v.getNbOfCols(), 3u);
  EXPECT_EQ(v.mCols[1].mName, "c");
  EXPECT_EQ(v.mCols[2].mName, "d");
  EXPECT_EQ(v.getDataEntry(2, 1).mReal, 4.0);
}

TEST_F(TableTest, NestedSweepColumns) {
  t.resizeCols(4);
  for (int temp = 0; temp < 2; ++temp)
    for (int vdd = 0; vdd < 3; ++vdd)
      for (int k = 0; k < 100; ++k)
        addRow(t, {std::to_string(temp * 50), std::to_string(vdd + 1), std::to_string(k * 1e-3),
                   std::to_string(k)});
  t.analyzeColumnTypes();
  const auto& root = t.generateSweepColInfo();
  std::vector<unsigned> strides, sizes;
  std::vector<bool> redundant;
  ASSERT_TRUE(root.computeHomogeneousVectorSizes(strides, sizes, redundant));
  // One entry for each nested level, outermost first: 2 * 3 * 100 = 600 rows. The fourth column
  // adds no level.
  EXPECT_EQ(sizes, (std::vector<unsigned>{2, 3, 100}));
  // A stride is the number of rows until the column takes its next value, the product of the sizes
  // further in: 3 * 100 = 300 for the first.
  EXPECT_EQ(strides, (std::vector<unsigned>{300, 100, 1}));
  EXPECT_EQ(redundant, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(t.getNumberOfParameterColumns(), 2u);

  cCsvParserTempData u(logger);
  u.resizeCols(4);
  for (int temp = 0; temp < 2; ++temp)
    for (int k = 0; k < 100; ++k)
      addRow(u, {std::to_string(temp), std::to_string(temp + 273), std::to_string(k),
                 std::to_string(k * 2)});
  u.analyzeColumnTypes();
  strides.clear();
  sizes.clear();
  ASSERT_TRUE(u.generateSweepColInfo().computeHomogeneousVectorSizes(strides, sizes, redundant));
  // The first two columns change together, so both report size 2 and stride 100. The second is
  // flagged redundant and must be left out of the product: 2 * 100 = 200 rows.
  EXPECT_EQ(sizes, (std::vector<unsigned>{2, 2, 100}));
  EXPECT_EQ(strides, (std::vector<unsigned>{100, 100, 1}));
  EXPECT_EQ(redundant, (std::vector<bool>{false, true, false}));
}

TEST_F(TableTest, TablesWithoutAFullSweep) {
  t.resizeCols(3);
  // The first value has 100 rows and the second 99, so no single size fits both. The tree still
  // gets its two children; only the vector sizes are refused.
  for (int k = 0; k < 199; ++k) addRow(t, {k < 100 ? "1" : "2", std::to_string(k), "0"});
  t.analyzeColumnTypes();
  std::vector<unsigned> strides, sizes;
  std::vector<bool> redundant;
  EXPECT_FALSE(t.generateSweepColInfo().computeHomogeneousVectorSizes(strides, sizes, redundant));
  EXPECT_EQ(t.mSweepColInfo.mChildren.size(), 2u);

  cCsvParserTempData flat(logger);
  flat.resizeCols(2);
  for (int k = 0; k < 10; ++k) addRow(flat, {"1", std::to_string(k)});
  const auto& root = flat.generateSweepColInfo();
  // A constant column beside a running one gives nothing to split, so the root stands alone and
  // counts all ten rows.
  EXPECT_TRUE(root.mChildren.empty());
  EXPECT_EQ(root.mCount, 10u);

  cCsvParserTempData params(logger);
  params.resizeCols(3);
  addRow(params, {"1", "5", "0"});
  addRow(params, {"1", "6", "0"});
  addRow(params, {"x"}, true);
  addRow(params, {"2", "7", "0"});
  addRow(params, {"2", "8", "0"});
  params.analyzeColumnTypes();
  // The first column holds 1, 1, 2, 2, and the comment row between the groups does not disturb
  // this.
  EXPECT_EQ(params.getNumberOfParameterColumns(), 1u);
}

TEST_F(TableTest, ManyEqualColumnsKeepTheSweepTreeShallow) {
  const unsigned width = 5000;
  t.resizeCols(width);
  for (int r = 0; r < 3; ++r) {
    std::vector<std::string> row(width, "1");
    // The last column reads 0, 1, 2 and the first 1, 1, 2; all others are equal throughout.
    row[width - 1] = std::to_string(r);
    if (r == 2) row[0] = "2";
    addRow(t, row);
  }
  t.analyzeColumnTypes();
  const auto& root = t.generateSweepColInfo();
  unsigned depth = 0;
  // Follows the last child down to a leaf and counts the steps. One level for each equal column
  // would make this close to 5000.
  for (const auto* node = &root; !node->mChildren.empty(); node = &node->mChildren.back()) ++depth;
  EXPECT_LE(depth, 64u);
}

}  // namespace
}  // namespace ox3
