// The calculator's polynomials and interpolation tables written as a user
// writes them, on numbers and real or complex vectors. Reference values come
// from numpy (polyval, interp), scipy (lagrange, CubicSpline with natural
// ends, interp1d) and, for samples far from 0, the interpolating polynomial
// in Python's exact rational arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/waveform/expression/expressionTestSupport.h"
#include "waveform/expression/cWaveformExpressionEvaluator.h"

namespace ox3 {
namespace tableOperatorsTest {

using namespace baseExpression;

// One expression, the kind it gives, its values as a Python list and the
// tolerance in ulps of the list's largest magnitude.
struct cCase {
  // Goes through expand() before evaluation, so $X and its siblings may stand here. The python
  // field is evaluated after the prelude instead and uses the same names without the dollar sign.
  const char* text;
  int kind;
  const char* python;
  double ulps;
};

// Samples, their values (real and complex), points inside and outside, and
// samples far from 0 whose power forms would exceed 1e8.
const char* const kPythonPrelude = R"(
import numpy as np
from scipy.interpolate import CubicSpline, lagrange, interp1d
N = complex(nan, nan)
X = [0, 0.5, 1.5, 2, 3.25]
Y = [1, -0.5, 2, 0.25, -1]
Z = [1+0.5j, -0.5, 2-1j, 0.25+2j, -1+1j]
P = [-0.5, 0, 0.3, 0.5, 1.1, 2, 2.9, 3.25, 4]
W = [1000 + k for k in range(10)]
WY = [0.5, -1, 2, 0.25, -0.75, 1, 3, -2, 0.125, 1.5]
WZ = [y + 0.5j*k for k, y in enumerate(WY)]
F = [x + 10000 for x in X]
def U(values):
  a = np.atleast_1d(np.asarray(values))
  return [N if np.isnan(v) else v for v in a] if np.iscomplexobj(a) else list(a)
def within(f, xs, lo, hi):
  return U([f(x) if lo <= np.real(x) <= hi else nan for x in xs])
def piece(X, t):
  return min(max(int(np.searchsorted(X, t)) - 1, 0), len(X) - 2)
def pw(xs, X, pieces):
  return U([np.polyval(pieces[piece(X, np.real(x))], x) if X[0] <= np.real(x) <= X[-1] else nan for x in xs])
def linear(X, Y, z):
  k = piece(X, np.real(z))
  return Y[k] + (Y[k + 1] - Y[k]) / (X[k + 1] - X[k]) * (z - X[k])
def exact(X, Y, zs, lo=-inf, hi=inf):
  # The interpolating polynomial at z in exact rational arithmetic.
  from fractions import Fraction as Q
  out = []
  for z in zs:
    z = complex(z)
    if not lo <= z.real <= hi:
      out.append(N if any(isinstance(y, complex) for y in Y) else nan)
      continue
    sr, si = Q(0), Q(0)
    for i, y in enumerate(Y):
      tr, ti = Q(complex(y).real), Q(complex(y).imag)
      for j, xj in enumerate(X):
        if j != i:
          ar, ai, d = Q(z.real) - Q(xj), Q(z.imag), Q(X[i]) - Q(xj)
          tr, ti = (tr * ar - ti * ai) / d, (tr * ai + ti * ar) / d
      sr, si = sr + tr, si + ti
    out.append(complex(float(sr), float(si)) if si or any(isinstance(y, complex) for y in Y) or z.imag else float(sr))
  return out
def local(cs, z):
  k = piece(cs.x, np.real(z))
  return np.polyval(cs.c[:, k], z - cs.x[k])
)";

// The same samples in calculator text.
std::string expand(std::string text) {
  // Order matters: $WY and $WZ come before $W, because replacing $W first would turn "$WY" into
  // "[1000:1009]Y". The lists must also stay equal to those of the prelude, or the calculator and
  // the reference would work on different samples.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"$X", "[0, 0.5, 1.5, 2, 3.25]"},
      {"$Y", "[1, -0.5, 2, 0.25, -1]"},
      {"$Z", "[1+0.5*j, -0.5, 2-1*j, 0.25+2*j, -1+1*j]"},
      {"$P", "[-0.5, 0, 0.3, 0.5, 1.1, 2, 2.9, 3.25, 4]"},
      {"$WY", "[0.5, -1, 2, 0.25, -0.75, 1, 3, -2, 0.125, 1.5]"},
      {"$WZ", "[0.5, -1+0.5*j, 2+1*j, 0.25+1.5*j, -0.75+2*j, 1+2.5*j, 3+3*j, -2+3.5*j, 0.125+4*j, 1.5+4.5*j]"},
      {"$W", "[1000:1009]"},
      {"$F", "[10000, 10000.5, 10001.5, 10002, 10003.25]"},
  };
  for (const auto& [name, value] : names) {
    // The search restarts at the beginning after a replacement. It ends because no replacement
    // text contains a dollar sign; one that contained its own name would loop forever.
    for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
  }
  return text;
}

// GoogleTest builds a new fixture for each test, so a function defined in one test is unknown in
// the next. Within a test the expressions share one evaluator.
class cTableOperatorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    evaluator.setLoggerCallBack(&sink);
    evaluator.initStd();
  }

  test::cEvaluatedText run(const std::string& text) { return test::evaluateText(evaluator, expand(text)); }

  // The reference expressions are gathered first and handed to Python in one call; the
  // calculator's results are then matched to them by position. A wrong kind or value is reported
  // and the loop goes on, while a wrong count ends the method and leaves the remaining cases
  // unchecked.
  void checkCases(const std::vector<cCase>& cases) {
    std::vector<std::string> expressions;
    std::vector<bool> complex;
    for (const cCase& c : cases) {
      expressions.push_back(c.python);
      complex.push_back(c.kind == op_complex || c.kind == op_complex_vector);
    }
    const std::vector<std::vector<double>> expected = test::pythonValueLists(kPythonPrelude, expressions, complex);
    ASSERT_EQ(expected.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
      const test::cEvaluatedText result = run(cases[i].text);
      EXPECT_EQ(result.kind, cases[i].kind) << cases[i].text << " => " << result.printed;
      // The tolerance is relative to the largest finite value of the case, so a result near 0
      // beside larger ones is not held to its own tiny ulp. For [-0.75, nan, 15] the scale is 15.
      // An infinity is left out as well, since it would make the tolerance meaningless.
      double scale = 0;
      for (double e : expected[i]) {
        if (std::isfinite(e)) scale = std::max(scale, std::fabs(e));
      }
      // Has to stop on a difference: the loop below indexes result.values by the expected length
      // and could read past its end.
      ASSERT_EQ(result.values.size(), expected[i].size()) << cases[i].text << " => " << result.printed;
      for (size_t k = 0; k < expected[i].size(); ++k) {
        EXPECT_TRUE(test::closeInUlps(result.values[k], expected[i][k], scale, cases[i].ulps))
            << cases[i].text << " => " << result.printed << " (value " << k << ")";
      }
    }
    // front() needs a non-empty list. GoogleTest evaluates the streamed message just when the
    // check fails, and then there is at least one error.
    EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
  }

  // Declared before the evaluator, which is given its address: members are destroyed in reverse
  // order, so the sink outlives its user.
  test::cExpressionErrorCollector sink;
  cWaveformExpressionEvaluator evaluator;
};

TEST_F(cTableOperatorsTest, PolynomialsOnNumbersAndVectors) {
  // Coefficients run from the highest power down: poly(2, [1, 0, -1]) is 1*4 + 0*2 - 1 = 3. With
  // two or more coefficients the result is complex as soon as the argument or a coefficient is, so
  // poly(3, [1+2*j, 3-j, 0.5]) gives 18.5+15*j. An undef element stays undefined at its own
  // position and leaves its neighbours alone.
  checkCases({
      {"poly(2, [1, 0, -1])", op_double, "np.polyval([1, 0, -1], [2])", 0},
      {"poly([-1.5, 0.25, 3], [2.5, -1, 0.25, 4])", op_double_vector, "np.polyval([2.5, -1, 0.25, 4], [-1.5, 0.25, 3])",
       1},
      {"poly(1+2*j, [2.5, -1, 0.25, 4])", op_complex, "np.polyval([2.5, -1, 0.25, 4], [1+2j])", 4},
      {"poly([1+j, -2], [2.5, -1, 0.25, 4])", op_complex_vector, "np.polyval([2.5, -1, 0.25, 4], [1+1j, -2])", 4},
      // Complex coefficients widen a real argument, a real vector too.
      {"poly([1, 2], [1+2*j, 0])", op_complex_vector, "np.polyval([1+2j, 0], [1, 2])", 0},
      {"poly(3, [1+2*j, 3-j, 0.5])", op_complex, "np.polyval([1+2j, 3-1j, 0.5], [3])", 4},
      {"poly([1+j, -2, undef], [1+2*j, 3-j, 0.5])", op_complex_vector,
       "U(np.polyval([1+2j, 3-1j, 0.5], [1+1j, -2, nan]))", 4},
      {"poly([0.5, undef, -4], [1, 0, -1])", op_double_vector, "np.polyval([1, 0, -1], [0.5, nan, -4])", 0},
      // A single coefficient is a constant whatever the argument; none is 0.
      {"poly([1, 2, 3], [5])", op_double, "[5]", 0},
      {"poly(1+j, [])", op_double, "[0]", 0},
      {"poly(2, [1+2*j])", op_complex, "[1+2j]", 0},
  });
}

TEST_F(cTableOperatorsTest, PiecewisePolynomials) {
  // The pieces are polynomials in x itself, not in the distance from the breakpoint, and may
  // differ in length: with [[1, 0], [2, 0.5, -1]] the point 1.5 gives 2*2.25 + 0.75 - 1 = 4.25. A
  // complex point is placed by its real part, so 0.5+j uses the first piece. One complex
  // coefficient makes the whole result complex, including the constant piece [2] and the undefined
  // value at 3.
  checkCases({
      // An inner breakpoint belongs to the piece on its left.
      {"piecewise_poly([-0.1, 0, 0.5, 1, 1.5, 2, 2.1], [0, 1, 2], [[1, 0], [-1, 2]])", op_double_vector,
       "pw([-0.1, 0, 0.5, 1, 1.5, 2, 2.1], [0, 1, 2], [[1, 0], [-1, 2]])", 0},
      {"piecewise_poly(0.5+j, [0, 1, 2], [[1, 0], [-1, 2]])", op_complex, "pw([0.5+1j], [0, 1, 2], [[1, 0], [-1, 2]])",
       0},
      {"piecewise_poly([0.5, 1.5, 3], [0, 1, 2], [[1+j, 0], [2]])", op_complex_vector,
       "pw([0.5, 1.5, 3], [0, 1, 2], [[1+1j, 0], [2]])", 0},
      {"piecewise_poly(1.5, [0, 1, 2], [[1, 0], [2, 0.5, -1]])", op_double, "pw([1.5], [0, 1, 2], [[1, 0], [2, 0.5, -1]])",
       1},
  });
}

// The last spline case can be followed by hand: for 0, 1, 0 at 0, 1, 2 the second derivative is 0
// at the ends and -3 in the middle, which adds 3/16 to the chord's 0.5, giving 0.6875.
TEST_F(cTableOperatorsTest, InterpolationsOnNumbersAndVectors) {
  // Outside the samples the interpolate forms are undefined and the extrapolate forms continue the
  // curve. Samples may come unsorted: [2, 0, 3.25, 1] with [4, 1, 0, 3] gives 1.6 at 0.3 and 2.4
  // at 2.5. For a repeated x the last value counts, here 7 and not 5. A single sample is defined
  // at its own x when interpolated and is a constant when extrapolated.
  checkCases({
      {"interpolate_linear($P, $X, $Y)", op_double_vector, "np.interp(P, X, Y, left=nan, right=nan)", 4},
      {"interpolate_linear([0.3, 2.5], [2, 0, 3.25, 1], [4, 1, 0, 3])", op_double_vector,
       "np.interp([0.3, 2.5], [0, 1, 2, 3.25], [1, 3, 4, 0])", 4},
      {"extrapolate_linear($P, $X, $Y)", op_double_vector, "interp1d(X, Y, fill_value='extrapolate')(P)", 8},
      {"extrapolate_linear(1.1+0.5*j, $X, $Y)", op_complex, "[linear(X, Y, 1.1+0.5j)]", 8},
      // Complex samples give complex values for real points.
      {"interpolate_linear($P, $X, $Z)", op_complex_vector, "U(interp1d(X, Z, bounds_error=False, fill_value=N)(P))", 8},
      {"interpolate_linear(2, [2, 1, 2], [5, 1, 7])", op_double, "[7]", 0},
      {"interpolate_linear([1, 1.5], [1.5], [3])", op_double_vector, "[nan, 3]", 0},
      {"extrapolate_linear([-1e200, 1.5, 7], [1.5], [3])", op_double_vector, "[3, 3, 3]", 0},

      {"interpolate_poly($P, $X, $Y)", op_double_vector, "within(lagrange(X, Y), P, 0, 3.25)", 64},
      {"extrapolate_poly($P, $X, $Y)", op_double_vector, "lagrange(X, Y)(P)", 64},
      {"interpolate_poly($P, $X, $Z)", op_complex_vector, "within(lagrange(X, Z), P, 0, 3.25)", 64},
      {"interpolate_poly(1.5+j, [0, 1, 2], [0, 1, 4])", op_complex, "[1.25+3j]", 4},
      {"interpolate_poly([0.5, 1.5], [0, 1, 2], [j, 2, 3])", op_complex_vector, "lagrange([0, 1, 2], [1j, 2, 3])([0.5, 1.5])",
       4},

      {"interpolate_spline($P, $X, $Y)", op_double_vector,
       "CubicSpline(X, Y, bc_type='natural', extrapolate=False)(P)", 64},
      {"extrapolate_spline($P, $X, $Y)", op_double_vector, "CubicSpline(X, Y, bc_type='natural')(P)", 64},
      {"interpolate_spline($P, $X, $Z)", op_complex_vector,
       "U(CubicSpline(X, Z, bc_type='natural', extrapolate=False)(P))", 128},
      {"interpolate_spline(0.6+0.5*j, $X, $Y)", op_complex, "[local(CubicSpline(X, Y, bc_type='natural'), 0.6+0.5j)]",
       64},
      {"extrapolate_spline(4-j, $X, $Z)", op_complex, "[local(CubicSpline(X, Z, bc_type='natural'), 4-1j)]", 64},
      {"interpolate_spline(0.5, [0, 1, 2], [0, 1, 0])", op_double, "[0.6875]", 0},
  });
}

// Samples far from 0 are evaluated directly: Neville's algorithm over the
// samples and the spline from its second derivatives.
TEST_F(cTableOperatorsTest, DirectlyEvaluatedTables) {
  // Terms of the size 1000^9 = 1e27 would have to cancel down to values near 1, far beyond the 16
  // digits of a double, so a power form could not keep to 2 ulps. The range rule still holds: 999
  // lies below the first sample and is undefined when interpolated. With complex samples, or in a
  // spline, the imaginary part of the point does count.
  checkCases({
      {"interpolate_poly([999, 1000.5, 1004.25, 1009.5], $W, $WY)", op_double_vector,
       "exact(W, WY, [999, 1000.5, 1004.25, 1009.5], 1000, 1009)", 2},
      {"extrapolate_poly([999.5, 1009.25], $W, $WY)", op_double_vector, "exact(W, WY, [999.5, 1009.25])", 2},
      {"interpolate_poly([1000.5, 1004.25], $W, $WZ)", op_complex_vector, "exact(W, WZ, [1000.5, 1004.25])", 2},
      // A complex point on real samples counts by its real part alone.
      {"interpolate_poly(1000.5+2*j, $W, $WY)", op_complex, "[complex(exact(W, WY, [1000.5])[0])]", 2},
      {"interpolate_poly(1000.5+0.5*j, $W, $WZ)", op_complex, "exact(W, WZ, [1000.5+0.5j])", 2},

      {"interpolate_spline([9999, 10000.25, 10002.5, 10003.25], $F, $Y)", op_double_vector,
       "CubicSpline(F, Y, bc_type='natural', extrapolate=False)([9999, 10000.25, 10002.5, 10003.25])", 16},
      {"extrapolate_spline([9999.5, 10004], $F, $Z)", op_complex_vector,
       "CubicSpline(F, Z, bc_type='natural')([9999.5, 10004])", 16},
      {"interpolate_spline(10001+0.5*j, $F, $Y)", op_complex, "[local(CubicSpline(F, Y, bc_type='natural'), 10001+0.5j)]",
       16},
  });
}

TEST_F(cTableOperatorsTest, FailuresReportOnceAndArgumentsThatMakeNoTable) {
  // Comparing the whole error list with one message also shows that nothing is logged twice, even
  // where the failure passes up through "1 + ...". Three breakpoints enclose two pieces, so one
  // polynomial for [0, 1, 2] is a size mismatch; a lone breakpoint encloses none.
  const std::vector<std::pair<const char*, const char*>> failures = {
      {"poly(1)", "Bad number of arguments for \"poly\"."},
      {"poly(1, [1], [2])", "Bad number of arguments for \"poly\"."},
      {"piecewise_poly(1, [0, 1])", "Bad number of arguments for \"piecewise_poly\"."},
      {"piecewise_poly(1, [0, 1, 2], [[1]])", "The vector sizes do not match."},
      {"piecewise_poly(1, [0], [[1]])", "The vector sizes do not match."},
      {"interpolate_poly(1, [0, 1])", "Bad number of arguments for \"interpolate_poly\"."},
      {"extrapolate_spline(1, [0, 1], [1, 2], [3])", "Bad number of arguments for \"extrapolate_spline\"."},
      {"interpolate_spline(1, [0, 1], [1, 2, 3])", "The vector sizes do not match."},
      {"extrapolate_poly(1, [0, 1], [1+j])", "The vector sizes do not match."},
      // The two-operand linear forms take a curve.
      {"interpolate_linear(1, [0, 1])", "Bad number of arguments for \"interpolate_linear\"."},
      {"extrapolate_linear(1)", "Bad number of arguments for \"extrapolate_linear\"."},
      {"1 + interpolate_linear(1, [0, 1], [1, 2, 3])", "The vector sizes do not match."},
  };
  for (const auto& [text, message] : failures) {
    sink.errors.clear();
    EXPECT_EQ(run(text).kind, op_failure) << text;
    EXPECT_EQ(sink.errors, std::vector<std::string>{message}) << text;
  }
  // Arguments of other kinds: the node stays, nothing is logged.
  sink.errors.clear();
  struct cUnchanged {
    const char* text;
    int kind;
    const char* printed;
  };
  // The printed tables show what a call is reduced to: samples 0, 10 at 0, 1 become the piece 10*t
  // + 0. Extrapolation has no ends, so its piece runs from -1e300 to 1e300. Samples 4, 1, 0 at 2,
  // 1, 0 collapse to t squared. Samples near 10000 keep their call, with the arguments evaluated.
  const std::vector<cUnchanged> unchanged = {
      {"poly(2, 3)", op_poly, "poly(2,3)"},
      {"interpolate_poly(1, [], [])", op_interpolate_poly, "interpolate_poly(1,[],[])"},
      {"interpolate_spline(1, [1+j, 2], [1, 2])", op_interpolate_spline, "interpolate_spline(1,[1+1*j,2+0*j],[1,2])"},
      {"piecewise_poly(1, [0, 1, 2], [[1], \"a\"])", op_piecewise_poly, "piecewise_poly(1,[0,1,2],[[1],\"a\"])"},
      // An argument that is no value: the table is kept for it.
      {"poly(t, [1, 2])", op_string, "poly(t,[1,2])"},
      {"interpolate_linear(t, [0, 1], [0, 10])", op_string, "piecewise_poly(t,[0,1],[[10,0]])"},
      {"extrapolate_linear(t, [0, 1], [j, 10])", op_string, "piecewise_poly(t,[-1e+300,1e+300],[[10-1*j,0+1*j]])"},
      {"interpolate_poly(t, [2, 1, 0], [4, 1, 0])", op_string, "piecewise_poly(t,[0,2],[[1,0,0]])"},
      {"extrapolate_poly(t, [1e4, 1e4+1, 1e4+2], [1, 0, 2])", op_string,
       "extrapolate_poly(t,[10000,10001,10002],[1,0,2])"},
      {"interpolate_spline(t, [1e4, 1e4+1, 1e4+2], [0, 1+j, 0])", op_string,
       "interpolate_spline(t,[10000,10001,10002],[0+0*j,1+1*j,0+0*j])"},
      // The two-operand linear forms with a name that is no curve.
      {"interpolate_linear(0.5, c)", op_string, "interpolate_linear(0.5,c)"},
  };
  // The sink is not cleared inside this loop, so the single check after it covers all entries.
  for (const cUnchanged& u : unchanged) {
    const test::cEvaluatedText result = run(u.text);
    EXPECT_EQ(result.kind, u.kind) << u.text;
    EXPECT_EQ(result.printed, u.printed) << u.text;
  }
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

// A function body keeps its elaborated table and applies it at each call; a
// table inside a larger body lets the body be defined.
TEST_F(cTableOperatorsTest, FunctionBodiesKeepTheirTables) {
  // Steps run in order on one evaluator, and later ones call functions defined earlier. f([0.25,
  // 2]) is undefined at 2 because its table ends at 1. g continues the last spline piece, 1 -
  // 1.5*u^2 + 0.5*u^3 with u = x - 1, which is -1 at 3, so g(3) is 2*(-1) + 1 = -1. h(2, 3) is
  // (3*2 + 1) + (2 + 2) = 11.
  const std::vector<std::pair<const char*, const char*>> steps = {
      {"f(x) = interpolate_linear(x, [0, 1], [0, 10])", "f(x)=piecewise_poly(x,[0,1],[[10,0]])"},
      {"f(0.5)", "5"},
      {"f([0.25, 2])", "[2.5,undef]"},
      {"g(x) = 2*extrapolate_spline(x, [0, 1, 2], [0, 1, 0]) + 1", ""},
      {"g(3)", "-1"},
      {"h(x, c) = poly(x, [c, 1]) + poly(x, [1, 2])", ""},
      {"h(2, 3)", "11"},
      {"k(x) = interpolate_poly(x, [0, 1, 2], [j, 2, 3])", ""},
      {"k([0.5, 1.5])", "[1.125+0.375*j,2.625-0.125*j]"},
      {"k(f(0.1))", "2+0*j"},
      {"m(x, c) = extrapolate_linear(x, c)", "m(x,c)=extrapolate_linear(x,c)"},
  };
  for (const auto& [text, printed] : steps) {
    const test::cEvaluatedText result = run(text);
    EXPECT_NE(result.kind, op_failure) << text;
    // An empty text means that the step must succeed but its printed form is not compared.
    if (*printed != '\0') {
      EXPECT_EQ(result.printed, printed) << text;
    }
  }
  EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
}

// The test-script runner checks tables like any expression; a script whose
// expected value is not the table's fails the run.
TEST(cTableScriptTest, ScriptsCheckTables) {
  const std::string file = __FILE__;
  const std::string data = file.substr(0, file.find_last_of('/')) + "/data/";
  struct cScript {
    const char* name;
    bool passes;
    std::vector<std::string> errors;
  };
  // The second script expects 5 from a table that has x = 2 twice, where the last value, 7,
  // counts. Its run must return false and log the comparison, which shows that a wrong expected
  // value is noticed.
  const std::vector<cScript> scripts = {
      {"tables.oxs", true, {}},
      {"tables_mismatch.oxs",
       false,
       {"Evaluation check error ... (interpolate_linear(2, [2, 1, 2], [5, 1, 7]) => 7 != 5)"}},
  };
  for (const cScript& script : scripts) {
    test::cExpressionErrorCollector sink;
    cWaveformExpressionEvaluator evaluator;
    evaluator.setLoggerCallBack(&sink);
    EXPECT_EQ(evaluator.executeTestFile(data + script.name), script.passes) << script.name;
    EXPECT_EQ(sink.errors, script.errors) << script.name;
  }
}

}  // namespace tableOperatorsTest
}  // namespace ox3
