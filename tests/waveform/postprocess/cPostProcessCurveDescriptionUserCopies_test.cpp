// Copies of curves with element-type conversion, real parts, curves from
// vectors and time vectors, on curves of every element type built through
// the data model.
#include "waveform/postprocess/cPostProcessCurveDescriptionUser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/postprocess/curveTestSupport.h"
#include "waveform/calculator/cAlgebraicCurve.h"
#include "waveform/expression/cWaveformExpressionParser.h"
#include "waveform/model/cCurvePlotDataType.h"

namespace ox3 {
namespace curveCopiesTest {

using test::sameValues;

// Fills target curves through the copy calls of one user object and reads the stored x and y back
// from the section to compare them whole. The fixture's builder holds the section, and a handle
// finds its curve there by curve index, so one target can be refilled by several calls and shows
// what each left behind. Element types are passed as numbers: 30 is real and 32 complex in double
// precision, 29 and 31 are the same pair in single precision with float x. Complex y values are
// listed as interleaved real and imaginary parts. Refused calls are checked for false, and often
// also for what remains in the target.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// GoogleTest constructs this fixture anew for each test, so curves, indices and sweeps never carry
// over from one test to another.
class cCurveCopiesTest : public ::testing::Test {
 protected:
  // Starts the target without points, so values found later can only come from the call under
  // test. The handle refers to a curve in the fixture's own section.
  cPostProcessCurveDescription empty(int kind) { return curves.handle(curves.addXY("r", kind, {}, {})); }
  // Looks the index up in the fixture's section, so it must not be given a handle of another
  // builder; the tests with a second builder read that builder's section directly.
  size_t sizeOf(const cPostProcessCurveDescription& handle) {
    return curves.section->mVariables[handle.curveIndex].size();
  }
  // Reads the type at the time of the call, which lets a test see that a copy or an in-place
  // change has replaced the type the curve was created with.
  int kindOf(const cPostProcessCurveDescription& handle) {
    return curves.section->mVariables[handle.curveIndex].getDataType();
  }

  test::cCurveBuilder curves;
  cPostProcessCurveDescriptionUser user;
};

TEST_F(cCurveCopiesTest, CopiesConvertByTheTableOfElementTypes) {
  // A cut through a sweep matrix: every third value.
  curves.addSweep("a", 18, {10, 20});
  curves.addSweep("b", 18, {1, 2, 3});
  // Two values of a times three of b, with b running fastest: 1, 2, 3 belong to a = 10 and 4, 5, 6
  // to a = 20.
  const unsigned matrix = curves.addDense("m", 18, {1, 2, 3, 4, 5, 6});
  cPostProcessCurveDescription cut = curves.handle(matrix);
  // Holds b at its second value and runs along a. That picks positions 1 and 4 of the six values,
  // 2 and 5, and takes x from sweep a.
  cut.initForSweepMatrix({1, 0}, {0, 1});
  cPostProcessCurveDescription target = empty(30);
  ASSERT_TRUE(user.copyVariable(target, cut));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).x, {10, 20}));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {2, 5}));

  // A complex curve shown by the magnitude of a derived curve gives the
  // magnitudes; without a conversion it does not go into real values.
  const std::vector<double> z = {3, 4, -1, 1, kNaN, 0};
  const unsigned complex = curves.addXY("z", 32, {0, 1, 2}, z);
  const unsigned magnitude = curves.addXY("d", 30, {}, {});
  // The derived curve has no points of its own; its x and y come from the complex curve. 3+4i
  // gives 5, -1+1i gives the root of 2, and the NaN real part gives NaN.
  curves.section->mVariables[magnitude].defineDerivation(derivedCurveFunction::conversion_magnitude, complex, 0);
  ASSERT_TRUE(user.copyVariable(target, curves.handle(magnitude)));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {5, std::sqrt(2.0), kNaN}));
  // The target still holds three magnitudes here, so the size 0 checked next shows that a refused
  // copy also clears what was there before.
  EXPECT_FALSE(user.copyVariable(target, curves.handle(complex)));
  EXPECT_EQ(sizeOf(target), 0u);
  cPostProcessCurveDescription complexTarget = empty(32);
  ASSERT_TRUE(user.copyVariable(complexTarget, curves.handle(complex)));
  EXPECT_TRUE(sameValues(curves.valuesOf(complexTarget.curveIndex).y, z));

  // Single precision widens; float x with double y, and double x with
  // float complex y into complex values, have no row.
  const unsigned single = curves.addXY("f", 29, {0.5, 1.5}, {0.1, -2});
  ASSERT_TRUE(user.copyVariable(target, curves.handle(single)));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).x, {0.5, 1.5}));
  // 0.1 has no exact float, so the copy must equal the widened 0.1f and not the double 0.1. The
  // other values are exact in both precisions.
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {double(0.1f), -2}));
  const unsigned singleComplex = curves.addXY("fz", 31, {0.5, 1.5}, {0.1, 0.2, 0.3, 0.4});
  ASSERT_TRUE(user.copyVariable(complexTarget, curves.handle(singleComplex)));
  EXPECT_TRUE(sameValues(curves.valuesOf(complexTarget.curveIndex).y,
                         {double(0.1f), double(0.2f), double(0.3f), double(0.4f)}));
  // Dense curves are given no x of their own but take it from the sweeps of their section, so a
  // float axis needs a section with a float sweep.
  test::cCurveBuilder floatSweep;
  floatSweep.addSweep("t", 17, {0, 1});
  const unsigned doubleOverFloat = floatSweep.addDense("w", 18, {1, 2});
  // Created with one point, so that the size 0 after the refusal proves the target was cleared and
  // not merely left empty.
  cPostProcessCurveDescription there = floatSweep.handle(floatSweep.addXY("r", 30, {0}, {0}));
  EXPECT_FALSE(user.copyVariable(there, floatSweep.handle(doubleOverFloat)));
  EXPECT_EQ(floatSweep.section->mVariables[there.curveIndex].size(), 0u);
  test::cCurveBuilder doubleSweep;
  doubleSweep.addSweep("t", 18, {0, 1});
  const unsigned floatComplexOverDouble = doubleSweep.addDense("c", 19, {1, 2, 3, 4});
  // Neither a real nor a complex double target accepts this source, so the refusal does not hang
  // on the target being real.
  for (int kind : {30, 32}) {
    there = doubleSweep.handle(doubleSweep.addXY("r", kind, {}, {}));
    EXPECT_FALSE(user.copyVariable(there, doubleSweep.handle(floatComplexOverDouble))) << kind;
  }
  // A result with float x takes nothing.
  cPostProcessCurveDescription singleTarget = empty(29);
  // Source and target have the same element type here, so it is the float target itself that is
  // refused and not a mismatch between the two.
  EXPECT_FALSE(user.copyVariable(singleTarget, curves.handle(single)));
  cPostProcessCurveDescription none;
  // A default handle names no curve; on either side it must lead to false.
  EXPECT_FALSE(user.copyVariable(none, curves.handle(single)));
  EXPECT_FALSE(user.copyVariable(target, none));
}

TEST_F(cCurveCopiesTest, CopyKeepingTheKindOfData) {
  cWaveformExpressionParser parser;
  cWaveformExpression expression;
  // The parsed expression is handed to the section next, so the test stops here if parsing fails.
  ASSERT_TRUE(parser.parseString("sin(x)", expression));
  unsigned algebraic = 0;
  ASSERT_TRUE(curves.section->defineOrUpdateAlgebraicCurve(curves.file, "sin(x)", "alg", expression, algebraic));
  cPostProcessCurveDescription target = empty(30);
  // The target was created as 30 and must end as 39: this copy replaces the target's type, where
  // copyVariable keeps it and converts the values.
  ASSERT_TRUE(user.copyToVariableSameType(curves.file, target, curves.handle(algebraic)));
  const cCurvePlotVariable& copy = curves.section->mVariables[target.curveIndex];
  EXPECT_EQ(copy.getDataType(), 39);
  ASSERT_NE(copy.algebraicCurve, nullptr);
  // The copy needs an algebraicCurve object of its own with equal text; sharing the source's
  // pointer would fail here. Its size stays 0 because the expression is copied, not points
  // computed from it.
  EXPECT_NE(copy.algebraicCurve, curves.section->mVariables[algebraic].algebraicCurve);
  EXPECT_EQ(copy.algebraicCurve->expressionText, "sin(x)");
  EXPECT_EQ(copy.size(), 0u);

  const unsigned single = curves.addXY("f", 31, {0.5, 1.5}, {1, 2, 3, 4});
  target = empty(30);
  // Keeping the kind of data means complex stays complex, not that the precision stays: 31 arrives
  // as 32 in a target that began as 30.
  ASSERT_TRUE(user.copyToVariableSameType(curves.file, target, curves.handle(single)));
  EXPECT_EQ(kindOf(target), 32);
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {1, 2, 3, 4}));
}

TEST_F(cCurveCopiesTest, VectorsIntoACurve) {
  cPostProcessCurveDescription target = empty(30);
  // A single y value is repeated for all x values, here 7 five times.
  ASSERT_TRUE(user.copyToVariable(target, {1, 2, 3, 4, 5}, {7}));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).x, {1, 2, 3, 4, 5}));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {7, 7, 7, 7, 7}));
  // Without x values the points are numbered from 0, so three y values get x 0, 1, 2.
  ASSERT_TRUE(user.copyToVariable(target, {}, {4, 5, 6}));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).x, {0, 1, 2}));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {4, 5, 6}));
  // With unequal lengths the shorter one sets the number of points: four x and three y values give
  // three points.
  ASSERT_TRUE(user.copyToVariable(target, {1, 2, 3, 4}, {4, 5, 6}));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).x, {1, 2, 3}));
  cPostProcessCurveDescription complex = empty(32);
  // For a complex target two numbers are one sample, 1+2i, which is repeated for the three x
  // values.
  ASSERT_TRUE(user.copyToVariable(complex, {1, 2, 3}, {1, 2}));
  EXPECT_TRUE(sameValues(curves.valuesOf(complex.curveIndex).y, {1, 2, 1, 2, 1, 2}));
  // Five numbers hold two whole pairs; the fifth has no imaginary part and is dropped.
  ASSERT_TRUE(user.copyToVariable(complex, {1, 2}, {1, 2, 3, 4, 5}));
  EXPECT_TRUE(sameValues(curves.valuesOf(complex.curveIndex).y, {1, 2, 3, 4}));
  cPostProcessCurveDescription single = empty(31);
  // A float target is accepted here, unlike in copyVariable, and the doubles are rounded to float
  // on the way in.
  ASSERT_TRUE(user.copyToVariable(single, {0.1}, {0.2, 0.3}));
  EXPECT_TRUE(sameValues(curves.valuesOf(single.curveIndex).x, {double(0.1f)}));
  EXPECT_TRUE(sameValues(curves.valuesOf(single.curveIndex).y, {double(0.2f), double(0.3f)}));
  cPostProcessCurveDescription none;
  EXPECT_FALSE(user.copyToVariable(none, {1}, {1}));
}

TEST_F(cCurveCopiesTest, RealPartsAndImaginaryParts) {
  const unsigned complex = curves.addXY("z", 32, {0, 1}, {1, 2, 3, 4});
  cPostProcessCurveDescription target = empty(30);
  ASSERT_TRUE(user.copyRealPartOfVariable(target, curves.handle(complex)));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {1, 3}));
  cPostProcessCurveDescription single = empty(29);
  const unsigned fine = curves.addXY("zf", 32, {0.1, 0.2}, {0.3, 9, 0.4, 9});
  // Narrowing into a single precision target is allowed for real parts. The imaginary parts are 9,
  // so one slipping into the result would stand out.
  ASSERT_TRUE(user.copyRealPartOfVariable(single, curves.handle(fine)));
  EXPECT_TRUE(sameValues(curves.valuesOf(single.curveIndex).x, {double(0.1f), double(0.2f)}));
  EXPECT_TRUE(sameValues(curves.valuesOf(single.curveIndex).y, {double(0.3f), double(0.4f)}));
  // A source that is already real is refused, and the two values from the copy above are cleared.
  EXPECT_FALSE(user.copyRealPartOfVariable(target, curves.handle(curves.addXY("r", 30, {0}, {1}))));
  EXPECT_EQ(sizeOf(target), 0u);
  cPostProcessCurveDescription complexTarget = empty(32);
  EXPECT_FALSE(user.copyRealPartOfVariable(complexTarget, curves.handle(complex)));

  // In place: the real parts packed, the type the real counterpart.
  for (const auto& [kind, realKind] : std::vector<std::pair<int, int>>{{32, 30}, {31, 29}}) {
    // Imaginary parts are ten times the real ones, so an element left unpacked shows up in the
    // comparison.
    cPostProcessCurveDescription z = curves.handle(curves.addXY("z", kind, {0, 1, 2}, {1, 10, 2, 20, 3, 30}));
    ASSERT_TRUE(user.makeVariableReal(curves.file, z)) << kind;
    EXPECT_EQ(kindOf(z), realKind);
    EXPECT_TRUE(sameValues(curves.valuesOf(z.curveIndex).x, {0, 1, 2}));
    EXPECT_TRUE(sameValues(curves.valuesOf(z.curveIndex).y, {1, 2, 3}));
  }
  cPostProcessCurveDescription real = curves.handle(curves.addXY("r", 30, {0}, {1}));
  // In contrast to the refused copies, a refused in-place change keeps the curve's values.
  EXPECT_FALSE(user.makeVariableReal(curves.file, real));
  EXPECT_TRUE(sameValues(curves.valuesOf(real.curveIndex).y, {1}));

  struct cCase {
    std::vector<double> y;
    double tolerance;
    bool zero;
  };
  // The rows fit two rules. At tolerance 0 a part must equal 0, which -0.0 does and NaN does not.
  // Otherwise a part fails only if its size is greater than the tolerance, and as comparisons with
  // NaN are false, a NaN part or a NaN tolerance passes.
  for (const cCase& row : std::vector<cCase>{{{1, 0, 2, -0.0}, 0, true},
                                             {{1, 0, 2, 1e-20}, 0, false},
                                             {{1, 0, 2, 1e-20}, 1e-12, true},
                                             {{1, 0, 2, kNaN}, 0, false},
                                             {{1, 0, 2, kNaN}, 1e-12, true},
                                             {{1, 0, 2, 1}, kNaN, true},
                                             {{1, 0, 2, 1}, 0.5, false}}) {
    bool isComplex = false;
    // isComplex starts as false for each row, so the check after the call shows that it was set,
    // whatever the result about the imaginary parts.
    EXPECT_EQ(user.checkImagPartIsZero(curves.handle(curves.addXY("z", 32, {0, 1}, row.y)), isComplex,
                                       row.tolerance),
              row.zero)
        << test::pythonList(row.y) << " " << row.tolerance;
    EXPECT_TRUE(isComplex);
  }
  bool isComplex = true;
  // The flag starts as true so that clearing it for a real curve can be seen. A real curve counts
  // as having imaginary part zero.
  EXPECT_TRUE(user.checkImagPartIsZero(real, isComplex, 0));
  EXPECT_FALSE(isComplex);
  EXPECT_TRUE(user.checkImagPartIsZero(cPostProcessCurveDescription(), isComplex, 0));
  // With no points nothing can differ from zero, yet the curve is still reported as complex by its
  // element type.
  EXPECT_TRUE(user.checkImagPartIsZero(curves.handle(curves.addXY("e", 31, {}, {})), isComplex, 0));
  EXPECT_TRUE(isComplex);
}

TEST_F(cCurveCopiesTest, TypesAxesAndTimeVectors) {
  test::cCurveBuilder other;
  // Has a y type but no x type, which the search below needs to show that the two types are looked
  // for separately.
  const unsigned noX = other.section->addVariable(
      other.file.addType("y", curvePlotProperties::data_type(30), curvePlotDataType::volt), "n");
  const unsigned full = curves.addXY("f", 32, {0}, {1, 2});
  const cCurvePlotDataType *xType = nullptr, *yType = nullptr;
  // Each type comes from the first handle that has one: the default handle is passed over, y comes
  // from noX, and x from full because noX has none.
  user.findCurveDescriptionTypes({cPostProcessCurveDescription(), other.handle(noX), curves.handle(full)}, xType,
                                 yType);
  EXPECT_EQ(xType, curves.section->mVariables[full].xType);
  EXPECT_EQ(yType, other.section->mVariables[noX].type);
  EXPECT_TRUE(user.checkIfOneCurveIsComplex({other.handle(noX), curves.handle(full)}));
  EXPECT_FALSE(user.checkIfOneCurveIsComplex({other.handle(noX), cPostProcessCurveDescription()}));

  std::vector<double> doubles(4);
  std::vector<float> floats(4);
  EXPECT_TRUE(user.createEquiDistantXVector(4, 0.5, doubles.data(), nullptr));
  EXPECT_EQ(doubles, (std::vector<double>{0, 0.5, 1, 1.5}));
  EXPECT_TRUE(user.createEquiDistantXVector(4, 0.1, nullptr, floats.data()));
  // The expected value is the product of index and step formed in double and rounded to float
  // once, not a running float sum.
  EXPECT_EQ(floats[3], float(0.1 * 3));
  EXPECT_FALSE(user.createEquiDistantXVector(4, 0.1, nullptr, nullptr));
  const std::vector<double> from = {0.1, 0.2, 0.3, 0.4};
  // The arguments are double target, float target, double source, float source, count. This call
  // also fills floats, which is the source of the next one.
  EXPECT_TRUE(user.copyX(nullptr, floats.data(), from.data(), nullptr, 4));
  EXPECT_EQ(floats[0], 0.1f);
  // Both targets are given, and the double one must be filled from the float source, so doubles[1]
  // is the widened 0.2f.
  EXPECT_TRUE(user.copyX(doubles.data(), floats.data(), nullptr, floats.data(), 4));
  EXPECT_EQ(doubles[1], double(0.2f));
  EXPECT_FALSE(user.copyX(doubles.data(), nullptr, nullptr, nullptr, 4));

  // Time vectors: x and y the source's double x values.
  const unsigned source = curves.addXY("s", 32, {0.5, 1, 4}, {1, 1, 2, 2, 3, 3});
  cPostProcessCurveDescription target = empty(30);
  ASSERT_TRUE(user.createTimeVectorFromVariable(target, curves.handle(source)));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).x, {0.5, 1, 4}));
  EXPECT_TRUE(sameValues(curves.valuesOf(target.curveIndex).y, {0.5, 1, 4}));
  // The source has float x values, which are not accepted, and the earlier time vector is cleared
  // from the target.
  EXPECT_FALSE(user.createTimeVectorFromVariable(target, curves.handle(curves.addXY("f", 29, {1}, {1}))));
  EXPECT_EQ(sizeOf(target), 0u);
  cPostProcessCurveDescription complex = empty(32);
  // This overload takes the variable itself instead of a handle. In a complex target each x value
  // becomes a real part with imaginary part 0.
  ASSERT_TRUE(user.createTimeVectorFromVariable(complex, curves.section->mVariables[source]));
  EXPECT_TRUE(sameValues(curves.valuesOf(complex.curveIndex).y, {0.5, 0, 1, 0, 4, 0}));
  const unsigned single = curves.addXY("f", 29, {1}, {1});
  EXPECT_FALSE(user.createTimeVectorFromVariable(complex, curves.section->mVariables[single]));
  EXPECT_EQ(sizeOf(complex), 0u);
}

TEST_F(cCurveCopiesTest, ForwardersToTheOperators) {
  const unsigned a = curves.addXY("a", 30, {0, 1}, {1, 2});
  const unsigned b = curves.addXY("b", 29, {0, 1}, {0.5, kNaN});
  // The target is curve a itself, so the operators below change a in place. Curve b is single
  // precision, but 0.5 is exact in both, so no rounding enters.
  cPostProcessCurveDescription target = curves.handle(a);
  ASSERT_TRUE(user.subCurve(target, curves.handle(b)));
  EXPECT_TRUE(sameValues(curves.valuesOf(a).y, {0.5, kNaN}));
  // Adding b back restores 1 from 0.5, but the point that became NaN stays NaN.
  ASSERT_TRUE(user.addCurve(target, curves.handle(b)));
  EXPECT_TRUE(sameValues(curves.valuesOf(a).y, {1, kNaN}));
  cPostProcessCurveDescription sine = empty(30);
  ASSERT_TRUE(user.computeSinusOfCurve(sine, target));
  EXPECT_TRUE(sameValues(curves.valuesOf(sine.curveIndex).y, {std::sin(1.0), kNaN}));
  // The form with one argument overwrites its curve. The expected sin(1), not sin(sin(1)), also
  // shows that the call above left its source unchanged.
  ASSERT_TRUE(user.computeSinusOfCurve(target));
  EXPECT_TRUE(sameValues(curves.valuesOf(a).y, {std::sin(1.0), kNaN}));
}

}  // namespace curveCopiesTest
}  // namespace ox3
