// The table functors where the calculator's text cannot reach them: the
// element types of curves (single precision, a real value into a complex
// result and back), and tables that do not fit their length, which must
// give NaN without a read past their end (the tables are exact-size heap
// vectors, so the address sanitizer sees any such read).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/waveform/expression/expressionTestSupport.h"
#include "waveform/operators/baseExpressionTableOperators.h"

namespace baseExpressionTableOperatorsTest {

using namespace baseExpressionOperator;
using ox3::double_complex;
using ox3::float_complex;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// x and 2 - x on [0, 1] and (1, 2], and the complex pieces (1+i)x and 2.
const std::vector<double> kRealPieces = {2, 4, 7, 10, 0, 1, 0, 1, -1, 2, 2};
const std::vector<double> kComplexPieces = {2, 4, 9, 12, 0, 1, 1, 0, 0, 1, 2, 0, 2};

TEST(baseExpressionTableOperatorsTest, ElementTypesOfCurves) {
  const std::vector<double> coefficients = {1, 0, -1};  // x^2 - 1
  const cOprealpoly poly(coefficients);
  double r = 0;
  poly.op1(r, 3.0f);
  EXPECT_EQ(r, 8.0);
  // A real value into a complex result, a complex argument, a complex value
  // into a real result.
  double_complex z;
  poly.op1(z, 2.0);
  EXPECT_EQ(z.re, 3.0);
  EXPECT_EQ(z.im, 0.0);
  poly.op1(z, float_complex{0.0f, 1.0f});
  EXPECT_EQ(z.re, -2.0);
  EXPECT_EQ(z.im, 0.0);
  poly.op1(r, double_complex{1.0, 1.0});
  EXPECT_EQ(r, -1.0);

  const std::vector<double> complexCoefficients = {1, 2, 0, 0};  // (1+2i) x
  const cOpcomplexpoly complexPoly(complexCoefficients);
  complexPoly.op1(z, 2.0f);
  EXPECT_EQ(z.re, 2.0);
  EXPECT_EQ(z.im, 4.0);
  // A complex polynomial has no real value.
  complexPoly.op1(r, 2.0);
  EXPECT_TRUE(std::isnan(r));

  const cOpcomplexpiecewisepoly complexPieces(kComplexPieces);
  complexPieces.op1(z, float_complex{0.5f, 3.0f});  // the piece by the real part
  EXPECT_EQ(z.re, 0.5 - 3.0);
  EXPECT_EQ(z.im, 0.5 + 3.0);
  complexPieces.op1(r, 1.5);
  EXPECT_TRUE(std::isnan(r));

  // A complex interpolation keeps its real part in a real result.
  const std::vector<double> samples = {1, 0, 2, 1, 1, 3, -1};  // (0, 1+i), (2, 3-i)
  const cOpcomplexpolyinterpol line(samples, false);
  line.op1(r, 1.0f);
  EXPECT_EQ(r, 2.0);
  line.op1(z, 1.0);
  EXPECT_EQ(z.re, 2.0);
  EXPECT_EQ(z.im, 0.0);

  // In place, as the element-wise walks apply it.
  const cOprealpiecewisepoly pieces(kRealPieces);
  double x = 1.5;
  pieces(x);
  EXPECT_EQ(x, 0.5);
  double_complex w{1.5, 1.0};
  pieces(w);
  EXPECT_EQ(w.re, 0.5);
  EXPECT_EQ(w.im, -1.0);
}

TEST(baseExpressionTableOperatorsTest, PiecesAreChosenByTheirBreakpoints) {
  const cOprealpiecewisepoly pieces(kRealPieces);
  struct cAt {
    double x, expected;
  };
  // The first breakpoint belongs to piece 0, an inner one to the piece on
  // its left.
  for (const cAt& at : std::vector<cAt>{{0, 0}, {1, 1}, {0.5, 0.5}, {1.5, 0.5}, {2, 0}, {-0.1, kNaN}, {2.1, kNaN}}) {
    double r = 0;
    pieces.op1(r, at.x);
    EXPECT_TRUE(ox3::test::closeInUlps(r, at.expected, 0, 0)) << at.x;
  }
  // Below a first breakpoint out of order the value is undefined; a piece
  // without coefficients is 0, a complex piece of an odd count of numbers
  // 0 + 0i.
  const std::vector<double> unordered = {2, 4, 6, 8, 1, 5, 0, 7, 2};
  const std::vector<double> complexOdd = {2, 4, 6, 9, 0, 1, 1, 1, 2, 0};
  double r = 0;
  cOprealpiecewisepoly(unordered).op1(r, 0.5);
  EXPECT_TRUE(std::isnan(r));
  cOprealpiecewisepoly(unordered).op1(r, 1.5);
  EXPECT_EQ(r, 7.0);
  const std::vector<double> empty = {1, 3, 4, 0, 1};
  cOprealpiecewisepoly(empty).op1(r, 0.5);
  EXPECT_EQ(r, 0.0);
  double_complex z;
  cOpcomplexpiecewisepoly(complexOdd).op1(z, 0.5);
  EXPECT_EQ(z.re, 0.0);
  EXPECT_EQ(z.im, 0.0);
}

TEST(baseExpressionTableOperatorsTest, TablesThatDoNotFitTheirLengthGiveNaN) {
  const double big = 1e300;
  struct cTable {
    const char* what;
    std::vector<double> values;
  };
  const std::vector<cTable> piecewise = {
      {"empty", {}},
      {"no position list", {1}},
      {"positions cut short", {2, 4, 7}},
      {"no pieces", {0, 2, 0}},
      {"position past the end", {1, 3, 6, 0, 1, 1}},
      {"position inside the list", {1, 1, 4, 0, 1}},
      {"positions decreasing", {2, 6, 4, 8, 1, 2, 0, 3, 4}},
      {"count NaN", {kNaN, 3, 5, 0, 1, 1}},
      {"count huge", {big, 3, 5, 0, 1, 1}},
      {"count negative", {-1, 3, 5, 0, 1, 1}},
      {"position NaN", {1, kNaN, 5, 0, 1, 1}},
  };
  for (const cTable& t : piecewise) {
    double r = 0;
    double_complex z;
    cOprealpiecewisepoly(t.values).op1(r, 0.5);
    EXPECT_TRUE(std::isnan(r)) << t.what;
    cOpcomplexpiecewisepoly(t.values).op1(z, 0.5);
    EXPECT_TRUE(std::isnan(z.re) && std::isnan(z.im)) << t.what;
  }
  // Sample and spline tables shorter than their count says.
  const std::vector<cTable> samples = {
      {"empty", {}},
      {"count only", {0}},
      {"two points, one value", {1, 0, 1, 5}},
      {"count NaN", {kNaN, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"count huge", {big, 0, 1, 2, 3}},
      {"count negative", {-3, 0, 1, 2, 3}},
  };
  for (const cTable& t : samples) {
    for (bool extrapolate : {false, true}) {
      double r = 0;
      double_complex z;
      cOprealpolyinterpol(t.values, extrapolate).op1(r, 0.5);
      EXPECT_TRUE(std::isnan(r)) << t.what;
      cOprealsplineinterpol(t.values, extrapolate).op1(r, 0.5);
      EXPECT_TRUE(std::isnan(r)) << t.what;
      cOpcomplexpolyinterpol(t.values, extrapolate).op1(z, 0.5);
      EXPECT_TRUE(std::isnan(z.re)) << t.what;
      cOpcomplexsplineinterpol(t.values, extrapolate).op1(z, double_complex{0.5, 1});
      EXPECT_TRUE(std::isnan(z.re)) << t.what;
    }
  }
  // Long enough for samples, too short for a spline or complex values.
  const std::vector<double> realSamples = {1, 0, 1, 2, 4};
  double r = 0;
  double_complex z;
  cOprealpolyinterpol(realSamples, false).op1(r, 0.5);
  EXPECT_EQ(r, 3.0);
  cOprealsplineinterpol(realSamples, false).op1(r, 0.5);
  EXPECT_TRUE(std::isnan(r));
  cOpcomplexpolyinterpol(realSamples, false).op1(z, 0.5);
  EXPECT_TRUE(std::isnan(z.re));
  // A complex coefficient list of an odd count of numbers.
  const std::vector<double> odd = {1, 2, 3};
  cOpcomplexpoly(odd).op1(z, 1.0);
  EXPECT_TRUE(std::isnan(z.re) && std::isnan(z.im));
}

// Neville's algorithm and the spline formula on their directly evaluated
// tables, against scipy at real and complex arguments.
TEST(baseExpressionTableOperatorsTest, DirectTablesAgainstScipy) {
  const std::vector<double> x = {0, 0.5, 1.25, 2, 3.5};
  const std::vector<double> y = {1, -0.5, 2, 0.25, -1};
  const std::vector<double> yIm = {0.5, 0, -1, 2, 1};
  const std::string prelude = "import numpy as np\nfrom scipy.interpolate import CubicSpline, BarycentricInterpolator\n"
                              "X = np.array(" + ox3::test::pythonList(x) + ")\nY = np.array(" + ox3::test::pythonList(y) +
                              ")\nZ = Y + 1j*np.array(" + ox3::test::pythonList(yIm) + ")\n"
                              "def local(cs, z):\n"
                              "  k = 0 if z.real < X[0] else min(max(np.searchsorted(X, z.real) - 1, 0), len(X) - 2)\n"
                              "  return np.polyval(cs.c[:, k], z - X[k])\n";
  const std::vector<double> at = {0.0, 0.3, 1.25, 2.75, 3.5, -0.5, 4.0};
  const double_complex complexAt{1.6, 0.7};
  const std::vector<std::string> expressions = {
      "BarycentricInterpolator(X, Y)(" + ox3::test::pythonList(at) + ")",
      "BarycentricInterpolator(X, Z)(" + ox3::test::pythonList(at) + ")",
      "[BarycentricInterpolator(X, Z)(1.6 + 0.7j)]",
      "CubicSpline(X, Y, bc_type='natural')(X, 2)",
      "CubicSpline(X, Z, bc_type='natural')(X, 2)",
      "CubicSpline(X, Y, bc_type='natural', extrapolate=False)(" + ox3::test::pythonList(at) + ")",
      "[local(CubicSpline(X, Z, bc_type='natural'), 1.6 + 0.7j)]",
  };
  const std::vector<std::vector<double>> ref =
      ox3::test::pythonValueLists(prelude, expressions, {false, true, true, false, true, false, true});
  ASSERT_EQ(ref.size(), expressions.size());

  std::vector<double> realTable = {4};
  realTable.insert(realTable.end(), x.begin(), x.end());
  realTable.insert(realTable.end(), y.begin(), y.end());
  std::vector<double> complexTable = {4};
  complexTable.insert(complexTable.end(), x.begin(), x.end());
  for (size_t i = 0; i < y.size(); ++i) complexTable.insert(complexTable.end(), {y[i], yIm[i]});

  std::vector<double> real, complex;
  const cOprealpolyinterpol realPoly(realTable, true);
  const cOpcomplexpolyinterpol complexPoly(complexTable, true);
  for (double v : at) {
    double r = 0;
    realPoly.op1(r, v);
    real.push_back(r);
    double_complex z;
    complexPoly.op1(z, v);
    complex.insert(complex.end(), {z.re, z.im});
  }
  EXPECT_TRUE(ox3::test::valuesCloseInUlps(real, ref[0], false, 32));
  EXPECT_TRUE(ox3::test::valuesCloseInUlps(complex, ref[1], true, 32));
  double_complex z;
  complexPoly.op1(z, complexAt);
  EXPECT_TRUE(ox3::test::valuesCloseInUlps({z.re, z.im}, ref[2], true, 32));

  // The spline tables take scipy's second derivatives at the samples.
  std::vector<double> realSpline = realTable;
  realSpline.insert(realSpline.end(), ref[3].begin(), ref[3].end());
  std::vector<double> complexSpline = complexTable;
  complexSpline.insert(complexSpline.end(), ref[4].begin(), ref[4].end());
  const cOprealsplineinterpol realCubic(realSpline, false);
  real.clear();
  for (double v : at) {
    double r = 0;
    realCubic.op1(r, v);
    real.push_back(r);
  }
  EXPECT_TRUE(ox3::test::valuesCloseInUlps(real, ref[5], false, 8));
  cOpcomplexsplineinterpol(complexSpline, false).op1(z, complexAt);
  EXPECT_TRUE(ox3::test::valuesCloseInUlps({z.re, z.im}, ref[6], true, 8));
}

}  // namespace baseExpressionTableOperatorsTest
