#include "waveform/tables/cCsvParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/tables/tablesTestSupport.h"

namespace ox3 {
namespace {

using csvParserTempData::col_complex;
using csvParserTempData::col_real;
using csvParserTempData::col_string;
using csvParserTempData::col_undefined;

// A cell as a short text: "r:<value>", "c:<re>,<im>", "s:<text>" or "-".
std::string describe(const cCsvParserTempDataEntry& e) {
  std::ostringstream out;
  switch (e.mType) {
    case col_real:
      out << "r:" << e.mReal;
      break;
    case col_complex:
      out << "c:" << e.mReal << "," << e.mImag;
      break;
    case col_string:
      out << "s:" << e.mText;
      break;
    default:
      out << "-";
      break;
  }
  return out.str();
}

// The whole table, row by row, cells joined by '|'.
std::vector<std::string> rows(const cCsvParserTempData& t) {
  std::vector<std::string> out;
  for (unsigned r = 0; r < t.getNbOfRows(); ++r) {
    std::string line;
    for (unsigned c = 0; c < t.getNbOfCols(); ++c) {
      if (c > 0) line += '|';
      line += describe(t.getDataEntry(r, c));
    }
    out.push_back(line);
  }
  return out;
}

using Rows = std::vector<std::string>;

// What a Python program run in `dir` prints of the files pandas read: a
// line naming a ".csv" file, then that file's rows, cells joined by '|',
// the line breaks inside cells printed as Python's escapes and turned back
// into their bytes here.
struct cPandasRows {
  int status = -1;
  std::string printed;
  std::map<std::string, Rows> files;
};

cPandasRows readByPandas(const std::string& dir, const std::string& program) {
  cPandasRows out;
  out.printed = test::runCommand("cd '" + dir + "' && " + std::string(test::kPython) + " - <<'PY'\n" + program +
                                     "PY\n",
                                 &out.status);
  std::istringstream lines(out.printed);
  std::string file;
  for (std::string l; std::getline(lines, l);) {
    if (l.find(".csv") != std::string::npos && l.find('|') == std::string::npos) {
      file = l;
      continue;
    }
    std::string row;
    for (size_t i = 0; i < l.size(); ++i) {
      if (l[i] == '\\' && i + 1 < l.size() && (l[i + 1] == 'n' || l[i + 1] == 'r')) {
        row += l[++i] == 'n' ? '\n' : '\r';
      } else {
        row += l[i];
      }
    }
    out.files[file].push_back(row);
  }
  return out;
}

class CsvParserTest : public ::testing::Test {
 protected:
  cOxLogger logger;
  cCsvParser parser{logger};
  test::oxTestTempDirectory scratch;

  int read(const std::string& text, csvParser::SepT separator = 0) {
    parser.setSeparator(separator);
    return parser.parseCsvString(text);
  }
};

TEST_F(CsvParserTest, TextsThatAreNoTableAreRefused) {
  for (const char* text : {"", "   \n\n  ", "1,2,3\n", "<?XML version=\"1.0\"?>\n1,2\n3,4\n",
                           "1,2\nHSIM output\n", "<!DOCTYPE html>\n<table>\n"})
    EXPECT_EQ(read(text), 3) << text;
}

TEST_F(CsvParserTest, ColonLinesOfSmallNumbersAreTimesOfDay) {
  // While the separator is sought, 1:2:3 reads as a time of day: no line
  // holds a number, so no separator gives columns.
  EXPECT_EQ(read("1:2:3\n4:5:6\n"), 3);
}

TEST_F(CsvParserTest, DetectedSeparatorsAndDecimalCommas) {
  struct cCase {
    const char* text;
    csvParser::SepT detected;
    Rows expected;
  } cases[] = {
      {"1;2,5;3\n4;5,5;6\n", 5, {"r:1|r:2.5|r:3", "r:4|r:5.5|r:6"}},
      {"1,2,3\n4,5,6\n", 1, {"r:1|r:2|r:3", "r:4|r:5|r:6"}},
      {"1\t2\t3\n4\t5\t6\n", 2, {"r:1|r:2|r:3", "r:4|r:5|r:6"}},
      {"100:2.5:300\n400:5:600\n", 6, {"r:100|r:2.5|r:300", "r:400|r:5|r:600"}},
      {"1   2   3\n4   5   6\n", 4, {"r:1|r:2|r:3", "r:4|r:5|r:6"}},
  };
  for (const cCase& c : cases) {
    EXPECT_EQ(read(c.text), 0) << c.text;
    EXPECT_EQ(rows(parser.tempData()), c.expected) << c.text;
  }
}

TEST_F(CsvParserTest, CellForms) {
  parser.mFlagAllowComplex = true;
  struct cCase {
    const char* text;
    csvParser::SepT separator;
    Rows expected;
  } cases[] = {
      {"\"1,5\",2\n3,4\n", 1, {"r:1.5|r:2", "r:3|r:4"}},
      {"\"a,b\",2\n\"c\",4\n", 1, {"s:a,b|r:2", "s:c|r:4"}},
      {"(1,2);(1,5;2,5)\n1;2\n", 5, {"c:1,2|c:1.5,2.5", "r:1|r:2"}},
      {"12abc,-Inf,NaN\n1,2,3\n", 1, {"s:12abc|r:-inf|r:nan", "r:1|r:2|r:3"}},
      {"1 , , 2\n3,4,5\n", 10, {"r:1|-|r:2", "r:3|r:4|r:5"}},
      {"1  2\n3 4 5\n", 3, {"r:1|-|r:2", "r:3|r:4|r:5"}},
      {"x\xE9,2\nx\xC3\xA9,3\n", 1, {"s:xe|r:2", "s:xe|r:3"}},
      // A byte-order mark is no character of the text; one inside the text
      // is a character that is no ASCII.
      {"\xEF\xBB\xBF" "a,2\nb,3\n", 1, {"s:a|r:2", "s:b|r:3"}},
      {"a,2\n\xEF\xBB\xBF" "b,3\n", 1, {"s:a|r:2", "s:?b|r:3"}},
  };
  for (const cCase& c : cases) {
    EXPECT_EQ(read(c.text, c.separator), 0) << c.text;
    EXPECT_EQ(rows(parser.tempData()), c.expected) << c.text;
  }
}

// With unit suffixes a number takes every engineering prefix, atto among
// them ('a' or 'A' is atto, not ampere), and at most one unit letter after
// it.
TEST_F(CsvParserTest, NumbersWithUnitsTakeEveryPrefix) {
  parser.mFlagAllowUnits = true;
  ASSERT_EQ(read("1a,1A,3f,2k,5m,1V,1aA\n2meg,4%,7u,1.5e3k,3Hz,2n,6p\n", 1), 0);
  const double expected[2][7] = {{1e-18, 1e-18, 3e-15, 2e3, 5e-3, 1, 1e-18},
                                 {2e6, 4e-2, 7e-6, 1.5e6, 3, 2e-9, 6e-12}};
  for (unsigned r = 0; r < 2; ++r)
    for (unsigned c = 0; c < 7; ++c) {
      const cCsvParserTempDataEntry e = parser.tempData().getDataEntry(r, c);
      EXPECT_EQ(e.mType, col_real) << r << "," << c;
      EXPECT_DOUBLE_EQ(e.mReal, expected[r][c]) << r << "," << c;
    }
}

// Every cell's text as read, row by row, joined by '|'.
std::vector<std::string> texts(const cCsvParserTempData& t) {
  std::vector<std::string> out;
  for (unsigned r = 0; r < t.getNbOfRows(); ++r) {
    std::string line;
    for (unsigned c = 0; c < t.getNbOfCols(); ++c) line += (c > 0 ? "|" : "") + t.getDataEntry(r, c).mText;
    out.push_back(line);
  }
  return out;
}

// Rows of numbers whose texts follow each other keep no word per cell and
// find their texts again in the source: each text reads back as written,
// whatever ends it, and a row broken by another cell keeps its earlier
// texts.
TEST_F(CsvParserTest, TextsOfNumberCellsReadBackAsWritten) {
  parser.mFlagAllowUnits = true;
  struct cCase {
    const char* text;
    csvParser::SepT separator;
    Rows expected;
  } cases[] = {
      {"1,2.5,-3e2\n4,+5.,.6\n", 1, {"1|2.5|-3e2", "4|+5.|.6"}},
      {"1,2\r\n3,4\r\n5,6", 1, {"1|2", "3|4", "5|6"}},
      {"1 ,2\t,3\n4, 5,6\n", 1, {"1 |2\t|3", "4|5|6"}},
      {"1,5;2,25\n3;4\n", 5, {"1,5|2,25", "3|4"}},
      {"1k,2meg\n3u,4\n", 1, {"1k|2meg", "3u|4"}},
      {"1\t2 \t3\n4\t5\t6\n", 2, {"1|2 |3", "4|5|6"}},
      {"1,2,3\n4,x,6\n7,\"8\",9\n10,11\n", 1, {"1|2|3", "4|x|6", "7|8|9", "10|11|"}},
  };
  for (const cCase& c : cases) {
    EXPECT_EQ(read(c.text, c.separator), 0) << c.text;
    EXPECT_EQ(texts(parser.tempData()), c.expected) << c.text;
  }
}

// Under Other and type 11 a comma separates nothing: each line is one
// cell, a text keeps its commas and a number its decimal comma, as pandas
// reads the lines with a separator they never hold.
TEST_F(CsvParserTest, CommaSeparatesNoCellUnderOtherAndTypeEleven) {
  struct cCase {
    const char* text;
    Rows texts;
  } cases[] = {
      {"a,b\nc,d\n", {"a,b", "c,d"}},
      {"1,5\n2,5\n", {"1,5", "2,5"}},
      {"a,b\n1,5,2\n", {"a,b", "1,5,2"}},
      {"-0,25e1\n3,125\n", {"-0,25e1", "3,125"}},
  };
  std::string program = "import io, pandas as pd\n";
  for (const cCase& c : cases)
    program += "for x in pd.read_csv(io.BytesIO(" + test::pythonBytesLiteral(c.text) +
               "), sep='\\x1f', header=None, decimal=',', keep_default_na=False)[0]:\n"
               "    print(('r:%.17g' % x) if isinstance(x, float) else 's:' + x)\n";
  int status = -1;
  const std::string printed = test::runPython(scratch.path(), program, &status);
  ASSERT_EQ(status, 0) << printed;
  std::istringstream lines(printed);
  for (const cCase& c : cases) {
    Rows byPandas(c.texts.size());
    for (std::string& row : byPandas) std::getline(lines, row);
    for (const csvParser::SepT type : {csvParser::sep_other, csvParser::sep_tab_space_or_comma_alias}) {
      SCOPED_TRACE(std::string(c.text) + " under type " + std::to_string(type));
      ASSERT_EQ(read(c.text, type), 0);
      // A table of texts only has no columns yet: its cells are read in
      // the store.
      const auto& entries = parser.tempData().mEntries;
      Rows cells, cellTexts;
      for (size_t i = 0; i < entries.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "r:%.17g", entries.real(i));
        cells.push_back(entries.type(i) == col_real ? std::string(number) : "s:" + std::string(entries.text(i)));
        cellTexts.emplace_back(entries.text(i));
      }
      EXPECT_EQ(cells, byPandas);
      EXPECT_EQ(cellTexts, c.texts);
    }
  }
}

// Rows of one text each and then a number on the last row of a sampling
// run (the tenth, or the twentieth after a first run of texts only) are
// one column, as pandas reads them: the run that goes on after the row
// limit ends the row left open at its line end and reads no empty cell
// into it. The ninth row, within the first run, is the case beside them.
TEST_F(CsvParserTest, TextRowsAndANumberOnTheSamplesLastRowAreOneColumn) {
  struct cSeparator {
    csvParser::SepT type;
    const char* pandas;
  } separators[] = {{csvParser::sep_comma, ","},
                    {csvParser::sep_semicolon, ";"},
                    {csvParser::sep_tab, "\\t"},
                    {csvParser::sep_other, "\\x1f"}};
  std::vector<std::pair<std::string, std::string>> files;  // name, text
  std::string program = "import pandas as pd\n";
  for (const int texts : {8, 9, 19})
    for (const bool lineEnd : {false, true}) {
      std::string text;
      for (int row = 0; row < texts; ++row) text += "Z\n";
      text += lineEnd ? "5\n" : "5";
      files.emplace_back(std::to_string(texts) + (lineEnd ? "ended" : "") + ".csv", text);
      const std::filesystem::path path = scratch.path() / files.back().first;
      test::writeFile(path, text);
      for (const cSeparator& s : separators)
        program += "f = pd.read_csv('" + path.string() + "', header=None, sep='" + s.pandas +
                   "', engine='python')\nprint(len(f), len(f.columns))\n";
    }
  int status = -1;
  const std::string printed = test::runPython(scratch.path(), program, &status);
  ASSERT_EQ(status, 0) << printed;
  std::istringstream byPandas(printed);
  for (const auto& [name, text] : files) {
    const std::string path = (scratch.path() / name).string();
    for (const cSeparator& s : separators) {
      SCOPED_TRACE(name + " under type " + std::to_string(s.type));
      unsigned pandasRows = 0, pandasColumns = 0;
      ASSERT_TRUE(byPandas >> pandasRows >> pandasColumns) << printed;
      parser.setSeparator(s.type);
      for (const bool fromFile : {false, true}) {
        ASSERT_EQ(fromFile ? parser.parseCsvFile(path) : parser.parseCsvString(text), 0) << fromFile;
        const cCsvParserTempData& t = parser.tempData();
        EXPECT_EQ(t.getNbOfRows(), pandasRows) << fromFile;
        EXPECT_EQ(t.getNbOfCols(), pandasColumns) << fromFile;
        EXPECT_EQ(t.mEntries.size(), size_t{pandasRows} * pandasColumns) << fromFile;
      }
    }
  }
}

TEST_F(CsvParserTest, CommentLinesBecomeCommentRows) {
  parser.setCommentChar('#');
  ASSERT_EQ(read("#time   out\n1  2\n3 4\n", 3), 0);
  const cCsvParserTempData& t = parser.tempData();
  ASSERT_EQ(t.mCommentLines.size(), 1u);
  EXPECT_EQ(t.mCommentLines[0].mRow, 0u);
  EXPECT_EQ(t.mCommentLines[0].mText, "time   out");
  EXPECT_EQ(rows(t), (Rows{"s:time|s:out|-", "r:1|-|r:2", "r:3|r:4|-"}));
  // Names come from the comment row.
  cCsvParserTempData& table = parser.tempData();
  EXPECT_TRUE(table.defineColNamesFromFirstCommentRow());
  EXPECT_EQ(table.mCols[0].mName, "time");
  EXPECT_EQ(table.mCols[1].mName, "out");
}

TEST_F(CsvParserTest, SimulatorTrailerEndsTheTable) {
  ASSERT_EQ(read("TIME V(1)\n0 1\n1 2\nEnd of Xyce(TM) Simulation\n", 3), 0);
  EXPECT_TRUE(parser.tempData().mFlagPrnFile);
  EXPECT_EQ(rows(parser.tempData()), (Rows{"s:TIME|s:V(1)", "r:0|r:1", "r:1|r:2"}));
}

TEST_F(CsvParserTest, ControlByteEndsTheRead) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += std::to_string(i) + "," + std::to_string(2 * i) + "\n";
  EXPECT_EQ(read(text + "7,\x01\n", 1), 15);
  EXPECT_EQ(parser.tempData().getNbOfRows(), 31u);
  EXPECT_EQ(read("1,\x01\n" + text, 1), 3);
}

TEST_F(CsvParserTest, PythonCsvModuleFilesReadAsPythonWroteThem) {
  // Python quotes only where needed, doubles quotes inside quoted fields and
  // ends lines with CR LF; the semicolon dialect carries decimal commas.
  const std::string program = R"(
import csv
rows = [["name", "value", "note"], ["a", "1.5", 'say "hi"'], ["b,c", "-2e-3", ""],
        ["d", "3", "x;y"]]
with open("comma.csv", "w", newline="") as f:
    csv.writer(f).writerows(rows)
with open("semi.csv", "w", newline="") as f:
    w = csv.writer(f, delimiter=";")
    w.writerow(["t", "v"])
    for i in range(5):
        w.writerow([str(i), ("%.2f" % (i * 1.25)).replace(".", ",")])
for name in ("comma.csv", "semi.csv"):
    with open(name, newline="") as f:
        for row in csv.reader(f, delimiter="," if name == "comma.csv" else ";"):
            print("|".join(row))
)";
  const std::string dir = scratch.string();
  int status = -1;
  const std::string printed =
      test::runCommand("cd '" + dir + "' && " + std::string(test::kPython) + " - <<'PY'\n" + program + "PY\n", &status);
  ASSERT_EQ(status, 0) << printed;
  std::istringstream lines(printed);
  std::vector<std::string> python;
  for (std::string l; std::getline(lines, l);) python.push_back(l);
  ASSERT_EQ(python.size(), 10u);

  auto asPython = [](const cCsvParserTempData& t) {
    std::vector<std::string> out;
    for (unsigned r = 0; r < t.getNbOfRows(); ++r) {
      std::string line;
      for (unsigned c = 0; c < t.getNbOfCols(); ++c) {
        if (c > 0) line += '|';
        line += t.getDataEntry(r, c).mText;
      }
      out.push_back(line);
    }
    return out;
  };
  ASSERT_EQ(parser.parseCsvFile(dir + "/comma.csv"), 0);
  EXPECT_EQ(asPython(parser.tempData()), std::vector<std::string>(python.begin(), python.begin() + 4));
  EXPECT_EQ(parser.tempData().getDataEntry(2, 1).mReal, -2e-3);

  ASSERT_EQ(parser.parseCsvFile(dir + "/semi.csv"), 0);
  EXPECT_EQ(asPython(parser.tempData()), std::vector<std::string>(python.begin() + 4, python.end()));
  EXPECT_DOUBLE_EQ(parser.tempData().getDataEntry(3, 1).mReal, 2.5);
}

// pandas quotes a cell that holds a line break and keeps the break inside
// the quotes, in a German spreadsheet's dialect (';', decimal commas) as in
// its own, with either line end: every cell reads as pandas reads it, the
// break kept, on both kinds of source. Characters that are no ASCII become
// their transliteration, and the µ the table does not know becomes '?'.
TEST_F(CsvParserTest, QuotedCellsWithLineBreaksReadAsPandasReadsThem) {
  const std::string program = R"(
import numpy as np, pandas as pd
t = np.arange(6) * 0.5
frame = pd.DataFrame({'Zeit': t, 'Strom\n[µA]': np.round(np.sin(t) * 1e3, 4),
                      'Spannung [V]': np.round(1 + t * 0.25, 3),
                      'Notiz': ['a', 'Zeile 1\nZeile 2', 'b;c', '"q"', 'Zeile 3\r\nZeile 4', 'y']})
dialects = [('semi.csv', ';', ',', '\n'), ('semicrlf.csv', ';', ',', '\r\n'), ('comma.csv', ',', '.', '\n')]
for name, sep, point, end in dialects:
    frame.to_csv(name, sep=sep, decimal=point, index=False, lineterminator=end)
    read = pd.read_csv(name, sep=sep, decimal=point, keep_default_na=False)
    cell = lambda x: ('r:%.17g' % x) if isinstance(x, float) else 's:' + x.replace('µ', '?')
    print(name)
    print('|'.join(cell(c) for c in read.columns).encode('unicode_escape').decode())
    for row in read.itertuples(index=False):
        print('|'.join(cell(x) for x in row).encode('unicode_escape').decode())
)";
  const std::string dir = scratch.string();
  const cPandasRows byPandas = readByPandas(dir, program);
  ASSERT_EQ(byPandas.status, 0) << byPandas.printed;
  const std::map<std::string, Rows>& pandas = byPandas.files;
  ASSERT_EQ(pandas.size(), 3u) << byPandas.printed;
  const auto asPandas = [](const cCsvParserTempData& t) {
    Rows out;
    for (unsigned r = 0; r < t.getNbOfRows(); ++r) {
      std::string line;
      for (unsigned c = 0; c < t.getNbOfCols(); ++c) {
        const cCsvParserTempDataEntry e = t.getDataEntry(r, c);
        char number[32];
        std::snprintf(number, sizeof number, "r:%.17g", e.mReal);
        line += (c > 0 ? "|" : "") + (e.mType == col_real ? std::string(number) : "s:" + e.mText);
      }
      out.push_back(line);
    }
    return out;
  };
  for (const auto& [name, expected] : pandas) {
    SCOPED_TRACE(name);
    ASSERT_EQ(expected.size(), 7u);
    EXPECT_EQ(expected[0], "s:Zeit|s:Strom\n[?A]|s:Spannung [V]|s:Notiz");
    const std::string path = dir + "/" + name;
    ASSERT_EQ(parser.parseCsvFile(path), 0);
    EXPECT_EQ(asPandas(parser.tempData()), expected);
    cParserBaseFileIteratorHandler blocks;
    ASSERT_EQ(blocks.openBinaryFile(path, 0), rc_ok);
    cCsvParserTempData table(logger);
    csvParser::cParser<cParserBaseFileIteratorHandler, cParserBaseFileIterator> lexer(table);
    ASSERT_EQ(lexer.parseCsvFile(blocks), rc_ok);
    EXPECT_EQ(asPandas(table), expected);
  }
}

// A quoted cell goes on over line ends to its closing quote, doubled quotes
// and every kind of line end kept; a quote that no other closes before the
// end of the text still ends at its line end, as any cell does.
TEST_F(CsvParserTest, QuotedCellsEndAtTheirClosingQuoteOrTheirLineEnd) {
  struct cCase {
    const char* text;
    csvParser::SepT separator;
    Rows expected;
  } cases[] = {
      {"\"x\ny\";2\n3;4\n", 5, {"s:x\ny|r:2", "r:3|r:4"}},
      {"a;\"\n\"\n1;2\n", 5, {"s:a|s:\n", "r:1|r:2"}},
      {"\"a\r\n\r\nb\",\"c\"\"\nd\"\r\n1,2\r\n", 1, {"s:a\r\n\r\nb|s:c\"\nd", "r:1|r:2"}},
      {"a;\"b\n1;2\n3;4\n", 5, {"s:a|s:b", "r:1|r:2", "r:3|r:4"}},
      {"\"a\nb\";\"c\n1;2\n3;4\n", 5, {"s:a\nb|s:c", "r:1|r:2", "r:3|r:4"}},
      {"\"a\n;b\n1;2\n3;4\n", 5, {"s:a|-", "-|s:b", "r:1|r:2", "r:3|r:4"}},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read(c.text, c.separator), 0);
    EXPECT_EQ(rows(parser.tempData()), c.expected);
  }
}

// A last row without its line end is read when it is whole, a quoted line
// break or empty last cells in it as in any row, cell for cell as pandas
// reads the file; one the text ends inside (short of cells, or inside a
// quoted cell) is left out, the rows before it read as pandas reads them
// without it, and its begun cells counted.
TEST_F(CsvParserTest, LastRowWithoutItsLineEndIsReadWhenWhole) {
  struct cCase {
    const char* name;
    const char* rows;  // whole rows, each with its line end
    const char* tail;  // the last row, without one
    char separator;
    unsigned cutCells;  // 0: the tail is whole
  } cases[] = {
      {"quotedbreak.csv", "time,volts,note\n1,5,a\n", "2,6,\"b\nc\"", ',', 0},
      {"twobreaks.csv", "a,b,c\n1,2,3\n", "4,\"x\ny\",\"p\r\nq\"", ',', 0},
      {"emptycells.csv", "a,b,c\n1,2,3\n", "4,,", ',', 0},
      {"emptylast.csv", "a;b;c\n1;2;3\n", "4;\"x\r\ny\";", ';', 0},
      {"inchmark.csv", "a,b,c\n1,2,3\n", "4,5,6\"", ',', 0},
      {"short.csv", "a,b,c\n1,2,3\n", "4,5", ',', 2},
      {"openquote.csv", "a,b,c\n1,\"x\ny\",3\n", "4,5,\"ab", ',', 3},
  };
  const std::string dir = scratch.string();
  std::string program = "import pandas as pd\n";
  for (const cCase& c : cases) {
    const std::string text = std::string(c.rows) + c.tail;
    test::writeFile(scratch / c.name, text);
    test::writeFile(scratch / ("ref_" + std::string(c.name)), c.cutCells == 0 ? text : c.rows);
    program += "print('" + std::string(c.name) + "')\n"
               "for row in pd.read_csv('ref_" + c.name + "', sep='" + c.separator +
               "', header=None, dtype=str, keep_default_na=False).itertuples(index=False):\n"
               "    print('|'.join(('-' if x == '' else ('r:%g' % float(x)) if x.lstrip('-').replace('.', '', 1)"
               ".isdigit() else 's:' + x) for x in row).encode('unicode_escape').decode())\n";
  }
  cPandasRows pandas = readByPandas(dir, program);
  ASSERT_EQ(pandas.status, 0) << pandas.printed;
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.name);
    parser.setSeparator(c.separator == ',' ? csvParser::sep_comma : csvParser::sep_semicolon);
    EXPECT_EQ(parser.parseCsvFile(dir + "/" + c.name), c.cutCells == 0 ? 0 : 15);
    EXPECT_EQ(rows(parser.tempData()), pandas.files[c.name]);
    EXPECT_EQ(parser.mLastCutRowCells, c.cutCells);
  }
}

TEST_F(CsvParserTest, FilesReadMappedAndBlockWiseAlike) {
  const std::string text = "# a comment\nx,y\n1,2\n3,4\n5,6\n";
  test::writeFile(scratch / "t.csv", text);
  parser.setCommentChar('#');
  ASSERT_EQ(parser.parseCsvFile((scratch / "t.csv").string()), 0);
  const Rows mapped = rows(parser.tempData());
  cParserBaseFileIteratorHandler blocks;
  ASSERT_EQ(blocks.openBinaryFile((scratch / "t.csv").string(), 0), rc_ok);
  cCsvParserTempData table(logger);
  csvParser::cParser<cParserBaseFileIteratorHandler, cParserBaseFileIterator> lexer(table);
  lexer.setCommentChar('#');
  ASSERT_EQ(lexer.parseCsvFile(blocks), rc_ok);
  EXPECT_EQ(rows(table), mapped);
  EXPECT_EQ(mapped.size(), 5u);
  EXPECT_EQ(parser.parseCsvFile((scratch / "missing.csv").string()), 3);
}

TEST_F(CsvParserTest, ValidityCriteriaRefuseAMixedTable) {
  parser.setValidityCriteria(20, 0.7, 0.3);
  EXPECT_EQ(read("1,2\n3,4\n5,6\n", 1), 0);
  EXPECT_EQ(read("1,2\na,4\nb,6\nc,7\n", 1), 0);
  // No kind makes up half of the first column.
  parser.mFlagAllowComplex = true;
  EXPECT_EQ(read("1,2\na,4\n(1;2),6\n", 1), 3);
}

// Rows of plain numbers are passed over in bulk by the column analysis;
// the cells between them that are not still decide the kinds.
TEST_F(CsvParserTest, ColumnKindsSeeEveryCellAmongPlainRows) {
  std::string text;
  for (int r = 0; r < 300; ++r) {
    if (r == 100) text += "# a comment,x,y\n";
    text += std::to_string(r + 5) + "," + (r == 250 ? std::string("late") : std::to_string(r * 0.5)) + "," +
            (r == 200 ? std::string() : std::to_string(-r)) + "\n";
  }
  parser.setCommentChar('#');
  ASSERT_EQ(read(text, 1), 0);
  cCsvParserTempData& t = parser.tempData();
  t.analyzeColumnTypes();
  ASSERT_EQ(t.getNbOfCols(), 3u);
  EXPECT_EQ(t.mCols[0].mType, col_real);
  EXPECT_EQ(t.mCols[1].mType, col_string);
  EXPECT_EQ(t.mCols[2].mType, col_real);
  EXPECT_DOUBLE_EQ(t.mCols[2].mFillRatio, 299.0 / 300.0);
  EXPECT_DOUBLE_EQ(t.mCols[1].mFillRatio, 1.0);
}

TEST(CsvSeparatorTexts, NineChoicesAreOffered) {
  std::vector<std::string> texts;
  cCsvParser::getSeparatorTypeStringVector(texts);
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[0], "Automatic");
  EXPECT_EQ(texts[8], "Tab or Multiple Space");
  EXPECT_EQ(cCsvParser::getSeparatorTypeAsString(11), "Tab, Space or Comma");
  EXPECT_EQ(cCsvParser::getSeparatorTypeAsString(12), "");
}

}  // namespace
}  // namespace ox3
