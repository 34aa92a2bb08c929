#include "viewer/table/wxTreeGridData.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/viewer/table/tableTestSupport.h"
#include "waveform/gridexport/gridNumberText.h"

namespace ox3::test {
namespace {

// A pulse with fast edges: ngspice takes time steps far finer than six
// significant digits around each edge.
const char* const fineStepCircuit =
    "rc edges\n"
    "v1 in 0 pulse(0 1 1u 1n 1n 3u 7u)\n"
    "r1 in out 1k\n"
    "c1 out 0 1n\n"
    ".tran 10n 30u\n"
    ".end\n";

// numpy reads the exported CSV and ngspice's binary raw file, and prints:
// the number of CSV rows, the number of raw points, the number of times not
// above the one before in the CSV, and 1 when the CSV's times are exactly
// ngspice's.
std::vector<double> compareTimesWithNgspice(const std::string& csvPath, const std::string& rawPath) {
  return pythonNumbers(
      "import numpy as np\n"
      "csv = np.loadtxt('" + csvPath + "', delimiter=',', skiprows=1, ndmin=2)\n"
      "data = open('" + rawPath + "', 'rb').read()\n"
      "head, body = data.split(b'Binary:\\n', 1)\n"
      "lines = head.decode().splitlines()\n"
      "n = int([l for l in lines if l.startswith('No. Variables:')][0].split(':')[1])\n"
      "p = int([l for l in lines if l.startswith('No. Points:')][0].split(':')[1])\n"
      "raw = np.frombuffer(body[:8 * n * p], dtype='<f8').reshape(p, n)\n"
      "t = csv[:, 0]\n"
      "print(len(t), p, int(np.sum(np.diff(t) <= 0)), int(np.array_equal(t, raw[:, 0])))\n");
}

TEST_F(tableFixture, CsvTimesAtTheDefaultPrecisionReadBackAsNgspicesTimes) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* section = simulate(fineStepCircuit, "edges.raw");
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(add(section, 1));
  configuration.exportPrecision = 5;
  configuration.exportFileName = file("edges.csv");
  ASSERT_TRUE(table->exportFromDialog()) << rootSink.all();

  const auto result = compareTimesWithNgspice(file("edges.csv"), file("edges.raw"));
  ASSERT_EQ(result.size(), 4u);
  EXPECT_EQ(result[0], result[1]) << "one row per time point";
  EXPECT_EQ(result[2], 0) << "times strictly increasing";
  EXPECT_EQ(result[3], 1) << "times exactly ngspice's";

  // Times that read back at the chosen precision keep their short form.
  const std::string text = readBytes(file("edges.csv"));
  const size_t first = text.find('\n') + 1;
  EXPECT_EQ(text.substr(first, 12), "0,0\n1e-10,0\n") << text.substr(0, 200);
}

// numpy prints, per raw point, the time and '%.5g' of v(out) as the
// sheet's five digits should show it.
std::vector<std::string> ngspiceTimesAndFiveDigits(const std::string& rawPath) {
  const std::string lines = pythonOutput(
      "import numpy as np\n"
      "data = open('" + rawPath + "', 'rb').read()\n"
      "head, body = data.split(b'Binary:\\n', 1)\n"
      "lines = head.decode().splitlines()\n"
      "n = int([l for l in lines if l.startswith('No. Variables:')][0].split(':')[1])\n"
      "p = int([l for l in lines if l.startswith('No. Points:')][0].split(':')[1])\n"
      "raw = np.frombuffer(body[:8 * n * p], dtype='<f8').reshape(p, n)\n"
      "for t, v in zip(raw[:, 0], raw[:, 2]): print(repr(float(t)), '%.5g' % v)\n");
  std::vector<std::string> words;
  std::istringstream in(lines);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// On screen the time column shows each time point apart from the rows
// beside it, though ngspice's steps at the edges are far finer than the
// sheet's five digits; the voltage column keeps those five digits.
TEST_F(tableFixture, ShownTimesKeepNeighbouringStepsApartAndValuesKeepFiveDigits) {
  OX_SKIP_WITHOUT_NGSPICE();
  cCurvePlotDataSection* section = simulate(fineStepCircuit, "edges.raw");
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(add(section, 1));
  ASSERT_EQ(table->gridList.getPrecision(), 5u);
  const std::vector<std::string> expected = ngspiceTimesAndFiveDigits(file("edges.raw"));
  const unsigned rows = table->treeGridVirtualGetNumberOfRows();
  ASSERT_EQ(expected.size(), 2u * rows);

  unsigned widened = 0;
  std::string before;
  for (unsigned r = 0; r < rows; ++r) {
    const double time = std::stod(expected[2 * r]);
    const std::string shown = table->treeGridVirtualGetValue(0, r);
    EXPECT_NEAR(std::stod(shown), time, 5e-5 * std::fabs(time)) << "row " << r << ": " << shown;
    if (r > 0 && time != std::stod(expected[2 * r - 2])) {
      EXPECT_NE(shown, before) << "rows " << r - 1 << " and " << r << " show one time";
    }
    if (shown != gridNumberText::realText(time, 5, false)) ++widened;
    EXPECT_EQ(table->treeGridVirtualGetValue(1, r), expected[2 * r + 1]) << "row " << r;
    before = shown;
  }
  EXPECT_GT(widened, 0u) << "the edges' steps need more than five digits";
}

}  // namespace
}  // namespace ox3::test
