// Elaboration of the calculator's tables: the order and selection of
// samples, the layouts stored in the node, the switch to directly evaluated
// tables past 1e8 and the extrapolating forms. Coefficients and second
// derivatives come from scipy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/waveform/expression/expressionTestSupport.h"
#include "waveform/expression/cBaseExpressionElab.h"

namespace ox3 {
namespace baseExpressionElabTest {

using namespace baseExpression;

// Hand-built expression nodes are passed to one elaboration method at a time, and the returned
// code, the node's operator and its stored doubles are compared with expected values. Samples and
// coefficients enter as vector operands beside the name x; a successful elaboration folds them
// into the node's own doubleValues() and leaves x as the single operand. Because the node is
// rewritten in place, the table-driven tests elaborate a copy and keep the original for comparison
// or messages. Expected numbers are literals or lists computed by Python. The last two tests start
// from finished tables and check the extrapolating forms and the printed text.
cWaveformExpression realVector(const std::vector<double>& values) {
  cWaveformExpression v;
  v.setOperator(op_double_vector);
  v.doubleValues() = values;
  return v;
}

// Complex values are stored flat as re, im pairs under a different operator, so the number of
// samples is half the number of doubles: {1, 0, 3, 4} is the two samples 1 and 3+4j.
cWaveformExpression complexVector(const std::vector<double>& pairs) {
  cWaveformExpression v = realVector(pairs);
  v.setOperator(op_complex_vector);
  return v;
}

// f(x, a, b) with the argument the name x.
cWaveformExpression call(int op, const cWaveformExpression& a, const cWaveformExpression& b) {
  // Operand order matters: the argument comes first, then a (sample positions or breakpoints),
  // then b (sample values or the list of coefficient vectors). The constructor takes two operands,
  // so the third is pushed afterwards.
  cWaveformExpression node(op, cWaveformExpression(std::string("x")), a);
  node.pushOperand(b);
  return node;
}

// Each value within ulps of the largest expected magnitude, as a
// coefficient near zero carries the rounding of the largest one.
::testing::AssertionResult closeToLargest(const std::vector<double>& actual, const std::vector<double>& expected,
                                          double ulps) {
  // The scale comes from the expected values alone, so a wrong large actual value cannot widen its
  // own tolerance.
  double scale = 0;
  for (double e : expected) scale = std::max(scale, std::fabs(e));
  // The counts are compared before the loop because it indexes actual with positions taken from
  // expected.
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << actual.size() << " values, expected " << expected.size();
  }
  for (size_t i = 0; i < expected.size(); ++i) {
    ::testing::AssertionResult one = test::closeInUlps(actual[i], expected[i], scale, ulps);
    // The first value out of tolerance ends the comparison, and its index is added to the message.
    if (!one) return one << " (value " << i << ")";
  }
  return ::testing::AssertionSuccess();
}

// Builds the flat pair layout complexVector() expects: {1, 2} and {3, 4} give {1, 3, 2, 4}. im
// must be at least as long as re, since re alone sets the loop count.
std::vector<double> interleave(const std::vector<double>& re, const std::vector<double>& im) {
  std::vector<double> pairs;
  for (size_t i = 0; i < re.size(); ++i) pairs.insert(pairs.end(), {re[i], im[i]});
  return pairs;
}

class cBaseExpressionElabTest : public ::testing::Test {
 protected:
  cBaseExpressionElab elab;
};

TEST_F(cBaseExpressionElabTest, SamplesAreHeapSortedAndOfEqualXTheFirstStays) {
  struct cCase {
    std::vector<double> x, y;
    bool complex;
    // Expected samples after sorting and dropping repeated x values; for complex samples sortedY
    // still holds pairs, so it is twice as long as sortedX.
    std::vector<double> sortedX, sortedY;
  };
  const std::vector<cCase> cases = {
      // The heap sort puts (2, 7) before (2, 5), and (3, 2) first of three.
      {{2, 1, 2}, {5, 1, 7}, false, {1, 2}, {1, 7}},
      {{3, 3, 3}, {1, 2, 3}, false, {3}, {2}},
      {{1, 0}, {1, 2, 3, -4}, true, {0, 1}, {3, -4, 1, 2}},
      {{4}, {9}, false, {4}, {9}},
  };
  for (const cCase& c : cases) {
    cWaveformExpression node =
        call(op_interpolate_linear, realVector(c.x), c.complex ? complexVector(c.y) : realVector(c.y));
    std::vector<double> x, y;
    // Starting from the opposite of the expected flag proves that prepareInterpolation() sets it
    // in both the real and the complex case.
    bool complex = !c.complex;
    EXPECT_EQ(elab.prepareInterpolation(node, x, y, complex), op_elaborated);
    EXPECT_EQ(x, c.sortedX);
    EXPECT_EQ(y, c.sortedY);
    EXPECT_EQ(complex, c.complex);
  }
  // Distinct x values in any order come out in numpy's order.
  const std::vector<double> x = {0.7, -3, 12.5, 4, 0.1, -0.2, 9, 3.3, 8, -7, 1e-3, 2, 6.5, -1, 5};
  std::vector<double> y;
  // Each y is the original index of its x, so after sorting, the y values spell out the
  // permutation and can be compared directly with np.argsort.
  for (size_t i = 0; i < x.size(); ++i) y.push_back(static_cast<double>(i));
  const std::vector<std::vector<double>> order = test::pythonValueLists(
      "import numpy as np\nX = np.array(" + test::pythonList(x) + ")", {"np.sort(X)", "np.argsort(X)"}, {false, false});
  // A fatal assertion, because order[0] and order[1] are read below.
  ASSERT_EQ(order.size(), 2u);
  std::vector<double> sortedX, sortedY;
  bool complex = true;
  EXPECT_EQ(elab.prepareInterpolation(call(op_interpolate_linear, realVector(x), realVector(y)), sortedX, sortedY,
                                      complex),
            op_elaborated);
  EXPECT_FALSE(complex);
  EXPECT_EQ(sortedX, order[0]);
  EXPECT_EQ(sortedY, order[1]);
}

TEST_F(cBaseExpressionElabTest, ArgumentsThatMakeNoTable) {
  struct cCase {
    const char* what;
    cWaveformExpression node;
    // Either a specific error code or the operator of the node itself. The latter means that the
    // operands are not of a kind that can be tabulated yet, as with a name for y, and the node
    // simply stays what it was.
    int result;
  };
  const cWaveformExpression x(std::string("x"));
  // For complex y the pairs are counted, not the doubles: complexVector({1, 2}) is one sample
  // against two x values, so the sizes differ although both vectors hold two doubles.
  const std::vector<cCase> cases = {
      {"two operands", cWaveformExpression(op_interpolate_poly, x, realVector({1, 2})), op_bad_number_of_arguments},
      {"counts differ", call(op_interpolate_poly, realVector({1, 2}), realVector({1, 2, 3})), op_vector_sizes_differ},
      {"complex counts differ", call(op_interpolate_spline, realVector({1, 2}), complexVector({1, 2})),
       op_vector_sizes_differ},
      {"no samples", call(op_interpolate_spline, realVector({}), realVector({})), op_interpolate_spline},
      {"complex x", call(op_interpolate_poly, complexVector({1, 0}), realVector({1})), op_interpolate_poly},
      {"number x", call(op_interpolate_linear, cWaveformExpression(1.0), realVector({1})), op_interpolate_linear},
      {"name y", call(op_interpolate_linear, realVector({1}), x), op_interpolate_linear},
  };
  for (const cCase& c : cases) {
    cWaveformExpression node = c.node;
    // The spline method is used for the linear and polynomial nodes too. The refusals do not
    // depend on the operator, and the one handed back is the node's own, for example
    // op_interpolate_poly for a complex x.
    EXPECT_EQ(elab.elaborateInterpolateSpline(node), c.result) << c.what;
    // A refused node must come back untouched; comparing text and operand count with the original
    // shows that nothing was folded or removed.
    EXPECT_EQ(node.getExpressionAsString(), c.node.getExpressionAsString()) << c.what;
    EXPECT_EQ(node.size(), c.node.size()) << c.what;
  }
  // poly takes a vector of coefficients; piecewise_poly a real vector of
  // breakpoints and a list of one vector fewer.
  cWaveformExpression poly(op_poly, x, cWaveformExpression(2.0));
  EXPECT_EQ(elab.elaboratePoly(poly), op_poly);
  cWaveformExpression list(op_list, realVector({1}));
  // Three breakpoints bound two pieces, but the list holds one coefficient vector.
  cWaveformExpression pieces = call(op_piecewise_poly, realVector({0, 1, 2}), list);
  EXPECT_EQ(elab.elaboratePiecewisePoly(pieces), op_vector_sizes_differ);
  cWaveformExpression emptyList;
  emptyList.setOperator(op_list);
  // One breakpoint and no pieces would satisfy the "one fewer" rule, yet it is refused with the
  // same code: a table needs at least one piece.
  pieces = call(op_piecewise_poly, realVector({0}), emptyList);
  EXPECT_EQ(elab.elaboratePiecewisePoly(pieces), op_vector_sizes_differ);
  // The list now has the two entries that three breakpoints require, but the second is a plain
  // number, not a vector. The counts pass and the node is returned unelaborated with its three
  // operands.
  list.pushOperand(cWaveformExpression(3.0));
  pieces = call(op_piecewise_poly, realVector({0, 1, 2}), list);
  EXPECT_EQ(elab.elaboratePiecewisePoly(pieces), op_piecewise_poly);
  EXPECT_EQ(pieces.size(), 3u);
}

TEST_F(cBaseExpressionElabTest, LinearAndPiecewiseLayouts) {
  struct cCase {
    cWaveformExpression node;
    int kind;
    std::vector<double> table;
  };
  // One real and one complex piece. The result has to be complex throughout, so the real
  // coefficients 1, 2 are widened to 1, 0, 2, 0 in the expected table.
  cWaveformExpression mixed(op_list, realVector({1, 2}));
  mixed.pushOperand(complexVector({1, 1}));
  // A piecewise table holds the piece count n, then n+1 positions, then each piece as its left
  // breakpoint followed by its coefficients, highest power first, and finally the last breakpoint.
  // Samples (0,1), (1,3), (3,2) give {2, 4, 7, 10, 0, 2, 1, 1, -0.5, 3.5, 3}: index 4 holds
  // breakpoint 0 with 2x+1, index 7 holds 1 with -0.5x+3.5, and index 10 holds the end 3. A single
  // sample becomes one constant piece whose two breakpoints coincide.
  const std::vector<cCase> cases = {
      {call(op_interpolate_linear, realVector({3}), realVector({7})), op_elab_piecewise_poly, {1, 3, 5, 3, 7, 3}},
      {call(op_interpolate_linear, realVector({3}), complexVector({7, -1})),
       op_elab_complex_piecewise_poly,
       {1, 3, 6, 3, 7, -1, 3}},
      {call(op_interpolate_linear, realVector({3, 0, 1}), realVector({2, 1, 3})),
       op_elab_piecewise_poly,
       {2, 4, 7, 10, 0, 2, 1, 1, -0.5, 3.5, 3}},
      {call(op_interpolate_poly, realVector({0, 2}), complexVector({1, 0, 3, 4})),
       op_elab_complex_piecewise_poly,
       {1, 3, 8, 0, 1, 2, 1, 0, 2}},
      {call(op_piecewise_poly, realVector({0, 1, 2}), mixed),
       op_elab_complex_piecewise_poly,
       {2, 4, 9, 12, 0, 1, 0, 2, 0, 1, 1, 1, 2}},
      {cWaveformExpression(op_poly, cWaveformExpression(std::string("x")), complexVector({})),
       op_elab_complex_poly,
       {0, 0}},
      {cWaveformExpression(op_poly, cWaveformExpression(std::string("x")), realVector({})), op_elab_poly, {0}},
  };
  for (const cCase& c : cases) {
    cWaveformExpression node = c.node;
    // The method is picked by the operator before elaboration, since the call itself replaces that
    // operator.
    const int result = node.getOperator() == op_poly             ? elab.elaboratePoly(node)
                       : node.getOperator() == op_piecewise_poly ? elab.elaboratePiecewisePoly(node)
                       : node.getOperator() == op_interpolate_poly ? elab.elaborateInterpolatePoly(node)
                       : node.getOperator() == op_interpolate_linear ? elab.elaborateInterpolateLinear(node)
                                                                     : elab.elaborateInterpolateSpline(node);
    // elaboratePoly() answers with the new operator, while the methods that build piecewise tables
    // answer op_elaborated. The operator is read after the call here, so it is already the
    // elaborated one.
    EXPECT_EQ(result, node.getOperator() == op_elab_poly || node.getOperator() == op_elab_complex_poly
                          ? node.getOperator()
                          : int(op_elaborated));
    EXPECT_EQ(node.getOperator(), c.kind);
    EXPECT_EQ(node.doubleValues(), c.table) << c.node.getExpressionAsString();
    // Samples, breakpoints and coefficients now live in doubleValues(), so the name x must be the
    // only operand left.
    ASSERT_EQ(node.size(), 1u);
    EXPECT_EQ(node.operands()[0].stringValues(), std::vector<std::string>{"x"});
  }
}

// The power forms against scipy's interpolating polynomial and natural
// spline; past 1e8 the samples (and second derivatives) instead.
TEST_F(cBaseExpressionElabTest, PowerFormsAndDirectTablesAgainstScipy) {
  const std::vector<double> x = {0, 1, 2.5, 4};
  const std::vector<double> y = {1, -1, 2, 0.5};
  const std::vector<double> yIm = {0, 2, -1, 0.25};
  std::vector<double> wide, far;
  // Shifting the samples by 10000 leaves the spline's shape and second derivatives as they were,
  // but expanding its cubics in powers of x makes the constant terms huge, which triggers the
  // direct table.
  for (double v : x) far.push_back(v + 10000);
  // Ten samples near 1000 give a polynomial of degree up to 9, whose power coefficients grow far
  // beyond 1e8.
  for (int i = 0; i < 10; ++i) wide.push_back(1000 + i);
  const std::vector<double> wideY = {0.5, -1, 2, 0.25, -0.75, 1, 3, -2, 0.125, 1.5};
  // CubicSpline keeps each piece in powers of x minus its left breakpoint, whereas the node stores
  // powers of x itself. power() substitutes x - x[k] to expand each piece, then pads with leading
  // zeros to four coefficients because poly1d drops them.
  const std::string prelude =
      "import numpy as np\nfrom scipy.interpolate import CubicSpline, lagrange\n"
      "X = np.array(" + test::pythonList(x) + ")\nY = np.array(" + test::pythonList(y) + ")\n"
      "Z = Y + 1j*np.array(" + test::pythonList(yIm) + ")\nF = X + 10000\n"
      "def power(cs):\n"
      "  out = []\n"
      "  for k in range(len(cs.x) - 1):\n"
      "    p = np.poly1d(cs.c[:, k])(np.poly1d([1, -cs.x[k]]))\n"
      "    out += list(np.pad(p.coeffs, (4 - len(p.coeffs), 0)))\n"
      "  return out\n";
  const std::vector<std::vector<double>> ref = test::pythonValueLists(
      prelude,
      {"lagrange(X, Y).coef", "lagrange(X, Z).coef", "power(CubicSpline(X, Y, bc_type='natural'))",
       "power(CubicSpline(X, Z, bc_type='natural'))", "CubicSpline(F, Y, bc_type='natural')(F, 2)",
       "CubicSpline(F, Z, bc_type='natural')(F, 2)"},
      {false, true, false, true, false, true});
  ASSERT_EQ(ref.size(), 6u);

  // The coefficients of one piece, or of every piece, without breakpoints.
  auto coefficients = [](const cWaveformExpression& node, size_t width) {
    std::vector<double> out;
    const std::vector<double>& d = node.doubleValues();
    const size_t n = static_cast<size_t>(d[0]);
    for (size_t j = 0; j < n; ++j) {
      // Positions point at breakpoints, so the coefficients of piece j start one past its position
      // and end just before the next one. For {1, 3, 5, 3, 7, 3} that is index 4 alone, the value
      // 7.
      const size_t from = static_cast<size_t>(d[1 + j]) + 1, to = static_cast<size_t>(d[2 + j]);
      // width is 1 for real and 2 for complex coefficients; a remainder would mean a pair had been
      // split.
      EXPECT_EQ((to - from) % width, 0u);
      out.insert(out.end(), d.begin() + static_cast<long>(from), d.begin() + static_cast<long>(to));
    }
    return out;
  };
  cWaveformExpression node = call(op_interpolate_poly, realVector(x), realVector(y));
  EXPECT_EQ(elab.elaborateInterpolatePoly(node), op_elaborated);
  EXPECT_EQ(node.getOperator(), op_elab_piecewise_poly);
  EXPECT_TRUE(closeToLargest(coefficients(node, 1), ref[0], 8));
  node = call(op_interpolate_poly, realVector(x), complexVector(interleave(y, yIm)));
  EXPECT_EQ(elab.elaborateInterpolatePoly(node), op_elaborated);
  EXPECT_EQ(node.getOperator(), op_elab_complex_piecewise_poly);
  EXPECT_TRUE(closeToLargest(coefficients(node, 2), ref[1], 8));
  node = call(op_interpolate_spline, realVector(x), realVector(y));
  EXPECT_EQ(elab.elaborateInterpolateSpline(node), op_elaborated);
  EXPECT_EQ(node.getOperator(), op_elab_piecewise_poly);
  EXPECT_TRUE(closeToLargest(coefficients(node, 1), ref[2], 8));
  node = call(op_interpolate_spline, realVector(x), complexVector(interleave(y, yIm)));
  EXPECT_EQ(elab.elaborateInterpolateSpline(node), op_elaborated);
  EXPECT_EQ(node.getOperator(), op_elab_complex_piecewise_poly);
  EXPECT_TRUE(closeToLargest(coefficients(node, 2), ref[3], 8));

  // Far from 0 the power form's coefficients exceed 1e8.
  auto joined = [](std::initializer_list<const std::vector<double>*> parts) {
    // Parts are passed by address to avoid copying them into the initializer list, which is why
    // even the single counts need named vectors below.
    std::vector<double> out;
    for (const std::vector<double>* p : parts) out.insert(out.end(), p->begin(), p->end());
    return out;
  };
  // A direct table starts with the number of intervals, one less than the number of samples: 9 for
  // the ten wide samples and 3 for the four far ones.
  const std::vector<double> nine = {9}, three = {3};
  node = call(op_interpolate_poly, realVector(wide), realVector(wideY));
  EXPECT_EQ(elab.elaborateInterpolatePoly(node), op_elaborated);
  EXPECT_EQ(node.getOperator(), 217);
  // Exact equality is right here: the samples are stored as given, with no arithmetic on them.
  EXPECT_EQ(node.doubleValues(), joined({&nine, &wide, &wideY}));
  const std::vector<double> wideZ = interleave(wideY, wideY);
  node = call(op_interpolate_poly, realVector(wide), complexVector(wideZ));
  EXPECT_EQ(elab.elaborateInterpolatePoly(node), op_elaborated);
  EXPECT_EQ(node.getOperator(), 221);
  EXPECT_EQ(node.doubleValues(), joined({&nine, &wide, &wideZ}));

  node = call(op_interpolate_spline, realVector(far), realVector(y));
  EXPECT_EQ(elab.elaborateInterpolateSpline(node), op_elaborated);
  EXPECT_EQ(node.getOperator(), 218);
  std::vector<double> stored = node.doubleValues();
  // One count, four x, four y and four second derivatives make 13. The size is asserted first
  // because the iterators below rely on it.
  ASSERT_EQ(stored.size(), 13u);
  EXPECT_EQ(std::vector<double>(stored.begin(), stored.begin() + 9), joined({&three, &far, &y}));
  // Only the second derivatives are computed, so they alone get a tolerance; the nine values
  // before them must match exactly.
  EXPECT_TRUE(closeToLargest(std::vector<double>(stored.begin() + 9, stored.end()), ref[4], 16));
  const std::vector<double> farZ = interleave(y, yIm);
  node = call(op_interpolate_spline, realVector(far), complexVector(farZ));
  EXPECT_EQ(elab.elaborateInterpolateSpline(node), op_elaborated);
  EXPECT_EQ(node.getOperator(), 222);
  stored = node.doubleValues();
  // With complex samples the y values and second derivatives take two doubles each: 1 + 4 + 8 + 8
  // = 21.
  ASSERT_EQ(stored.size(), 21u);
  EXPECT_EQ(std::vector<double>(stored.begin(), stored.begin() + 13), joined({&three, &far, &farZ}));
  EXPECT_TRUE(closeToLargest(std::vector<double>(stored.begin() + 13, stored.end()), ref[5], 16));
}

TEST_F(cBaseExpressionElabTest, ExtrapolatingForms) {
  struct cCase {
    int kind;
    std::vector<double> table;
    int extrapolating;
    std::vector<double> extended;
  };
  // Piecewise tables keep their operator and have the outermost breakpoints moved to -1e300 and
  // 1e300, so the end pieces cover arguments beyond the samples. Directly evaluated tables keep
  // their data and change operator instead, 217 to 219 and 222 to 224. A plain polynomial has no
  // interval to widen, and a form that already extrapolates stays the same.
  const std::vector<cCase> cases = {
      {op_elab_piecewise_poly, {1, 3, 6, 0, 2, 1, 4}, op_elab_piecewise_poly, {1, 3, 6, -1e300, 2, 1, 1e300}},
      {op_elab_complex_piecewise_poly, {1, 3, 6, 0, 2, 1, 4}, op_elab_complex_piecewise_poly,
       {1, 3, 6, -1e300, 2, 1, 1e300}},
      // A table whose last position lies past its end stays as it is.
      {op_elab_piecewise_poly, {1, 3, 7, 0, 2, 1, 4}, op_elab_piecewise_poly, {1, 3, 7, 0, 2, 1, 4}},
      {217, {0, 1, 2}, 219, {0, 1, 2}},
      {218, {0, 1, 2, 0}, 220, {0, 1, 2, 0}},
      {221, {0, 1, 2, 3}, 223, {0, 1, 2, 3}},
      {222, {0, 1, 2, 3, 0, 0}, 224, {0, 1, 2, 3, 0, 0}},
      {op_elab_poly, {1, 2}, op_elab_poly, {1, 2}},
      {219, {0, 1, 2}, 219, {0, 1, 2}},
  };
  for (const cCase& c : cases) {
    cWaveformExpression node(c.kind, cWaveformExpression(1.0));
    node.doubleValues() = c.table;
    EXPECT_EQ(elab.modifyIntervalsForExtrapolation(node), c.extrapolating) << c.kind;
    EXPECT_EQ(node.getOperator(), c.extrapolating);
    EXPECT_EQ(node.doubleValues(), c.extended) << c.kind;
  }
}

// The printer reads the same tables and checks their positions likewise.
TEST_F(cBaseExpressionElabTest, TablesPrintAsTheirFunction) {
  struct cCase {
    int kind;
    std::vector<double> table;
    const char* printed;
  };
  // Tables whose size does not fit their count print with empty lists instead of being read past
  // the end. For 219, a count of 1 means two x and two y values, five doubles in all, so {1, 0, 1,
  // 5} is one short; the count 1e300 can never fit. For 222, complex values and second derivatives
  // raise the need to 1 + 2 + 4 + 4 = 11.
  const std::vector<cCase> cases = {
      {op_elab_piecewise_poly, {2, 4, 7, 10, 0, 1, 0, 1, -1, 2, 2}, "piecewise_poly(x,[0,1,2],[[1,0],[-1,2]])"},
      {op_elab_complex_piecewise_poly, {1, 3, 6, 0, 1, -1, 2}, "piecewise_poly(x,[0,2],[[1-1*j]])"},
      {op_elab_piecewise_poly, {1, 3, 9, 0, 1, 2}, "piecewise_poly(x,[])"},
      {op_elab_piecewise_poly, {}, "piecewise_poly(x,[])"},
      {218, {1, 0, 1, 5, 6, 0, 0}, "interpolate_spline(x,[0,1],[5,6])"},
      {219, {1, 0, 1, 5}, "extrapolate_poly(x,[],[])"},
      {219, {1e300, 0, 1, 5}, "extrapolate_poly(x,[],[])"},
      {223, {1, 0, 1, 5, 6, 7, 8}, "extrapolate_poly(x,[0,1],[5+6*j,7+8*j])"},
      {222, {1, 0, 1, 5, 6, 7}, "interpolate_spline(x,[],[])"},
  };
  for (const cCase& c : cases) {
    cWaveformExpression node(c.kind, cWaveformExpression(std::string("x")));
    node.doubleValues() = c.table;
    EXPECT_EQ(node.getExpressionAsString(), c.printed);
  }
}

}  // namespace baseExpressionElabTest
}  // namespace ox3
