// The work of reading a table grows with the table, whatever its layout.
// Work is counted as oxTestWorkCount does: eight times the rows may cost
// about eight times the work, never the square of it (at these sizes a
// square shows as a ratio past twelve).

#include <gtest/gtest.h>

#include <string>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/support/oxTestWorkCount.h"
#include "tests/waveform/tables/tablesTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// More distinct texts than an enumeration holds: every text column becomes
// a column of texts stored one after another.
std::string labelledRows(int rows) {
  std::string text = "x,a,b,c,d,e,f,g,h\n";
  for (int k = 0; k < rows; ++k) {
    text += std::to_string(k);
    for (char c = 'a'; c <= 'h'; ++c) text += std::string(",") + c + std::to_string(k);
    text += "\n";
  }
  return text;
}

TEST(TabulatedDataWorkTest, TextColumnsCostInProportionToTheirRows) {
  oxTestWorkCount counter;
  oxTestTempDirectory dir{"tabulatedwork"};
  uint64_t work[2] = {};
  for (int i = 0; i < 2; ++i) {
    const std::string path = (dir / (std::to_string(i) + ".csv")).string();
    writeFile(path, labelledRows(i == 0 ? 400 : 3200));
    returnCode result = rc_failed;
    work[i] = counter.of([&] {
      cCurvePlotDataFile file;
      cCurvePlotParser parser;
      result = parser.parse(file, path, curvePlotParser::by_extension);
    });
    ASSERT_EQ(result, rc_ok);
  }
  EXPECT_LT(static_cast<double>(work[1]) / static_cast<double>(work[0]), 12.0) << work[0] << " and " << work[1];
}

// A value-change dump is no table: its declarations and changes would
// read as rows of text. Every reader declines it and the driver says so.
TEST(TabulatedDataWorkTest, ValueChangeDumpIsReadByNoReader) {
  oxTestTempDirectory dir{"tabulatedvcd"};
  std::string text = "$date today $end\n$timescale 1ns $end\n$scope module top $end\n$var wire 1 ! clk $end\n"
                     "$upscope $end\n$enddefinitions $end\n$dumpvars\n0!\n$end\n";
  for (int t = 1; t < 50; ++t) text += "#" + std::to_string(10 * t) + "\n" + (t % 2 ? "1!" : "0!") + "\n";
  const std::string path = (dir / "clock.vcd").string();
  writeFile(path, text);
  oxTestLoggerSink sink;
  cCurvePlotDataFile file;
  cCurvePlotParser parser;
  parser.setLoggerCallBack(&sink);
  EXPECT_EQ(parser.parse(file, path, curvePlotParser::by_extension), rc_failed);
  EXPECT_EQ(file.sectionCount, 0u);
  EXPECT_TRUE(sink.has(3, "Failed to parse the file \"" + path +
                          "\": tried as raw, PWF, HTML and table; found a VCD file: this viewer reads no VCD."))
      << sink.all();
  parser.setLoggerCallBack(nullptr);
}

}  // namespace
