// A table file that another program cuts while it is read, under the
// mapping the reader walks: the read ends at the cut as at any control
// byte, with the rows before it as pandas reads the same prefix, and the
// answer of a read that stopped early (15 past two thirds of the text, 3
// before), in the read on one thread and in blocks, on tmpfs and on disk.

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/tables/tablesTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/tables/cCsvParser.h"

namespace ox3::csvCutWhileReadTest {

using Rows = std::vector<std::string>;

constexpr unsigned kColumns = 6;
constexpr unsigned kBlockThreads = 4;

// A folder on tmpfs, taken away with its files.
class cTmpfsFolder {
 public:
  cTmpfsFolder() {
    std::string pattern = "/dev/shm/oxcsvcutXXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~cTmpfsFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  cTmpfsFolder(const cTmpfsFolder&) = delete;
  cTmpfsFolder& operator=(const cTmpfsFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A header row and rows of reals of differing lengths, many pages of them.
std::string tableText(unsigned rows) {
  std::string text = "time,a,b,c,d,e\n";
  char cell[32];
  for (unsigned r = 0; r < rows; ++r) {
    std::snprintf(cell, sizeof cell, "%u.%03u", r / 1000, r % 1000);
    text += cell;
    for (unsigned c = 1; c < kColumns; ++c) {
      std::snprintf(cell, sizeof cell, ",%.*f", static_cast<int>(1 + (r + c) % 5), (r * 7 + c * 13) % 997 / 9.0);
      text += cell;
    }
    text += '\n';
  }
  return text;
}

// A cell as "r:<value>", "s:<text>" or "-", as the pandas program prints it.
std::string describe(const cCsvParserTempDataEntry& e) {
  std::ostringstream out;
  if (e.mType == csvParserTempData::col_real) {
    out << "r:" << e.mReal;
  } else if (e.mType == csvParserTempData::col_string) {
    out << "s:" << e.mText;
  } else {
    out << "-";
  }
  return out.str();
}

Rows rowsOf(const cCsvParserTempData& t) {
  Rows out;
  for (unsigned r = 0; r < t.getNbOfRows(); ++r) {
    std::string line;
    for (unsigned c = 0; c < t.getNbOfCols(); ++c) line += (c > 0 ? "|" : "") + describe(t.getDataEntry(r, c));
    out.push_back(line);
  }
  return out;
}

// The rows pandas reads of each named file, cells printed as describe does.
std::map<std::string, Rows> rowsByPandas(const std::filesystem::path& dir, const std::vector<std::string>& names) {
  std::string program = "import pandas as pd\n"
                        "def cell(x):\n"
                        "    if not isinstance(x, str) or x == '': return '-'\n"
                        "    try: return 'r:%g' % float(x)\n"
                        "    except ValueError: return 's:' + x\n";
  for (const std::string& name : names)
    program += "print('file " + name + "')\n"
               "for row in pd.read_csv('" + (dir / name).string() +
               "', header=None, dtype=str, keep_default_na=False).itertuples(index=False):\n"
               "    print('|'.join(cell(x) for x in row))\n";
  int status = -1;
  std::istringstream lines(test::runPython(dir, program, &status));
  std::map<std::string, Rows> rows;
  std::string file;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("file ", 0) == 0) {
      file = line.substr(5);
    } else {
      rows[file].push_back(line);
    }
  }
  EXPECT_EQ(status, 0);
  return rows;
}

// The values pandas reads of the named file, column after column.
std::vector<double> valuesByPandas(const std::filesystem::path& dir, const std::string& name) {
  int status = -1;
  std::istringstream lines(test::runPython(dir, "import pandas as pd\n"
                                                "for x in pd.read_csv('" + (dir / name).string() +
                                                    "', float_precision='round_trip', usecols=range(6))"
                                                    ".to_numpy().T.ravel(): print(repr(float(x)))\n",
                                           &status));
  EXPECT_EQ(status, 0);
  std::vector<double> values;
  for (std::string line; std::getline(lines, line);) values.push_back(std::strtod(line.c_str(), nullptr));
  return values;
}

// The answer of a read that stopped at `at` of a text of `size` bytes.
int stoppedReadAnswer(size_t at, size_t size) { return 3 * at > 2 * size ? 15 : 3; }

// Cuts of a table inside a row and at a row's end.
struct cCut {
  const char* name;
  double share;   // of the text before the cut
  bool atRowEnd;  // moved on to the next row's start
};
constexpr cCut kCuts[] = {{"header", 0.0001, false}, {"tenth", 0.1, false},   {"half", 0.5, false},
                          {"rowend40", 0.4, true},   {"rowend80", 0.8, true}, {"nearend", 0.97, false}};

size_t cutOffset(const std::string& text, const cCut& cut) {
  size_t at = static_cast<size_t>(static_cast<double>(text.size()) * cut.share);
  if (cut.atRowEnd) at = text.find('\n', at) + 1;
  return at;
}

// What a reader keeps of the text cut at `at`: its whole rows.
std::string wholeRowsBefore(const std::string& text, size_t at) { return text.substr(0, text.rfind('\n', at - 1) + 1); }

class CsvCutWhileReadTest : public ::testing::Test {
 protected:
  // The folders on disk and on tmpfs.
  std::vector<std::filesystem::path> folders() const { return {disk.path(), tmpfs.path()}; }

  test::oxTestTempDirectory disk{"oxcsvcut"};
  cTmpfsFolder tmpfs;
  const std::string text = tableText(30000);
};

// The file mapped, then cut, then lexed through its mapping: every page
// past the cut faults under the read, which keeps the whole rows before
// the cut (15) or fails (3).
TEST_F(CsvCutWhileReadTest, ACutUnderTheMappingEndsTheReadThereInBothReads) {
  ASSERT_FALSE(tmpfs.path().empty());
  std::vector<std::string> references;
  for (const std::filesystem::path& dir : folders())
    for (const cCut& cut : kCuts) {
      const std::string name = std::string("ref_") + cut.name + ".csv";
      test::writeFile(dir / name, wholeRowsBefore(text, cutOffset(text, cut)));
      if (dir == disk.path()) references.push_back(name);
    }
  const std::map<std::string, Rows> byPandas = rowsByPandas(disk.path(), references);
  cOxLogger logger;
  for (const std::filesystem::path& dir : folders())
    for (const cCut& cut : kCuts)
      for (const bool blocks : {false, true}) {
        const size_t at = cutOffset(text, cut);
        SCOPED_TRACE(dir.string() + " " + cut.name + (blocks ? " in blocks" : " on one thread"));
        const std::string path = (dir / "table.csv").string();
        test::writeFile(path, text);
        auto mapped = std::make_shared<cParserBaseMappedIteratorHandler>();
        ASSERT_EQ(mapped->openFile(path), rc_ok);
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(at)), 0);
        cCsvParserTempData table(logger);
        table.mEntries.setSource(mapped->memoryFile.data, mapped->memoryFile.size, mapped);
        csvParser::cParser<cParserBaseMappedIteratorHandler, cParserBaseMappedIterator> lexer(table);
        lexer.setSeparator(csvParser::sep_comma);
        lexer.mBlockReadFrom = blocks ? 1 : std::numeric_limits<uint64_t>::max();
        lexer.mReadThreads = kBlockThreads;
        const returnCode answer = lexer.parseCsvFile(*mapped);
        EXPECT_TRUE(answer == rc_partly_parsed || answer == rc_failed) << answer;
        // Only the cut into the header leaves the read in the file's first page.
        EXPECT_EQ(mapped->memoryFile.checkCut(), at >= static_cast<size_t>(::sysconf(_SC_PAGESIZE))) << at;
        if (answer == rc_partly_parsed) {
          EXPECT_EQ(rowsOf(table), byPandas.at(std::string("ref_") + cut.name + ".csv"));
        }
      }
}

// A logger that cuts the file when the table warns of the row with a cell
// too many, in the middle of the read on one thread.
class cCuttingSink : public test::oxTestLoggerSink {
 public:
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    oxTestLoggerSink::loggerCallBackVirtualLogMessage(level, text);
    if (!path.empty() && text.find("exceeds the number of defined columns") != std::string::npos) {
      EXPECT_EQ(::truncate(path.c_str(), static_cast<off_t>(cutTo)), 0);
      path.clear();
    }
  }
  std::string path;
  size_t cutTo = 0;
};

// The text with a seventh cell in the row after `row`: the table warns of
// it as its read passes there, and leaves it out.
std::string withSurplusCellAfterRow(const std::string& text, size_t row) {
  size_t at = 0;
  for (size_t r = 0; r <= row; ++r) at = text.find('\n', at) + 1;
  const size_t end = text.find('\n', at);
  return text.substr(0, end) + ",9" + text.substr(end);
}

// The table reader and the parse driver, the file cut while they read it:
// open and reload answer by the rule of a read that stopped, with the
// line of the cut and the driver's line of the partial read, and keep the
// rows before the cut.
TEST_F(CsvCutWhileReadTest, OpenAndReloadOfATableCutWhileReadSayWhereItEnded) {
  const std::string written = withSurplusCellAfterRow(text, 5);
  const std::filesystem::path dir = tmpfs.path();
  ASSERT_FALSE(dir.empty());
  // The driver's table reader lays out the header as names, not a row.
  const std::string path = (dir / "run.csv").string();
  struct cCase {
    bool reload;
    const cCut& cut;
    const char* line;  // of the driver, after the file's name
  };
  const cCase cases[] = {{false, kCuts[5], " was parsed only partially ."},
                         {true, kCuts[4], " was only partially updated."},
                         {true, kCuts[2], " could not be updated."}};
  for (const cCase& c : cases) {
    SCOPED_TRACE(std::string(c.cut.name) + (c.reload ? " reload" : " open"));
    const size_t at = cutOffset(written, c.cut);
    test::writeFile(path, written);
    cCurvePlotDataFile file;
    cCurvePlotParser parser;
    cCuttingSink sink;
    parser.setLoggerCallBack(&sink);
    if (c.reload) {
      ASSERT_EQ(parser.parse(file, path, curvePlotParser::by_extension), rc_ok) << sink.all();
    }
    sink.messages.clear();
    sink.path = path;
    sink.cutTo = at;
    std::vector<cFileDbSupport*> affected;
    const returnCode answer = c.reload ? parser.reloadFile(file, path, "", affected)
                                       : parser.parse(file, path, curvePlotParser::by_extension);
    ASSERT_TRUE(sink.path.empty()) << "the read never warned of the surplus cell";
    const bool partial = stoppedReadAnswer(at, written.size()) == 15;
    EXPECT_EQ(answer, partial ? rc_partly_parsed : rc_failed) << sink.all();
    EXPECT_EQ(sink.count("The csv file \"" + path + "\"" + c.line), 1) << sink.all();
    // The whole rows of values before the cut, and the row it splits as far as it goes.
    const std::string whole = wholeRowsBefore(written, at);
    const auto wholeRows = static_cast<size_t>(std::count(whole.begin(), whole.end(), '\n')) - 1;
    const std::string said = "The file \"" + path + "\" was cut to " + std::to_string(at) + " of " +
                             std::to_string(written.size()) + " bytes while it was read: ";
    size_t rows = 0;
    int lines = 0;
    for (const auto& [level, line] : sink.messages) {
      if (line.rfind(said, 0) != 0) continue;
      ++lines;
      rows = std::stoul(line.substr(said.size()));
      EXPECT_EQ(line, said + std::to_string(rows) + " rows read up to the cut.");
    }
    EXPECT_EQ(lines, 1) << sink.all();
    EXPECT_TRUE(rows == wholeRows || rows == wholeRows + 1) << rows << " of " << wholeRows;
    if (!partial) continue;
    const cCurvePlotDataSection& s = *file.getDataSectionFromIndex(0);
    ASSERT_EQ(s.mVariables.size(), kColumns - 1);
    ASSERT_EQ(s.mSweepVariables.at(0).size(), rows);
    test::writeFile(dir / "whole.csv", whole);
    const std::vector<double> reference = valuesByPandas(dir, "whole.csv");
    ASSERT_EQ(reference.size(), wholeRows * kColumns);
    for (size_t r = 0; r < wholeRows; ++r) {
      ASSERT_EQ(s.mSweepVariables[0].doubleValues()[r], reference[r]) << r;
      for (size_t v = 0; v + 1 < kColumns; ++v)
        ASSERT_EQ(s.mVariables[v].doubleValues()[r], reference[(v + 1) * wholeRows + r]) << r << " " << v;
    }
  }
}

}  // namespace ox3::csvCutWhileReadTest
