/*
 * Checks the result code of cCsvFileComparison on small tables: 0 when they match, 3 when they
 * differ, 4 when either file does not exist. The fixture writes two texts to its scratch folder
 * and compares them by path; the missing-file test calls the comparison directly, since that
 * helper would create both files.
 */
#include "waveform/tables/cCsvFileComparison.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/tables/tablesTestSupport.h"

namespace ox3 {
namespace {

class CsvComparisonTest : public ::testing::Test {
 protected:
  test::oxTestTempDirectory scratch;

  // Overwrites the same two files on each call, so one test can run many pairs in a row.
  int compare(const std::string& a, const std::string& b) {
    test::writeFile(scratch / "a.csv", a);
    test::writeFile(scratch / "b.csv", b);
    cCsvFileComparison comparison;
    return comparison.compareFiles((scratch / "a.csv").string(), (scratch / "b.csv").string());
  }
};

TEST_F(CsvComparisonTest, CellByCell) {
  const std::string base = "t,v\n0,1.0\n1e-3,2.5\n";
  // Against 1.0, a difference of 1e-11 matches and 1e-6 does not; against 0, 1e-12 matches and
  // 1e-9 does not. Trailing blank lines, CRLF ends and 0.001 for 1e-3 are equal, but header case
  // counts.
  struct cCase {
    const char* other;
    int result;
  } cases[] = {
      {"t,v\n0,1.00000000001\n1e-3,2.5\n", 0},
      {"t,v\n0,1.000001\n1e-3,2.5\n", 3},
      {"t,v\n1e-12,1.0\n1e-3,2.5\n", 0},
      {"t,v\n1e-9,1.0\n1e-3,2.5\n", 3},
      {"t,v\n0,1.0\n1e-3,2.5\n\n\n", 0},
      {"t,v\n0,1.0\n1e-3,2.5\n3,4\n", 3},
      {"t,v\r\n0,1.00\r\n0.001,2.50\r\n", 0},
      {"T,v\n0,1.0\n1e-3,2.5\n", 3},
      {"t,v\n0,abc\n1e-3,2.5\n", 3},
  };
  for (const cCase& c : cases) EXPECT_EQ(compare(base, c.other), c.result) << c.other;
}

TEST_F(CsvComparisonTest, EmptyCellsMatchOnlyEmptyCells) {
  EXPECT_EQ(compare("a,,1\n,2,\n", "a,,1\n,2,\n"), 0);
  // An empty cell differs from a written zero, whichever file holds it.
  EXPECT_EQ(compare("a,,1\n", "a,0,1\n"), 3);
  EXPECT_EQ(compare("a,0,1\n", "a,,1\n"), 3);
  EXPECT_EQ(compare("1.5abc,\"x y\"\n", "1.5abc,\"x y\"\n"), 0);
}

// A file is the same table as itself whatever its cells hold: text beyond
// printable ASCII (units, names in UTF-8, control bytes) and numbers past
// the range of a double.
TEST_F(CsvComparisonTest, AFileMatchesItself) {
  const std::string tables[] = {
      "t (\xC2\xB5s),U (mV)\n0,1.5\n",
      "name,value\nR\xE9sistance,1\n\"x\xFA y\",2\n",
      "a,\x01" "b,c\n1,2,3\n",
      "x,y\n1e308,-1e308\n1e999,-1e999\n",
  };
  for (const std::string& table : tables) EXPECT_EQ(compare(table, table), 0) << table;
  EXPECT_EQ(compare("t (\xC2\xB5s)\n0\n", "t (ms)\n0\n"), 3);
  // Values beyond a double's range still differ by sign, and from a large finite value.
  EXPECT_EQ(compare("x\n1e999\n", "x\n-1e999\n"), 3);
  EXPECT_EQ(compare("x\n1e999\n", "x\n1e308\n"), 3);
}

TEST_F(CsvComparisonTest, MissingFiles) {
  test::writeFile(scratch / "a.csv", "1\n");
  cCsvFileComparison comparison;
  EXPECT_EQ(comparison.compareFiles((scratch / "a.csv").string(), (scratch / "no.csv").string()), 4);
  EXPECT_EQ(comparison.compareFiles((scratch / "no.csv").string(), (scratch / "a.csv").string()), 4);
}

}  // namespace
}  // namespace ox3
