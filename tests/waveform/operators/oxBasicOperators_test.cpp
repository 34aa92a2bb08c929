// The math library at the values its contract pins, against Python's math
// and cmath (and scipy for the true inverse error function).
#include "waveform/operators/oxBasicOperators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "tests/waveform/expression/expressionTestSupport.h"

namespace boost {
// Declared by Boost only where its assertion handler is enabled.
void assertion_failed(const char* expr, const char* function, const char* file, long line);
// The message variant takes its extra text second, before the function name. Both handlers are
// called directly by a test below, so no Boost assertion has to fail to reach them.
void assertion_failed_msg(const char* expr, const char* msg, const char* function, const char* file, long line);
}  // namespace boost

namespace basicOperatorsTest {

using ox3::double_complex;
using ox3::float_complex;

// Infinity equals itself, so EXPECT_EQ can check poles against it. NAN never does and needs
// std::isnan or a helper.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A Python complex with both parts exact, signed zeros included.
std::string pythonComplex(const double_complex& z) {
  // Seventeen significant digits bring every finite double back unchanged. Passing the text
  // through float('...') also covers "inf" and "nan", which are not Python literals, and "-0",
  // which as a bare literal would be the integer 0 and lose its sign.
  auto part = [](double v) {
    std::ostringstream text;
    text.precision(17);
    text << v;
    return "float('" + text.str() + "')";
  };
  // The two-argument constructor sets each part separately. Writing a sum such as a + bj could
  // turn a negative zero part into a positive one and move a point to the other side of a branch
  // cut.
  return "complex(" + part(z.re) + ", " + part(z.im) + ")";
}

// Lays the parts out in turn, so {1, 2}, {3, 4} becomes 1, 2, 3, 4, the order in which the complex
// references are compared.
std::vector<double> flatten(const std::vector<double_complex>& values) {
  std::vector<double> flat;
  for (const double_complex& z : values) flat.insert(flat.end(), {z.re, z.im});
  return flat;
}

TEST(oxBasicOperatorsTest, InverseErrorFunctionIsTheClosedFormApproximation) {
  using oxBasicOperators::inverse_error_function;
  // The ends of the domain are exact: zero maps to zero and ±1 to the matching infinity, with no
  // rounding allowed.
  EXPECT_EQ(inverse_error_function(0.0), 0.0);
  EXPECT_EQ(inverse_error_function(1.0), kInfinity);
  EXPECT_EQ(inverse_error_function(-1.0), -kInfinity);
  EXPECT_TRUE(std::isnan(inverse_error_function(1.5)));
  // Only just outside [-1, 1], so the domain limit itself is tested and not merely a distant
  // argument.
  EXPECT_TRUE(std::isnan(inverse_error_function(-1.0000001)));
  EXPECT_TRUE(std::isnan(inverse_error_function(NAN)));

  // For x = 0.5 the formula gives l = ln 0.75 = -0.2877 and c = 4.1869, then sqrt(c * c - l /
  // 0.147) = 4.4144, and the root of the difference 0.2275 is 0.4770. The true inverse is 0.4769.
  const std::vector<double> xs = {1e-8, 0.1, 0.5, 0.9, 0.999, 0.9999999};
  // The formula, and the true inverse within the approximation's 0.2 %.
  const std::vector<double> reference = ox3::test::pythonNumbers(
      "import math\nfrom scipy.special import erfinv\n"
      "for x in " + ox3::test::pythonList(xs) + ":\n"
      "  l = math.log(1 - x * x); c = l / 2 + 4.330746750799873\n"
      "  print(repr(math.sqrt(math.sqrt(c * c - l / 0.147) - c)), repr(float(erfinv(x))))\n");
  // Python prints two numbers per x: the formula's value lands at 2 * i and the true inverse at 2
  // * i + 1. A short reply has to stop the test before the loop indexes past its end.
  ASSERT_EQ(reference.size(), 2 * xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    const double r = inverse_error_function(xs[i]);
    // The implementation is held tightly to the formula. The looser 0.2 % below applies only to
    // the formula's distance from the true function.
    EXPECT_TRUE(ox3::test::closeInUlps(r, reference[2 * i], 0, 4)) << xs[i];
    // Below about 1e-7 the closed form cancels to nothing.
    if (xs[i] >= 0.1) {
      EXPECT_NEAR(r, reference[2 * i + 1], 2e-3 * reference[2 * i + 1]) << xs[i];
    }
    // The formula sees x only as x * x, so the sign has to be carried over separately. Oddness is
    // therefore required exactly, not within a tolerance.
    EXPECT_EQ(inverse_error_function(-xs[i]), -r) << xs[i];
  }
}

TEST(oxBasicOperatorsTest, ErrorFunctionIsOddAndWithinItsApproximation) {
  using oxBasicOperators::error_function;
  // The value at zero is only required to be tiny, unlike that of the inverse function, which must
  // be exactly zero.
  EXPECT_NEAR(error_function(0.0), 0.0, 1e-15);
  const std::vector<double> xs = {0.25, 1.0, 2.0, 4.0};
  const std::vector<double> reference =
      ox3::test::pythonNumbers("import math\nfor x in " + ox3::test::pythonList(xs) + ": print(repr(math.erf(x)))\n");
  ASSERT_EQ(reference.size(), xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    // The bound is absolute, not relative to the result. Callers can count on about four decimals,
    // however close the function is to ±1.
    EXPECT_NEAR(error_function(xs[i]), reference[i], 2.5e-5) << xs[i];
    // The approximation error must be mirrored as well: both signs have to give the same magnitude
    // to the last bit.
    EXPECT_EQ(error_function(-xs[i]), -error_function(xs[i])) << xs[i];
  }
}

TEST(oxBasicOperatorsTest, GaussDrawsWithoutDeviationAreTheMean) {
  // A fixed seed makes whatever is drawn from std::rand repeat from run to run, so the statistical
  // bounds below do not fail at random.
  std::srand(7);
  // Equality is exact: with a deviation of 0 the random part must vanish completely and stay
  // finite, since zero times infinity would give NaN.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(oxBasicOperators::rand_gauss_distrib(3.5, 0.0), 3.5);
  double sum = 0, squares = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const double r = oxBasicOperators::rand_gauss_distrib(-1.0, 2.0);
    sum += r;
    squares += r * r;
  }
  // For 20000 independent draws with deviation 2 the mean scatters by 2 / sqrt(20000), about
  // 0.014, so the margin of 0.1 is some seven times that.
  const double mean = sum / n;
  EXPECT_NEAR(mean, -1.0, 0.1);
  // The deviation is the root of the mean square less the squared mean. Here the mean square
  // should be near 5, and 5 - 1 = 4 gives 2.
  EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 2.0, 0.1);
}

TEST(oxBasicOperatorsTest, ComplexElementaryFunctionsMatchPrincipalBranches) {
  using function = void (*)(double_complex&);
  // The pointer type selects the overload that works in place on a double_complex. Each name
  // serves both as the cmath function to call and as the label of a failure.
  const std::vector<std::pair<const char*, function>> functions = {
      {"sin", oxBasicOperators::sin},   {"cos", oxBasicOperators::cos},   {"tan", oxBasicOperators::tan},
      {"sinh", oxBasicOperators::sinh}, {"cosh", oxBasicOperators::cosh}, {"tanh", oxBasicOperators::tanh},
      {"exp", oxBasicOperators::exp},   {"log", oxBasicOperators::log},   {"log10", oxBasicOperators::log10},
      {"sqrt", oxBasicOperators::sqrt},
  };
  // Points off and on the branch cut, with both signs of zero.
  const std::vector<double_complex> points = {{0.5, 0.25}, {-3, 4}, {-2, 0.0}, {-2, -0.0}, {1e-3, -7}};
  // One Python list is built per function, so a single call fetches the references for all of
  // them. The comma left after the last element is valid Python.
  std::vector<std::string> expressions;
  for (const auto& f : functions) {
    std::string list = "[";
    for (const double_complex& z : points) {
      list += "cmath." + std::string(f.first) + "(" + pythonComplex(z) + "),";
    }
    expressions.push_back(list + "]");
  }
  const auto reference =
      ox3::test::pythonValueLists("", expressions, std::vector<bool>(functions.size(), true));
  ASSERT_EQ(reference.size(), functions.size());
  for (size_t i = 0; i < functions.size(); ++i) {
    // The functions overwrite their argument, so each one starts from a fresh copy of the points.
    // The sign of a zero matters here: log of (-2, 0.0) has the imaginary part π, and of (-2,
    // -0.0) it has -π.
    std::vector<double_complex> results = points;
    for (double_complex& z : results) functions[i].second(z);
    EXPECT_TRUE(ox3::test::valuesCloseInUlps(flatten(results), reference[i], true, 8)) << functions[i].first;
  }

  // The base is replaced by the result: 2 to the power 3 must give 8 with no imaginary part,
  // within rounding.
  double_complex z{2, 0};
  oxBasicOperators::pow(z, {3, 0});
  EXPECT_TRUE(ox3::test::valuesCloseInUlps({z.re, z.im}, {8, 0}, true, 4));
  z = {-1, 0};
  oxBasicOperators::log10(z);
  // log10(-1) is (ln 1 + iπ) / ln 10, so the real part is exactly 0 and the imaginary part about
  // 1.3644.
  EXPECT_EQ(z.re, 0.0);
  EXPECT_TRUE(ox3::test::closeInUlps(z.im, M_PI / std::log(10.0), 0, 1));
  const std::vector<double> power =
      ox3::test::pythonNumbers("import cmath\nr = (0.5+0.25j) ** (-1.5+2j)\nprint(repr(r.real), repr(r.imag))\n");
  ASSERT_EQ(power.size(), 2u);
  z = {0.5, 0.25};
  oxBasicOperators::pow(z, {-1.5, 2});
  EXPECT_TRUE(ox3::test::valuesCloseInUlps({z.re, z.im}, power, true, 8));
}

TEST(oxBasicOperatorsTest, RealInverseHyperbolicFunctions) {
  // One list serves all three functions, although acosh accepts only x >= 1 and atanh only |x| < 1
  // among these values. At ±1e300 a squared argument would overflow while asinh is only about
  // ±691.5, and at ±1e-10 a plain logarithm near 1 would lose most digits.
  const std::vector<double> xs = {-1e300, -3.5, -0.5, -1e-10, 0.0, 1e-10, 0.5, 0.999999, 3.5, 1e300};
  std::vector<double> asinh = xs, acosh = xs, atanh = xs;
  for (double& x : asinh) oxBasicOperators::asinh(x);
  for (double& x : acosh) oxBasicOperators::acosh(x);
  for (double& x : atanh) oxBasicOperators::atanh(x);
  // Python raises ValueError outside the domain where the library is expected to return NaN, so
  // domain() translates one into the other. asinh is defined for every real number and needs no
  // such wrapper.
  const auto reference = ox3::test::pythonValueLists(
      "def domain(f, x):\n"
      "  try: return f(x)\n"
      "  except ValueError: return nan\n",
      {"[math.asinh(x) for x in " + ox3::test::pythonList(xs) + "]",
       "[domain(math.acosh, x) for x in " + ox3::test::pythonList(xs) + "]",
       "[domain(math.atanh, x) for x in " + ox3::test::pythonList(xs) + "]"},
      {false, false, false});
  ASSERT_EQ(reference.size(), 3u);
  EXPECT_TRUE(ox3::test::valuesCloseInUlps(asinh, reference[0], false, 1));
  EXPECT_TRUE(ox3::test::valuesCloseInUlps(acosh, reference[1], false, 1));
  EXPECT_TRUE(ox3::test::valuesCloseInUlps(atanh, reference[2], false, 1));

  // An argument with a result fixed in advance. The reference parameter in the pointer type picks
  // the real overload, not the complex one.
  struct cEdge {
    void (*function)(double&);
    double x;
    double expected;
  };
  // These are listed by hand because Python cannot supply them all: math.atanh(±1) raises an
  // error, whereas the library must return an infinity with the argument's sign.
  const std::vector<cEdge> edges = {
      {oxBasicOperators::acosh, 1.0, 0.0},        {oxBasicOperators::acosh, 0.5, NAN},
      {oxBasicOperators::acosh, kInfinity, kInfinity}, {oxBasicOperators::atanh, 1.0, kInfinity},
      {oxBasicOperators::atanh, -1.0, -kInfinity}, {oxBasicOperators::atanh, 1.5, NAN},
      {oxBasicOperators::atanh, -1.5, NAN},       {oxBasicOperators::asinh, -kInfinity, -kInfinity},
      {oxBasicOperators::asinh, NAN, NAN},        {oxBasicOperators::acosh, NAN, NAN},
      {oxBasicOperators::atanh, NAN, NAN},
  };
  for (const cEdge& edge : edges) {
    double x = edge.x;
    edge.function(x);
    // The allowance is zero, yet EXPECT_EQ would not do here, because an expected NAN compares
    // unequal even to itself.
    EXPECT_TRUE(ox3::test::closeInUlps(x, edge.expected, 0, 0)) << edge.x;
  }
  // asinh must be odd to the last bit. For x = 0 this says nothing about the sign of the zero,
  // since 0.0 == -0.0.
  for (double x : xs) {
    double a = x, b = -x;
    oxBasicOperators::asinh(a);
    oxBasicOperators::asinh(b);
    EXPECT_EQ(b, -a) << x;
  }
}

TEST(oxBasicOperatorsTest, ComplexInverseFunctionsMatchPrincipalBranches) {
  using function = void (*)(double_complex&);
  const std::vector<std::pair<const char*, function>> functions = {
      {"asin", oxBasicOperators::asin},   {"acos", oxBasicOperators::acos},   {"atan", oxBasicOperators::atan},
      {"asinh", oxBasicOperators::asinh}, {"acosh", oxBasicOperators::acosh}, {"atanh", oxBasicOperators::atanh},
  };
  // (±2, ±0) lie on cuts of asin, acos and atanh, and (-2, 0) also on that of acosh. (0, 3) lies
  // on the cuts of atan and asinh, while (0, 0.5) is short of them. Squaring 1e200 overflows, so
  // the last point needs a method that avoids it.
  const std::vector<double_complex> points = {{0.5, 0.25},   {-3, 4},    {2, 0.0}, {2, -0.0},
                                              {-2, 0.0},     {0.0, 0.5}, {0.0, 3}, {1e-3, -7},
                                              {1e200, 1e200}};
  std::vector<std::string> expressions;
  for (const auto& f : functions) {
    std::string list = "[";
    for (const double_complex& z : points) {
      list += "cmath." + std::string(f.first) + "(" + pythonComplex(z) + "),";
    }
    expressions.push_back(list + "]");
  }
  const auto reference =
      ox3::test::pythonValueLists("", expressions, std::vector<bool>(functions.size(), true));
  ASSERT_EQ(reference.size(), functions.size());
  for (size_t i = 0; i < functions.size(); ++i) {
    std::vector<double_complex> results = points;
    for (double_complex& z : results) functions[i].second(z);
    EXPECT_TRUE(ox3::test::valuesCloseInUlps(flatten(results), reference[i], true, 8)) << functions[i].first;
  }

  for (double re : {-5.0, -1.0, -0.0, 0.0, 0.5, 3.0}) {
    for (double im : {-2.0, -0.0, 0.0, 1.0}) {
      double_complex z{re, im};
      oxBasicOperators::acosh(z);
      // The principal branch of acosh has a real part that is never negative. The grid covers both
      // signs of zero and the points at ±1, and a NaN would fail this comparison too.
      EXPECT_GE(z.re, 0.0) << re << " " << im;
    }
  }
  double_complex zero{0, 0};
  oxBasicOperators::asinh(zero);
  EXPECT_EQ(zero.re, 0.0);
  EXPECT_EQ(zero.im, 0.0);
  // Undefined parts give undefined results and nothing escapes.
  for (function f : {oxBasicOperators::asin, oxBasicOperators::acos, oxBasicOperators::atan, oxBasicOperators::asinh,
                     oxBasicOperators::acosh, oxBasicOperators::atanh}) {
    double_complex z{NAN, 1.0};
    // The call inside the macro also changes z, and the next check relies on that result.
    EXPECT_NO_THROW(f(z));
    // Either part may carry the NaN; which one does is left open.
    EXPECT_TRUE(std::isnan(z.re) || std::isnan(z.im));
  }
}

TEST(oxBasicOperatorsTest, AssertionHandlersThrowTheBoostException) {
  // A handler that returned would let the code continue past a failed condition, so leaving by
  // exception is part of its job.
  EXPECT_THROW(boost::assertion_failed("x == 1", "f", "file.hpp", 212), ox3::cBoostException);
  EXPECT_THROW(boost::assertion_failed_msg("x == 1", "why", "f", "file.hpp", 7), ox3::cBoostException);
}

TEST(oxBasicOperatorsTest, DifferenceQuotientOfOrderTwo) {
  double q = 0;
  // y = x^2 sampled at 0, 1, 2: one-sided slopes 1 and 3, weighted 2.
  oxBasicOperators::difference_quotient_order_2(q, 1.0, 0.0, 2.0, 1.0, 0.0, 4.0);
  // Arguments run x0, x1, x2, y0, y1, y2. The slopes are (1 - 0) / (1 - 0) = 1 and (4 - 1) / (2 -
  // 1) = 3, and with equal spacing the result is their mean.
  EXPECT_EQ(q, 2.0);
  oxBasicOperators::difference_quotient_order_2(q, 1.0, 2.0, 0.0, 1.0, 4.0, 0.0);
  // Exchanging the two neighbours together with their values must not change the quotient.
  EXPECT_EQ(q, 2.0);
  // x0 outside the neighbours: the quotient towards the first.
  oxBasicOperators::difference_quotient_order_2(q, 3.0, 2.0, 1.0, 9.0, 4.0, 1.0);
  // Here (9 - 4) / (3 - 2) = 5. The second neighbour is ignored, so this is a plain one-sided
  // slope and not the derivative 6 of x^2.
  EXPECT_EQ(q, 5.0);
  oxBasicOperators::difference_quotient_order_2(q, 1.0, 1.0, 2.0, 5.0, 7.0, 9.0);
  // Coinciding x values give plus infinity whatever the y values are: 5 - 7 is negative, yet the
  // result is not. The next call shows the same for the second neighbour.
  EXPECT_EQ(q, kInfinity);
  oxBasicOperators::difference_quotient_order_2(q, 1.0, 0.0, 1.0, 5.0, 7.0, 9.0);
  EXPECT_EQ(q, kInfinity);

  double_complex c{};
  oxBasicOperators::difference_quotient_order_2(c, 1.0, 0.0, 2.0, double_complex{1, -1}, double_complex{0, 0},
                                                double_complex{4, -4});
  // Both parts use the same weights: slopes 1 and 3 for the real part, -1 and -3 for the imaginary
  // part.
  EXPECT_EQ(c.re, 2.0);
  EXPECT_EQ(c.im, -2.0);
  oxBasicOperators::difference_quotient_order_2(c, 1.0, 1.0, 2.0, double_complex{1, -1}, double_complex{0, 0},
                                                double_complex{4, -4});
  EXPECT_EQ(c.re, kInfinity);
  EXPECT_EQ(c.im, kInfinity);

  // Double x with single-precision values: x differences in single
  // precision, which moves the quotient by one float step here.
  const double x1 = 1.0 + std::ldexp(1.0, -23) + std::ldexp(1.0, -25);
  // Floats just above 1 are 2^-23 apart, so the extra 2^-25 is a quarter of a step and rounds
  // away, leaving 1 + 2^-23 as divisor.
  const float rounded = static_cast<float>(3.0 / static_cast<double>(static_cast<float>(x1)));
  // Guards the test itself: if both ways of rounding gave the same float, the checks below could
  // not tell them apart.
  ASSERT_NE(rounded, static_cast<float>(3.0 / x1));
  float f = 0;
  // Both neighbours lie above x0 = 0, so only the slope towards the first counts, which is 3 / x1.
  oxBasicOperators::difference_quotient_order_2(f, 0.0, x1, 2 * x1, 0.0f, 3.0f, 6.0f);
  EXPECT_EQ(f, rounded);
  float_complex fc{};
  // With neighbours on both sides the slopes are equal, 3 / x1 each, so the weighted path must
  // arrive at the same rounded value.
  oxBasicOperators::difference_quotient_order_2(fc, 0.0, x1, -x1, float_complex{0, 0}, float_complex{3, 3},
                                                float_complex{-3, -3});
  EXPECT_EQ(fc.re, rounded);
  EXPECT_EQ(fc.im, rounded);
  double d = 0;
  oxBasicOperators::difference_quotient_order_2(d, 0.0, x1, 2 * x1, 0.0, 3.0, 6.0);
  // With double values no x difference is narrowed, so the quotient keeps full precision.
  EXPECT_EQ(d, 3.0 / x1);
}

}  // namespace basicOperatorsTest
