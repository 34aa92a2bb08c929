// Polynomials, piecewise polynomials and interpolation tables applied to
// every value of a curve, in place and into a copy, against numpy's
// polyval and scipy's lagrange and natural CubicSpline. The tables are
// written here in their stored layouts.
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/waveform/postprocess/curveNumbersTestSupport.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/operators/baseExpressionTableOperators.h"

namespace ox3 {
namespace polynomialCurveTest {

namespace op = baseExpressionOperator;
using test::closeValues;
using test::sameValues;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Complex numbers as parts in turn, the layout of complex curves.
const std::vector<double> kZ = {0.5, 2, -1.25, 0.75, 1.5, -0.5, 0.25, kNaN};

class cPolynomialCurveTest : public ::testing::Test {
 protected:
  std::vector<double> axis(size_t n) {
    std::vector<double> x;
    for (size_t k = 0; k < n; ++k) x.push_back(double(k));
    return x;
  }
  template <class Op>
  test::cCurveValues inPlace(int kind, const std::vector<double>& y, Op& op) {
    const unsigned i = curves.addXY("c", kind, axis(kind == 32 ? y.size() / 2 : y.size()), y);
    cPostProcessCurveDescription handle = curves.handle(i);
    EXPECT_TRUE(user.applyOperatorToSingleCurve(handle, op));
    return curves.valuesOf(i);
  }
  template <class Op>
  test::cCurveValues copied(int sourceKind, const std::vector<double>& y, int resultKind, Op& op) {
    const bool complex = sourceKind == 31 || sourceKind == 32;
    const unsigned source = curves.addXY("s", sourceKind, axis(complex ? y.size() / 2 : y.size()), y);
    const unsigned result = curves.addXY("r", resultKind, {}, {});
    cPostProcessCurveDescription target = curves.handle(result);
    EXPECT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(source), op));
    return curves.valuesOf(result);
  }
  // numpy's polyval of the coefficients at each value, real or complex
  // (values as parts in turn when complex); NaN stays NaN.
  static std::vector<double> polyval(const std::string& coefficients, const std::vector<double>& values,
                                     bool complex) {
    return test::pythonValues(
        "import numpy as np\nnan = float('nan')\n"
        "c = np.array(" + coefficients + ")\n"
        "v = np.array(" + test::pythonList(values) + ")\n" + (complex ? "v = v.view(np.complex128)\n" : "") +
        "for w in v:\n"
        "    p = complex(nan, nan) if np.isnan(w) else complex(np.polyval(c, w))\n" +
        (complex ? "    print(repr(p.real), repr(p.imag))\n" : "    print(repr(p.real))\n"));
  }

  test::cCurveBuilder curves;
  cPostProcessCurveDescriptionUser user;
};

TEST_F(cPolynomialCurveTest, RealCoefficientsAsNumpysPolyval) {
  const std::vector<double> table = {2, -3, 0.5, 1};
  op::cOprealpoly poly(table);
  const std::vector<double> x = {0, 2, -1.5, 0.3, 7, kNaN};
  EXPECT_TRUE(closeValues(inPlace(30, x, poly).y, polyval("[2, -3, 0.5, 1]", x, false), 1e-15));
  EXPECT_TRUE(closeValues(copied(30, x, 30, poly).y, polyval("[2, -3, 0.5, 1]", x, false), 1e-15));
  // Complex values: complex Horner with the real coefficients.
  const std::vector<double> expected = polyval("[2, -3, 0.5, 1]", kZ, true);
  EXPECT_TRUE(closeValues(inPlace(32, kZ, poly).y, expected, 1e-14));
  EXPECT_TRUE(closeValues(copied(32, kZ, 32, poly).y, expected, 1e-14));
  EXPECT_TRUE(closeValues(copied(31, kZ, 32, poly).y, expected, 1e-14));

  const std::vector<double> quadratic = {2, 3, 1};
  op::cOprealpoly small(quadratic);
  EXPECT_TRUE(sameValues(copied(29, {0, 2, kNaN}, 30, small).y, {1, 15, kNaN}));
  // One coefficient is a constant, infinities included.
  const std::vector<double> constant = {4};
  op::cOprealpoly four(constant);
  EXPECT_TRUE(sameValues(inPlace(30, {-kInf, 0, kInf, kNaN}, four).y, {4, 4, 4, kNaN}));
  const std::vector<double> zero = {0};
  op::cOprealpoly none(zero);
  EXPECT_TRUE(sameValues(inPlace(30, {-2, 5}, none).y, {0, 0}));
  // A real value into a complex result: imaginary part 0, NaN for an
  // infinite value of degree 1 and up.
  const std::vector<double> identity = {1, 0};
  op::cOprealpoly line(identity);
  const test::cCurveValues values = copied(30, {2, -kInf, kInf}, 32, line);
  ASSERT_EQ(values.y.size(), 6u);
  EXPECT_EQ(values.y[0], 2);
  EXPECT_EQ(values.y[1], 0);
  EXPECT_EQ(values.y[2], -kInf);
  EXPECT_TRUE(std::isnan(values.y[3]));
  EXPECT_EQ(values.y[4], kInf);
  EXPECT_TRUE(std::isnan(values.y[5]));
  EXPECT_TRUE(sameValues(copied(30, {kInf}, 32, four).y, {4, 0}));
}

TEST_F(cPolynomialCurveTest, ComplexCoefficients) {
  // (1 + 2j) x^2 + (0 - 1j) x + (3 + 0j)
  const std::vector<double> table = {1, 2, 0, -1, 3, 0};
  op::cOpcomplexpoly poly(table);
  const std::string coefficients = "[1 + 2j, -1j, 3]";
  const std::vector<double> expected = polyval(coefficients, kZ, true);
  EXPECT_TRUE(closeValues(inPlace(32, kZ, poly).y, expected, 1e-14));
  EXPECT_TRUE(closeValues(copied(32, kZ, 32, poly).y, expected, 1e-14));
  const std::vector<double> real = {0.5, -2, kNaN};
  EXPECT_TRUE(closeValues(copied(30, real, 32, poly).y, polyval(coefficients, {0.5, 0, -2, 0, kNaN, 0}, true),
                          1e-15));
  // A real result cannot hold a complex polynomial: NaN everywhere, and the
  // operation succeeds, in place as in the copy.
  EXPECT_TRUE(sameValues(copied(30, real, 30, poly).y, {kNaN, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(inPlace(30, real, poly).y, {kNaN, kNaN, kNaN}));
  // A complex source has no real result.
  const unsigned source = curves.addXY("z", 32, {0}, {1, 1});
  const unsigned result = curves.addXY("r", 30, {0}, {1});
  cPostProcessCurveDescription target = curves.handle(result);
  EXPECT_FALSE(user.applyOperatorToSingleCurve(target, curves.handle(source), poly));
  EXPECT_EQ(curves.section->mVariables[result].size(), 0u);
}

TEST_F(cPolynomialCurveTest, PiecewiseTables) {
  // Breakpoints 0, 1, 2; the first piece x, the second the constant 2.
  const std::vector<double> table = {2, 4, 7, 9, 0, 1, 0, 1, 2, 2};
  op::cOprealpiecewisepoly pieces(table);
  const std::vector<double> t = {0, 0.5, 1, 1.5, 2, -0.5, 2.5, kNaN};
  const std::vector<double> expected = {0, 0.5, 1, 2, 2, kNaN, kNaN, kNaN};
  EXPECT_TRUE(sameValues(inPlace(30, t, pieces).y, expected));
  EXPECT_TRUE(sameValues(copied(29, t, 30, pieces).y, expected));
  // A complex value: the piece by its real part, evaluated at the value.
  EXPECT_TRUE(sameValues(inPlace(32, {0.5, 2, 1.5, 3, -0.5, 1}, pieces).y, {0.5, 2, 2, 0, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(copied(30, {0.5, -1}, 32, pieces).y, {0.5, 0, kNaN, kNaN}));
  // Coefficients act on the value itself: x^2 on (0, 10].
  const std::vector<double> square = {1, 3, 7, 0, 1, 0, 0, 10};
  op::cOprealpiecewisepoly squared(square);
  EXPECT_TRUE(sameValues(inPlace(32, {3, 4, -1, 4}, squared).y, {-7, 24, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(inPlace(30, {1.5}, squared).y, {2.25}));
  // A piece without coefficients gives 0.
  const std::vector<double> bare = {1, 3, 4, 0, 1};
  op::cOprealpiecewisepoly empty(bare);
  EXPECT_TRUE(sameValues(inPlace(30, {0.5}, empty).y, {0}));

  // Complex coefficients: (1 + 1j) x on [0, 1], 2j on (1, 2].
  const std::vector<double> complexTable = {2, 4, 9, 12, 0, 1, 1, 0, 0, 1, 0, 2, 2};
  op::cOpcomplexpiecewisepoly complexPieces(complexTable);
  EXPECT_TRUE(sameValues(inPlace(32, {0.5, 1, 1.5, 0, 3, 0}, complexPieces).y, {-0.5, 1.5, 0, 2, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(copied(30, {0.5, 1.5, 3}, 32, complexPieces).y, {0.5, 0.5, 0, 2, kNaN, kNaN}));
  // In place on real values and into a real result: NaN everywhere, true.
  EXPECT_TRUE(sameValues(inPlace(30, {0.5, 1.5, 3}, complexPieces).y, {kNaN, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(copied(30, {0.5, 1.5}, 30, complexPieces).y, {kNaN, kNaN}));
}

TEST_F(cPolynomialCurveTest, PolynomialInterpolationAsScipysLagrange) {
  const std::vector<double> sx = {0, 1, 2}, sy = {0, 1, 4};
  const std::vector<double> table = {2, 0, 1, 2, 0, 1, 4};
  op::cOprealpolyinterpol inside(table, false), outside(table, true);
  EXPECT_TRUE(sameValues(inPlace(30, {1.5, 3, 0, 2, -1}, inside).y, {2.25, kNaN, 0, 4, kNaN}));
  EXPECT_TRUE(sameValues(copied(30, {1.5, 3, -1}, 30, outside).y, {2.25, 9, 1}));
  // A complex value: the polynomial at its real part, imaginary part 0.
  EXPECT_TRUE(sameValues(copied(32, {1.5, 7, 1, kNaN}, 32, inside).y, {2.25, 0, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(inPlace(32, {1.5, 7}, inside).y, {2.25, 0}));
  EXPECT_TRUE(sameValues(copied(29, {1.5}, 32, inside).y, {2.25, 0}));

  // Five samples against scipy, with and without extrapolation.
  const std::vector<double> x5 = {-1, 0.5, 1, 2.5, 4}, y5 = {3, -1, 0.25, 2, -0.5};
  std::vector<double> samples = {4};
  samples.insert(samples.end(), x5.begin(), x5.end());
  samples.insert(samples.end(), y5.begin(), y5.end());
  op::cOprealpolyinterpol five(samples, true);
  const std::vector<double> at = {-2, -0.3, 0.75, 1.9, 3.3, 4, 5.5};
  const std::vector<double> expected = test::pythonValues(
      "from scipy.interpolate import lagrange\np = lagrange(" + test::pythonList(x5) + ", " + test::pythonList(y5) +
      ")\nfor t in " + test::pythonList(at) + ": print(repr(float(p(t))))\n");
  EXPECT_TRUE(closeValues(inPlace(30, at, five).y, expected, 1e-12));

  // Complex samples: Neville's scheme in complex arithmetic, at a real or a
  // complex value; a real result keeps the real part.
  const std::vector<double> cy = {1, 1, 2, 0, 0.5, -1};
  std::vector<double> complexTable = {2, 0, 1, 2};
  complexTable.insert(complexTable.end(), cy.begin(), cy.end());
  op::cOpcomplexpolyinterpol complexPoly(complexTable, true);
  const std::vector<double> z = {0.5, 1, 1.5, 0, 2.5, -0.5};
  const std::vector<double> reference = test::pythonValues(
      "import numpy as np\nfrom scipy.interpolate import lagrange\n"
      "p = lagrange([0, 1, 2], np.array(" + test::pythonList(cy) + ").view(np.complex128))\n"
      "for w in np.array(" + test::pythonList(z) + ").view(np.complex128): v = p(w); print(repr(v.real), "
      "repr(v.imag))\n"
      "for t in (0.5, 1.5): print(repr(p(t).real))\n");
  ASSERT_EQ(reference.size(), 8u);
  EXPECT_TRUE(closeValues(inPlace(32, z, complexPoly).y, {reference.begin(), reference.begin() + 6}, 1e-14));
  EXPECT_TRUE(closeValues(copied(30, {0.5, 1.5}, 30, complexPoly).y, {reference[6], reference[7]}, 1e-14));
  EXPECT_TRUE(closeValues(copied(29, {0.5, 1.5}, 30, complexPoly).y, {reference[6], reference[7]}, 1e-14));
}

TEST_F(cPolynomialCurveTest, SplineInterpolationAsScipysNaturalCubicSpline) {
  // The table holds scipy's second derivatives of the natural spline.
  const std::vector<double> sx = {0, 1, 2.5, 3, 5}, sy = {0, 1, -0.5, 2, 1};
  const std::string spline = "import numpy as np\nfrom scipy.interpolate import CubicSpline\n"
                             "cs = CubicSpline(" + test::pythonList(sx) + ", " + test::pythonList(sy) +
                             ", bc_type='natural')\n";
  std::vector<double> table = {4};
  table.insert(table.end(), sx.begin(), sx.end());
  table.insert(table.end(), sy.begin(), sy.end());
  const std::vector<double> second =
      test::pythonValues(spline + "for v in cs.derivative(2)(" + test::pythonList(sx) + "): print(repr(v))\n");
  ASSERT_EQ(second.size(), 5u);
  table.insert(table.end(), second.begin(), second.end());
  op::cOprealsplineinterpol inside(table, false), outside(table, true);
  const std::vector<double> at = {-1, 0, 0.4, 1, 2.2, 2.9, 4.1, 5, 6};
  const std::vector<double> expected =
      test::pythonValues(spline + "for t in " + test::pythonList(at) + ": print(repr(float(cs(t))))\n");
  EXPECT_TRUE(closeValues(inPlace(30, at, outside).y, expected, 1e-13));
  std::vector<double> bounded = expected;
  bounded.front() = bounded.back() = kNaN;
  EXPECT_TRUE(closeValues(copied(30, at, 30, inside).y, bounded, 1e-13));

  // At a complex value: the cubic of the interval of its real part, in
  // complex arithmetic.
  const std::vector<double> z = {0.4, 0.5, 2.9, -1, 6, 1};
  const std::vector<double> complexExpected = test::pythonValues(
      spline + "for w in np.array(" + test::pythonList(z) + ").view(np.complex128):\n"
               "    k = min(max(int(np.searchsorted(cs.x, w.real, side='left')) - 1, 0), len(cs.x) - 2)\n"
               "    v = sum(cs.c[m, k] * (w - cs.x[k]) ** (3 - m) for m in range(4))\n"
               "    print(repr(v.real), repr(v.imag))\n");
  EXPECT_TRUE(closeValues(inPlace(32, z, outside).y, complexExpected, 1e-13));

  // Single precision: the interval's ends, the weights, the products and
  // the curvature term rounded to float, the parts added in double.
  const std::vector<double> floats = {0.4, 2.2, 4.1, -1};
  const std::vector<double> singleExpected = test::pythonValues(
      spline + "f = np.float32\n"
               "y2 = cs.derivative(2)(cs.x)\n"
               "xs, ys = " + test::pythonList(sx) + ", " + test::pythonList(sy) + "\n"
               "for v in " + test::pythonList(floats) + ":\n"
               "    t = float(f(v))\n"
               "    if t < xs[0]: print('nan'); continue\n"
               "    k = next(j for j in range(len(xs) - 1) if t <= xs[j + 1])\n"
               "    h = xs[k + 1] - xs[k]\n"
               "    a = f((float(f(xs[k + 1])) - t) / h); b = f((t - float(f(xs[k]))) / h)\n"
               "    p1 = f(float(a) * ys[k]); p2 = f(float(b) * ys[k + 1])\n"
               "    c1 = f(float(a * a * a - a) * y2[k]); c2 = f(float(b * b * b - b) * y2[k + 1])\n"
               "    s = f((float(c1) + float(c2)) * (h * h / 6.0))\n"
               "    print(repr(float(p1) + float(p2) + float(s)))\n");
  EXPECT_TRUE(sameValues(copied(29, floats, 30, inside).y, singleExpected));
  const test::cCurveValues complexFromFloat = copied(29, floats, 32, inside);
  ASSERT_EQ(complexFromFloat.y.size(), 8u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(complexFromFloat.y[2 * k], singleExpected[k]) << k;
    EXPECT_EQ(complexFromFloat.y[2 * k + 1], 0) << k;
  }

  // Complex samples, at real values: scipy's spline of complex values; a
  // real result keeps the real part.
  const std::vector<double> cy = {1, 1, 2, 0, 0.5, -1, 0, 2, 1, 1};
  const std::string complexSpline = "import numpy as np\nfrom scipy.interpolate import CubicSpline\n"
                                    "cs = CubicSpline(" + test::pythonList(sx) + ", np.array(" +
                                    test::pythonList(cy) + ").view(np.complex128), bc_type='natural')\n";
  std::vector<double> complexTable = {4};
  complexTable.insert(complexTable.end(), sx.begin(), sx.end());
  complexTable.insert(complexTable.end(), cy.begin(), cy.end());
  const std::vector<double> complexSecond = test::pythonValues(
      complexSpline + "for v in cs.derivative(2)(" + test::pythonList(sx) + "): print(repr(v.real), repr(v.imag))\n");
  ASSERT_EQ(complexSecond.size(), 10u);
  complexTable.insert(complexTable.end(), complexSecond.begin(), complexSecond.end());
  op::cOpcomplexsplineinterpol complexInside(complexTable, false);
  const std::vector<double> reals = {0.4, 2.9, 4.1};
  const std::vector<double> complexAtReal = test::pythonValues(
      complexSpline + "for t in " + test::pythonList(reals) +
      ": v = cs(t); print(repr(float(v.real)), repr(float(v.imag)))\n");
  ASSERT_EQ(complexAtReal.size(), 6u);
  EXPECT_TRUE(closeValues(copied(30, reals, 32, complexInside).y, complexAtReal, 1e-13));
  EXPECT_TRUE(closeValues(copied(30, reals, 30, complexInside).y,
                          {complexAtReal[0], complexAtReal[2], complexAtReal[4]}, 1e-13));
  EXPECT_TRUE(closeValues(inPlace(30, {0.4, 6}, complexInside).y, {complexAtReal[0], kNaN}, 1e-13));
}

TEST_F(cPolynomialCurveTest, FailuresOfTheForms) {
  const std::vector<double> table = {1, 0};
  op::cOprealpoly poly(table);
  for (int kind : {29, 31}) {
    const unsigned single = curves.addXY("f", kind, {0, 1}, {1, 2, 3, 4});
    cPostProcessCurveDescription handle = curves.handle(single);
    EXPECT_FALSE(user.applyOperatorToSingleCurve(handle, poly)) << kind;
    EXPECT_EQ(curves.section->mVariables[single].size(), 0u) << kind;
  }
  const unsigned result = curves.addXY("r", 30, {0}, {1});
  cPostProcessCurveDescription target = curves.handle(result);
  EXPECT_FALSE(user.applyOperatorToSingleCurve(target, cPostProcessCurveDescription(), poly));
  EXPECT_EQ(curves.section->mVariables[result].size(), 0u);
  cPostProcessCurveDescription none;
  EXPECT_FALSE(user.applyOperatorToSingleCurve(none, poly));
}

}  // namespace polynomialCurveTest
}  // namespace ox3
