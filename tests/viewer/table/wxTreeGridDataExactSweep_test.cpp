#include "viewer/table/wxTreeGridData.h"

#include "tests/viewer/table/tableTestSupport.h"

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

}  // namespace
}  // namespace ox3::test
