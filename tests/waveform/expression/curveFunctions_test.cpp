// The calculator's functions on curves of every element type built through
// the data model: one-operand functions, polynomials and tables, the
// moving average, the Fourier transform of a curve, the estimates of a
// curve and its reduction to an interval. References from numpy and libm.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/waveform/expression/expressionTestSupport.h"
#include "tests/waveform/postprocess/curveNumbersTestSupport.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"

namespace ox3 {
namespace curveFunctionsTest {

using namespace baseExpression;
using test::closeValues;
using test::sameValues;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct cFunctionResult {
  int kind = 0;
  std::string printed;
  std::vector<double> x;
  std::vector<double> y;
  bool complex = false;
};

class cCurveFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    evaluator.setLoggerCallBack(&sink);
    evaluator.initStd();
    evaluator.setDataFile(&curves.file);
    evaluator.setTargetSection(curves.file.addDataSection("target", ""));
    for (int k = 0; k < 24; ++k) {
      kX.push_back(0.25 * k);
      kY.push_back(std::sin(0.7 * k) + 0.05 * k * k);
    }
    load("c", curves.addXY("c", 30, kX, kY));
    load("f", curves.addXY("f", 29, {0, 1, 2, 3}, {0.1, -0.7, 2.3, 1}));
    load("z", curves.addXY("z", 32, {0, 1, 2}, {3, 4, -1, 0.5, 0.25, -2}));
    // A sweep matrix (a slowest, b fastest) and its cut at b = 2.
    curves.addSweep("a", 18, {10, 20, 30});
    curves.addSweep("b", 18, {1, 2, 3});
    cPostProcessCurveDescription cut = curves.handle(curves.addDense("m", 18, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    cut.initForSweepMatrix({1, 0}, {0, 2});
    evaluator.insertLoadedCurve("m", cut);
  }
  void load(const std::string& name, unsigned index) { evaluator.insertLoadedCurve(name, curves.handle(index)); }

  cFunctionResult result(cWaveformExpression& tree, int kind) {
    cFunctionResult out;
    out.kind = kind;
    out.printed = tree.getExpressionAsString();
    if (const cPostProcessCurveDescription* curve = evaluator.getResultCurvePtr(tree)) {
      const test::cCurveValues values = test::cCurveBuilder::valuesOf(*curve->getCurvePtr());
      out.x = values.x;
      out.y = values.y;
      out.complex = values.complex;
    }
    return out;
  }
  cFunctionResult run(const std::string& text) {
    cWaveformExpressionParser parser;
    cWaveformExpression tree;
    EXPECT_TRUE(parser.parseString(text, tree)) << text;
    const int kind = evaluator.topLevelEvaluate(tree, true);
    return result(tree, kind);
  }
  // An estimate node (kinds 141 to 144, which have no name) over a curve.
  cFunctionResult estimate(int op, const std::string& curve, const std::vector<double>& numbers = {}) {
    cWaveformExpression tree(op, cWaveformExpression(curve));
    tree.operands()[0].setOperator(op_string);
    for (double v : numbers) tree.operands().push_back(cWaveformExpression(v));
    const int kind = evaluator.topLevelEvaluate(tree, true);
    return result(tree, kind);
  }
  size_t temporaries() { return evaluator.getTemporarySection().mVariables.size(); }

  std::vector<double> kX, kY;
  test::cExpressionErrorCollector sink;
  test::cCurveBuilder curves;
  cWaveformExpressionEvaluator evaluator;
};

TEST_F(cCurveFunctionsTest, FunctionsOfEveryElementType) {
  // Single precision through libm's sinf; complex through the complex rule,
  // whose decibels are real.
  const std::vector<double> expected = test::pythonValues(
      "import ctypes, math, numpy as np\n"
      "sinf = ctypes.CDLL('libm.so.6').sinf\nsinf.restype = ctypes.c_float\nsinf.argtypes = [ctypes.c_float]\n"
      "for v in (0.1, -0.7, 2.3, 1): print(repr(float(sinf(float(np.float32(v))))))\n"
      "for w in (3 + 4j, -1 + 0.5j, 0.25 - 2j): print(repr(20 * math.log10(abs(w))))\n");
  ASSERT_EQ(expected.size(), 7u);
  cFunctionResult out = run("sin(f)");
  EXPECT_EQ(out.kind, op_string);
  EXPECT_EQ(out.printed, "_1_");
  EXPECT_FALSE(out.complex);
  EXPECT_TRUE(sameValues(out.y, {expected.begin(), expected.begin() + 4}));
  out = run("db(z)");
  EXPECT_FALSE(out.complex);
  EXPECT_TRUE(closeValues(out.y, {expected.begin() + 4, expected.end()}, 1e-15));
  // A cut of a sweep matrix: its own x values and every third value.
  out = run("poly(m, [1, 0, -1])");
  EXPECT_TRUE(sameValues(out.x, {10, 20, 30}));
  EXPECT_TRUE(sameValues(out.y, {8, 35, 80}));
  // Chains of functions overwrite one temporary curve.
  out = run("db(abs(sin(c)))");
  EXPECT_EQ(temporaries(), 1u);
  std::vector<double> db;
  for (double v : kY) db.push_back(v == 0 ? -300 : 20 * std::log10(std::fabs(std::sin(v))));
  EXPECT_TRUE(closeValues(out.y, db, 1e-15));
  // A spline table through three samples, against scipy.
  out = run("interpolate_spline(m, [0, 20, 40], [1, 5, 0])");
  const std::vector<double> spline = test::pythonValues(
      "from scipy.interpolate import CubicSpline\ncs = CubicSpline([0, 20, 40], [1, 5, 0], bc_type='natural')\n"
      "for t in (3, 6, 9): print(repr(float(cs(t))))\n");
  EXPECT_TRUE(closeValues(out.y, spline, 1e-13));
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

TEST_F(cCurveFunctionsTest, MovingAverageOfACurve) {
  const std::string means =
      "import numpy as np\nv = np.array(" + test::pythonList(kY) + ")\nn = len(v)\n"
      "for N in (3, 2, 1):\n"
      "    for i in range(n):\n"
      "        h = min(i, n - 1 - i, N)\n"
      "        print(repr(float(v[i]) if i in (0, n - 1) else float(np.mean(v[i - h:i + h + 1]))))\n";
  const std::vector<double> expected = test::pythonValues(means);
  ASSERT_EQ(expected.size(), 3 * kY.size());
  const size_t n = kY.size();
  auto slice = [&](size_t which) {
    return std::vector<double>(expected.begin() + which * n, expected.begin() + (which + 1) * n);
  };
  cFunctionResult out = run("smooth_average(c, 3)");
  EXPECT_EQ(out.kind, op_string);
  EXPECT_EQ(out.printed, "_1_");
  EXPECT_TRUE(sameValues(out.x, kX));
  EXPECT_TRUE(closeValues(out.y, slice(0), 1e-14));
  // The half-width: 2 by default, at least 1, cut toward zero.
  EXPECT_TRUE(closeValues(run("smooth_average(c)").y, slice(1), 1e-14));
  EXPECT_TRUE(closeValues(run("smooth_average(c, 2.9)").y, slice(1), 1e-14));
  EXPECT_TRUE(closeValues(run("smooth_average(c, 0)").y, slice(2), 1e-14));
  EXPECT_TRUE(closeValues(run("smooth_average(c, -3)").y, slice(2), 1e-14));
  // A temporary operand is smoothed in place.
  out = run("smooth_average(abs(c), 3)");
  EXPECT_EQ(temporaries(), 1u);
  EXPECT_TRUE(closeValues(out.y, slice(0), 1e-14));
  // Complex and single-precision curves.
  EXPECT_TRUE(closeValues(run("smooth_average(z, 1)").y, {3, 4, 0.75, 2.5 / 3, 0.25, -2}, 1e-15));
  const std::vector<double> floats = test::pythonValues(
      "import numpy as np\nv = np.array([0.1, -0.7, 2.3, 1], dtype=np.float32).astype(np.float64)\n"
      "print(repr(v[0]), repr(np.mean(v[0:3])), repr(np.mean(v[1:4])), repr(v[3]))\n");
  EXPECT_TRUE(closeValues(run("smooth_average(f)").y, floats, 1e-15));
  // Three operands or no curve: the node stays; no operand or four: 8.
  out = run("smooth_average(c, 1, 2)");
  EXPECT_EQ(out.kind, op_string);
  EXPECT_EQ(out.printed, "smooth_average(c,1,2)");
  EXPECT_EQ(run("smooth_average(nothing)").kind, op_string);
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
  EXPECT_EQ(run("smooth_average()").kind, op_failure);
  EXPECT_EQ(run("smooth_average(c, 1, 2, 3)").kind, op_failure);
  EXPECT_EQ(sink.errors.size(), 2u);
}

TEST_F(cCurveFunctionsTest, FourierTransformOfACurve) {
  // x from 0 to 9: fft(q, 8) samples x = 0 … 7 (step 9 / 9) and transforms.
  std::vector<double> x, y;
  for (int k = 0; k < 10; ++k) {
    x.push_back(k);
    y.push_back(std::cos(0.9 * k) + 0.1 * k);
  }
  load("q", curves.addXY("q", 30, x, y));
  // The bins are 1 / (8 * 1) apart, numpy's rfftfreq up to the middle;
  // ifft goes back to times 1 / (8 * 1) apart, numpy's ifft.
  struct cTransform {
    const char* text;
    const char* numpy;
  };
  for (const cTransform& row : {cTransform{"fft(q, 8)", "np.fft.fft(v)"}, cTransform{"ifft(q, 8)", "np.fft.ifft(v)"}}) {
    const std::vector<double> expected = test::pythonValues(
        "import numpy as np\nv = np.array(" + test::pythonList(y) + ")[:8]\n"
        "for w in " + std::string(row.numpy) + ": print(repr(w.real), repr(w.imag))\n"
        "for f in np.fft.rfftfreq(8, 1.0): print(repr(float(f)))\n");
    ASSERT_EQ(expected.size(), 16u + 5);
    const cFunctionResult out = run(row.text);
    EXPECT_EQ(out.kind, op_string) << row.text;
    EXPECT_EQ(out.printed, "_1_") << row.text;
    EXPECT_TRUE(out.complex) << row.text;
    ASSERT_EQ(out.x.size(), 8u) << row.text;
    EXPECT_TRUE(sameValues(std::vector<double>(out.x.begin(), out.x.begin() + 5),
                           std::vector<double>(expected.begin() + 16, expected.end()))) << row.text;
    EXPECT_TRUE(sameValues(std::vector<double>(out.x.begin() + 5, out.x.end()), {0.625, 0.75, 0.875})) << row.text;
    EXPECT_TRUE(closeValues(out.y, std::vector<double>(expected.begin(), expected.begin() + 16), 1e-13)) << row.text;
  }
  // A step between the samples: np.interp of the curve.
  const std::vector<double> resampled = test::pythonValues(
      "import numpy as np\nx = np.arange(10)\nv = np.array(" + test::pythonList(y) + ")\n"
      "h = 9 / 5\nfor w in np.fft.fft(np.interp(np.arange(4) * h, x, v)): print(repr(w.real), repr(w.imag))\n");
  EXPECT_TRUE(closeValues(run("fft(q, 4)").y, resampled, 1e-13));
  sink.errors.clear();
  EXPECT_EQ(run("fft(q, 0)").kind, op_failure);
  EXPECT_EQ(run("fft(q, -4)").kind, op_failure);
  EXPECT_EQ(run("fft(q, 8, 1)").kind, op_failure);
  ASSERT_EQ(sink.errors.size(), 3u);
  EXPECT_EQ(sink.errors[0], "Bad second argument for \"fft\".");
}

// A spectrum on its own bins goes back to the samples it came from, over
// the times k / (n * df): numpy's ifft(fft(v)) of the resampled curve.
TEST_F(cCurveFunctionsTest, InverseOfAFourierTransformGivesTheSamplesBack) {
  // Times a simulator's steps apart, uneven, and a sine with a harmonic.
  std::vector<double> t, v;
  for (int k = 0; k <= 700; ++k) {
    t.push_back(1e-6 * (k + 0.3 * std::sin(0.37 * k)));
    v.push_back(0.8 * std::sin(2 * M_PI * 3e4 * t.back()) + 0.15 * std::sin(2 * M_PI * 9e4 * t.back()));
  }
  load("sig", curves.addXY("sig", 30, t, v));
  struct cRoundTrip {
    const char* text;
    int n;
  };
  for (const cRoundTrip& row : {cRoundTrip{"ifft(fft(sig, 512), 512)", 512}, cRoundTrip{"ifft(fft(sig, 64))", 64},
                                cRoundTrip{"ifft(fft(sig, 301), 301)", 301}}) {
    SCOPED_TRACE(row.text);
    const std::string n = std::to_string(row.n);
    const std::vector<double> expected = test::pythonValues(
        "import numpy as np\nt = np.array(" + test::pythonList(t) + ")\nv = np.array(" + test::pythonList(v) +
        ")\nd = (t.max() - t.min()) / (" + n + " + 1)\ns = np.interp(t.min() + np.arange(" + n + ") * d, t, v)\n"
        "for w in np.fft.ifft(np.fft.fft(s)): print(repr(w.real), repr(w.imag))\n"
        "for k in range(" + n + "): print(repr(k * d))\n");
    ASSERT_EQ(expected.size(), 3u * unsigned(row.n));
    const cFunctionResult out = run(row.text);
    EXPECT_EQ(out.kind, op_string);
    ASSERT_TRUE(out.complex);
    ASSERT_EQ(out.x.size(), unsigned(row.n));
    const std::vector<double> values(expected.begin(), expected.begin() + 2 * row.n);
    const std::vector<double> times(expected.begin() + 2 * row.n, expected.end());
    for (size_t k = 0; k < values.size(); ++k) EXPECT_NEAR(out.y[k], values[k], 1e-12) << "value " << k / 2;
    for (size_t k = 0; k < times.size(); ++k) EXPECT_NEAR(out.x[k], times[k], 1e-12 * times.back()) << "time " << k;
  }
  // A spectrum asked for on other bins than its own is resampled first.
  const std::vector<double> other = test::pythonValues(
      "import numpy as np\nf = np.arange(8) / 8.0\nz = np.interp(np.arange(4) * 7 / 8.0 / 5, f, np.arange(8.0))\n"
      "for w in np.fft.ifft(z): print(repr(w.real), repr(w.imag))\n");
  load("ramp", curves.addXY("ramp", 30, {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}, {0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(closeValues(run("ifft(ramp, 4)").y, other, 1e-13));
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

TEST_F(cCurveFunctionsTest, EstimatesAndReduction) {
  load("one", curves.addXY("one", 30, {0, 1, 2, 3}, {1, 1, 1, 1}));
  cFunctionResult out = estimate(op_estimate_average, "one");
  EXPECT_EQ(out.kind, op_double);
  EXPECT_EQ(out.printed, "1");
  // numpy's trapz over the curve divided by its x span.
  const std::vector<double> mean = test::pythonValues("import numpy as np\nprint(repr(np.trapz(" +
                                                      test::pythonList(kY) + ", " + test::pythonList(kX) +
                                                      ") / " + test::pythonList({kX.back()}) + "[0]))\n");
  ASSERT_EQ(mean.size(), 1u);
  cWaveformExpression node(op_estimate_average, cWaveformExpression(std::string("c")));
  node.operands()[0].setOperator(op_string);
  ASSERT_EQ(evaluator.topLevelEvaluate(node, true), op_double);
  double value = 0;
  ASSERT_TRUE(node.getAsDouble(value));
  EXPECT_NEAR(value, mean[0], 1e-14 * std::fabs(mean[0]));

  // A sine of frequency 3 estimates 3.
  std::vector<double> t, s;
  for (int k = 0; k <= 2000; ++k) {
    t.push_back(k * 0.001);
    s.push_back(std::sin(2 * M_PI * 3 * t.back()) + 0.5);
  }
  load("s", curves.addXY("s", 30, t, s));
  node = cWaveformExpression(op_estimate_frequency, cWaveformExpression(std::string("s")));
  node.operands()[0].setOperator(op_string);
  ASSERT_EQ(evaluator.topLevelEvaluate(node, true), op_double);
  ASSERT_TRUE(node.getAsDouble(value));
  EXPECT_NEAR(value, 3, 1e-6);
  EXPECT_EQ(estimate(op_estimate_amplitude, "one").printed, "0");

  // The reduction keeps the points from x1 up to, not including, x2.
  out = estimate(op_estimate_reduction, "c", {1, 2});
  EXPECT_EQ(out.kind, op_string);
  EXPECT_EQ(out.printed, "_1_");
  EXPECT_TRUE(sameValues(out.x, {1, 1.25, 1.5, 1.75}));
  EXPECT_TRUE(sameValues(out.y, {kY[4], kY[5], kY[6], kY[7]}));
  EXPECT_EQ(estimate(op_estimate_reduction, "c", {2, 1}).kind, op_failure);
  // Complex curves have no average, nor an unknown name.
  EXPECT_EQ(estimate(op_estimate_average, "z").kind, op_failure);
  EXPECT_EQ(estimate(op_estimate_frequency, "nothing").kind, op_failure);
}

TEST_F(cCurveFunctionsTest, ReductionThinsCurvesAndTurnsLogicIntoEdges) {
  std::vector<double> x, y;
  for (int k = 0; k <= 8; ++k) {
    x.push_back(0.5 * k);
    y.push_back(std::fabs(0.5 * k - 2));
  }
  load("v", curves.addXY("v", 30, x, y));
  cFunctionResult out = run("reduce_waveform(v, 0.01)");
  EXPECT_EQ(out.kind, op_string);
  EXPECT_TRUE(sameValues(out.x, {0, 2, 4}));
  EXPECT_TRUE(sameValues(out.y, {2, 0, 2}));

  // A one-bit logic curve over a sweep of times: edges of the calculator's
  // transition time, levels 0 and 1.
  cCurvePlotDataSection* logic = curves.file.addDataSection("logic", "");
  const unsigned t = logic->addSweepVariable(
      curves.file.addType("t", curvePlotProperties::data_type(18), curvePlotDataType::second), "t", 0);
  logic->mSweepVariables[t].mayGrow = true;
  for (double v : {0.0, 10e-9, 20e-9}) logic->mSweepVariables[t].pushBackValue(v);
  const unsigned index = logic->addVariable(
      curves.file.addType("l", curvePlotProperties::data_type(62), curvePlotDataType::volt, 1), "l");
  logic->mVariables[index].mayGrow = true;
  const char* levels = "010";
  for (unsigned long long k = 0; k < 3; ++k) logic->mVariables[index].pushBackSparseValueVectorPair(k, levels + k, 1);
  evaluator.insertLoadedCurve("l", cPostProcessCurveDescription(logic, index));
  out = run("reduce_waveform(l, 0.5)");
  EXPECT_EQ(out.kind, op_string);
  EXPECT_FALSE(out.complex);
  EXPECT_TRUE(sameValues(out.x, {0, 10e-9 - 1e-15, 10e-9, 20e-9 - 1e-15, 20e-9}));
  EXPECT_TRUE(sameValues(out.y, {0, 0, 1, 1, 0}));
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

}  // namespace curveFunctionsTest
}  // namespace ox3
