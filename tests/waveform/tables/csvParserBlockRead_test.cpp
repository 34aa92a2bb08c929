// A text read in blocks on several threads (the block size limit lowered
// to a byte), or with its runs of short decimals taken a run at a time,
// ends exactly as the read on one thread cell by cell: every cell's kind,
// value bits and text, the column records, the comment rows, the counters,
// the warnings and where a failed read stopped.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/tables/tablesTestSupport.h"
#include "waveform/tables/cCsvParser.h"

namespace ox3 {
namespace {

std::string bits(double v) {
  uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return std::to_string(b);
}

// Everything a read leaves, as text.
std::string outcome(const std::string& path, unsigned threads, bool comments, bool validity,
                    bool shortCells = true) {
  cOxLogger logger;
  test::oxTestLoggerSink sink;
  logger.setLoggerCallBack(&sink);
  cCsvParser parser(logger);
  parser.mShortCells = shortCells;
  if (comments) parser.setCommentChar('#');
  if (validity) parser.setValidityCriteria(20, 0.7, 0.3);
  parser.mFlagAllowComplex = true;
  if (threads > 1) {
    parser.mBlockReadFrom = 1;
    parser.mReadThreads = threads;
  }
  std::ostringstream out;
  out << "code " << parser.parseCsvFile(path) << "\n";
  const cCsvParserTempData& t = parser.tempData();
  out << "at row " << t.mRowIndex << " col " << t.mCurrentCol << " comment " << t.mFlagCommentRow << "\n";
  out << "counts " << t.mNbEntries << " " << t.mNbEmptyEntries << " " << t.mNbNumericOrEmptyEntries << " "
      << t.mNbRowsTooLong << " " << t.mNbRowsIncomplete << " " << t.mLastRowTooLong << " " << t.mFlagPrnFile << "\n";
  for (const auto& c : t.mCols)
    out << "col '" << c.mName << "' " << c.mType << " " << c.mNbEmpty << " " << c.mNbReal << " " << c.mNbComplex
        << " " << c.mNbString << "\n";
  for (const auto& l : t.mCommentLines) out << "comment " << l.mRow << " '" << l.mText << "' " << l.mFlagMoreEntriesThanCols << "\n";
  for (size_t i = 0; i < t.mEntries.size(); ++i) {
    const cCsvParserTempDataEntry e = t.mEntries[i];
    out << i << ": " << e.mType << " " << bits(e.mReal) << " " << bits(e.mImag) << " '" << e.mText << "'\n";
  }
  out << sink.all();
  logger.setLoggerCallBack(nullptr);
  return out.str();
}

// Texts whose rows end, stop or warn in every way the lexer knows.
const char* const kTexts[] = {
    "x,y\n1,2\n3,4\n5,6\n7,8\n9,10\n11,12",
    "\n\n1,2\r\n3,4\r\n\r\n5,6\n7,8,9,10\n11\n12,13\n",
    "# head\n# x y\n1 2\n3 4\n# between 5 6 7\n5 6\n7 8\n9 10\n",
    "1;2,5\n3;4,25\n5;6,125\n7;\"8,5\"\n9;\"a \"\"q\"\"\"\n11;12\n",
    "1,2\n3,4\n5,6\n7,(1;2)\nx,8\n9,10\n11,\n,12\n",
    "1\t2\n3\t4\n5\t6\nEnd of Xyce(TM) Simulation\n7\t8\n",
    "1,2\n3,4\n5,6\n7,8\n9,10\n11,12,",
    "1,2\n3,4\n5,6\n7,8\n9,10\n11 12\n\xe9,13\n15,16\n17,x y\n",
    // A byte-order mark the read skips: the blocks' cells still point into
    // the same bytes.
    "\xEF\xBB\xBFtime,v(out)\r\n0,1\r\n1,2\r\n2,3\r\n3,4\r\nx,5\r\n6,y\r\n",
    // Quoted cells over line ends, where a block would start inside them,
    // and a quote closed by none.
    "Zeit;\"Strom\n[A]\"\n0;1\n1;\"a\n\n2;3\n4\"\n5;6\n7;\"\r\n\"\n8;9\n",
    "t,v\n0,1\n1,2\n2,3\n3,\"x\n4,5\n6,7\n8,9\n",
};

std::string validityText() {
  // No kind makes up half of the first column from row 40 on.
  std::string text;
  for (int r = 0; r < 30; ++r) text += std::to_string(r) + ",1\n";
  for (int r = 0; r < 40; ++r) text += "a" + std::to_string(r) + ",2\n";
  for (int r = 0; r < 40; ++r) text += "(1;" + std::to_string(r) + "),3\n";
  return text;
}

// A quoted cell over many lines of rows: blocks start inside it, and each of
// them reads as whole rows.
std::string quotedOverRowsText() {
  std::string text = "t;v\n0;\"a\n";
  for (int r = 0; r < 40; ++r) text += std::to_string(r) + ";2\n";
  text += "b\"\n";
  for (int r = 0; r < 40; ++r) text += std::to_string(r) + ";6\n";
  return text;
}

// Long rows, then many more short ones in the same bytes: the last blocks
// hold more rows than the first ones' rows per byte give them room for.
std::string denseTailText() {
  std::string text;
  for (int r = 0; r < 200; ++r) text += std::to_string(r) + "," + std::string(190, '5') + "\n";
  for (int r = 0; r < 12000; ++r) text += "1,2\n";
  return text;
}

std::vector<std::filesystem::path> corpusFiles() {
  const std::filesystem::path corpus =
      std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "fuzz" / "waveform" / "corpus";
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"csvReader", "tabulatedText", "csvComparison"}) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(corpus / folder, error))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

TEST(CsvBlockRead, EveryTextReadsOnSeveralThreadsAsOnOne) {
  test::oxTestTempDirectory scratch;
  std::vector<std::filesystem::path> files = corpusFiles();
  EXPECT_GE(files.size(), 10u);
  int n = 0;
  for (const char* text : kTexts) {
    files.push_back(scratch / ("text" + std::to_string(n++) + ".csv"));
    test::writeFile(files.back(), text);
  }
  const std::string withNul("1,2\n3,4\n5,6\n7,8\n9,\0x\n11,12\n13,14\n", 33);
  files.push_back(scratch / "nul.csv");
  test::writeFile(files.back(), withNul);
  files.push_back(scratch / "validity.csv");
  test::writeFile(files.back(), validityText());
  files.push_back(scratch / "quoted.csv");
  test::writeFile(files.back(), quotedOverRowsText());
  files.push_back(scratch / "denseTail.csv");
  test::writeFile(files.back(), denseTailText());
  for (const auto& file : files)
    for (const bool comments : {false, true})
      for (const bool validity : {false, true}) {
        const std::string one = outcome(file.string(), 1, comments, validity);
        for (const unsigned threads : {2u, 3u, 7u})
          EXPECT_EQ(outcome(file.string(), threads, comments, validity), one)
              << file << " threads " << threads << " comments " << comments << " validity " << validity;
      }
}

// Rows of 70 short decimals, wider than a batch of cells and than a run of
// the plain rows' texts, each row's cells in windows of the text that end
// inside them; among them cells that stop a run (a text, a blank before the
// separator, a decimal too long or too large, an empty cell), rows with too
// many and too few cells, and the last row without its line end.
std::string wideRowsText(char separator, const char* lineEnd) {
  std::string text;
  char cell[32];
  for (int r = 0; r < 120; ++r) {
    const int cells = r == 50 ? 75 : r == 60 ? 20 : 70;
    for (int c = 0; c < cells; ++c) {
      if (c > 0) text += separator;
      const double v = (r * 70 + c) * (c % 3 == 0 ? -1.25 : 0.75) / 7.0;
      if ((r == 10 && c == 40) || (r == 90 && c == 69)) {
        text += "x";
      } else if (r == 20 && c == 33) {
        text += "1.5 ";
      } else if (r == 30 && c == 31) {
      } else if (r == 40 && c == 64) {
        text += "123456789.25";
      } else if (r == 70 && c == 0) {
        text += "1e400";
      } else if (r == 80 && c < 4) {
        text += c == 0 ? "+.5" : c == 1 ? "-0.0" : c == 2 ? "5." : "7E-3";
      } else {
        std::snprintf(cell, sizeof cell, c % 2 ? "%.6f" : "%.5e", v);
        text += cell;
      }
    }
    if (r != 119) text += lineEnd;
  }
  return text;
}

TEST(CsvShortCells, RunsOfShortDecimalsReadAsCellByCell) {
  test::oxTestTempDirectory scratch;
  std::vector<std::filesystem::path> files = corpusFiles();
  int n = 0;
  for (const char* text : kTexts) {
    files.push_back(scratch / ("text" + std::to_string(n++) + ".csv"));
    test::writeFile(files.back(), text);
  }
  const struct {
    char separator;
    const char* lineEnd;
  } wide[] = {{',', "\n"}, {',', "\r\n"}, {';', "\n"}, {'\t', "\n"}, {' ', "\r"}};
  for (const auto& w : wide) {
    files.push_back(scratch / ("wide" + std::to_string(n++) + ".csv"));
    test::writeFile(files.back(), wideRowsText(w.separator, w.lineEnd));
  }
  for (const auto& file : files)
    for (const bool comments : {false, true})
      EXPECT_EQ(outcome(file.string(), 1, comments, false), outcome(file.string(), 1, comments, false, false))
          << file << " comments " << comments;
}

// A large table read in blocks gives its columns whole, as the read on one
// thread does.
// Rows ending in every kind of line end, blank lines among them: the blocks'
// rows are counted right, or the read would go on one thread.
TEST(CsvBlockRead, ColumnsOfATableReadInBlocksAreTakenWhole) {
  test::oxTestTempDirectory scratch;
  std::string text = "t,a,b\n";
  const char* const lineEnds[] = {"\n", "\r\n", "\r", "\n\n", "\r\n\r\n"};
  for (int r = 0; r < 5000; ++r)
    text += std::to_string(r) + "," + std::to_string(r * 0.5) + "," + std::to_string(-r) + lineEnds[r * 7 % 5];
  test::writeFile(scratch / "t.csv", text);
  cOxLogger logger;
  cCsvParser parser(logger);
  parser.mBlockReadFrom = 1;
  parser.mReadThreads = 4;
  ASSERT_EQ(parser.parseCsvFile((scratch / "t.csv").string()), 0);
  EXPECT_TRUE(parser.mLastReadInBlocks);
  cCsvParserTempData& t = parser.tempData();
  ASSERT_EQ(t.mEntries.columns(), 3u);
  ASSERT_EQ(t.getNbOfRows(), 5001u);
  EXPECT_EQ(t.mEntries.text(3 * 4000 + 1), "1999.500000");
  cCsvCellStore::ColumnValues column = t.mEntries.takeColumn(2);
  ASSERT_EQ(column.count, 5001u);
  const auto* values = reinterpret_cast<const double*>(column.block.data());
  for (int r = 0; r < 5000; ++r) ASSERT_EQ(values[r + 1], -r) << r;
}

}  // namespace
}  // namespace ox3
