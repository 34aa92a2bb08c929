/*
 * Exercises the storage behind a single curve: element sizes, raw byte buffers seen through typed
 * pointers, shared state flags, copying, and values generated from a start and a step. The tests
 * make their type objects, property lists and algebraic curves as locals and hand the curve their
 * addresses, so these must outlive the curves that point to them. Values go in either by
 * pushBackValues, with mayGrow set first, or by resize and setSize, and are read back through
 * accessors whose result depends on the type's storage kind.
 */
#include "waveform/model/cCurvePlotVariable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <vector>

#include "waveform/calculator/cAlgebraicCurve.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using namespace ox3::derivedCurveFunction;

// Name and unit are the same for all types made here, so the storage kind alone tells them apart.
// Two calls with one kind still give two objects, which the identity checks further down rely on.
cCurvePlotDataType typeOf(data_type kind) { return cCurvePlotDataType("t", kind, curvePlotDataType::volt); }

TEST(cCurvePlotVariableTest, NewCurvesTakeTheElementSizeOfTheirType) {
  const cCurvePlotDataType complexType = typeOf(data_double_complex);
  cCurvePlotVariable curve(nullptr, &complexType, "v(out)");
  EXPECT_EQ(curve.elementSize, 16u);
  EXPECT_EQ(curve.size(), 0u);
  // Complex curves count their capacity in pairs of scalars.
  curve.resize(10);
  EXPECT_EQ(curve.getAllocatedSize(), 5u);

  const cCurvePlotDataType doubles = typeOf(data_double), floats = typeOf(data_float);
  cCurvePlotVariable retyped(nullptr, &doubles, "x");
  retyped.mayGrow = true;
  retyped.pushBackValues({1.0, 2.0, 3.0, 4.0});
  std::vector<float> expected(4);
  // setType keeps the count of four and reinterprets the bytes instead of converting the values.
  // The expected floats are therefore the first 4 * 4 = 16 of the 32 bytes that held the doubles,
  // and they must be saved before the type changes.
  std::memcpy(expected.data(), retyped.data, 16);
  retyped.setType(&floats);
  ASSERT_EQ(retyped.size(), 4u);
  EXPECT_EQ(std::vector<float>(retyped.floatValues(), retyped.floatValues() + 4), expected);
  EXPECT_EQ(retyped.doubleValues(), nullptr);
}

TEST(cCurvePlotVariableTest, StateFlagsShareOneField) {
  cCurvePlotVariable curve;
  curve.setFlagReloaded(true);
  EXPECT_TRUE(curve.checkWasReloaded());
  // Clearing one flag wipes the other too, as both setters write the same field.
  curve.setFlagMustClose(false);
  EXPECT_FALSE(curve.checkWasReloaded());
  curve.setFlagMustClose(true);
  EXPECT_TRUE(curve.checkMustClose());
  curve.setFlagReloaded(false);
  EXPECT_FALSE(curve.checkMustClose());
}

TEST(cCurvePlotVariableTest, TypedViewsFollowTheStorageKind) {
  const cCurvePlotDataType discreteType = typeOf(discrete);
  cCurvePlotVariable curve(nullptr, &discreteType, "state");
  curve.resize(4);
  EXPECT_EQ(curve.uint8Values(), nullptr);
  // The constness of the reference picks the overload: for discrete storage the mutable one
  // answers null, the const one gives the buffer.
  const cCurvePlotVariable& constCurve = curve;
  EXPECT_EQ(reinterpret_cast<const char*>(constCurve.uint8Values()), curve.data);

  const cCurvePlotDataType doubles = typeOf(data_double);
  cCurvePlotVariable plain(nullptr, &doubles, "v");
  plain.resize(3);
  plain.setSize(3);
  double *xd, *yd;
  float *xf, *yf;
  double_complex* ydc;
  float_complex* yfc;
  // Starts at a value the curve cannot have, so a call that left count untouched would be noticed.
  unsigned count = 99;
  value_monotony_type monotony;
  plain.computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, count, monotony);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(reinterpret_cast<char*>(yd), plain.data);
  EXPECT_EQ(xd, nullptr);
  const double *cxd, *cyd;
  const float *cxf, *cyf;
  const double_complex* cydc;
  const float_complex* cyfc;
  // The cast selects the const overload, which reports no values for the same curve that just gave
  // three.
  static_cast<const cCurvePlotVariable&>(plain).computeDataVectorsParameterized(cxd, cxf, cyd, cyf, cydc, cyfc, count,
                                                                                monotony);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(cyd, nullptr);

  const cCurvePlotDataType pairs = typeOf(parameterized_double_complex);
  cCurvePlotVariable xy(nullptr, &pairs, "z");
  xy.mayGrow = true;
  xy.pushBackValuePair(1.0, double_complex{2, 3});
  xy.pushBackValuePair(2.0, double_complex{4, 5});
  xy.balanceParameterizedValues(0.0, double_complex{});
  xy.computeMonotonyType();
  xy.computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, count, monotony);
  EXPECT_EQ(count, 2u);
  // The pairs come apart into x and y: the second pair (2, 4+5i) gives xd[1] = 2 and ydc[1].im =
  // 5.
  EXPECT_EQ(xd[1], 2.0);
  EXPECT_EQ(ydc[1].im, 5.0);
  EXPECT_EQ(monotony, monotony_strictly_increasing);
  EXPECT_NE(xy.doubleComplexValues(), nullptr);
  EXPECT_EQ(xy.floatComplexValues(), nullptr);

  const cCurvePlotDataType matrix = typeOf(data_double_sweep_matrix);
  cCurvePlotVariable cut(nullptr, &matrix, "m");
  EXPECT_EQ(cut.computeMonotonyType(), monotony_none);
}

TEST(cCurvePlotVariableTest, CopiesShareWhatIsOwnedElsewhere) {
  const cCurvePlotDataType doubles = typeOf(data_double);
  cCurvePlotProperties list;
  list.addProperty(property_x_start, 2.0);
  list.addProperty(property_x_step, 0.5);
  cAlgebraicCurve algebraic;
  algebraic.defineAlgebraicCurve("sin(x)");
  cCurvePlotVariable curve(nullptr, &doubles, "a");
  curve.properties = &list;
  curve.algebraicCurve = &algebraic;
  curve.mayGrow = true;
  curve.pushBackValues({1.0, 2.0});
  {
    // The copy dies at the end of this block, before the checks below. They would fail if its
    // destructor emptied or freed the shared property list or algebraic curve; the value array, in
    // contrast, is the copy's own.
    cCurvePlotVariable copy(curve);
    EXPECT_NE(copy.data, curve.data);
    EXPECT_EQ(copy.properties, &list);
    EXPECT_EQ(copy.getStringExpression(), "sin(x)");
  }
  EXPECT_EQ(list.getNbOfProperties(), 2u);
  EXPECT_EQ(curve.getStringExpression(), "sin(x)");
  double start, step;
  curve.getXStartAndStepOrDefault(start, step);
  EXPECT_EQ(start, 2.0);
  EXPECT_EQ(step, 0.5);
  // A vector that reallocates moves its elements only if the move constructor cannot throw;
  // otherwise it would copy them, and each section that grows would duplicate its value arrays.
  static_assert(std::is_nothrow_move_constructible_v<cCurvePlotVariable>);
  std::vector<cCurvePlotVariable> section(1, curve);
  const char* array = section[0].data;
  section.resize(50);
  EXPECT_EQ(section[0].data, array);  // grown by moving, not by copying the values

  // A null type leaves the type out of the comparison, while the name is compared with regard to
  // case.
  EXPECT_TRUE(curve.isIdentical(nullptr, "a"));
  EXPECT_FALSE(curve.isIdentical(nullptr, "A"));
  const cCurvePlotDataType other = typeOf(data_double);
  // Types are compared by address: this one has the same contents as doubles and still does not
  // match.
  EXPECT_FALSE(curve.isIdentical(&other, "a"));
  cCurvePlotSweepVariable sweep(nullptr, &doubles, "time", 1);
  EXPECT_TRUE(sweep.isIdentical(&doubles, "time", 1));
  EXPECT_FALSE(sweep.isIdentical(&doubles, "time", 0));
}

TEST(cCurvePlotVariableTest, GeneratedValuesFromXStartAndStep) {
  const cCurvePlotDataType doubles = typeOf(data_double);
  cCurvePlotProperties list;
  list.addProperty(property_x_start, 1.5);
  list.addProperty(property_x_step, 0.25);
  cCurvePlotVariable axis(nullptr, &doubles, "x");
  axis.properties = &list;
  // With this storage, value k is start + k * step, so k = 3 gives 1.5 + 3 * 0.25 = 2.25.
  axis.localDbType = fileDbSupport::db_x_start_step;
  axis.setDbSize(4);
  axis.setSize(4);
  ASSERT_EQ(axis.loadDataFromDbDouble(axis), rc_ok);
  EXPECT_EQ(std::vector<double>(axis.doubleValues(), axis.doubleValues() + 4), (std::vector<double>{1.5, 1.75, 2, 2.25}));
  axis.localDbType = fileDbSupport::db_none;
  EXPECT_EQ(axis.loadDataFromDbDouble(axis), rc_failed);
  EXPECT_THROW(axis.fileName(), cLoggedException);
}

}  // namespace
