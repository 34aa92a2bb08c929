// The calculator's operators and one-operand functions on curves built
// through the data model: a curve with a number, two curves on the same x
// values, results in temporary curves that later steps overwrite in place.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/waveform/expression/expressionTestSupport.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"
#include "waveform/expression/cWaveformExpressionParser.h"

namespace ox3 {
namespace curveOperatorsTest {

using namespace baseExpression;
using test::sameValues;

const double kInf = std::numeric_limits<double>::infinity();

// What an expression gave: its kind, its printed node and, when it names a
// curve, that curve's values.
struct cCurveResult {
  int kind = 0;
  std::string printed;
  std::vector<double> x;
  std::vector<double> y;
  bool complex = false;
};

class cCurveOperatorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    evaluator.setLoggerCallBack(&sink);
    evaluator.initStd();
    evaluator.setDataFile(&curves.file);
    evaluator.setTargetSection(curves.file.addDataSection("target", ""));
    load("c", curves.addXY("c", 30, kX, {1, 2, 3}));
    load("n", curves.addXY("n", 30, kX, {-1, 0, 2}));
    load("z", curves.addXY("z", 32, kX, {1, 1, -2, 0.5, 0, -3}));
  }
  void load(const std::string& name, unsigned index) { evaluator.insertLoadedCurve(name, curves.handle(index)); }

  // Evaluates with the temporary curves of the last run discarded.
  cCurveResult run(const std::string& text) {
    cWaveformExpressionParser parser;
    cWaveformExpression tree;
    cCurveResult result;
    EXPECT_TRUE(parser.parseString(text, tree)) << text;
    result.kind = evaluator.topLevelEvaluate(tree, true);
    result.printed = tree.getExpressionAsString();
    if (const cPostProcessCurveDescription* curve = evaluator.getResultCurvePtr(tree)) {
      const test::cCurveValues values = test::cCurveBuilder::valuesOf(*curve->getCurvePtr());
      result.x = values.x;
      result.y = values.y;
      result.complex = values.complex;
    }
    return result;
  }
  // The values of a curve of this evaluation's temporary section.
  std::vector<double> temporary(const std::string& name) {
    cCurvePlotDataSection& section = evaluator.getTemporarySection();
    const unsigned i = section.findVariableIndexCaseSensitive(0, name);
    if (i >= section.mVariables.size()) return {};
    return test::cCurveBuilder::valuesOf(section.mVariables[i]).y;
  }
  size_t temporaries() { return evaluator.getTemporarySection().mVariables.size(); }

  const std::vector<double> kX = {0, 1, 2};
  test::cExpressionErrorCollector sink;
  test::cCurveBuilder curves;
  cWaveformExpressionEvaluator evaluator;
};

TEST_F(cCurveOperatorsTest, NumberAndCurveInEitherOrder) {
  struct cCase {
    const char* text;
    std::vector<double> y;
  };
  // abs(c) is a temporary curve with c's values, which the operator then
  // overwrites in place.
  for (const char* curve : {"c", "abs(c)"}) {
    const std::string c = curve;
    for (const cCase& row : std::vector<cCase>{{"C >= 2", {0, 1, 1}},
                                               {"2 >= C", {1, 1, 0}},
                                               {"2 > C", {1, 0, 0}},
                                               {"2 <= C", {0, 1, 1}},
                                               {"2 < C", {0, 0, 1}},
                                               {"2 - C", {1, 0, -1}},
                                               {"C - 2", {-1, 0, 1}},
                                               {"6 / C", {6, 3, 2}},
                                               {"2 ^ C", {2, 4, 8}},
                                               {"pwr(-2, C)", {-2, -4, -8}},
                                               {"sign(-2, C)", {2, 2, 2}},
                                               {"sign(C, -1)", {-1, -2, -3}},
                                               {"C == 2", {0, 1, 0}},
                                               {"C && 0", {0, 0, 0}}}) {
      std::string text = row.text;
      text.replace(text.find('C'), 1, c);
      const cCurveResult result = run(text);
      EXPECT_EQ(result.kind, op_string) << text;
      EXPECT_EQ(result.printed, "_1_") << text;
      EXPECT_EQ(temporaries(), 1u) << text;
      EXPECT_TRUE(sameValues(result.y, row.y)) << text;
      EXPECT_TRUE(sameValues(result.x, kX)) << text;
    }
  }
  // A loaded curve is never changed.
  EXPECT_TRUE(sameValues(run("c").y, {1, 2, 3}));
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

TEST_F(cCurveOperatorsTest, TwoCurvesReuseATemporaryOperand) {
  load("d", curves.addXY("d", 30, kX, {1, 5, 2}));
  // Equal values at a point: >= holds there, > does not, whoever is reused.
  for (const char* text : {"c >= d", "abs(c) >= d", "c >= abs(d)"}) {
    EXPECT_TRUE(sameValues(run(text).y, {1, 0, 1})) << text;
  }
  for (const char* text : {"c > d", "abs(c) > d", "c > abs(d)"}) {
    EXPECT_TRUE(sameValues(run(text).y, {0, 0, 1})) << text;
  }
  // The second operand receives c1 - t through the swapped functor.
  cCurveResult result = run("c - abs(d)");
  EXPECT_EQ(result.printed, "_1_");
  EXPECT_TRUE(sameValues(result.y, {0, -3, 1}));
  EXPECT_EQ(temporaries(), 1u);
  EXPECT_TRUE(sameValues(run("abs(d) - c").y, {0, 3, -1}));
  // Two temporaries: the first takes the result, the second stays.
  result = run("abs(c) - abs(d)");
  EXPECT_EQ(result.printed, "_1_");
  EXPECT_TRUE(sameValues(result.y, {0, -3, 1}));
  EXPECT_TRUE(sameValues(temporary("_2_"), {1, 5, 2}));
  // Neither operand temporary: a new curve on their x values.
  result = run("c * d");
  EXPECT_EQ(result.printed, "_1_");
  EXPECT_TRUE(sameValues(result.y, {1, 10, 6}));
  EXPECT_TRUE(sameValues(result.x, kX));
  // One temporary for a whole chain.
  result = run("((c + d) * 2) - 1");
  EXPECT_TRUE(sameValues(result.y, {3, 13, 9}));
  EXPECT_EQ(temporaries(), 1u);
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

TEST_F(cCurveOperatorsTest, ComplexOperandsNeverMeetARealTemporaryInPlace) {
  // A complex number beside a real temporary: a new complex temporary.
  cCurveResult result = run("abs(c) + (1 + 2*j)");
  EXPECT_EQ(result.printed, "_2_");
  EXPECT_TRUE(result.complex);
  EXPECT_TRUE(sameValues(result.y, {2, 2, 3, 2, 4, 2}));
  EXPECT_TRUE(sameValues(temporary("_1_"), {1, 2, 3}));
  // The same beside a complex curve, on either side.
  for (const char* text : {"abs(n) + z", "z + abs(n)"}) {
    result = run(text);
    EXPECT_EQ(result.kind, op_string) << text;
    EXPECT_EQ(result.printed, "_2_") << text;
    EXPECT_TRUE(result.complex) << text;
    EXPECT_TRUE(sameValues(result.y, {2, 1, -2, 0.5, 2, -3})) << text;
    EXPECT_TRUE(sameValues(temporary("_1_"), {1, 0, 2})) << text;
  }
  // A complex temporary takes a real operand in place.
  result = run("(z * 1) - n");
  EXPECT_EQ(result.printed, "_1_");
  EXPECT_TRUE(sameValues(result.y, {2, 1, -2, 0.5, -2, -3}));
  EXPECT_EQ(temporaries(), 1u);

  // Comparisons of order refuse complex numbers before any curve is read;
  // equality gives a complex truth curve.
  sink.errors.clear();
  EXPECT_EQ(run("c < (1 + 2*j)").kind, op_failure);
  EXPECT_EQ(sink.errors, std::vector<std::string>{"\"<\" does not apply to complex values."});
  result = run("c == (2 + 0*j)");
  EXPECT_TRUE(result.complex);
  EXPECT_TRUE(sameValues(result.y, {0, 0, 1, 0, 0, 0}));
  // Without a complex meaning: (+inf, +inf) at every defined value.
  EXPECT_TRUE(sameValues(run("z > 1").y, {kInf, kInf, kInf, kInf, kInf, kInf}));
  EXPECT_TRUE(sameValues(run("sgn(z)").y, {kInf, kInf, kInf, kInf, kInf, kInf}));
}

// Polynomials and interpolations take a curve as their argument; a complex
// table on a real curve writes a new complex curve instead of real parts.
TEST_F(cCurveOperatorsTest, TablesOnCurves) {
  struct cCase {
    const char* text;
    bool complex;
    std::vector<double> y;
  };
  for (const cCase& row : std::vector<cCase>{
           {"poly(c, [1, 2, 3])", false, {6, 11, 18}},
           {"poly(abs(c), [1, 2, 3])", false, {6, 11, 18}},
           {"poly(c, [1 + 2*j, 0])", true, {1, 2, 2, 4, 3, 6}},
           {"poly(abs(c), [1 + 2*j, 0])", true, {1, 2, 2, 4, 3, 6}},
           {"poly(z, [2, 1])", true, {3, 2, -3, 1, 1, -6}},
           {"interpolate_linear(c, [0, 4], [0, 8])", false, {2, 4, 6}},
           {"interpolate_linear(c, [0, 4], [0, 8*j])", true, {0, 2, 0, 4, 0, 6}},
           // scipy CubicSpline(bc_type="natural") at 1, 2, 3.
           {"interpolate_spline(c, [0, 2, 4], [0, 4, 16])", false, {1.25, 4, 9.25}},
       }) {
    const cCurveResult result = run(row.text);
    EXPECT_EQ(result.kind, op_string) << row.text;
    EXPECT_EQ(result.complex, row.complex) << row.text;
    EXPECT_TRUE(sameValues(result.x, kX)) << row.text;
    ASSERT_EQ(result.y.size(), row.y.size()) << row.text;
    for (size_t i = 0; i < row.y.size(); ++i) EXPECT_NEAR(result.y[i], row.y[i], 1e-12) << row.text << " at " << i;
  }
  EXPECT_TRUE(sameValues(run("c").y, {1, 2, 3}));
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

TEST_F(cCurveOperatorsTest, FormsThatDeclineLeaveTheNodeToTheElementWiseForm) {
  load("bent", curves.addXY("bent", 30, {0, 2, 1}, {1, 1, 1}));
  cCurveResult result = run("c + [1, 2]");
  EXPECT_EQ(result.kind, op_string);
  EXPECT_EQ(temporaries(), 0u);
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
  // Axes that differ and are not all monotone have no common axis: the node
  // stays unevaluated, the operands as they were, and the reason is logged.
  result = run("abs(c) + abs(bent)");
  EXPECT_EQ(result.kind, op_string);
  EXPECT_EQ(result.printed, "_1_+_2_");
  EXPECT_TRUE(sameValues(temporary("_1_"), {1, 2, 3}));
  EXPECT_TRUE(sameValues(temporary("_2_"), {1, 1, 1}));
  EXPECT_EQ(sink.errors, std::vector<std::string>{"Can't post process curves with non-monotone x-axis data."});
  result = run("nothing*2");
  EXPECT_EQ(result.kind, op_string);
  EXPECT_EQ(result.printed, "nothing*2");
}

// Curves on different x values meet on their merged axis, over the range
// both cover, each interpolated linearly there.
TEST_F(cCurveOperatorsTest, CurvesOnDifferentXMeetOnTheirMergedAxis) {
  // As many points as c, on other x values: far is taken at 2 between its
  // points at 1 and 3, not by its position.
  load("far", curves.addXY("far", 30, {0, 1, 3}, {1, 1, 3}));
  load("fine", curves.addXY("fine", 30, {0, 0.5, 1, 1.5, 2, 2.5}, {0, 1, 2, 3, 4, 5}));
  load("late", curves.addXY("late", 29, {1.5, 4}, {0, 5}));
  load("zf", curves.addXY("zf", 32, {2.5, 0.5, -0.5}, {5, 1, 1, 1, -1, 1}));
  struct cCase {
    const char* text;
    std::vector<double> x, y;
    bool complex;
  };
  for (const cCase& row : std::vector<cCase>{
           {"c - far", kX, {0, 1, 1}, false},
           {"far - c", kX, {0, -1, -1}, false},
           {"abs(c) + abs(far)", kX, {2, 3, 5}, false},
           {"c < far", kX, {0, 0, 0}, false},
           {"c >= far", kX, {1, 1, 1}, false},
           {"c * fine", {0, 0.5, 1, 1.5, 2}, {0, 1.5, 4, 7.5, 12}, false},
           {"fine - c", {0, 0.5, 1, 1.5, 2}, {-1, -0.5, 0, 0.5, 1}, false},
           {"c + late", {1.5, 2}, {2.5, 4}, false},
           {"(c - fine) * 2", {0, 0.5, 1, 1.5, 2}, {2, 1, 0, -1, -2}, false},
           {"z - zf", {0, 0.5, 1, 2}, {1, 0, -1.5, -0.25, -4, -0.5, -4, -4}, true},
           {"fine == c * 2 - 2", {0, 0.5, 1, 1.5, 2}, {1, 1, 1, 1, 1}, false},
       }) {
    sink.errors.clear();
    const cCurveResult result = run(row.text);
    EXPECT_EQ(result.kind, op_string) << row.text;
    EXPECT_EQ(result.complex, row.complex) << row.text;
    EXPECT_TRUE(sameValues(result.x, row.x)) << row.text;
    EXPECT_TRUE(sameValues(result.y, row.y)) << row.text;
    EXPECT_TRUE(sink.errors.empty()) << row.text << ": " << sink.errors.front();
  }
  // The loaded curves stay as they were.
  EXPECT_TRUE(sameValues(run("far").y, {1, 1, 3}));
  // Ranges that do not meet give an empty curve.
  load("away", curves.addXY("away", 30, {5, 6}, {1, 1}));
  const cCurveResult result = run("c + away");
  EXPECT_EQ(result.kind, op_string);
  EXPECT_EQ(result.printed, "_1_");
  EXPECT_TRUE(result.y.empty());
}

TEST_F(cCurveOperatorsTest, OneOperandFunctionsOnCurves) {
  cCurveResult result = run("abs(n)");
  EXPECT_EQ(result.kind, op_string);
  EXPECT_EQ(result.printed, "_1_");
  EXPECT_TRUE(sameValues(result.y, {1, 0, 2}));
  EXPECT_TRUE(sameValues(run("n").y, {-1, 0, 2}));
  // Made once, overwritten by the functions around it.
  result = run("db(abs(sin(c)))");
  EXPECT_EQ(result.printed, "_1_");
  EXPECT_EQ(temporaries(), 1u);
  result = run("-n");
  EXPECT_TRUE(sameValues(result.y, {1, -0.0, -2}));
  EXPECT_TRUE(sameValues(run("!n").y, {0, 1, 0}));
  EXPECT_TRUE(sameValues(run("sign(n)").y, {-1, 1, 1}));
  EXPECT_TRUE(sameValues(run("sgn(n)").y, {-1, 0, 1}));
  // Real-valued functions make a complex curve real: in place of the
  // temporary curve of z * 1, and into a new curve from z.
  for (const char* text : {"abs(z * 1)", "abs(z)", "mag(z)", "magnitude(z)"}) {
    result = run(text);
    EXPECT_FALSE(result.complex) << text;
    EXPECT_EQ(temporaries(), 1u) << text;
    EXPECT_TRUE(test::valuesCloseInUlps(result.y, {std::sqrt(2.0), std::sqrt(4.25), 3}, false, 1)) << text;
  }
  for (const char* text : {"real(z)", "real(z * 1)"}) {
    result = run(text);
    EXPECT_FALSE(result.complex) << text;
    EXPECT_TRUE(sameValues(result.y, {1, -2, 0})) << text;
  }
  result = run("imag(z)");
  EXPECT_FALSE(result.complex);
  EXPECT_TRUE(sameValues(result.y, {1, 0.5, -3}));
  EXPECT_TRUE(sameValues(run("z").y, {1, 1, -2, 0.5, 0, -3}));
  // A function with complex values keeps the curve complex.
  EXPECT_TRUE(run("conj(z)").complex);
  EXPECT_TRUE(run("sqrt(z)").complex);

  // Degrees for angle, radians for phase, arg and argument, against cmath.
  const std::vector<std::vector<double>> expected = test::pythonValueLists(
      "zs = [complex(1, 1), complex(-2, 0.5), complex(0, -3)]",
      {"[math.degrees(cmath.phase(v)) for v in zs]", "[cmath.phase(v) for v in zs]",
       "[20 * math.log10(abs(math.sin(v))) for v in (1, 2, 3)]"},
      {false, false, false});
  ASSERT_EQ(expected.size(), 3u);
  result = run("angle(z)");
  EXPECT_FALSE(result.complex);
  EXPECT_TRUE(test::valuesCloseInUlps(result.y, expected[0], false, 4));
  for (const char* text : {"phase(z)", "arg(z)", "argument(z)"}) {
    result = run(text);
    EXPECT_FALSE(result.complex) << text;
    EXPECT_TRUE(test::valuesCloseInUlps(result.y, expected[1], false, 4)) << text;
  }
  EXPECT_TRUE(test::valuesCloseInUlps(run("db(abs(sin(c)))").y, expected[2], false, 8));

  sink.errors.clear();
  EXPECT_EQ(run("abs(c, 2)").kind, op_failure);
  EXPECT_EQ(run("sign(c, 1, 2)").kind, op_failure);
  EXPECT_EQ(run("sgn(1 + 2*j)").kind, op_failure);
  EXPECT_EQ(sink.errors,
            (std::vector<std::string>{"Bad number of arguments for \"abs\".", "Bad number of arguments for \"sign\".",
                                      "\"sgn\" does not apply to complex values."}));
  EXPECT_EQ(temporaries(), 0u);
  // A name that is no curve stays as it is.
  result = run("abs(nothing)");
  EXPECT_EQ(result.kind, op_string);
  EXPECT_EQ(result.printed, "abs(nothing)");
}

TEST_F(cCurveOperatorsTest, ACurveResultKeepsTheValuesOfItsNode) {
  cWaveformExpression node(113, cWaveformExpression(std::string("c")));
  node.operands()[0].setOperator(op_string);
  node.doubleValues() = {7, 8};
  ASSERT_EQ(evaluator.topLevelEvaluate(node, true), op_string);
  EXPECT_EQ(node.stringValues(), std::vector<std::string>{"_1_"});
  EXPECT_TRUE(node.operands().empty());
  EXPECT_EQ(node.doubleValues(), (std::vector<double>{7, 8}));
}

TEST_F(cCurveOperatorsTest, CurvesOfEveryElementType) {
  const std::vector<double> xs = {0.5, 1.5, 2.5};
  load("f", curves.addXY("f", 29, xs, {0.1, 0.2, 0.3}));
  load("g", curves.addXY("g", 29, xs, {1, 2, 4}));
  load("fz", curves.addXY("fz", 31, xs, {0.5, 1, 1, -1, 2, 0}));
  load("h", curves.addXY("h", 30, xs, {1, 2, 4}));
  load("down", curves.addXY("down", 30, {2, 1, 0}, {20, 10, 0}));
  load("downToo", curves.addXY("downToo", 30, {2, 1, 0}, {2, 1, 0}));
  curves.addSweep("t", 18, kX);
  load("w", curves.addDense("w", 18, {4, 5, 6}));

  const std::vector<double> expected = test::pythonNumbers(
      "import numpy as np\n"
      "f = np.array([0.1, 0.2, 0.3], dtype=np.float32)\n"
      "g = np.array([1, 2, 4], dtype=np.float32)\n"
      "for v in list(np.array([0.5, 1.5, 2.5], dtype=np.float32)) + list(f.astype(float) - g.astype(float)):"
      " print(repr(float(v)))\n");
  ASSERT_EQ(expected.size(), 6u);
  // Single-precision curves compute in double.
  cCurveResult result = run("f - g");
  EXPECT_FALSE(result.complex);
  EXPECT_TRUE(sameValues(result.x, {expected[0], expected[1], expected[2]}));
  EXPECT_TRUE(sameValues(result.y, {expected[3], expected[4], expected[5]}));
  result = run("fz * 2");
  EXPECT_TRUE(result.complex);
  EXPECT_TRUE(sameValues(result.y, {1, 2, 2, -2, 4, 0}));
  result = run("fz + h");
  EXPECT_TRUE(sameValues(result.y, {1.5, 1, 3, -1, 6, 0}));
  // Single-precision complex values beside single-precision real ones have
  // no kernel: the node stays as it is.
  result = run("fz + f");
  EXPECT_EQ(result.kind, op_string);
  EXPECT_EQ(result.printed, "fz+f");

  // Decreasing x values are walked from the last point on; a copy keeps
  // them as they are.
  result = run("down - downToo");
  EXPECT_TRUE(sameValues(result.x, {0, 1, 2}));
  EXPECT_TRUE(sameValues(result.y, {0, 9, 18}));
  result = run("down * 2");
  EXPECT_TRUE(sameValues(result.x, {2, 1, 0}));
  EXPECT_TRUE(sameValues(result.y, {40, 20, 0}));
  // A curve over a sweep variable beside an x/y curve with the same x.
  result = run("w + c");
  EXPECT_TRUE(sameValues(result.x, kX));
  EXPECT_TRUE(sameValues(result.y, {5, 7, 9}));
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

}  // namespace curveOperatorsTest
}  // namespace ox3
