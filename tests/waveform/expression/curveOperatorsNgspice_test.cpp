// The calculator on curves that ngspice wrote: an RC low pass in an AC
// sweep and a transient run, read through the file access layer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/expression/expressionTestSupport.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {
namespace curveOperatorsNgspiceTest {

using namespace baseExpression;

const char* const kAcLowPass =
    "rc ac\nv1 in 0 dc 0 ac 1\nr1 in out 1k\nc1 out 0 1u\n.ac dec 10 10 100k\n.end\n";
const char* const kTransientLowPass =
    "rc tran\nv1 in 0 dc 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n.tran 10u 1m\n.end\n";

class cCurveOperatorsNgspiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)";
    ASSERT_TRUE(dir.ok());
    evaluator.setLoggerCallBack(&sink);
    evaluator.initStd();
    evaluator.setDataFile(&dataFile);
    evaluator.setTargetSection(dataFile.addDataSection("calculator", ""));
  }

  // Simulates the circuit, decodes the raw file on its own and reads it
  // into the data model; v(in) and v(out) become vin and vout.
  test::rawPlot simulateAndRead(const char* circuit) {
    EXPECT_TRUE(test::runNgspice(dir, circuit, "out.raw", false));
    const std::vector<test::rawPlot> plots = test::decodeBinaryRaw(test::readBytes((dir / "out.raw").string()));
    EXPECT_EQ(plots.size(), 1u);
    cCurvePlotParser parser;
    parser.setLoggerCallBack(&sink);
    EXPECT_EQ(parser.parse(dataFile, (dir / "out.raw").string(), curvePlotParser::by_extension), rc_ok);
    for (cCurvePlotDataSection& section : dataFile.sections) {
      for (const char* name : {"v(in)", "v(out)"}) {
        const unsigned i = section.findVariableIndex(name);
        if (i < section.mVariables.size()) {
          evaluator.insertLoadedCurve(std::string(name) == "v(in)" ? "vin" : "vout",
                                      cPostProcessCurveDescription(&section, i));
        }
      }
    }
    return plots.empty() ? test::rawPlot() : plots[0];
  }

  // The x values and real parts of the curve an expression names.
  void evaluate(const std::string& text, std::vector<double>& x, std::vector<double>& y, bool& complex) {
    cWaveformExpressionParser parser;
    cWaveformExpression tree;
    ASSERT_TRUE(parser.parseString(text, tree));
    ASSERT_EQ(evaluator.topLevelEvaluate(tree, true), op_string) << text;
    const cPostProcessCurveDescription* result = evaluator.getResultCurvePtr(tree);
    ASSERT_NE(result, nullptr) << text << " => " << tree.getExpressionAsString();
    x.clear();
    y.clear();
    cCurvePoints points;
    ASSERT_TRUE(cPostProcessCurveDescriptionUser::readPoints(*result, points));
    x = points.x;
    y = points.re;
    complex = points.complex;
    if (complex) {
      for (double im : points.im) EXPECT_EQ(im, 0.0) << text;
    }
  }

  int index(const test::rawPlot& plot, const std::string& name) {
    for (size_t i = 0; i < plot.names.size(); ++i) {
      if (plot.names[i] == name) return int(i);
    }
    ADD_FAILURE() << name << " is not in the raw file";
    return 0;
  }

  test::oxTestTempDirectory dir{"oxcurveops"};
  test::cExpressionErrorCollector sink;
  cCurvePlotDataFile dataFile;
  cWaveformExpressionEvaluator evaluator;
};

TEST_F(cCurveOperatorsNgspiceTest, GainAndPhaseOfTheLowPassFollowItsTransferFunction) {
  const test::rawPlot plot = simulateAndRead(kAcLowPass);
  ASSERT_GT(plot.points, 30u);
  ASSERT_TRUE(plot.complex);
  std::vector<double> frequency, in, out;
  for (size_t p = 0; p < plot.points; ++p) frequency.push_back(plot.values[0][2 * p]);
  for (double v : plot.values[index(plot, "v(in)")]) in.push_back(v);
  for (double v : plot.values[index(plot, "v(out)")]) out.push_back(v);
  // Theory, 1 / (1 + j 2 pi f R C), and the same expressions on the decoded
  // values, both from Python.
  const std::string prelude =
      "f = " + test::pythonList(frequency) + "\nvi = " + test::pythonList(in) + "\nvo = " + test::pythonList(out) +
      "\nh = [1 / (1 + 2j * math.pi * x * 1e3 * 1e-6) for x in f]\n"
      "q = [complex(vo[2*k], vo[2*k+1]) / complex(vi[2*k], vi[2*k+1]) for k in range(len(f))]\n";
  const std::vector<std::vector<double>> expected = test::pythonValueLists(
      prelude,
      {"[20 * math.log10(abs(v)) for v in h]", "[math.degrees(cmath.phase(v)) for v in h]",
       "[20 * math.log10(abs(v)) for v in q]", "[math.degrees(cmath.phase(v)) for v in q]"},
      {false, false, false, false});
  ASSERT_EQ(expected.size(), 4u);

  std::vector<double> x, gain, angle;
  bool complex = false;
  evaluate("db(vout/vin)", x, gain, complex);
  EXPECT_TRUE(complex);  // a complex curve stays complex, its imaginary parts 0
  ASSERT_EQ(gain.size(), plot.points);
  EXPECT_EQ(x, frequency);
  evaluate("angle(vout/vin)", x, angle, complex);
  ASSERT_EQ(angle.size(), plot.points);
  for (size_t p = 0; p < plot.points; ++p) {
    EXPECT_NEAR(gain[p], expected[0][p], 1e-6) << frequency[p];
    EXPECT_NEAR(angle[p], expected[1][p], 1e-6) << frequency[p];
    EXPECT_NEAR(gain[p], expected[2][p], 1e-12) << frequency[p];
    EXPECT_NEAR(angle[p], expected[3][p], 1e-12) << frequency[p];
  }
  // From nearly 0 dB below the corner at 159 Hz to about -56 dB at 100 kHz.
  EXPECT_GT(gain.front(), -0.02);
  EXPECT_LT(gain.back(), -55);
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

// v(in) - v(out) against numpy on the decoded values.
TEST_F(cCurveOperatorsNgspiceTest, DifferenceOfTransientVoltages) {
  const test::rawPlot plot = simulateAndRead(kTransientLowPass);
  ASSERT_GT(plot.points, 50u);
  const std::vector<double>& in = plot.values[index(plot, "v(in)")];
  const std::vector<double>& out = plot.values[index(plot, "v(out)")];
  const std::vector<double> expected = test::pythonNumbers(
      "import numpy as np\n"
      "d = np.array(" + test::pythonList(in) + ") - np.array(" + test::pythonList(out) + ")\n"
      "for v in d: print(repr(float(v)))\n");
  std::vector<double> x, y;
  bool complex = true;
  evaluate("vin - vout", x, y, complex);
  EXPECT_FALSE(complex);
  EXPECT_EQ(x, plot.values[0]);
  EXPECT_EQ(y, expected);
  // After one time constant the capacitor lags the step by about 1/e.
  ASSERT_FALSE(y.empty());
  EXPECT_NEAR(y.back(), 1 / M_E, 0.01);
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

}  // namespace curveOperatorsNgspiceTest
}  // namespace ox3
