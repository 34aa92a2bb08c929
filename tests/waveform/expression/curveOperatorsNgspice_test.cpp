// The calculator on curves that ngspice wrote: an RC low pass in an AC
// sweep and a transient run, read through the file access layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/expression/expressionTestSupport.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/exporter/cCurveFileExporter.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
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
    const test::cCurveValues values = test::cCurveBuilder::valuesOf(*result->getCurvePtr());
    x = values.x;
    complex = values.complex;
    for (size_t k = 0; k < values.y.size(); ++k) {
      if (!complex || k % 2 == 0) {
        y.push_back(values.y[k]);
      } else {
        EXPECT_EQ(values.y[k], 0.0) << text;
      }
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
  EXPECT_FALSE(complex);  // decibels of a complex curve are a real curve
  ASSERT_EQ(gain.size(), plot.points);
  EXPECT_EQ(x, frequency);
  evaluate("angle(vout/vin)", x, angle, complex);
  EXPECT_FALSE(complex);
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

// One circuit run twice with different steps: the output of the first run
// and the input of the second meet on the merged time axis, against
// np.interp of each on the decoded values.
TEST_F(cCurveOperatorsNgspiceTest, RunsWithDifferentStepsMeetOnTheMergedTimeAxis) {
  struct cRun {
    const char* step;
    const char* raw;
    const char* node;
    const char* name;
  };
  std::vector<std::vector<double>> t, v;
  for (const cRun& run : {cRun{"10u", "a.raw", "v(out)", "c1"}, cRun{"7u", "b.raw", "v(in)", "c2"}}) {
    const std::string circuit =
        std::string("rc tran\nv1 in 0 sin(0 1 1k)\nr1 in out 1k\nc1 out 0 0.1u\n.tran ") + run.step + " 2m\n.end\n";
    ASSERT_TRUE(test::runNgspice(dir, circuit, run.raw, false));
    const std::vector<test::rawPlot> plots = test::decodeBinaryRaw(test::readBytes((dir / run.raw).string()));
    ASSERT_EQ(plots.size(), 1u);
    t.push_back(plots[0].values[0]);
    v.push_back(plots[0].values[index(plots[0], run.node)]);
    cCurvePlotParser parser;
    parser.setLoggerCallBack(&sink);
    ASSERT_EQ(parser.parse(dataFile, (dir / run.raw).string(), curvePlotParser::by_extension), rc_ok);
    cCurvePlotDataSection& section = dataFile.sections.back();
    const unsigned i = section.findVariableIndex(run.node);
    ASSERT_LT(i, section.mVariables.size());
    evaluator.insertLoadedCurve(run.name, cPostProcessCurveDescription(&section, i));
  }
  ASSERT_NE(t[0].size(), t[1].size());
  const std::vector<double> numbers = test::pythonNumbers(
      "import numpy as np\n"
      "t1 = np.array(" + test::pythonList(t[0]) + "); v1 = np.array(" + test::pythonList(v[0]) + ")\n"
      "t2 = np.array(" + test::pythonList(t[1]) + "); v2 = np.array(" + test::pythonList(v[1]) + ")\n"
      "u = np.union1d(t1, t2); u = u[(u >= max(t1[0], t2[0])) & (u <= min(t1[-1], t2[-1]))]\n"
      "a = np.interp(u, t1, v1); b = np.interp(u, t2, v2)\n"
      "print(len(u))\n"
      "for w in (u, a - b, a < b): print(*[repr(float(k)) for k in w])\n");
  ASSERT_FALSE(numbers.empty());
  const size_t n = size_t(numbers[0]);
  ASSERT_EQ(numbers.size(), 1 + 3 * n);
  const std::vector<double> axis(numbers.begin() + 1, numbers.begin() + 1 + n);
  const std::vector<double> difference(numbers.begin() + 1 + n, numbers.begin() + 1 + 2 * n);
  const std::vector<double> less(numbers.begin() + 1 + 2 * n, numbers.end());
  EXPECT_GT(n, t[0].size() + t[1].size() / 2);

  std::vector<double> x, y;
  bool complex = true;
  evaluate("c1 - c2", x, y, complex);
  EXPECT_FALSE(complex);
  EXPECT_EQ(x, axis);
  ASSERT_EQ(y.size(), n);
  for (size_t i = 0; i < n; ++i) {
    // numpy divides before it multiplies: the last bits may differ.
    EXPECT_NEAR(y[i], difference[i], 1e-12) << x[i];
  }
  evaluate("c1 < c2", x, y, complex);
  EXPECT_EQ(x, axis);
  ASSERT_EQ(y.size(), n);
  size_t compared = 0;
  for (size_t i = 0; i < n; ++i) {
    if (std::fabs(difference[i]) < 1e-9) continue;
    EXPECT_EQ(y[i], less[i]) << x[i];
    ++compared;
  }
  // Only the points where both are all but equal are left out.
  EXPECT_GT(compared, n - 4);
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

// The values of the curve an expression names, real and imaginary parts in
// turn for a complex curve.
test::cCurveValues curveValuesOf(cWaveformExpressionEvaluator& evaluator, const std::string& text) {
  cWaveformExpressionParser parser;
  cWaveformExpression tree;
  EXPECT_TRUE(parser.parseString(text, tree));
  EXPECT_EQ(evaluator.topLevelEvaluate(tree, true), op_string) << text;
  const cPostProcessCurveDescription* result = evaluator.getResultCurvePtr(tree);
  if (result == nullptr || result->getCurvePtr() == nullptr) {
    ADD_FAILURE() << text << " names no curve: " << tree.getExpressionAsString();
    return {};
  }
  return test::cCurveValues(test::cCurveBuilder::valuesOf(*result->getCurvePtr()));
}

// The y type of the curve an expression names.
const cCurvePlotDataType* curveTypeOf(cWaveformExpressionEvaluator& evaluator, const std::string& text) {
  cWaveformExpressionParser parser;
  cWaveformExpression tree;
  EXPECT_TRUE(parser.parseString(text, tree));
  EXPECT_EQ(evaluator.topLevelEvaluate(tree, true), op_string) << text;
  const cPostProcessCurveDescription* result = evaluator.getResultCurvePtr(tree);
  return result != nullptr && result->getCurvePtr() != nullptr ? result->getCurvePtr()->type : nullptr;
}

void expectCloseValues(const std::vector<double>& actual, const std::vector<double>& expected, double tolerance,
                       const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  double scale = 1.0;
  for (double v : expected) scale = std::max(scale, std::fabs(v));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance * scale) << what << " " << i;
}

// derivative(c) of a real transient and a complex AC curve against
// np.gradient on the decoded values (the parabola through a point and its
// neighbours, the first difference at the ends), and fft(c) against
// np.fft.fft of np.interp at the calculator's sampling: as many points as
// the curve has, from its first x in steps of its span / (points + 1).
class cWholeCurveNgspiceTest : public cCurveOperatorsNgspiceTest {
 protected:
  void check(const char* circuit) {
    const test::rawPlot plot = simulateAndRead(circuit);
    ASSERT_GT(plot.points, 30u);
    std::vector<double> x, re, im;
    for (size_t p = 0; p < plot.points; ++p) x.push_back(plot.complex ? plot.values[0][2 * p] : plot.values[0][p]);
    const std::vector<double>& out = plot.values[index(plot, "v(out)")];
    const std::string prelude = "import numpy as np\nt = np.array(" + test::pythonList(x) + ")\nw = np.array(" +
                                test::pythonList(out) + ")\nv = w[0::2] + 1j * w[1::2] if " +
                                (plot.complex ? "True" : "False") + " else w\n";
    const std::vector<double> gradient = test::pythonNumbers(
        prelude + "g = np.gradient(v, t)\nfor k in g: print(repr(float(np.real(k))), repr(float(np.imag(k))))\n");
    ASSERT_EQ(gradient.size(), 2 * plot.points);
    for (size_t p = 0; p < plot.points; ++p) {
      re.push_back(gradient[2 * p]);
      im.push_back(gradient[2 * p + 1]);
    }
    const test::cCurveValues derivative = curveValuesOf(evaluator, "derivative(vout)");
    // Volts per second over time, volts per hertz over frequency: an axis
    // of its own, not the voltage's.
    const cCurvePlotDataType* slope = curveTypeOf(evaluator, "derivative(vout)");
    ASSERT_NE(slope, nullptr);
    EXPECT_EQ(slope->unit, plot.complex ? curvePlotDataType::undefined_unit : curvePlotDataType::volt_per_second);
    EXPECT_EQ(plot.complex ? slope->name : curvePlotDataType::unitToShortString(slope->unit),
              plot.complex ? "V/Hz" : "V/s");
    EXPECT_FALSE(curvePlotDataType::checkUnitsCompatible(curvePlotDataType::volt, slope->unit));
    EXPECT_EQ(derivative.x, x);
    EXPECT_EQ(derivative.complex, plot.complex);
    if (plot.complex) {
      std::vector<double> parts;
      for (size_t p = 0; p < plot.points; ++p) parts.insert(parts.end(), {re[p], im[p]});
      expectCloseValues(derivative.y, parts, 1e-12, "derivative of the AC curve");
    } else {
      expectCloseValues(derivative.y, re, 1e-12, "derivative of the transient curve");
      // The output's slope starts at 1 V / RC = 1000 V/s after the step.
      EXPECT_GT(*std::max_element(derivative.y.begin(), derivative.y.end()), 500.0);
    }
    if (plot.complex) return;

    const std::vector<double> spectrum = test::pythonNumbers(
        prelude +
        "n = len(t); d = (t[-1] - t[0]) / (n + 1); m = int((t[-1] - d - t[0]) / d)\n"
        "for k in np.fft.fft(np.interp(t[0] + np.arange(m) * d, t, v)): print(repr(k.real), repr(k.imag))\n"
        "f = np.fft.fftfreq(m, d); f[f < 0] += 1 / d\nfor k in f: print(repr(float(k)))\n");
    ASSERT_EQ(spectrum.size() % 3, 0u);
    const size_t bins = spectrum.size() / 3;
    const test::cCurveValues fft = curveValuesOf(evaluator, "fft(vout)");
    EXPECT_TRUE(fft.complex);
    expectCloseValues(fft.y, {spectrum.begin(), spectrum.begin() + 2 * bins}, 1e-9, "fft of the transient curve");
    expectCloseValues(fft.x, {spectrum.begin() + 2 * bins, spectrum.end()}, 1e-14, "bins of the transient curve");
    EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
  }
};

TEST_F(cWholeCurveNgspiceTest, OfATransientVoltage) { check(kTransientLowPass); }

// A 10 kHz sine over 300 us: the largest bin of |fft| below the middle is
// the one numpy finds, at its rfftfreq, 10 kHz within one bin.
TEST_F(cCurveOperatorsNgspiceTest, FundamentalOfATransientSitsAtItsFrequency) {
  const test::rawPlot plot = simulateAndRead(
      "rc tran\nv1 in 0 sin(0 1 10k)\nr1 in out 1k\nc1 out 0 10n\n.tran 0.1u 300u\n.end\n");
  ASSERT_GT(plot.points, 1000u);
  const std::vector<double> peak = test::pythonNumbers(
      "import numpy as np\nt = np.array(" + test::pythonList(plot.values[0]) + ")\nv = np.array(" +
      test::pythonList(plot.values[index(plot, "v(in)")]) + ")\n"
      "n = len(t); d = (t[-1] - t[0]) / (n + 1); m = int((t[-1] - d - t[0]) / d)\n"
      "a = np.abs(np.fft.rfft(np.interp(t[0] + np.arange(m) * d, t, v)))\nk = int(np.argmax(a))\n"
      "print(k, repr(float(np.fft.rfftfreq(m, d)[k])), repr(float(a[k])))\n");
  ASSERT_EQ(peak.size(), 3u);
  const test::cCurveValues fft = curveValuesOf(evaluator, "mag(fft(vin))");
  const size_t k = size_t(peak[0]);
  ASSERT_GT(fft.x.size(), 2 * k);
  size_t largest = 0;
  for (size_t i = 0; i < fft.x.size() / 2; ++i) {
    if (fft.y[fft.complex ? 2 * i : i] > fft.y[fft.complex ? 2 * largest : largest]) largest = i;
  }
  EXPECT_EQ(largest, k);
  EXPECT_NEAR(fft.x[k], peak[1], 1e-9 * peak[1]);
  EXPECT_NEAR(fft.x[k], 10e3, 10e3 / 3);
  EXPECT_NEAR(fft.y[fft.complex ? 2 * k : k], peak[2], 1e-9 * peak[2]);
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}
TEST_F(cWholeCurveNgspiceTest, OfAnAcVoltage) { check(kAcLowPass); }

// spectrum = mag(fft(vin)) of a transient exported as CSV, complex curves
// split or not: pandas reads the bins and one column of magnitudes,
// numpy's |fft| of the samples resampled as the calculator does.
TEST_F(cCurveOperatorsNgspiceTest, TheMagnitudeOfASpectrumIsExportedAsOneRealColumn) {
  const test::rawPlot plot = simulateAndRead(kTransientLowPass);
  ASSERT_GT(plot.points, 30u);
  cWaveformExpressionParser parser;
  cWaveformExpression tree;
  ASSERT_TRUE(parser.parseString("spectrum = mag(fft(vin))", tree));
  evaluator.topLevelEvaluate(tree, true);
  cCurvePlotDataSection& defined = *evaluator.getTargetSection();
  const unsigned spectrum = defined.findVariableIndex("spectrum");
  ASSERT_LT(spectrum, defined.mVariables.size());
  const cPostProcessCurveDescription magnitude(&defined, spectrum);
  EXPECT_FALSE(magnitude.checkCurveIsComplex());
  for (const bool split : {true, false}) {
    SCOPED_TRACE(split ? "split" : "whole");
    const std::string file = (dir / (split ? "split.csv" : "whole.csv")).string();
    cCurveFileExporterCommonOptions options;
    options.setLoggerCallBack(&sink);
    options.curveDescriptions = {magnitude};
    options.flagSplitComplexCurves = split;
    options.precision = 15;
    options.exportFormat = curveFileExporterCommon::export_csv;
    options.exportFileName = file;
    cCurveFileExporter exporter;
    ASSERT_EQ(exporter.exportCurves(dataFile, options), rc_ok);
    const std::vector<double> numbers = test::pythonNumbers(
        "import numpy as np, pandas as pd\nt = np.array(" + test::pythonList(plot.values[0]) + ")\nv = np.array(" +
        test::pythonList(plot.values[index(plot, "v(in)")]) + ")\n"
        "n = len(t); d = (t[-1] - t[0]) / (n + 1); m = int((t[-1] - d - t[0]) / d)\n"
        "a = np.abs(np.fft.fft(np.interp(t[0] + np.arange(m) * d, t, v)))\n"
        "f = np.fft.fftfreq(m, d); f[f < 0] += 1 / d\nc = pd.read_csv('" + file + "')\n"
        "print(len(c.columns), len(c), m)\n"
        "for w in (c.iloc[:, 0], c.iloc[:, -1], f, a): print(*[repr(float(k)) for k in w])\n");
    ASSERT_GE(numbers.size(), 3u);
    const size_t columns = size_t(numbers[0]), rows = size_t(numbers[1]), bins = size_t(numbers[2]);
    EXPECT_EQ(columns, 2u) << "the bins and one column of magnitudes";
    ASSERT_EQ(rows, bins);
    ASSERT_EQ(numbers.size(), 3 + 4 * bins);
    auto part = [&](size_t k) {
      return std::vector<double>(numbers.begin() + 3 + k * bins, numbers.begin() + 3 + (k + 1) * bins);
    };
    expectCloseValues(part(0), part(2), 1e-13, "bins read back");
    expectCloseValues(part(1), part(3), 1e-12, "magnitudes read back");
  }
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

}  // namespace curveOperatorsNgspiceTest
}  // namespace ox3
