// The functions of one value on whole curves: the elementary functions,
// their degree forms and the phase, and the sign, rounding and part
// functions, in place and into a copy, on curves of every element type
// built through the data model. References: Python's math module and libm
// through ctypes (the single-precision functions), numpy for complex values.
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "tests/waveform/postprocess/curveNumbersTestSupport.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/operators/baseExpressionArithmeticOperators.h"
#include "waveform/operators/baseExpressionUnaryOperators.h"

namespace ox3 {
namespace unaryCurveTest {

namespace op = baseExpressionOperator;
using test::closeValues;
using test::sameValues;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Python definitions shared by the references: the calculator's answers
// where Python raises (poles give infinities, domain errors NaN), and the
// single-precision functions of libm.
const char* const kPythonPrelude =
    "import math, cmath, ctypes, numpy as np\n"
    "nan = float('nan'); inf = float('inf')\n"
    "libm = ctypes.CDLL('libm.so.6')\n"
    "def single(name):\n"
    "    f = getattr(libm, name); f.restype = ctypes.c_float; f.argtypes = [ctypes.c_float]\n"
    "    return lambda v: float(f(v))\n"
    "def db(v):\n"
    "    m = abs(v)\n"
    "    return -300.0 if m < 1e-300 else 20 * math.log10(m)\n"
    "def real(f, v):\n"
    "    if v != v: return nan\n"
    "    try: return f(v)\n"
    "    except ValueError:\n"
    "        if v == 0 and f in (math.log, math.log10): return -inf\n"
    "        if f is math.atanh and abs(v) == 1: return math.copysign(inf, v)\n"
    "        return nan\n"
    "def out(values):\n"
    "    for v in values: print(repr(float(v)))\n";

const std::vector<double> kReal = {-2, -1, -0.5, -0.0, 0, 0.25, 0.5, 1, 1.5, 2, 3, kNaN};

class cUnaryCurveTest : public ::testing::Test {
 protected:
  std::vector<double> axis(size_t n) {
    std::vector<double> x;
    for (size_t k = 0; k < n; ++k) x.push_back(double(k));
    return x;
  }
  // The values of a curve of that kind after op in place; y holds parts in
  // turn for complex kinds.
  template <class Op>
  test::cCurveValues inPlace(int kind, const std::vector<double>& y, Op op = Op()) {
    const bool complex = kind == 32;
    const unsigned i = curves.addXY("c", kind, axis(complex ? y.size() / 2 : y.size()), y);
    cPostProcessCurveDescription handle = curves.handle(i);
    EXPECT_TRUE(user.applyOperatorToSingleCurve(handle, op));
    return curves.valuesOf(i);
  }
  // The values of a result curve of resultKind filled from a source of
  // sourceKind.
  template <class Op>
  test::cCurveValues copied(int sourceKind, const std::vector<double>& y, int resultKind, Op op = Op()) {
    const bool complex = sourceKind == 31 || sourceKind == 32;
    const unsigned source = curves.addXY("s", sourceKind, axis(complex ? y.size() / 2 : y.size()), y);
    const unsigned result = curves.addXY("r", resultKind, {}, {});
    cPostProcessCurveDescription target = curves.handle(result);
    EXPECT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(source), op));
    return curves.valuesOf(result);
  }
  // Consecutive slices of one Python run's output.
  struct cSlices {
    std::vector<double> values;
    size_t at = 0;
    std::vector<double> next(size_t n) {
      std::vector<double> slice;
      for (size_t k = 0; k < n && at < values.size(); ++k) slice.push_back(values[at++]);
      return slice;
    }
  };

  // One function on a double curve in place and from a single-precision
  // curve into a double one, against its references.
  template <class Op>
  void checkReal(cSlices& references, double rel) {
    const std::vector<double> expected = references.next(kReal.size());
    const std::vector<double> expectedSingle = references.next(kFloats.size());
    EXPECT_TRUE(closeValues(inPlace<Op>(30, kReal).y, expected, rel)) << typeid(Op).name();
    EXPECT_TRUE(closeValues(copied<Op>(29, kFloats, 30).y, expectedSingle, rel)) << typeid(Op).name();
  }
  // One function on a complex curve in place, against its reference.
  template <class Op>
  void checkComplex(cSlices& references) {
    const std::vector<double> expected = references.next(kComplex.size());
    ASSERT_EQ(expected.size(), kComplex.size()) << typeid(Op).name();
    const std::vector<double> actual = inPlace<Op>(32, kComplex).y;
    ASSERT_EQ(actual.size(), kComplex.size());
    for (size_t k = 0; k < kComplex.size(); k += 2) {
      if (std::isnan(expected[k]) || std::isnan(expected[k + 1])) {
        EXPECT_TRUE(std::isnan(actual[k]) && std::isnan(actual[k + 1])) << typeid(Op).name() << " at " << k / 2;
        continue;
      }
      const double scale = std::hypot(expected[k], expected[k + 1]);
      for (size_t part = 0; part < 2; ++part) {
        EXPECT_NEAR(actual[k + part], expected[k + part], 1e-14 * scale) << typeid(Op).name() << " at " << k / 2;
      }
    }
  }
  const std::vector<double> kFloats = {0.1, -0.7, 2.3, 1, 0.5, kNaN};
  const std::vector<double> kComplex = {1, 2, -0.5, 0.3, 0.2, -1.5, 2, kNaN, 0.75, 0.125};
  test::cCurveBuilder curves;
  cPostProcessCurveDescriptionUser user;
};

TEST_F(cUnaryCurveTest, ElementaryFunctionsOfRealCurvesAreTheMathLibrarys) {
  // Each function's double reference, then its single-precision one: libm's
  // float function where the curve form takes it, else the double function
  // of the widened value.
  const std::vector<std::pair<std::string, std::string>> references = {
      {"math.sin", "single('sinf')"},     {"math.cos", "single('cosf')"},     {"math.tan", "single('tanf')"},
      {"math.asin", "single('asinf')"},   {"math.acos", "single('acosf')"},   {"math.atan", "single('atanf')"},
      {"math.sinh", "single('sinhf')"},   {"math.cosh", "single('coshf')"},   {"math.tanh", "single('tanhf')"},
      {"math.log10", "single('log10f')"}, {"math.exp", "math.exp"},           {"math.log", "math.log"},
      {"math.sqrt", "math.sqrt"},         {"db", "db"},                       {"math.asinh", "math.asinh"},
      {"math.acosh", "math.acosh"},       {"math.atanh", "math.atanh"}};
  std::string program = kPythonPrelude;
  for (const auto& [function, single] : references) {
    program += "out([real(" + function + ", v) for v in " + test::pythonList(kReal) + "])\n";
    program += "out([real(" + single + ", float(np.float32(v))) for v in " + test::pythonList(kFloats) + "])\n";
  }
  cSlices r{test::pythonValues(program)};
  ASSERT_EQ(r.values.size(), references.size() * (kReal.size() + kFloats.size()));
  checkReal<op::cOpsin>(r, 0);
  checkReal<op::cOpcos>(r, 0);
  checkReal<op::cOptan>(r, 0);
  checkReal<op::cOpasin>(r, 0);
  checkReal<op::cOpacos>(r, 0);
  checkReal<op::cOpatan>(r, 0);
  checkReal<op::cOpsinh>(r, 0);
  checkReal<op::cOpcosh>(r, 0);
  checkReal<op::cOptanh>(r, 0);
  checkReal<op::cOplog10>(r, 0);
  checkReal<op::cOpexp>(r, 0);
  checkReal<op::cOplognat>(r, 0);
  checkReal<op::cOpsqrt>(r, 0);
  checkReal<op::cOpdb>(r, 0);
  // The inverse hyperbolic functions come from another library.
  checkReal<op::cOpasinh>(r, 4e-16);
  checkReal<op::cOpacosh>(r, 4e-16);
  checkReal<op::cOpatanh>(r, 4e-16);
}

TEST_F(cUnaryCurveTest, ElementaryFunctionsOfComplexCurvesAreNumpys) {
  const std::vector<std::string> references = {
      "np.sin",     "np.cos",     "np.tan",     "np.arcsin", "np.arccos", "np.arctan",
      "np.sinh",    "np.cosh",    "np.tanh",    "np.arcsinh", "np.arccosh", "np.arctanh",
      "np.exp",     "np.log",     "np.log10",   "np.sqrt",   "(lambda w: 20 * np.log10(np.abs(w)) + 0j)"};
  std::string program = std::string(kPythonPrelude) + "np.seterr(all='ignore')\nv = np.array(" +
                        test::pythonList(kComplex) + ").view(np.complex128)\n";
  for (const std::string& function : references) {
    program += "for w in " + function + "(v): print(repr(w.real), repr(w.imag))\n";
  }
  cSlices r{test::pythonValues(program)};
  ASSERT_EQ(r.values.size(), references.size() * kComplex.size());
  checkComplex<op::cOpsin>(r);
  checkComplex<op::cOpcos>(r);
  checkComplex<op::cOptan>(r);
  checkComplex<op::cOpasin>(r);
  checkComplex<op::cOpacos>(r);
  checkComplex<op::cOpatan>(r);
  checkComplex<op::cOpsinh>(r);
  checkComplex<op::cOpcosh>(r);
  checkComplex<op::cOptanh>(r);
  checkComplex<op::cOpasinh>(r);
  checkComplex<op::cOpacosh>(r);
  checkComplex<op::cOpatanh>(r);
  checkComplex<op::cOpexp>(r);
  checkComplex<op::cOplognat>(r);
  checkComplex<op::cOplog10>(r);
  checkComplex<op::cOpsqrt>(r);
  checkComplex<op::cOpdb>(r);
}

TEST_F(cUnaryCurveTest, ElementaryFunctionsKeepTheResultsElementType) {
  // A real curve stays real outside a function's domain.
  test::cCurveValues values = inPlace<op::cOpasin>(30, {2});
  EXPECT_FALSE(values.complex);
  EXPECT_TRUE(sameValues(values.y, {kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOplognat>(32, {-1, 0, 1, kNaN}).y, {0, M_PI, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpsqrt>(32, {-4, 0}).y, {0, 2}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpsqrt>(30, {-4}).y, {kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpatanh>(30, {1, -1, 1.5, -1.5}).y, {kInf, -kInf, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpacosh>(30, {0.5, 1}).y, {kNaN, 0}));
  // The decibel floor: -300 below 1e-300, -6000 at it.
  EXPECT_TRUE(
      sameValues(inPlace<op::cOpdb>(30, {10, -10, 0.1, 0, 1e-301, 1e-300}).y, {20, 20, -20, -300, -300, -6000}));
  values = inPlace<op::cOpdb>(32, {3, 4, 1e-301, 0});
  EXPECT_TRUE(sameValues(values.y, {13.979400086720377, 0, -300, 0}));
  EXPECT_FALSE(std::signbit(values.y[1]));
  // A real source into a complex result: (x, +0) through the complex rule.
  values = copied<op::cOpexp>(30, {0, 1, kNaN}, 32);
  EXPECT_TRUE(sameValues(values.y, {1, 0, std::exp(1.0), 0, kNaN, kNaN}));
  values = copied<op::cOpdb>(29, {-10, 0}, 32);
  EXPECT_TRUE(sameValues(values.y, {20, 0, -300, 0}));
  // The single-precision sine of 1, widened, and the double exponential.
  EXPECT_TRUE(sameValues(copied<op::cOpsin>(29, {1}, 30).y, {0.8414709568023682}));
  EXPECT_TRUE(sameValues(copied<op::cOpexp>(29, {1}, 30).y, {2.718281828459045}));
  // A complex source has no real result; an empty curve stays empty.
  const unsigned complex = curves.addXY("z", 32, {0}, {1, 1});
  const unsigned result = curves.addXY("r", 30, {}, {});
  cPostProcessCurveDescription target = curves.handle(result);
  op::cOpsin sin;
  EXPECT_FALSE(user.applyOperatorToSingleCurve(target, curves.handle(complex), sin));
  EXPECT_EQ(curves.section->mVariables[result].size(), 0u);
  EXPECT_TRUE(inPlace<op::cOpsin>(30, {}).y.empty());
}

TEST_F(cUnaryCurveTest, PhaseAndDegreeForms) {
  // The phase of a real value is 0 whatever its sign.
  EXPECT_TRUE(sameValues(inPlace<op::cOpphase>(30, {-5, 0, 5, kNaN}).y, {0, 0, 0, kNaN}));
  const test::cCurveValues phase =
      inPlace<op::cOpphase>(32, {1, 1, -1, 0, -1, -0.0, -1, -1, 0, 2, 0, -2, 0, 0});
  EXPECT_TRUE(sameValues(phase.y, {M_PI / 4, 0, M_PI, 0, M_PI, 0, -2.356194490192345, 0, M_PI / 2, 0, -M_PI / 2, 0,
                                   0, 0}));
  for (size_t k = 1; k < phase.y.size(); k += 2) EXPECT_FALSE(std::signbit(phase.y[k])) << k;
  EXPECT_TRUE(
      sameValues(inPlace<op::cOpToDegree<op::cOpphase>>(32, {-1, -1, -1, 0, 0, 1}).y, {-135, 0, 180, 0, 90, 0}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpToDegree<op::cOpasin>>(30, {1, 2}).y, {90, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpToDegree<op::cOpacos>>(30, {-1}).y, {180}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpToDegree<op::cOpatan>>(30, {1}).y, {45}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpToDegree<op::cOpatanh>>(30, {1}).y, {kInf}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpToPhase<op::cOpsin>>(30, {90, 30}).y, {1, 0.49999999999999994}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpToPhase<op::cOpcos>>(30, {60}).y, {0.5000000000000001}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpToPhase<op::cOpsinh>>(30, {180}).y, {11.548739357257748}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpToPhase<op::cOpsin>>(32, {90, 0}).y, {1, 0}));
  // Degrees of the complex arc sine: both parts scaled.
  const std::vector<double> asind = test::pythonValues(
      "import cmath\nw = cmath.asin(complex(2, 1))\nprint(repr(w.real * 57.29577951308232), "
      "repr(w.imag * 57.29577951308232))\n");
  EXPECT_TRUE(closeValues(inPlace<op::cOpToDegree<op::cOpasin>>(32, {2, 1}).y, asind, 1e-15));

  // Single precision: the quotient and its arc tangent in float, the half
  // turn added in double; the degree forms of asin, acos and atan in float.
  const std::vector<double> z = {-0.7, 0.3, 0.9, -1.1, 0.25, 2};
  const std::vector<double> expected = test::pythonValues(
      std::string(kPythonPrelude) +
      "atanf = single('atanf'); asinf = single('asinf')\n"
      "v = [np.float32(p) for p in " + test::pythonList(z) + "]\n"
      "for re, im in zip(v[0::2], v[1::2]):\n"
      "    t = atanf(float(np.float32(im / re)))\n"
      "    print(repr(t + math.pi if re < 0 and im >= 0 else t - math.pi if re < 0 else t), 0.0)\n"
      "print(repr(asinf(float(np.float32(0.3))) * 57.29577951308232))\n");
  ASSERT_EQ(expected.size(), 7u);
  EXPECT_TRUE(sameValues(copied<op::cOpphase>(31, z, 32).y,
                         std::vector<double>(expected.begin(), expected.begin() + 6)));
  EXPECT_TRUE(sameValues(copied<op::cOpToDegree<op::cOpasin>>(29, {0.3}, 30).y, {expected[6]}));
  // A real source into a complex result: (+0, +0).
  EXPECT_TRUE(sameValues(copied<op::cOpphase>(29, {-3}, 32).y, {0, 0}));
}

TEST_F(cUnaryCurveTest, SignRoundingAndPartFunctions) {
  const double tiny = 5e-324, belowHalf = 0.49999999999999994;
  EXPECT_TRUE(sameValues(inPlace<op::cOpsign>(30, {3, -0.0, 0, -2.5, kNaN}).y, {1, 1, 1, -1, kNaN}));
  test::cCurveValues values = inPlace<op::cOpsgn>(30, {3, -0.0, 0, -2.5, kNaN});
  EXPECT_TRUE(sameValues(values.y, {1, 0, 0, -1, kNaN}));
  EXPECT_FALSE(std::signbit(values.y[1]));
  EXPECT_TRUE(sameValues(inPlace<op::cOpsign>(32, {1, 2, 0, 0, kNaN, 1}).y, {kInf, kInf, kInf, kInf, kNaN, kNaN}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpsgn>(32, {-1, 0}).y, {kInf, kInf}));
  values = inPlace<op::cOpabs>(30, {-0.0});
  EXPECT_FALSE(std::signbit(values.y[0]));
  EXPECT_TRUE(sameValues(inPlace<op::cOpabs>(32, {3, 4}).y, {5, 0}));
  EXPECT_NEAR(inPlace<op::cOpabs>(32, {1e200, 1e200}).y[0], 1.4142135623730951e200, 1e185);
  EXPECT_TRUE(sameValues(inPlace<op::cOpimag>(32, {3, -4}).y, {-4, 0}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpreal>(32, {3, -4}).y, {3, 0}));
  values = inPlace<op::cOpconj>(32, {3, 0});
  EXPECT_TRUE(std::signbit(values.y[1]));
  values = inPlace<op::cOpneg>(32, {3, -0.0});
  EXPECT_TRUE(sameValues(values.y, {-3, 0}));
  EXPECT_FALSE(std::signbit(values.y[1]));
  EXPECT_TRUE(sameValues(inPlace<op::cOpimag>(30, {7}).y, {0}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpnot>(30, {0, -0.0, 5, kInf, tiny}).y, {1, 1, 0, kInf, kInf}));
  EXPECT_TRUE(sameValues(inPlace<op::cOpnot>(32, {0, 0, 0, 2, kInf, 0}).y, {1, 0, 0, 0, kInf, kInf}));
  values = inPlace<op::cOpround>(30, {0.5, -0.5, 1.5, -0.3, -0.0, belowHalf, 2.5, -2.5, 4503599627370497.0});
  EXPECT_TRUE(sameValues(values.y, {1, -1, 2, 0, 0, 0, 3, -3, 4503599627370497.0}));
  EXPECT_TRUE(std::signbit(values.y[3]));
  EXPECT_FALSE(std::signbit(values.y[4]));
  EXPECT_TRUE(sameValues(inPlace<op::cOpfloor>(30, {-0.5}).y, {-1}));
  values = inPlace<op::cOpceil>(30, {-0.5});
  EXPECT_TRUE(sameValues(values.y, {0}));
  EXPECT_TRUE(std::signbit(values.y[0]));
  // trunc keeps the whole double range; a zero result keeps the sign the
  // truncation gives.
  values = inPlace<op::cOptrunc>(30, {2.9, -2.9, -0.7, 2147483647.5, 3e9, -1e15 - 0.5, kInf});
  EXPECT_TRUE(sameValues(values.y, {2, -2, 0, 2147483647, 3e9, -1e15, kInf}));
  EXPECT_TRUE(std::signbit(values.y[2]));
  EXPECT_TRUE(sameValues(inPlace<op::cOptrunc>(32, {3e9 + 0.25, -4.5e9 - 0.5}).y, {3e9, -4.5e9}));
  // Undefined values of any sign or payload come out as the default NaN.
  values = inPlace<op::cOpneg>(30, {-kNaN});
  EXPECT_TRUE(std::isnan(values.y[0]));
  EXPECT_FALSE(std::signbit(values.y[0]));
}

TEST_F(cUnaryCurveTest, SignRoundingAndPartFunctionsOfARealSourceIntoAComplexResult) {
  // The real rule, then +0 as imaginary part: no (+inf, +inf) of a complex
  // sign, no -0 of a conjugate.
  test::cCurveValues values = copied<op::cOpsign>(30, {-3, 2}, 32);
  EXPECT_TRUE(sameValues(values.y, {-1, 0, 1, 0}));
  values = copied<op::cOpconj>(30, {3}, 32);
  EXPECT_TRUE(sameValues(values.y, {3, 0}));
  EXPECT_FALSE(std::signbit(values.y[1]));
  values = copied<op::cOpneg>(29, {3}, 32);
  EXPECT_TRUE(sameValues(values.y, {-3, 0}));
  EXPECT_FALSE(std::signbit(values.y[1]));
  EXPECT_TRUE(sameValues(copied<op::cOpnot>(30, {0, 2}, 32).y, {1, 0, 0, 0}));
  EXPECT_TRUE(sameValues(copied<op::cOpabs>(30, {-2}, 32).y, {2, 0}));
  EXPECT_TRUE(sameValues(copied<op::cOpimag>(30, {7}, 32).y, {0, 0}));
  // "!" judges single-precision parts as floats: 1e-40 is subnormal there.
  EXPECT_TRUE(sameValues(copied<op::cOpnot>(31, {1e-40, 0, 0, 0}, 32).y, {kInf, kInf, 1, 0}));
  EXPECT_TRUE(sameValues(copied<op::cOpnot>(32, {1e-40, 0}, 32).y, {0, 0}));
}

TEST_F(cUnaryCurveTest, UndefinedValuesAreMadeUniform) {
  test::cCurveValues values = inPlace<op::cOpunifyUndefined>(30, {kInf, -kInf, 5e-324, -0.0, 1});
  EXPECT_TRUE(sameValues(values.y, {kNaN, kNaN, kNaN, 0, 1}));
  EXPECT_TRUE(std::signbit(values.y[3]));
  EXPECT_TRUE(sameValues(inPlace<op::cOpunifyUndefined>(32, {1, kInf, 2, 3}).y, {kNaN, kNaN, 2, 3}));
}

TEST_F(cUnaryCurveTest, CurvesOfEveryKindThroughTheDataModel) {
  // A cut of a sweep matrix (every third value) of single precision: the
  // single-precision sine of the cut's values, x from the cut's sweep.
  curves.addSweep("a", 18, {10, 20});
  curves.addSweep("b", 17, {1, 2, 3});
  const unsigned matrix = curves.addDense("m", 17, {0.5, 1, 1.5, 2, 2.5, 3});
  cPostProcessCurveDescription cut = curves.handle(matrix);
  cut.initForSweepMatrix({1, 0}, {0, 1});
  const unsigned result = curves.addXY("r", 30, {}, {});
  cPostProcessCurveDescription target = curves.handle(result);
  op::cOpsin sin;
  ASSERT_TRUE(user.applyOperatorToSingleCurve(target, cut, sin));
  const std::vector<double> expected = test::pythonValues(std::string(kPythonPrelude) +
                                                          "out([single('sinf')(v) for v in (1.0, 2.5)])\n");
  EXPECT_TRUE(sameValues(curves.valuesOf(result).x, {10, 20}));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, expected));

  // Decreasing and non-monotone axes keep their order; a curve derived as
  // an identical copy of a complex curve gives that curve's values.
  const unsigned down = curves.addXY("d", 30, {3, 2, 1}, {-1, 0, 4});
  op::cOpsqrt sqrt;
  ASSERT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(down), sqrt));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).x, {3, 2, 1}));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {kNaN, 0, 2}));
  const unsigned zigzag = curves.addXY("zz", 29, {0, 2, 1}, {9, 4, 1});
  ASSERT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(zigzag), sqrt));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).x, {0, 2, 1}));
  EXPECT_TRUE(sameValues(curves.valuesOf(result).y, {3, 2, 1}));
  const unsigned complex = curves.addXY("z", 32, {0, 1}, {-4, 0, 0, 2});
  const unsigned derived = curves.addXY("copy", 32, {}, {});
  curves.section->mVariables[derived].defineDerivation(2, complex);
  const unsigned complexResult = curves.addXY("cr", 32, {}, {});
  target = curves.handle(complexResult);
  ASSERT_TRUE(user.applyOperatorToSingleCurve(target, curves.handle(derived), sqrt));
  EXPECT_TRUE(sameValues(curves.valuesOf(complexResult).x, {0, 1}));
  EXPECT_TRUE(closeValues(curves.valuesOf(complexResult).y, {0, 2, 1, 1}, 1e-15));
}

}  // namespace unaryCurveTest
}  // namespace ox3
